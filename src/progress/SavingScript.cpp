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

void saveList(const std::vector<int32_t>& list, const char* prefix, size_t from = 0) {
    for (size_t i = from; i < list.size(); ++i) SaveSystem::SetInt(indexed(prefix, i), list[i]);
}

void loadList(std::vector<int32_t>& list, const char* prefix, size_t from = 0) {
    for (size_t i = from; i < list.size(); ++i) list[i] = SaveSystem::GetInt(indexed(prefix, i), 0);
}

// The stored save moment as local ticks; none when the key is missing or its text names no date.
std::optional<int64_t> storedSaveMoment() {
    if (!SaveSystem::HasKey("DateString")) return std::nullopt;
    const std::string text = SaveSystem::GetString("DateString");
    int64_t binary = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return LocalDate::fromBinary(binary);
}

}  // namespace

SavingScript::SavingScript() { configure(eng::Assets::path("config/progress.json").string()); }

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
        best_Times = j.at("best_Times").get<std::vector<float>>();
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
    LoadTime();
    eng::Device::setScreenNeverSleep(true);
    // Drawn on every start so that every run draws the same numbers; a saved
    // gift already loaded at start-up keeps its value.
    const int32_t drawnGift = eng::Random::range(10, 40);
    if (!savedRecordLoaded) giftValue = drawnGift;
    StartTimerCoroutine();
}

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
        appLeavingEvent.raise();
        SaveAllData();
        scheduleReminders();
    } else if (eng::Time::realtimeSinceStartup() > 60 && CheckTimeOnPause() > 60) {
        LoadAllData();
        LoadTime();
    }
}

void SavingScript::onAppQuit() {
    if (instance != this) return;
    timerCoroutineStarted = false;
    appLeavingEvent.raise();
    scheduleReminders();
    SaveAllData();
}

void SavingScript::LoadAtStartUp() {
    LoadTime();
    LoadAllData();
    // The store now holds the gift timer less the time away, so a later load in
    // this run (the map, the village) finds it so and does not give it back.
    if (savedRecordLoaded) Save();
}

void SavingScript::SaveAllData() {
    if (!canSave) return;
    if (!recordLoaded && SaveSystem::HasKey("A1")) {
        // This record still holds its starting values: written now, they would
        // replace the saved game.
        eng::Log::warning("[SaveGame] --> The progress record was never loaded; the saved game is kept");
        return;
    }
    saveAllDataEvent.raise();
    SaveDateTime();
    Save();
    SaveSystem::SaveToDisk();
    // What the store holds is this record from now on: it may go on saving.
    recordLoaded = true;
}

void SavingScript::LoadAllData() {
    loadAllDataEvent.raise();
    Load();
}

void SavingScript::Save() {
    SaveSystem::SetInt("A1", carrots);
    SaveSystem::SetInt("A2", stars);
    SaveSystem::SetInt("A3", coins);
    SaveSystem::SetInt("A4", chicks);
    SaveSystem::SetInt("A5", chicksMax);
    saveList(starsCollected, "A6_");
    SaveSystem::SetInt("A7", targetLvl);
    SaveSystem::SetInt("A9", completedLvls);
    SaveSystem::SetInt("A10", chicksInQueue);
    SaveSystem::SetInt("A11", chicksFromLastLvl);
    SaveSystem::SetInt("A12", food);
    SaveSystem::SetInt("A13", firstSession);
    saveList(unlockedLocks, "A14_");
    SaveSystem::SetFloat("A15", bezierProgress);
    SaveSystem::SetInt("A16", activeLvl);
    SaveSystem::SetInt("A19", idlePanelOpenedCount);
    SaveSystem::SetInt("A21", musicMuted);
    SaveSystem::SetInt("A22", sfxMuted);
    saveList(crownsUnlocked, "A23_");
    saveList(crownsCollected, "A24_");
    SaveSystem::SetInt("A25", housesLvl);
    saveList(furnituresUnlocked, "A26_");
    SaveSystem::SetInt("A27", gameRated);
    SaveSystem::SetInt("A28", gameRateCancel);
    SaveSystem::SetInt("A29", newBestScore);
    for (size_t i = 0; i < best_Times.size(); ++i) SaveSystem::SetFloat(indexed("A30_", i), best_Times[i]);
    saveList(unlockedSkins, "A31_", 1);  // the starting skin is always owned and never stored
    SaveSystem::SetInt("A32", currentPlayerSkin);
    SaveSystem::SetInt("A33", std::max(0, timerGift));  // a waiting time is never negative
    SaveSystem::SetInt("A34", giftIdx);
    SaveSystem::SetInt("A35", giftValue);
}

void SavingScript::Load() {
    recordLoaded = true;
    if (!SaveSystem::HasKey("A1")) return;  // a fresh game keeps its starting values
    savedRecordLoaded = true;
    carrots = SaveSystem::GetInt("A1", 0);
    stars = SaveSystem::GetInt("A2", 0);
    coins = SaveSystem::GetInt("A3", 0);
    chicks = SaveSystem::GetInt("A4", 0);
    if (chicks > kMostChicks) {
        eng::Log::warning("SavingScript: " + std::to_string(chicks) + " saved chicks are more than a village holds; " +
                          std::to_string(kMostChicks) + " are kept");
        chicks = kMostChicks;
    }
    chicksMax = SaveSystem::GetInt("A5", 0);
    loadList(starsCollected, "A6_");
    targetLvl = SaveSystem::GetInt("A7", 0);
    completedLvls = SaveSystem::GetInt("A9", 0);
    chicksInQueue = SaveSystem::GetInt("A10", 0);
    chicksFromLastLvl = SaveSystem::GetInt("A11", 0);
    food = SaveSystem::GetInt("A12", 0);
    firstSession = SaveSystem::GetInt("A13", 0);
    loadList(unlockedLocks, "A14_");
    bezierProgress = SaveSystem::GetFloat("A15", 0.0f);
    activeLvl = SaveSystem::GetInt("A16", -1);
    idlePanelOpenedCount = SaveSystem::GetInt("A19", 0);
    musicMuted = SaveSystem::GetInt("A21", 0);
    sfxMuted = SaveSystem::GetInt("A22", 0);
    loadList(crownsUnlocked, "A23_");
    loadList(crownsCollected, "A24_");
    housesLvl = SaveSystem::GetInt("A25", 0);
    loadList(furnituresUnlocked, "A26_");
    gameRated = SaveSystem::GetInt("A27", 0);
    gameRateCancel = SaveSystem::GetInt("A28", 0);
    newBestScore = SaveSystem::GetInt("A29", -1);
    for (size_t i = 0; i < best_Times.size(); ++i) best_Times[i] = SaveSystem::GetFloat(indexed("A30_", i), 0.0f);
    loadList(unlockedSkins, "A31_", 1);
    currentPlayerSkin = SaveSystem::GetInt("A32", 0);
    const int32_t storedTimer = std::max(0, SaveSystem::GetInt("A33", 21600));
    timerGift = storedTimer;
    if (timerReducedByOffline == 0) {
        // The time spent away counts once per run, at the first load after start.
        timerReducedByOffline = 1;
        timerGift = int32_t(std::clamp<int64_t>(int64_t(storedTimer) - secondsDifference, 0, INT32_MAX));
    }
    giftIdx = SaveSystem::GetInt("A34", 0);
    giftValue = SaveSystem::GetInt("A35", 10);
}

void SavingScript::LoadTime() {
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

int32_t SavingScript::CheckTimeOnPause() {
    LoadTime();
    return secondsDifference;
}

int32_t SavingScript::CountingStars() const {
    int64_t sum = 0;
    for (int32_t s : starsCollected) sum += s;
    return int32_t(sum);
}

void SavingScript::StartTimerCoroutine() {
    if (timerCoroutineStarted) return;
    timerCoroutineStarted = true;
    startRoutine(GiftTimer());
}

void SavingScript::StopTimerCoroutine() { timerCoroutineStarted = false; }

eng::Routine SavingScript::GiftTimer() {
    giftTimerEvent.raise();
    for (;;) {
        co_await eng::wait(1.0f);
        if (timerGift > 0) --timerGift;
        giftTimerEvent.raise();
    }
}

void SavingScript::SaveDateTime() {
    SaveSystem::ReplaceItem("DateString", std::to_string(LocalDate::toBinary(eng::Device::now())));
}

void SavingScript::SaveInt(int32_t integer, const std::string& name) { SaveSystem::SetInt(name, integer); }
int32_t SavingScript::LoadInt(const std::string& name, int32_t defaultValue) {
    return name.empty() ? defaultValue : SaveSystem::iInt(name, defaultValue);
}
void SavingScript::SaveFloat(float integer, const std::string& name) { SaveSystem::SetFloat(name, integer); }
float SavingScript::LoadFloat(const std::string& name) { return SaveSystem::GetFloat(name); }
void SavingScript::SaveDouble(double Value, const std::string& Name) {
    if (!Name.empty()) SaveSystem::ReplaceItem(Name, NumberText::formatDouble(Value, Culture::invariant()));
}
double SavingScript::LoadDouble(const std::string& Name) {
    const std::string text = SaveSystem::GetString(Name);
    return NumberText::parseDouble(text, NumberText::writtenIn(text)).value_or(0.0);
}
void SavingScript::SaveBool(bool Value, const std::string& Name) { SaveSystem::SetInt(Name, Value ? 1 : 0); }
bool SavingScript::LoadBool(const std::string& Name) { return SaveSystem::GetInt(Name) != 0; }
void SavingScript::SaveString(const std::string& Value, const std::string& Name) {
    if (!Name.empty()) SaveSystem::ReplaceItem(Name, Value);
}
std::string SavingScript::LoadString(const std::string& Name) { return SaveSystem::GetString(Name); }

std::string SavingScript::generateAStringFromAnArray(const IntGrid& arrayToSave) {
    return Base64::encode(BinarySerializer::encodeGrid(arrayToSave));
}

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

void SavingScript::CopyStream(std::istream& input, std::ostream& output) {
    char buffer[32768];
    for (;;) {
        input.read(buffer, sizeof buffer);
        const std::streamsize n = input.gcount();
        if (n <= 0) break;
        output.write(buffer, n);
    }
}
