#pragma once
// Translates term keys into the current language (English or Simplified Chinese).
// The terms live in one tab-separated UTF-8 table, assets/text/terms.tsv:
//   key <TAB> English <TAB> Simplified Chinese
// The first line names the columns; blank lines and lines starting with '#' are
// skipped; "\n" in a text is a line break, "\t" a tab and "\\" a backslash.
// get(key) answers the current language's text, else the English text, else
// the key itself (logged once per key), so a missing translation still shows
// something readable. The language is "en" unless --lang says otherwise.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/Event.h"

namespace eng {

enum class Language { English, SimplifiedChinese };

class Localization {
public:
    // Loads (replacing) the table; bad lines are logged with file and line and
    // skipped. Answers false when the file cannot be read.
    static bool load(const std::filesystem::path& file);
    // The table in the assets folder; loaded on first use when nothing else was.
    static bool loadDefault();

    static std::string get(std::string_view term);
    static bool has(std::string_view term);

    static Language language() { return s_language; }
    static void setLanguage(Language language);
    // "en" or "zh"; anything else is logged and ignored (answers false).
    static bool setLanguage(std::string_view code);
    static std::optional<Language> parseLanguage(std::string_view code);
    static std::string languageCode();  // "en" / "zh"
    static std::string languageName();  // the language's own name, "English" / "简体中文"

    // Raised after the language changed, for texts on screen to refresh.
    static Event<>& languageChanged() { return s_languageChanged; }

    // Empties the table, back to English, forgets logged keys (tests).
    static void reset();

private:
    struct Entry {
        std::string en, zh;
    };
    static void ensureLoaded();
    static inline std::unordered_map<std::string, Entry> s_terms;
    static inline std::unordered_set<std::string> s_reportedMissing;
    static inline Language s_language = Language::English;
    static inline bool s_loaded = false;
    static inline Event<> s_languageChanged;
};

}  // namespace eng
