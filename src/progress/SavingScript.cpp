/*
 * Holds the player's progress in one shared record and carries it to and from the key/value store.
 * The configuration sizes the lists first; loadTime then works out the time away, and load fills
 * the fields and takes that time off the gift timer. Saving runs the other way: listeners, save
 * moment, fields, and last the disk. Only the copy that instance points to reacts to start, pause
 * and quit. Two flags steer this: m_recordLoaded permits saving over an existing game, and
 * m_savedRecordLoaded tells that a stored game was found.
 */
#include "progress/SavingScript.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "audio/AudioHooks.h"
#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/services/Reminders.h"
#include "progress/Base64.h"
#include "progress/BinarySerializer.h"
#include "progress/Culture.h"
#include "progress/LocalDate.h"
#include "progress/NrbfError.h"
#include "progress/NumberText.h"
#include "progress/SaveSystem.h"

namespace {

std::string indexed(const char* prefix, size_t i) { return prefix + std::to_string(i); }

// Each entry gets its own key, so index 2 under "A6_" is stored as "A6_2". The list's length is
// not stored.
void saveList(const std::vector<int32_t>& list, const char* prefix, size_t from = 0) {
    for (size_t i = from; i < list.size(); ++i) SaveSystem::setInt(indexed(prefix, i), list[i]);
}

// The list keeps the length it has, which the configuration gave it: entries without a key become
// 0, and stored entries past the end are not read.
void loadList(std::vector<int32_t>& list, const char* prefix, size_t from = 0) {
    for (size_t i = from; i < list.size(); ++i) list[i] = SaveSystem::getInt(indexed(prefix, i), 0);
}

// The stored save moment as local ticks; none when the key is missing or its text names no date.
std::optional<int64_t> storedSaveMoment() {
    if (!SaveSystem::hasKey("DateString")) return std::nullopt;
    const std::string text = SaveSystem::getString("DateString");
    int64_t binary = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The number must fill the whole text: "12x" parses as 12 but leaves the x over, so it counts
    // as no date.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return LocalDate::fromBinary(binary);
}

}  // namespace

SavingScript::SavingScript() { configure(eng::Assets::path("config/progress.json").string()); }

// The lists are required and at() throws when one is missing; lists read before the failure keep
// their new values. Their lengths matter later, because saveList and loadList go by them.
void SavingScript::configure(const std::string& configPath) {
    try {
        const auto j = eng::Assets::readJson(configPath, "record's configuration");
        auto ints = [&](const char* key, std::vector<int32_t>& into) { into = j.at(key).get<std::vector<int32_t>>(); };
        ints("revivePrice", revivePrice);
        ints("unlockPrice", unlockPrice);
        ints("starsCollected", starsCollected);
        ints("crownsCollected", crownsCollected);
        ints("crownsUnlocked", crownsUnlocked);
        ints("starsToUnlockMap", starsToUnlockMap);
        ints("unlockedLocks", unlockedLocks);
        ints("furnituresUnlocked", furnituresUnlocked);
        ints("unlockedSkins", unlockedSkins);
        ints("skinsPrices", skinsPrices);
        bestTimes = j.at("best_Times").get<std::vector<float>>();
        // These three may be left out of the configuration and then keep the value they already
        // have.
        targetLvl = j.value("targetLvl", targetLvl);
        activeLvl = j.value("activeLvl", activeLvl);
        completedLvls = j.value("completedLvls", completedLvls);
    } catch (const eng::ContentError& e) {
        // Without it the levels' results have nowhere to go: broken content, the game stops.
        eng::Assets::noteBroken(e.what());
    } catch (const std::exception& e) {
        eng::Assets::noteBroken(configPath + ": " + e.what());
    }
}

void SavingScript::onCreate() {
    if (!instance) {
        instance = this;
        // The hook captures nothing and looks up instance at each call, so it reports the current
        // switches, or none when there is no record.
        AudioHooks::ReadMuteSwitches = [] {
            return instance ? std::optional<MuteSwitches>({instance->musicMuted != 0, instance->sfxMuted != 0})
                            : std::nullopt;
        };
    } else if (instance != this) {
        // A scene that carries its own copy keeps the record of the first scene.
        eng::destroy(gameObject());
    }
}

void SavingScript::onStart() {
    if (instance != this) return;
    eng::Time::setTargetFrameRate(60);
    eng::keepAcrossLoads(gameObject());
    loadTime();
    eng::Device::setScreenNeverSleep(true);
    // Drawn on every start so that every run draws the same numbers; a saved
    // gift already loaded at start-up keeps its value.
    const int32_t drawnGift = eng::Random::range(10, 40);
    if (!m_savedRecordLoaded) giftValue = drawnGift;
    startTimerCoroutine();
}

// A surplus copy is destroyed too, and must not clear the pointer and the hook that belong to the
// first record.
void SavingScript::onDestroy() {
    if (instance != this) return;
    instance = nullptr;
    AudioHooks::ReadMuteSwitches = nullptr;
}

void SavingScript::scheduleReminders() {
    if (completedLvls < 3) return;
    Reminders::request();
}

void SavingScript::onAppPause(bool paused) {
    if (instance != this) return;
    if (paused) {
        // Raised before the save so that what listeners change in answer can still go into it.
        appLeavingEvent.raise();
        saveAllData();
        // The clock is consulted only after the first 60 seconds of the run. checkTimeOnPause
        // refreshes secondsDifference as well as returning it, so load sees the current absence.
        scheduleReminders();
    } else if (eng::Time::realtimeSinceStartup() > 60 && checkTimeOnPause() > 60) {
        loadAllData();
        loadTime();
    }
}

void SavingScript::onAppQuit() {
    if (instance != this) return;
    m_timerCoroutineStarted = false;
    appLeavingEvent.raise();
    scheduleReminders();
    saveAllData();
}

// loadTime must run first, because load subtracts secondsDifference. With 21600 stored and 3600
// seconds away, the timer becomes 18000, and save puts 18000 back in the store. This changes the
// table in memory only; the disk waits for saveToDisk.
void SavingScript::loadAtStartUp() {
    loadTime();
    loadAllData();
    // The store now holds the gift timer less the time away, so a later load in
    // this run (the map, the village) finds it so and does not give it back.
    if (m_savedRecordLoaded) save();
}

// The order matters: listeners store their own values first, then the moment and the fields go
// into the table, and saveToDisk writes the table as it stands. Without a stored "A1" there is no
// game to lose, so a record that was never loaded may be saved.
void SavingScript::saveAllData() {
    if (!canSave) return;
    if (!m_recordLoaded && SaveSystem::hasKey("A1")) {
        // This record still holds its starting values: written now, they would
        // replace the saved game.
        eng::Log::warning("[SaveGame] --> The progress record was never loaded; the saved game is kept");
        return;
    }
    saveAllDataEvent.raise();
    saveDateTime();
    save();
    SaveSystem::saveToDisk();
    // What the store holds is this record from now on: it may go on saving.
    m_recordLoaded = true;
}

// The event goes out before load refills the fields, so a listener that reads this record during
// it can still find the old values.
void SavingScript::loadAllData() {
    loadAllDataEvent.raise();
    load();
}

// The keys are the contract with load: each must keep its name and its number type there, or
// existing saves lose the value. "A1" also marks that a saved game exists, so it has to be written
// every time.
void SavingScript::save() {
    SaveSystem::setInt("A1", carrots);
    SaveSystem::setInt("A2", stars);
    SaveSystem::setInt("A3", coins);
    SaveSystem::setInt("A4", chicks);
    SaveSystem::setInt("A5", chicksMax);
    saveList(starsCollected, "A6_");
    SaveSystem::setInt("A7", targetLvl);
    SaveSystem::setInt("A9", completedLvls);
    SaveSystem::setInt("A10", chicksInQueue);
    SaveSystem::setInt("A11", chicksFromLastLvl);
    SaveSystem::setInt("A12", food);
    SaveSystem::setInt("A13", firstSession);
    saveList(unlockedLocks, "A14_");
    SaveSystem::setFloat("A15", bezierProgress);
    SaveSystem::setInt("A16", activeLvl);
    SaveSystem::setInt("A19", idlePanelOpenedCount);
    SaveSystem::setInt("A21", musicMuted);
    SaveSystem::setInt("A22", sfxMuted);
    saveList(crownsUnlocked, "A23_");
    saveList(crownsCollected, "A24_");
    SaveSystem::setInt("A25", housesLvl);
    saveList(furnituresUnlocked, "A26_");
    SaveSystem::setInt("A27", gameRated);
    SaveSystem::setInt("A28", gameRateCancel);
    SaveSystem::setInt("A29", newBestScore);
    for (size_t i = 0; i < bestTimes.size(); ++i) SaveSystem::setFloat(indexed("A30_", i), bestTimes[i]);
    saveList(unlockedSkins, "A31_", 1);  // the starting skin is always owned and never stored
    SaveSystem::setInt("A32", currentPlayerSkin);
    SaveSystem::setInt("A33", std::max(0, timerGift));  // a waiting time is never negative
    SaveSystem::setInt("A34", giftIdx);
    SaveSystem::setInt("A35", giftValue);
}

void SavingScript::load() {
    // Set even when nothing is stored, since a fresh game must also be allowed to save.
    m_recordLoaded = true;
    if (!SaveSystem::hasKey("A1")) return;  // a fresh game keeps its starting values
    m_savedRecordLoaded = true;
    carrots = SaveSystem::getInt("A1", 0);
    stars = SaveSystem::getInt("A2", 0);
    coins = SaveSystem::getInt("A3", 0);
    chicks = SaveSystem::getInt("A4", 0);
    if (chicks > kMostChicks) {
        eng::Log::warning("SavingScript: " + std::to_string(chicks) + " saved chicks are more than a village holds; " +
                          std::to_string(kMostChicks) + " are kept");
        chicks = kMostChicks;
    }
    chicksMax = SaveSystem::getInt("A5", 0);
    loadList(starsCollected, "A6_");
    targetLvl = SaveSystem::getInt("A7", 0);
    completedLvls = SaveSystem::getInt("A9", 0);
    chicksInQueue = SaveSystem::getInt("A10", 0);
    chicksFromLastLvl = SaveSystem::getInt("A11", 0);
    food = SaveSystem::getInt("A12", 0);
    firstSession = SaveSystem::getInt("A13", 0);
    loadList(unlockedLocks, "A14_");
    bezierProgress = SaveSystem::getFloat("A15", 0.0f);
    // The fallback serves a missing key only; a stored text that is no number reads as 0, not -1.
    activeLvl = SaveSystem::getInt("A16", -1);
    idlePanelOpenedCount = SaveSystem::getInt("A19", 0);
    musicMuted = SaveSystem::getInt("A21", 0);
    sfxMuted = SaveSystem::getInt("A22", 0);
    loadList(crownsUnlocked, "A23_");
    loadList(crownsCollected, "A24_");
    housesLvl = SaveSystem::getInt("A25", 0);
    loadList(furnituresUnlocked, "A26_");
    gameRated = SaveSystem::getInt("A27", 0);
    gameRateCancel = SaveSystem::getInt("A28", 0);
    newBestScore = SaveSystem::getInt("A29", -1);
    for (size_t i = 0; i < bestTimes.size(); ++i) bestTimes[i] = SaveSystem::getFloat(indexed("A30_", i), 0.0f);
    // Starts at 1 like the saving side, so entry 0 keeps its configured value instead of being
    // read as 0.
    loadList(unlockedSkins, "A31_", 1);
    currentPlayerSkin = SaveSystem::getInt("A32", 0);
    const int32_t storedTimer = std::max(0, SaveSystem::getInt("A33", 21600));
    timerGift = storedTimer;
    if (m_timerReducedByOffline == 0) {
        // The time spent away counts once per run, at the first load after start.
        m_timerReducedByOffline = 1;
        // Worked in 64 bits, since a negative secondsDifference adds to the timer and could pass
        // the 32-bit range. A timer of 300 after 3600 seconds away gives -3300 and is clamped to
        // 0.
        timerGift = int32_t(std::clamp<int64_t>(int64_t(storedTimer) - secondsDifference, 0, INT32_MAX));
    }
    giftIdx = SaveSystem::getInt("A34", 0);
    giftValue = SaveSystem::getInt("A35", 10);
}

// Compares the present with the stored save moment. Without a usable moment the difference is 0,
// so no time is taken off the gift timer, while oldDate and normalTimeDifference keep their
// earlier values.
void SavingScript::loadTime() {
    currentDate = LocalDate::nowTicks();
    const auto saved = storedSaveMoment();
    if (!saved) {
        secondsDifference = 0;
        return;
    }
    oldDate = *saved;
    normalTimeDifference = currentDate - oldDate;
    secondsDifference = LocalDate::wholeSeconds(normalTimeDifference);
}

int32_t SavingScript::checkTimeOnPause() {
    loadTime();
    return secondsDifference;
}

// Adds in 64 bits so the running sum cannot overflow, and narrows only the result; an empty list
// gives 0.
int32_t SavingScript::countingStars() const {
    int64_t sum = 0;
    for (int32_t s : starsCollected) sum += s;
    return int32_t(sum);
}

void SavingScript::startTimerCoroutine() {
    if (m_timerCoroutineStarted) return;
    m_timerCoroutineStarted = true;
    startRoutine(giftTimer());
}

void SavingScript::stopTimerCoroutine() { m_timerCoroutineStarted = false; }

// Raises the event once at the start and then after every wait, also when the timer stands at 0.
// The field is read afresh each round, so a value that load puts there is counted down from the
// next one.
eng::Routine SavingScript::giftTimer() {
    giftTimerEvent.raise();
    for (;;) {
        co_await eng::wait(1.0f);
        if (timerGift > 0) --timerGift;
        giftTimerEvent.raise();
    }
}

// Goes through replaceItem as text because the moment needs 64 bits and setInt takes 32.
// storedSaveMoment reverses it with fromBinary.
void SavingScript::saveDateTime() {
    SaveSystem::replaceItem("DateString", std::to_string(LocalDate::toBinary(eng::Device::now())));
}

void SavingScript::saveInt(int32_t integer, const std::string& name) { SaveSystem::setInt(name, integer); }
int32_t SavingScript::loadInt(const std::string& name, int32_t defaultValue) {
    // iInt does not check for an empty name, so it is caught here.
    return name.empty() ? defaultValue : SaveSystem::iInt(name, defaultValue);
}
void SavingScript::saveFloat(float integer, const std::string& name) { SaveSystem::setFloat(name, integer); }
float SavingScript::loadFloat(const std::string& name) { return SaveSystem::getFloat(name); }
void SavingScript::saveDouble(double Value, const std::string& Name) {
    if (!Name.empty()) SaveSystem::replaceItem(Name, NumberText::formatDouble(Value, Culture::invariant()));
}
// Written in invariant form but read by the conventions the text shows, so "2,5" loads as 2.5. A
// text that is no number gives 0.
double SavingScript::loadDouble(const std::string& Name) {
    const std::string text = SaveSystem::getString(Name);
    return NumberText::parseDouble(text, NumberText::writtenIn(text)).value_or(0.0);
}
// Stored as the integer 1 or 0. loadBool takes any non-zero integer as true, so a stored 2 is true
// here, while SaveSystem::getBool accepts "1" alone.
void SavingScript::saveBool(bool Value, const std::string& Name) { SaveSystem::setInt(Name, Value ? 1 : 0); }
bool SavingScript::loadBool(const std::string& Name) { return SaveSystem::getInt(Name) != 0; }
void SavingScript::saveString(const std::string& Value, const std::string& Name) {
    if (!Name.empty()) SaveSystem::replaceItem(Name, Value);
}
std::string SavingScript::loadString(const std::string& Name) { return SaveSystem::getString(Name); }

// Base64 turns the serialised bytes into plain ASCII, which the store can hold as an ordinary text
// value.
std::string SavingScript::generateAStringFromAnArray(const IntGrid& arrayToSave) {
    return Base64::encode(BinarySerializer::encodeGrid(arrayToSave));
}

// Gives nothing for bad Base64, for zero bytes, or when the decoder reports an NrbfError; other
// exceptions pass on to the caller.
std::optional<IntGrid> SavingScript::loadAnArrayFromString(const std::string& s) {
    const auto bytes = Base64::decode(s);
    if (!bytes || bytes->empty()) return std::nullopt;
    try {
        return BinarySerializer::decodeGrid(*bytes);
    } catch (const NrbfError& e) {
        eng::Log::info(std::string("SavingScript: not an integer array text (") + e.what() + ")");
        return std::nullopt;
    }
}

// A short last read puts the stream in a failed state but gcount still tells how much arrived, so
// the count ends the loop, not the state. 70000 bytes go out as 32768, 32768 and 4464; the next
// read gives 0.
void SavingScript::copyStream(std::istream& input, std::ostream& output) {
    char buffer[32768];
    for (;;) {
        input.read(buffer, sizeof buffer);
        const std::streamsize n = input.gcount();
        if (n <= 0) break;
        output.write(buffer, n);
    }
}
