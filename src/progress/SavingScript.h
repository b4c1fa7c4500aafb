#pragma once
// The progress record: currencies, level progress, map position, village
// counters, skins, settings flags, the gift timer and the offline time. One
// long-lived component that other code reads and writes directly; it turns its
// fields into save-store entries on Save() and back on Load().
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "progress/IntGrid.h"

class SavingScript : public eng::Copyable<SavingScript> {
public:
    using Delegate = std::function<void()>;

    // Fills the lists and configured starting values from assets/config/progress.json.
    SavingScript();
    void configure(const std::string& configPath);

    // The most chicks a village is built with: each is a body of its own, and a
    // saved count beyond this (a damaged or edited save) is cut down when read.
    static constexpr int32_t kMostChicks = 20000;

    int32_t carrots = 0;
    int32_t stars = 0;
    int32_t coins = 0;
    int32_t chicks = 0;
    int32_t food = 0;
    int32_t chicksInQueue = 0;
    int32_t chicksFromLastLvl = 0;
    int32_t chicksMax = 0;
    int32_t foodAmountToAdd = 0;
    int32_t coinsAmountToAdd = 0;
    int32_t carrotsAmountToAdd = 0;
    std::vector<int32_t> revivePrice;
    std::vector<int32_t> unlockPrice;
    std::vector<int32_t> starsCollected;
    std::vector<int32_t> crownsCollected;
    std::vector<int32_t> crownsUnlocked;
    std::vector<float> bestTimes;
    bool canSave = true;
    int32_t activeLvl = 0;
    int32_t targetLvl = 0;
    int32_t completedLvls = 0;
    int32_t actualPlayingLvl = 0;
    float bezierProgress = 0;
    std::vector<int32_t> starsToUnlockMap;
    std::vector<int32_t> unlockedLocks;
    bool openMenuFromAnim = true;
    bool openMapFromIdle = true;
    int32_t firstSession = 0;
    int32_t idlePanelOpenedCount = 0;
    int32_t gameRated = 0;
    int32_t gameRateCancel = 0;
    std::vector<int32_t> furnituresUnlocked;
    int64_t currentDate = 0;           // local ticks (100 ns since 0001-01-01)
    int64_t oldDate = 0;               // local ticks
    int64_t normalTimeDifference = 0;  // ticks
    int32_t secondsDifference = 0;
    bool openMapAfterVictory = false;
    static inline SavingScript* instance = nullptr;
    int32_t musicMuted = 0;
    int32_t sfxMuted = 0;
    int32_t lastCheckpointIdx = 0;
    int32_t buildedHouses = 0;
    int32_t housesLvl = 0;
    int32_t x2ADUsed = 0;
    int32_t newBestScore = -1;
    int32_t currentPlayerSkin = 0;
    std::vector<int32_t> unlockedSkins;
    std::vector<int32_t> skinsPrices;
    int32_t timerGift = 21600;
    int32_t giftIdx = 0;
    int32_t giftValue = 10;
    bool interstitialRequested = false;

    static inline eng::Event<> saveAllDataEvent;
    static inline eng::Event<> loadAllDataEvent;
    static inline eng::Event<> giftTimerEvent;
    // Raised when the game goes to the background or quits, before the record
    // saves: what the player has won but not yet put into the record goes in now.
    static inline eng::Event<> appLeavingEvent;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;
    void onAppQuit() override;

    // Once, when the game starts, before any scene is built: measures the time away
    // and takes the saved values, so that nothing can save the starting values over them.
    void loadAtStartUp();
    void saveAllData();
    void loadAllData();
    void save();
    void load();
    void loadTime();
    int32_t checkTimeOnPause();
    int32_t countingStars() const;
    void startTimerCoroutine();
    void stopTimerCoroutine();
    eng::Routine giftTimer();
    void saveDateTime();

    void saveInt(int32_t integer, const std::string& name);
    int32_t loadInt(const std::string& name, int32_t defaultValue);
    void saveFloat(float integer, const std::string& name);
    float loadFloat(const std::string& name);
    void saveDouble(double Value, const std::string& Name);
    double loadDouble(const std::string& Name);
    void saveBool(bool Value, const std::string& Name);
    bool loadBool(const std::string& Name);
    void saveString(const std::string& Value, const std::string& Name);
    std::string loadString(const std::string& Name);

    std::string generateAStringFromAnArray(const IntGrid& arrayToSave);
    // None when the text is not base64 or its graph is not an int[,].
    std::optional<IntGrid> loadAnArrayFromString(const std::string& s);
    static void copyStream(std::istream& input, std::ostream& output);

private:
    void scheduleReminders();

    int32_t m_timerReducedByOffline = 0;
    bool m_timerCoroutineStarted = false;
    bool m_recordLoaded = false;       // Load() ran: the fields are the store's, or a fresh game's
    bool m_savedRecordLoaded = false;  // and the store held a saved record
};
