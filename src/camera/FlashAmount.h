#pragma once
// The white flash of a sprite or a UI image: the material parameter "_FlashAmount"
// of the object's sprite renderer, else of its UI graphic, else of the first
// sprite renderer among its children.
namespace eng {
class GameObject;
}

class FlashAmount {
public:
    static void set(eng::GameObject& o, float amount);
};
