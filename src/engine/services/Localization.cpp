/*
 * Loads a tab-separated term table into a static map and answers lookups from it in the current
 * language. load strips each line, checks its encoding, splits it, undoes the escapes and stores
 * the entry, reporting broken lines to the log and to Assets::noteBroken. get and has go through
 * ensureLoaded, so the first lookup pulls in the default table unless load ran before. The terms,
 * the language, the loaded flag and the set of gaps already logged are static and shared by all
 * callers.
 */
#include "engine/services/Localization.h"

#include <sstream>
#include <vector>

#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/Log.h"

namespace eng {

namespace {

// Well-formed UTF-8 without overlong forms or surrogates; a broken text would
// otherwise be cut mid-character by the typewriter.
bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra;
        uint32_t cp;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return false;
        // The last continuation byte must lie inside the text, so a character cut off at the end
        // fails here before the loop reads past it.
        if (i + size_t(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Smallest code point that needs each number of extra bytes. The pair C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += size_t(extra) + 1;
    }
    return true;
}

// Undoes the table's escapes; answers false on an unknown one.
bool unescape(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') { out += in[i]; continue; }
        // A lone backslash at the end has nothing to escape and counts as an error.
        if (++i == in.size()) return false;
        switch (in[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            default: return false;
        }
    }
    return true;
}

// Empty columns are kept, and a line without tabs gives one column. The views point into the
// caller's line and last only as long as it is unchanged.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> cols;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        cols.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cols;
        start = tab + 1;
    }
}

}  // namespace

bool Localization::load(const std::filesystem::path& file) {
    // Set before reading, so a failed load counts as well; otherwise each lookup would try the
    // file again through ensureLoaded. The old terms are gone by then, and get answers with keys.
    s_loaded = true;
    s_terms.clear();
    s_reportedMissing.clear();
    const std::string where = file.filename().string();
    std::istringstream in;
    try {
        in.str(Assets::readFile(file, "term table", where));
    } catch (const ContentError& e) {
        Log::info("Localization: cannot read the term table " + file.string());
        Assets::noteBroken(e.what());
        return false;
    }
    std::string line;
    int number = 0;
    bool header = true;
    // A bad line is broken content: the game stops with it, and --check-content lists it.
    auto bad = [&](const std::string& why) {
        Log::info(where + ":" + std::to_string(number) + ": " + why);
        Assets::noteBroken(where + ": line " + std::to_string(number) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++number;
        // A byte order mark left in place would hide a leading '#', and that comment would be
        // taken for the header.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        // getline keeps the carriage return of a CRLF file, which would otherwise end up in the
        // last column.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (header) {  // the column names
            header = false;
            continue;
        }
        if (!validUtf8(line)) {
            bad("not UTF-8, line skipped");
            continue;
        }
        const auto cols = splitTabs(line);
        if (cols.size() < 2 || cols[0].empty()) {
            bad("expected key, English and Chinese separated by tabs, line skipped");
            continue;
        }
        if (cols.size() > 3) bad("more than three columns, the extra ones are ignored");
        Entry e;
        // The third column may be absent, leaving zh empty for get to fall back on English. Both
        // texts are decoded before the map is touched, so a bad line leaves no half-filled entry.
        if (!unescape(cols[1], e.en) || (cols.size() > 2 && !unescape(cols[2], e.zh))) {
            bad("unknown escape after a backslash, line skipped");
            continue;
        }
        // Copied, because the column is a view into line, which the next getline overwrites.
        std::string key(cols[0]);
        if (s_terms.count(key)) bad("term \"" + key + "\" given again, the later line counts");
        s_terms[key] = std::move(e);
    }
    // A table with no terms at all (a garbage file, a lone header) would show
    // every text as its key: that is broken content, not a language gap.
    if (s_terms.empty()) {
        Log::info(where + ": holds no terms");
        Assets::noteBroken(where + ": holds no terms (expected key, English and Chinese separated by tabs)");
    }
    return true;
}

bool Localization::loadDefault() { return load(Assets::path("text/terms.tsv")); }

void Localization::ensureLoaded() {
    if (!s_loaded) loadDefault();
}

bool Localization::has(std::string_view term) {
    ensureLoaded();
    // Tells only that the key is in the table; an entry with empty texts counts, although get
    // would answer its key.
    return s_terms.count(std::string(term)) > 0;
}

std::string Localization::get(std::string_view term) {
    ensureLoaded();
    const std::string key(term);
    // Each gap is told once per language, not on every frame a text asks.
    auto report = [&](const std::string& what) {
        // The set holds language and key together, such as "zh/title", and insert reports whether
        // the pair is new.
        if (s_reportedMissing.insert(languageCode() + "/" + key).second) Log::info("Localization: " + what);
    };
    if (auto it = s_terms.find(key); it != s_terms.end()) {
        const Entry& e = it->second;
        if (s_language == Language::SimplifiedChinese) {
            if (!e.zh.empty()) return e.zh;
            if (!e.en.empty()) report("no zh text for term \"" + key + "\", showing the English one");
        }
        // Reached for English and as the fallback for Chinese. An entry with both texts empty
        // drops through to the key, like an unknown term.
        if (!e.en.empty()) return e.en;
    }
    report("no text for term \"" + key + "\", showing the key");
    return key;
}

void Localization::setLanguage(Language language) {
    if (language == s_language) return;
    // Stored before the event is raised, so listeners that call get already receive the new
    // language.
    s_language = language;
    s_languageChanged.raise();
}

std::optional<Language> Localization::parseLanguage(std::string_view code) {
    if (code == "en") return Language::English;
    if (code == "zh") return Language::SimplifiedChinese;
    return std::nullopt;
}

bool Localization::setLanguage(std::string_view code) {
    const auto lang = parseLanguage(code);
    if (!lang) {
        Log::info("Localization: unknown language \"" + std::string(code) + "\", keeping " + languageCode());
        return false;
    }
    // Hands over to the enum overload, so choosing the current language again raises no event.
    setLanguage(*lang);
    return true;
}

std::string Localization::languageCode() { return s_language == Language::English ? "en" : "zh"; }

std::string Localization::languageName() {
    return s_language == Language::English ? "English" : "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87";
}

void Localization::reset() {
    s_terms.clear();
    s_reportedMissing.clear();
    s_loaded = false;
    // Assigned directly, so no languageChanged is raised and listeners stay registered. With
    // s_loaded cleared, the next lookup loads the default table again.
    s_language = Language::English;
}

}  // namespace eng
