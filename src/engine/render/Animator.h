#pragma once
// Plays an AnimatorController on its object: picks the state's frame for the
// object's SpriteRenderer or Image each frame, applies property tracks (UI
// show/hide animations), follows `next` at a clip's end and the transitions whose
// conditions hold. Frame events (the controller's "events") are raised on
// `events` with their name; a component of the object subscribes to act on them.
// The machine advances in onUpdate, on scaled time unless the controller or
// `unscaledTime` says otherwise; UI objects (with a RectTransform) default to
// unscaled time so that windows animate while the game is paused.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace eng {

class Animator : public Copyable<Animator> {
public:
    Animator() = default;
    // "anim/coin.anim.json"
    explicit Animator(std::string controllerPath) : controllerPath(std::move(controllerPath)) {}

    std::string controllerPath;
    float speed = 1;
    // -1: as the controller / object kind says; 0 scaled; 1 unscaled.
    int unscaledTime = -1;

    // Plays a state from its start, unless it is already the current state.
    void play(std::string_view state);
    // Plays a state from `normalizedTime` (0 = start) even if it is current.
    void play(std::string_view state, int layer, float normalizedTime);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    // Empty when no controller is loaded.
    const std::string& currentStateName() const;
    bool isInState(std::string_view name) const { return currentStateName() == name; }
    // Time in the current state over its length (grows past 1 for looping states).
    float normalizedTime() const;
    // The frame the current state shows (invalid for property-only states).
    Sprite currentSprite() const;
    const AnimatorController* controller() const { return m_controller; }
    // Uses a controller made elsewhere (kept alive by the caller); starts its default state.
    void setController(const AnimatorController* c);
    bool hasState(std::string_view name) const;

    // Advances by `seconds` now (tests, and the frame update).
    void advance(float seconds);
    // Names of frame events as they fire.
    Event<const std::string&> events;

    void onCreate() override;
    void onUpdate() override;
    void preload() override;

private:
    bool ensureLoaded();
    void enter(int state, float time);
    void applyFrame();
    void showFrame(int frame);  // onto the object's SpriteRenderer or Image
    void applyTracks();
    bool takeTransition(bool atEnd);
    bool conditionsHold(const AnimTransition& t) const;
    void fireEvents(int fromFrame, int toFrame);
    int frameAt(float t) const;
    bool usesUnscaledTime() const;

    const AnimatorController* m_controller = nullptr;
    bool m_loadTried = false;
    int m_state = -1;
    float m_time = 0;  // seconds in the state at speed 1
    int m_lastFrame = -1;
    unsigned m_eventsRaised = 0;  // frame events raised so far (a step sees whether it raised one)
    // The frame the current state shows while its clock, less m_spanBase (the
    // start of the loop round it is in), stays in [m_spanFrom, m_spanUntil): most
    // steps then skip the loop's divide and the search through the frame ends.
    mutable int m_spanState = -1;
    mutable int m_spanFrame = -1;
    mutable double m_spanBase = 0, m_spanFrom = 0, m_spanUntil = 0;
    mutable signed char m_onCanvas = -1;  // has a RectTransform (looked up once), -1 not yet known
    std::vector<float> m_values;  // per param
    std::vector<char> m_triggers;
};

}  // namespace eng
