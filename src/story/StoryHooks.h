#pragma once
// Calls from the story into the menu camera of the village scene, which sits
// beside the story in the module list: the app fills these slots when both
// exist. Empty slots do nothing; the intro shakes its own view either way.
#include <functional>

struct StoryHooks {
    // CameraMovementMenu.introActive (true: the menu camera leaves the view alone).
    static inline std::function<void(bool)> SetMenuIntroActive;
    // CameraMovementMenu.Shake(seconds).
    static inline std::function<void(float)> MenuShake;

    template <typename Fn, typename... Args>
    static void call(const Fn& fn, Args&&... args) {
        if (fn) fn(std::forward<Args>(args)...);
    }
    static void clear() {
        SetMenuIntroActive = nullptr;
        MenuShake = nullptr;
    }
};
