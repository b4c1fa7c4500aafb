#pragma once
// The player's language: switched from the settings, kept in the record under
// "Language" ("en" / "zh") and taken again at the next start unless the command
// line names one.
#include <string>

class LanguageChoice {
public:
    static constexpr const char* kKey = "Language";
    // Switches every visible text and keeps the choice.
    static void choose(const std::string& code);
    // The kept choice, if any (call once the save store is open).
    static void applySaved();
};
