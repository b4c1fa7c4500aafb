#include "progress/SaveSystem.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/SafeFile.h"
#include "engine/Storage.h"
#include "progress/BinarySerializer.h"
#include "progress/Culture.h"
#include "progress/NrbfError.h"
#include "progress/NumberText.h"
#include "progress/SaveFileSettings.h"
#include "progress/SaveFileUnreadable.h"
#include "progress/Utf16.h"

namespace {

// Written the same in every locale, so the next run reads the same number whatever its own.
std::string floatText(float v) { return NumberText::formatFloat(v, Culture::invariant()); }

// Components joined by "|"; a missing or unreadable component reads as 0.
std::vector<float> components(const std::string& text, size_t count) {
    std::vector<float> out(count, 0.0f);
    size_t start = 0;
    // A text that ends early leaves start past its end and stops the loop: "1|2" read as three
    // components gives 1, 2, 0. Components beyond count are ignored.
    for (size_t i = 0; i < count && start <= text.size(); ++i) {
        size_t bar = text.find('|', start);
        if (bar == std::string::npos) bar = text.size();
        out[i] = SaveSystem::floatParse(text.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}

}  // namespace

void SaveSystem::initialize(const std::string& fileName) {
    if (loaded) return;
    file = fileName;
    data = DataState{};
    // Anything but "no such file" may be a save we cannot see yet: Load says which.
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(getPath(), ec);
    if (std::filesystem::exists(status) || (ec && ec != std::errc::no_such_file_or_directory)) load();
    loaded = true;
}

std::string SaveSystem::getPath() { return (eng::Device::dataDir() / file).string(); }

void SaveSystem::load() {
    const std::string path = getPath();
    eng::Log::info("[SaveGame] --> Loading the save file: " + path);
    try {
        data = BinarySerializer::loadBinary(path);
    } catch (const SaveFileUnreadable& e) {
        // Nothing is known about what it holds: it stays where it is, and this run
        // keeps the player's progress in memory only.
        data = DataState{};
        fileKept = true;
        eng::Log::warning("[SaveGame] --> The save file cannot be opened (" + std::string(e.what()) + "): " + path +
                          "; it is left as it is and nothing is saved over it in this run");
        return;
    } catch (const NrbfError& e) {
        data = DataState{};
        moveAside(path, std::string("could not be read (") + e.what() + ")", "damaged");
        return;
    }
    if (scrambledWithAnotherKey(data)) {
        data = DataState{};
        moveAside(path, "holds values scrambled with another key", "foreign");
    }
}

bool SaveSystem::scrambledWithAnotherKey(const DataState& state) {
    // Every value the game stores is a number, and every save writes its moment as
    // a (negative) whole number. Read with another key most values are no numbers,
    // and the moment never is one, since its sign changes with any other key.
    // Loading such a file would read zeros, and the next save would write those
    // zeros over the player's file.
    size_t numbers = 0;
    for (const SaveData& item : state.items) {
        const std::string text = crypt(item.value);
        if (item.key == "DateString") {
            int64_t moment = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), moment);
            if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return true;
        }
        if (NumberText::parseDouble(text, NumberText::writtenIn(text))) ++numbers;
    }
    return numbers * 2 < state.items.size();
}

void SaveSystem::moveAside(const std::string& path, const std::string& what, const std::string& kind) {
    // Keep the file for whoever wants to look at it, under a name that never
    // collides with an earlier one, and start the player from an empty store.
    std::string error;
    const std::filesystem::path aside = eng::SafeFile::moveAside(path, kind, error);
    if (aside.empty()) {
        // Where it cannot be moved it must not be written over either.
        fileKept = true;
        eng::Log::warning("[SaveGame] --> The save file " + what + " and could not be moved aside (" + error +
                          "): " + path + "; starting with an empty store that is not saved over it");
    } else {
        eng::Log::info("[SaveGame] --> The save file " + what + " and was moved to " + aside.string() +
                       "; starting with an empty store");
    }
}

void SaveSystem::saveToDisk() {
    if (data.items.empty()) return;
    if (file.empty()) {
        eng::Log::info("[SaveGame] --> The store has no file name yet; nothing was written");
        return;
    }
    const std::string path = getPath();
    if (fileKept) {
        eng::Log::info("[SaveGame] --> Not saved: the save file could not be read at start and is kept as it is: " +
                       path);
        return;
    }
    if (!BinarySerializer::saveBinary(data, path)) return;
    // Saved only once the storage under the folder says the file lasts (a browser copies it on later).
    eng::Storage::current().keep([path](bool kept) {
        if (kept) eng::Log::info("[SaveGame] --> Save game data: " + path);
        else
            eng::Log::warning("[SaveGame] --> Not saved: the file was written but the storage under the data folder "
                              "could not keep it: " + path);
    });
}

const SaveData* SaveSystem::find(const std::string& name) {
    for (const SaveData& item : data.items)
        if (item.key == name) return &item;
    return nullptr;
}

void SaveSystem::replaceItem(const std::string& name, const std::string& item) {
    for (SaveData& entry : data.items) {
        if (entry.key == name) {
            entry.value = crypt(item);
            return;
        }
    }
    data.addItem(SaveData(name, crypt(item)));
}

bool SaveSystem::hasKey(const std::string& name) { return !name.empty() && find(name) != nullptr; }

void SaveSystem::setInt(const std::string& name, int32_t val) {
    if (!name.empty()) replaceItem(name, NumberText::formatInt(val, Culture::invariant()));
}
void SaveSystem::setFloat(const std::string& name, float val) {
    if (!name.empty()) replaceItem(name, floatText(val));
}
void SaveSystem::setString(const std::string& name, const std::string& val) {
    if (!name.empty()) replaceItem(name, val);
}
void SaveSystem::setBool(const std::string& name, bool val) {
    if (!name.empty()) replaceItem(name, val ? "1" : "0");
}
void SaveSystem::setVector2(const std::string& name, eng::Vec2 v) {
    if (!name.empty()) replaceItem(name, floatText(v.x) + "|" + floatText(v.y));
}
void SaveSystem::setVector3(const std::string& name, eng::Vec3 v) {
    if (!name.empty()) replaceItem(name, floatText(v.x) + "|" + floatText(v.y) + "|" + floatText(v.z));
}
void SaveSystem::setColor(const std::string& name, eng::Color c) {
    if (!name.empty())
        replaceItem(name, floatText(c.r) + "|" + floatText(c.g) + "|" + floatText(c.b) + "|" + floatText(c.a));
}

int32_t SaveSystem::iInt(const std::string& name, int32_t defaultValue) {
    const SaveData* e = find(name);
    return e ? intParse(crypt(e->value)) : defaultValue;
}
float SaveSystem::iFloat(const std::string& name, float defaultValue) {
    const SaveData* e = find(name);
    return e ? floatParse(crypt(e->value)) : defaultValue;
}
std::string SaveSystem::iString(const std::string& name, const std::string& defaultValue) {
    const SaveData* e = find(name);
    return e ? crypt(e->value) : defaultValue;
}
bool SaveSystem::iBool(const std::string& name, bool defaultValue) {
    const SaveData* e = find(name);
    return e ? crypt(e->value) == "1" : defaultValue;
}
eng::Vec2 SaveSystem::iVector2(const std::string& name, eng::Vec2 defaultValue) {
    const SaveData* e = find(name);
    if (!e) return defaultValue;
    const auto c = components(crypt(e->value), 2);
    return {c[0], c[1]};
}
eng::Vec3 SaveSystem::iVector3(const std::string& name, eng::Vec3 defaultValue) {
    const SaveData* e = find(name);
    if (!e) return defaultValue;
    const auto c = components(crypt(e->value), 3);
    return {c[0], c[1], c[2]};
}
eng::Color SaveSystem::iColor(const std::string& name, eng::Color defaultValue) {
    const SaveData* e = find(name);
    if (!e) return defaultValue;
    const auto c = components(crypt(e->value), 4);
    return {c[0], c[1], c[2], c[3]};
}

int32_t SaveSystem::getInt(const std::string& name) { return name.empty() ? 0 : iInt(name, 0); }
int32_t SaveSystem::getInt(const std::string& name, int32_t d) { return name.empty() ? d : iInt(name, d); }
float SaveSystem::getFloat(const std::string& name) { return name.empty() ? 0.0f : iFloat(name, 0.0f); }
float SaveSystem::getFloat(const std::string& name, float d) { return name.empty() ? d : iFloat(name, d); }
std::string SaveSystem::getString(const std::string& name) { return name.empty() ? std::string() : iString(name, {}); }
std::string SaveSystem::getString(const std::string& name, const std::string& d) {
    return name.empty() ? d : iString(name, d);
}
bool SaveSystem::getBool(const std::string& name) { return !name.empty() && iBool(name, false); }
bool SaveSystem::getBool(const std::string& name, bool d) { return name.empty() ? d : iBool(name, d); }
eng::Vec2 SaveSystem::getVector2(const std::string& name) { return name.empty() ? eng::Vec2{} : iVector2(name, {}); }
eng::Vec2 SaveSystem::getVector2(const std::string& name, eng::Vec2 d) { return name.empty() ? d : iVector2(name, d); }
eng::Vec3 SaveSystem::getVector3(const std::string& name) { return name.empty() ? eng::Vec3{} : iVector3(name, {}); }
eng::Vec3 SaveSystem::getVector3(const std::string& name, eng::Vec3 d) { return name.empty() ? d : iVector3(name, d); }
eng::Color SaveSystem::getColor(const std::string& name) { return name.empty() ? eng::Color{} : iColor(name, {}); }
eng::Color SaveSystem::getColor(const std::string& name, eng::Color d) { return name.empty() ? d : iColor(name, d); }

int32_t SaveSystem::intParse(const std::string& val) { return NumberText::parseInt(val, Culture::invariant()).value_or(0); }
// Our own texts and those the older program wrote in any culture's conventions
// (30,78 on a German desktop) read as the number they were. A time already read
// wrong and saved again (3078304) is a plain number now: nothing can tell it apart.
float SaveSystem::floatParse(const std::string& val) {
    return NumberText::parseFloat(val, NumberText::writtenIn(val)).value_or(0.0f);
}

std::string SaveSystem::crypt(const std::string& text) {
    const char16_t key = SaveFileSettings::scrambleKey();
    // Plain ASCII (every game value) stays ASCII under a key below 0x80: no round trip needed.
    bool ascii = key < 0x80;
    for (unsigned char c : text) ascii = ascii && c < 0x80;
    if (ascii) {
        std::string out(text);
        for (char& c : out) c = char(c ^ key);
        return out;
    }
    std::u16string units = Utf16::fromUtf8(text);
    for (char16_t& u : units) u = char16_t(u ^ key);
    return Utf16::toUtf8(units);
}

// Returns to the state before Initialize without writing anything, so unsaved changes are lost.
// Clearing fileKept allows saving again; the next Initialize has to find out anew whether the file
// can be read.
void SaveSystem::reset() {
    file.clear();
    loaded = false;
    fileKept = false;
    data = DataState{};
}
