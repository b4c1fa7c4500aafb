#pragma once
// What a level camera asks of the one it follows: whether it has reached the
// flag (the camera stays put from then on), which way to look ahead (-1, 0
// or 1; none while it stands or wall-slides) and how far to look up (+) or down
// (-), in half view heights. The bunny answers; any other target is followed
// plainly.
namespace eng {
class GameObject;
}

class CameraSubject {
public:
    virtual ~CameraSubject() = default;
    virtual bool cameraStays() const = 0;
    virtual int cameraLookAhead() const = 0;
    virtual float cameraVerticalLook() const { return 0; }

    // The subject among the object's components, if there is one.
    static CameraSubject* of(eng::GameObject& o);
};
