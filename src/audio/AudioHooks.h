#pragma once
// Calls from the game into its sound: the jump sounds of the sound manager, and
// the audio manager's effects and music. The managers fill these slots while
// they exist; an empty slot does nothing, so a level plays (and its tests run)
// without any sound. The audio manager asks the player's mute switches through
// the last slot, which the progress record fills.
#include <functional>
#include <optional>
#include <string>

struct MuteSwitches {
    bool music = false, sfx = false;
};

struct AudioHooks {
    // Sound manager: "BunnyJumpSound", "BunnyJump2Sound".
    static inline std::function<void()> BunnyJumpSound, BunnyJump2Sound;
    // Audio manager: playSfx(clip, volume, delay, duration, fadeOut) and playMusic(clip, fade-in seconds).
    static inline std::function<void(const std::string&, float, float, float, bool)> PlaySFX;
    static inline std::function<void(const std::string&, float)> PlayMusic;
    // Audio manager: a piece once on the music source, then the loop from before.
    static inline std::function<void(const std::string&)> PlayJingle;
    // Audio manager: LoadSFX(clip) reads an effect ahead into the clip cache, so
    // that its first play mid-level reads nothing; a clip that cannot be read is
    // left for the play to report.
    static inline std::function<void(const std::string&)> LoadSFX;
    // The record's "musicMuted" and "sfxMuted"; nothing while there is no record.
    static inline std::function<std::optional<MuteSwitches>()> ReadMuteSwitches;

    static void clear() {
        BunnyJumpSound = BunnyJump2Sound = nullptr;
        PlaySFX = nullptr;
        PlayMusic = nullptr;
        PlayJingle = nullptr;
        LoadSFX = nullptr;
        ReadMuteSwitches = nullptr;
    }

    // An effect at full volume, whole, now: what most events of the game play.
    static void sfx(const char* clip) { call(PlaySFX, std::string(clip), 1.0f, 0.0f, 0.0f, false); }

    template <typename Fn, typename... Args>
    static void call(const Fn& fn, Args&&... args) {
        if (fn) fn(std::forward<Args>(args)...);
    }
};
