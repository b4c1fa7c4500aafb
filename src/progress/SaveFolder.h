#pragma once
// The files the game keeps in its data folder for the save: the save file, the
// temporaries a save writes before it replaces the file, and the lock that keeps
// a second game out of the folder; the games file (services/GamesService) is
// written the same way and guarded with them.
#include <filesystem>
#include <string>

class SaveFolder {
public:
    static constexpr const char* kSaveFile = "Profile.bin";
    static constexpr const char* kLockFile = "carrot-trail.lock";

    // A name no other save uses at the same time: "<save>.tmp.<process>.<n>".
    static std::filesystem::path temporaryFor(const std::filesystem::path& saveFile);
    // Whether a file name is one of the temporaries of `saveName` (also the older fixed "<save>.tmp").
    static bool isTemporaryOf(const std::string& name, const std::string& saveName);
    // Whether writing to `path` would write to the save file, the games file, one
    // of their temporaries or the lock of the folder `dir` (through links too).
    static bool isReserved(const std::filesystem::path& path, const std::filesystem::path& dir);
    // Temporaries of the save and the games file that a game killed in the middle
    // of writing left behind. Only the game that holds the folder's lock may call this.
    static void removeLeftoverTemporaries(const std::filesystem::path& dir);
};
