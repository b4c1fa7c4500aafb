// The progress record: its configuration, save order, load defaults, the gift
// timer, the offline-time measurement and the pause, resume and quit handlers.
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

#include "SaveStoreFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/services/Reminders.h"
#include "progress/BinarySerializer.h"
#include "progress/LocalDate.h"
#include "progress/SavingScript.h"
#include "progress/WorldTable.h"

namespace {

using namespace std::chrono_literals;

// 2026-03-14 12:00:00 UTC; the device two hours east of UTC.
const eng::Device::Clock::time_point kStart = eng::Device::Clock::time_point(1773489600s);

// Runs the record on a clock the test moves by hand. The device asks for the time through a lambda
// that returns m_now, so changing m_now is time passing, while frames happen only when the world
// is stepped. The two are independent, and a test moves whichever it needs.
class SavingScriptTest : public SaveStoreFixture {
protected:
    void SetUp() override {
        // The base part goes first: it sets the data folder that the store opened below depends
        // on.
        SaveStoreFixture::SetUp();
        m_now = kStart;
        eng::Device::setClock([this] { return m_now; });
        eng::Device::setUtcOffset(7200s);
        // Replaces the real scheduling with a counter.
        Reminders::schedule = [this] { ++m_reminderRequests; };
        SaveSystem::initialize("Profile.bin");
    }
    void TearDown() override {
        // The world goes first, while the clock, the reminder hook and the store its components
        // use are still in place.
        m_world.reset();
        // The hook and the clock hold this fixture's pointer and must not outlive it.
        Reminders::schedule = nullptr;
        eng::Device::setClock(nullptr);
        eng::Device::setUtcOffset(std::nullopt);
        SaveStoreFixture::TearDown();
    }

    // A new run of the game: a fresh world whose first frame starts the record.
    SavingScript& startRun(bool reloadStoreFromDisk = true) {
        // The old record has to be gone before a new one starts, because a second record beside a
        // living one destroys itself. Any reference returned by an earlier call dangles from here
        // on.
        m_world.reset();
        // Reloading drops whatever was not saved, as a real restart would. Passing false keeps
        // items a test has just put into the store in memory.
        if (reloadStoreFromDisk) {
            SaveSystem::reset();
            SaveSystem::initialize("Profile.bin");
        }
        m_world = std::make_unique<eng::World>();
        auto& obj = eng::GameObject::create("SavingScript");
        auto& record = obj.addComponent<SavingScript>();
        m_world->step();
        return record;
    }

    void stepSeconds(double seconds) {
        // Sixty frames make a second. Adding 0.5 rounds to the nearest frame instead of cutting
        // down: 3.05 seconds gives 183 steps even if the product comes out just under 183.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) m_world->step();
    }

    std::vector<std::string> storeKeys() const {
        std::vector<std::string> out;
        for (auto& e : SaveSystem::data.items) out.push_back(e.key);
        return out;
    }

    eng::Device::Clock::time_point m_now;
    std::unique_ptr<eng::World> m_world;
    int m_reminderRequests = 0;
};

}  // namespace

TEST_F(SavingScriptTest, FreshGameHasTheConfiguredRecord) {
    SavingScript& r = startRun();
    EXPECT_EQ(SavingScript::instance, &r);
    const WorldTable& worlds = WorldTable::get();
    const size_t levels = size_t(worlds.levelCount()), locks = size_t(worlds.worldCount());
    EXPECT_EQ(r.revivePrice.size(), levels);
    EXPECT_EQ(r.unlockPrice.size(), levels);
    EXPECT_EQ(r.starsCollected.size(), levels);
    EXPECT_EQ(r.bestTimes.size(), levels);
    // Only the first lock starts open; the others start at 0.
    std::vector<int32_t> firstLockOpen(locks, 0);
    firstLockOpen[0] = 1;
    EXPECT_EQ(r.unlockedLocks, firstLockOpen);
    EXPECT_EQ(r.starsToUnlockMap.size(), locks);
    EXPECT_GE(r.unlockedSkins.size(), 6u);
    EXPECT_EQ(r.unlockedSkins[0], 1);
    EXPECT_EQ(r.skinsPrices.size(), r.unlockedSkins.size());
    EXPECT_EQ(r.crownsUnlocked.size(), 28u);
    EXPECT_EQ(r.crownsCollected.size(), 28u);
    EXPECT_EQ(r.furnituresUnlocked.size(), 9u);
    EXPECT_EQ(r.targetLvl, -1);
    EXPECT_EQ(r.activeLvl, -1);
    EXPECT_EQ(r.completedLvls, 0);
    EXPECT_EQ(r.newBestScore, -1);
    // Stars the locks ask for must be reachable with the levels before them.
    for (int lock = 1; lock < int(locks); ++lock)
        EXPECT_LE(r.starsToUnlockMap[size_t(lock)], 3 * worlds.firstLevel(lock)) << lock;

    r.loadAllData();  // no "A1" in the store: nothing changes
    EXPECT_EQ(r.activeLvl, -1);
    // The gift timer counts seconds, so a fresh one is six hours.
    EXPECT_EQ(r.timerGift, 21600);
    // The gift value is drawn at random, so only its range of 10 to 39 can be checked.
    EXPECT_GE(r.giftValue, 10);
    EXPECT_LE(r.giftValue, 39);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    EXPECT_TRUE(eng::Device::screenNeverSleep());
}

TEST_F(SavingScriptTest, SaveWritesSubscribersThenDateThenTheRecordInOrder) {
    SavingScript& r = startRun();
    // The subscriber's key must come out first, which shows the event is raised before the record
    // writes anything of its own.
    const auto id = SavingScript::saveAllDataEvent.add([] { SaveSystem::setInt("B10", 2); });
    r.saveAllData();
    // The event is static and outlives this test, so a handler left on it would also run in later
    // ones.
    SavingScript::saveAllDataEvent.remove(id);

    const size_t levels = size_t(WorldTable::get().levelCount()), locks = size_t(WorldTable::get().worldCount());
    std::vector<std::string> expected{"B10", "DateString", "A1", "A2", "A3", "A4", "A5"};
    // Adds one key per list entry, from index `from` up to but not including n.
    auto list = [&](const char* prefix, size_t n, size_t from = 0) {
        for (size_t i = from; i < n; ++i) expected.push_back(prefix + std::to_string(i));
    };
    list("A6_", levels);
    for (const char* k : {"A7", "A9", "A10", "A11", "A12", "A13"}) expected.push_back(k);
    list("A14_", locks);
    for (const char* k : {"A15", "A16", "A19", "A21", "A22"}) expected.push_back(k);
    list("A23_", 28);
    list("A24_", 28);
    expected.push_back("A25");
    list("A26_", 9);
    for (const char* k : {"A27", "A28", "A29"}) expected.push_back(k);
    list("A30_", levels);
    // Starts at 1 because the first skin's entry is not written.
    list("A31_", r.unlockedSkins.size(), 1);
    for (const char* k : {"A32", "A33", "A34", "A35"}) expected.push_back(k);
    // The store was empty and appends new keys, so the item order is the order of the writes.
    EXPECT_EQ(storeKeys(), expected);
    EXPECT_EQ(BinarySerializer::loadBinary(profile().string()).items.size(), expected.size());

    r.canSave = false;  // no event, no write
    bool raised = false;
    const auto id2 = SavingScript::saveAllDataEvent.add([&] { raised = true; });
    r.saveAllData();
    SavingScript::saveAllDataEvent.remove(id2);
    EXPECT_FALSE(raised);
}

TEST_F(SavingScriptTest, LoadTakesStoredValuesAndTheTablesDefaults) {
    // A stored "A1" is what makes loadAllData take anything at all; once it is there, keys that
    // are absent fall back to their defaults.
    SaveSystem::setInt("A1", 40);
    SaveSystem::setString("A3", "lots");  // unparsable: 0, not the default
    SaveSystem::setInt("A6_2", 3);
    SaveSystem::setFloat("A30_1", 41.7f);
    SaveSystem::setInt("A31_0", 0);  // entry 0 is never read
    SaveSystem::setInt("A31_2", 1);
    SaveSystem::setInt("A14_9", 1);  // beyond the list: ignored, kept in the store
    // Nothing was written to disk, so a reload would lose the items set above.
    SavingScript& r = startRun(false);
    // Values that differ from the expected ones, so that the load is seen to overwrite them.
    r.coins = 99;
    r.activeLvl = 5;
    r.loadAllData();
    EXPECT_EQ(r.carrots, 40);
    EXPECT_EQ(r.coins, 0);
    EXPECT_EQ(r.starsCollected[2], 3);
    EXPECT_EQ(r.countingStars(), 3);
    EXPECT_EQ(r.bestTimes[1], 41.7f);
    EXPECT_EQ(r.unlockedSkins[0], 1);
    EXPECT_EQ(r.unlockedSkins[2], 1);
    EXPECT_EQ(r.unlockedLocks[0], 0);  // a stored list replaces the configured one, missing entries read 0
    EXPECT_EQ(r.activeLvl, -1);
    EXPECT_EQ(r.newBestScore, -1);
    // No timer and no gift value were stored; these two are the load's defaults.
    EXPECT_EQ(r.timerGift, 21600);
    EXPECT_EQ(r.giftValue, 10);
    EXPECT_TRUE(SaveSystem::hasKey("A14_9"));
}

TEST_F(SavingScriptTest, OfflineTimeShortensTheGiftTimerOncePerRunAndNeverBelowZero) {
    SavingScript& first = startRun();
    first.completedLvls = 1;
    first.timerGift = 1000;
    first.saveAllData();

    m_now += 600s;
    SavingScript& second = startRun();
    // The time away is measured when the run starts, before anything is loaded.
    EXPECT_EQ(second.secondsDifference, 600);
    second.loadAllData();
    // 1000 stored seconds less the 600 spent away.
    EXPECT_EQ(second.timerGift, 400);
    second.loadAllData();
    EXPECT_EQ(second.timerGift, 1000);  // the stored value, unchanged

    m_now += 5000s;
    SavingScript& third = startRun();
    third.loadAllData();
    // The time away now exceeds the 1000 seconds stored, so the timer stops at 0.
    EXPECT_EQ(third.timerGift, 0);
    third.saveAllData();

    m_now -= 3600s;  // the clock went back: the timer grows, as it always has
    SavingScript& fourth = startRun();
    EXPECT_EQ(fourth.secondsDifference, -3600);
    fourth.loadAllData();
    // The stored timer was 0, and 0 - (-3600) is 3600.
    EXPECT_EQ(fourth.timerGift, 3600);
    fourth.timerGift = 21600;
    fourth.saveAllData();

    // A clock set back by decades: the time away is as negative as it goes, and
    // the timer still holds a time to wait, not a wrapped negative one.
    m_now -= 24h * 365 * 80;
    SavingScript& fifth = startRun();
    // 80 * 365 days are 2,522,880,000 seconds, more than an int32 can hold, so the difference
    // stops at its lower limit.
    EXPECT_EQ(fifth.secondsDifference, INT32_MIN);
    fifth.loadAllData();
    // 21600 plus 2147483648 would be 2147505248, past INT32_MAX, so the sum is held at that limit.
    EXPECT_EQ(fifth.timerGift, INT32_MAX);
    // Nor is a negative timer ever written or taken from a save.
    fifth.timerGift = -5;
    fifth.saveAllData();
    EXPECT_EQ(SaveSystem::getInt("A33"), 0);
    // Set directly in the store, past the check on saving, to reach the one on loading.
    SaveSystem::setInt("A33", -7);
    fifth.loadAllData();
    EXPECT_EQ(fifth.timerGift, 0);
}

// The game's start: the record takes the saved game before any scene is built,
// the time away comes off the gift timer once and stays off, and the gift value
// drawn before the first frame gives way to the saved one.
TEST_F(SavingScriptTest, TheStartUpLoadTakesTheSavedGameBeforeTheFirstFrame) {
    SavingScript& first = startRun();
    first.carrots = 48;
    first.timerGift = 1000;
    first.giftValue = 33;
    first.saveAllData();

    m_now += 600s;
    // Spelled out instead of calling startRun, which steps the world before it returns; the load
    // here has to come before the first frame.
    m_world.reset();
    SaveSystem::reset();
    SaveSystem::initialize("Profile.bin");
    m_world = std::make_unique<eng::World>();
    auto& record = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
    record.loadAtStartUp();
    EXPECT_EQ(record.carrots, 48);
    EXPECT_EQ(record.timerGift, 400);
    m_world->step();
    // The first frame must not draw a new value over the loaded one.
    EXPECT_EQ(record.giftValue, 33);
    record.loadAllData();  // the world map opens
    // After loadAtStartUp a further load keeps the reduced timer. Two plain loadAllData calls
    // differ: the second one brings back the full stored value.
    EXPECT_EQ(record.timerGift, 400);

    // A fresh game: nothing to take, nothing written, a drawn gift value.
    m_world.reset();
    SaveSystem::reset();
    // Removed while the store is closed, so that initialize finds no file.
    std::filesystem::remove(profile());
    SaveSystem::initialize("Profile.bin");
    m_world = std::make_unique<eng::World>();
    auto& fresh = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
    fresh.loadAtStartUp();
    m_world->step();
    EXPECT_TRUE(SaveSystem::data.items.empty());
    EXPECT_GE(fresh.giftValue, 10);
    EXPECT_LE(fresh.giftValue, 39);
}

TEST_F(SavingScriptTest, ARecordThatWasNeverLoadedDoesNotSaveOverASavedGame) {
    SavingScript& first = startRun();
    first.carrots = 48;
    first.saveAllData();
    const auto saved = readBytes(profile());

    // The record has started but loaded nothing, so it still holds a new game's values. Both ways
    // of saving are tried, the direct call and the one at quit.
    SavingScript& second = startRun();
    eng::Log::clearRecent();
    second.saveAllData();
    m_world->quitApp();
    EXPECT_EQ(readBytes(profile()), saved);
    EXPECT_TRUE(eng::Log::contains("never loaded"));

    SavingScript& third = startRun();
    third.loadAllData();
    // Once loaded, the record may save again: 48 + 2 gives the 50 read back from disk below.
    third.carrots += 2;
    third.saveAllData();
    SaveSystem::reset();
    SaveSystem::initialize("Profile.bin");
    EXPECT_EQ(SaveSystem::getInt("A1"), 50);
}

TEST_F(SavingScriptTest, GiftTimerTicksOnScaledSeconds) {
    SavingScript& r = startRun();
    int events = 0;
    const auto id = SavingScript::giftTimerEvent.add([&] { ++events; });
    r.timerGift = 2;
    // The extra 0.05 seconds make sure the third tick has passed.
    stepSeconds(3.05);
    EXPECT_EQ(r.timerGift, 0);
    // The timer goes 2, 1, 0 and then stays at 0, but the third tick still raises the event.
    EXPECT_EQ(events, 3);
    eng::Time::setTimeScale(0);
    stepSeconds(2);
    EXPECT_EQ(events, 3);
    eng::Time::setTimeScale(1);
    SavingScript::giftTimerEvent.remove(id);
    r.startTimerCoroutine();  // already running: no second routine
    r.timerGift = 10;
    stepSeconds(1.0);
    // A second routine would have brought it down to 8.
    EXPECT_EQ(r.timerGift, 9);
}

TEST_F(SavingScriptTest, SecondsDifferenceDropsTheFraction) {
    SavingScript& r = startRun();
    r.saveDateTime();
    m_now += 24h + 2h + 3min + 4900ms;
    r.loadTime();
    // 93784 seconds; the remaining 900 ms are cut off, not rounded up.
    EXPECT_EQ(r.secondsDifference, 86400 + 7200 + 180 + 4);
    // The tick difference keeps that fraction: 0.9 seconds are 9,000,000 ticks at 10,000,000 a
    // second.
    EXPECT_EQ(r.normalTimeDifference, (86400 + 7200 + 180 + 4) * LocalDate::kTicksPerSecond + 9'000'000);
    // Going back by twice the step puts the clock the same distance before the saved date. The
    // result is cut toward zero, -93784 and not -93785.
    m_now -= 2 * (24h + 2h + 3min + 4900ms);
    EXPECT_EQ(r.checkTimeOnPause(), -(86400 + 7200 + 180 + 4));
}

TEST_F(SavingScriptTest, ASavedCrowdBeyondTheVillageIsCutDownOnceWhenRead) {
    SavingScript& r = startRun();
    // The exact limit must pass without a log line; one more is the first value to be cut.
    for (int32_t saved : {SavingScript::kMostChicks, SavingScript::kMostChicks + 1, 100000, INT32_MAX}) {
        // Limits the count below to this round.
        eng::Log::clearRecent();
        r.chicks = saved;
        r.saveAllData();
        r.loadAllData();
        EXPECT_EQ(r.chicks, SavingScript::kMostChicks) << saved;
        const auto& log = eng::Log::recent();
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& l) { return l.find("more than a village holds") != std::string::npos; }),
                  saved > SavingScript::kMostChicks ? 1 : 0)
            << saved;
    }
}

TEST_F(SavingScriptTest, ADateStringThatIsNoDateCountsAsMissing) {
    SavingScript& r = startRun();
    // Twenty nines overflow 64 bits. 4611686018427387903 is 2^62 - 1, which does fit but counts
    // more ticks than there are up to the year 9999.
    for (const char* text : {"yesterday", "", "12 34", "99999999999999999999", "4611686018427387903"}) {
        // A marker value: the 0 expected below shows that loadTime has written the field.
        r.secondsDifference = 77;
        SaveSystem::replaceItem("DateString", text);
        r.loadTime();
        EXPECT_EQ(r.secondsDifference, 0) << text;
    }
    // Real dates the clock cannot hold (it names 1677-09-21 to 2262-04-11) are no
    // time known either, each said in one line.
    struct Case {
        // A signed 64-bit number whose two top bits give the kind and whose remaining bits count
        // ticks from 0001-01-01. Local dates have the top bit set and so are negative; 2^62 alone
        // is UTC with zero ticks.
        const char* text;
        const char* what;
    } outside[] = {
        {"-9223372036854775808", "local, 0001-01-01"},
        {"-9223372036854775807", "local, a tick later"},
        {"-9223372036854775000", "local, just before 0001-01-01 wraps round"},
        {"-6067993924854775808", "local, 9999-12-31"},
        {"4611686018427387904", "UTC, 0001-01-01"},
        {"504911232000000000", "unspecified, 1601-01-01"},
        {"-8509581028854775808", "local, 2262-12-01"},
    };
    for (const Case& c : outside) {
        eng::Log::clearRecent();
        r.secondsDifference = 77;
        SaveSystem::replaceItem("DateString", c.text);
        r.loadTime();
        EXPECT_EQ(r.secondsDifference, 0) << c.what;
        EXPECT_EQ(std::count_if(eng::Log::recent().begin(), eng::Log::recent().end(),
                                [](const std::string& l) { return l.find("outside what the clock holds") != std::string::npos; }),
                  1)
            << c.what;
    }
}

TEST_F(SavingScriptTest, ResumeReloadsOnlyAfterALongPauseAndAMinuteIntoTheRun) {
    SavingScript& r = startRun();
    r.carrots = 10;
    int loads = 0;
    const auto id = SavingScript::loadAllDataEvent.add([&] { ++loads; });

    // Moves the wall clock, which gives the length of the pause, and the engine's real time, which
    // gives the age of the run. Both are needed for a reload.
    auto pauseFor = [&](std::chrono::seconds length) {
        m_world->pauseApp();
        m_now += length;
        eng::Time::addRealtime(double(length.count()));
        r.carrots += 1;  // a change made in memory after the pause's save
        m_world->resumeApp();
    };
    pauseFor(120s);  // more than a minute into the run by the time it resumes
    EXPECT_EQ(loads, 1);
    // The pause saved 10, memory then went to 11, and the reload put 10 back.
    EXPECT_EQ(r.carrots, 10);  // back to what the pause saved
    EXPECT_EQ(r.secondsDifference, 120);  // the pause length, for the village's offline production
    pauseFor(45s);
    EXPECT_EQ(loads, 1);
    // No reload this time, so the change made during the pause stays.
    EXPECT_EQ(r.carrots, 11);
    SavingScript::loadAllDataEvent.remove(id);
}

TEST_F(SavingScriptTest, NoReloadInTheFirstMinuteWhateverThePause) {
    SavingScript& r = startRun();
    int loads = 0;
    const auto id = SavingScript::loadAllDataEvent.add([&] { ++loads; });
    m_world->pauseApp();
    // Only the wall clock moves, not the engine's real time. The pause is long, but the run is
    // still in its first minute.
    m_now += 3600s;
    m_world->resumeApp();
    EXPECT_EQ(loads, 0);
    SavingScript::loadAllDataEvent.remove(id);
    (void)r;
}

TEST_F(SavingScriptTest, RemindersFromThreeCompletedLevels) {
    SavingScript& r = startRun();
    r.completedLvls = 2;
    m_world->pauseApp();
    m_world->resumeApp();
    // Called directly, so the world can go on to the steps below.
    r.onAppQuit();
    EXPECT_EQ(m_reminderRequests, 0);
    r.completedLvls = 3;
    m_world->pauseApp();
    // One request from the pause; quitting adds the second.
    EXPECT_EQ(m_reminderRequests, 1);
    m_world->resumeApp();
    m_world->quitApp();
    EXPECT_EQ(m_reminderRequests, 2);
    EXPECT_TRUE(std::filesystem::exists(profile()));
}

TEST_F(SavingScriptTest, ASecondRecordDestroysItself) {
    SavingScript& r = startRun();
    auto& copy = eng::GameObject::create("SavingScript (scene copy)");
    copy.addComponent<SavingScript>();
    // Two frames leave room for the copy to start and then to be removed.
    m_world->step();
    m_world->step();
    EXPECT_EQ(SavingScript::instance, &r);
    EXPECT_EQ(eng::findObjectsOfType<SavingScript>().size(), 1u);
}

TEST_F(SavingScriptTest, Wrappers) {
    SavingScript& r = startRun();
    r.saveDouble(0.1 + 0.2, "D");
    EXPECT_EQ(SaveSystem::getString("D"), "0.30000000000000004");
    // Exact, because the text above carries all 17 digits.
    EXPECT_EQ(r.loadDouble("D"), 0.1 + 0.2);
    EXPECT_EQ(r.loadDouble("missing"), 0.0);
    // Empty names are ignored here too: the key list below holds just the five named writes, and
    // reading "missing" has added nothing.
    r.saveDouble(1, "");
    r.saveString("x", "");
    EXPECT_EQ(r.loadInt("", 5), 5);
    r.saveBool(true, "B");
    EXPECT_TRUE(r.loadBool("B"));
    r.saveInt(-4, "I");
    EXPECT_EQ(r.loadInt("I", 0), -4);
    r.saveFloat(2.5f, "F");
    EXPECT_EQ(r.loadFloat("F"), 2.5f);
    r.saveString("hello", "S");
    EXPECT_EQ(r.loadString("S"), "hello");
    EXPECT_EQ(storeKeys(), (std::vector<std::string>{"D", "B", "I", "F", "S"}));

    IntGrid g(2, 2);
    // A negative number and the largest int32 show that whole 32-bit values survive the trip
    // through text.
    g.values = {1, -2, 3, 2147483647};
    EXPECT_EQ(r.loadAnArrayFromString(r.generateAStringFromAnArray(g)), g);
    // Text that cannot be decoded gives no grid rather than an empty one.
    EXPECT_FALSE(r.loadAnArrayFromString("not base64!"));
    EXPECT_FALSE(r.loadAnArrayFromString(""));

    std::string big(100000, 'x');
    // 31 is odd, so the pattern runs through all 256 byte values, NUL and line ends included.
    for (size_t i = 0; i < big.size(); ++i) big[i] = char(i * 31);
    std::istringstream in(big);
    std::ostringstream out;
    SavingScript::copyStream(in, out);
    EXPECT_EQ(out.str(), big);
}

TEST_F(SavingScriptTest, TheFileLivesInTheDataFolder) {
    startRun();
    // The path joins the device's data folder and the name given to initialize.
    EXPECT_EQ(SaveSystem::getPath(), (m_dir / "Profile.bin").string());
}
