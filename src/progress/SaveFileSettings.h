#pragma once
// The two fixed facts of the save file: the short name of the library record
// that owns the store's classes, and the 8-bit key that scrambles the values.
// They live in assets/config/save.json; every build that shares save files
// must keep the same values there.
#include <cstdint>
#include <string>

class SaveFileSettings {
public:
    static const std::string& libraryName();
    static uint8_t scrambleKey();
    // "CarrotTrail, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
    static std::string fullLibraryName();
    // Reads the settings file again (tests point the asset root elsewhere).
    static void reload();
};
