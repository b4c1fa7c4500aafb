// The story player: a small fixture timeline whose steps must happen on the very
// frames its waits name (the same frames as waits written in code), the faults
// of a story file named by file and step, and the game's own story files whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "story/StoryFiles.h"
#include "story/Timeline.h"
#include "story/TimelinePlayer.h"

namespace {

namespace fs = std::filesystem;
using story::StepValue;

// A content folder of its own holding story/fixture.json, the game's folder again afterwards.
class TimelineTest : public ::testing::Test {
protected:
    // m_own takes the current root in the initializer list, before the body points the assets at
    // the test's folder; read any later, it would hold the temporary path and the destructor would
    // restore the wrong one. The folder is emptied first because its name is the same for each
    // test of one process.
    TimelineTest() : m_own(eng::Assets::root()) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "story");
        eng::Assets::setRoot(m_dir);
        m_words.player = "Fixture";
        // A word is the kind of its value with the names allowed, then the extra fields it needs.
        // Here "mark" takes one of four names and no fields.
        m_words.words["mark"] = {{StepValue::Name, {"a", "b", "c", "d"}}, {}};
        // An empty list of names allows any text, so "hello" passes; "by" must still be left or
        // right, and "face" a whole number.
        m_words.words["say"] = {{StepValue::Name, {}}, {{"by", {StepValue::Name, {"left", "right"}}}, {"face", {StepValue::Whole, {}}}}};
    }
    // The root goes back before the folder is deleted, so the assets are not left pointing at a
    // folder that is gone.
    ~TimelineTest() override {
        eng::Assets::setRoot(m_own);
        fs::remove_all(m_dir);
    }
    // The steps are pasted in as raw JSON, which lets a test write faulty ones. The temporary
    // stream closes at the end of the statement, so the file is complete before anything loads it.
    void write(const std::string& steps, const std::string& player = "Fixture") {
        std::ofstream(m_dir / "story/fixture.json") << "{\"for\": \"" << player << "\", \"steps\": [" << steps << "]}";
    }
    story::Vocabulary m_words;

private:
    // The process id keeps test programs running side by side out of each other's folder.
    fs::path m_dir = fs::temp_directory_path() / ("ct_timeline_" + std::to_string(::getpid()));
    fs::path m_own;
};

// Plays a timeline, noting the frame of each step it is handed.
class Teller : public eng::Component {
public:
    story::Timeline timeline;
    story::TimelinePlayer player;
    // Name and frame of each step, in the order the player handed them over.
    std::vector<std::pair<std::string, int64_t>> heard;
    void tell() {
        // The callback runs on later frames, long after tell() has returned, so it writes to the
        // component's own list and not to a local.
        startRoutine(player.play(timeline, [this](const story::Step& s) { heard.push_back({s.name, eng::Time::frameCount()}); }));
    }
};

// The same schedule written in code, as the castles were.
class CodedTeller : public eng::Component {
public:
    // One entry at the start and one after each of the four waits: five in all.
    std::vector<int64_t> frames;
    eng::Routine tell() {
        frames.push_back(eng::Time::frameCount());
        co_await eng::wait(1.2f);
        frames.push_back(eng::Time::frameCount());
        co_await eng::wait(0.1f);
        frames.push_back(eng::Time::frameCount());
        co_await eng::wait(2.2f);
        frames.push_back(eng::Time::frameCount());
        co_await eng::wait(0.4f);
        frames.push_back(eng::Time::frameCount());
    }
};

TEST_F(TimelineTest, StepsHappenOnTheFramesOfTheirWaitsAsWaitsWrittenInCodeDo) {
    write(R"({"mark": "a"}, {"wait": 1.2}, {"mark": "b"}, {"mark": "c"}, {"wait": 0.1}, {"mark": "d"},
             {"wait": 2.2}, {"mark": "a"}, {"wait": 0.4}, {"mark": "b"})");
    eng::testing::TestWorld world;
    Teller& teller = eng::GameObject::create("teller").addComponent<Teller>();
    CodedTeller& coded = eng::GameObject::create("coded").addComponent<CodedTeller>();
    teller.timeline = story::Timeline::load("story/fixture.json", m_words);
    world.step();
    // Both start with no world step between them, so their frame numbers can be compared directly.
    teller.tell();
    coded.startRoutine(coded.tell());
    const int64_t start = eng::Time::frameCount();
    EXPECT_EQ(teller.heard.size(), 1u);  // what comes before the first wait happens at once
    EXPECT_EQ(teller.player.waitsDone(), 0);
    world.step(300);
    // Six marks against five coded frames, because b and c follow the same wait. These asserts
    // stop the test before the indexing below could run past the end.
    ASSERT_EQ(teller.heard.size(), 6u);
    ASSERT_EQ(coded.frames.size(), 5u);
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"a", coded.frames[0]}, {"b", coded.frames[1]}, {"c", coded.frames[1]},
        {"d", coded.frames[2]}, {"a", coded.frames[3]}, {"b", coded.frames[4]}};
    EXPECT_EQ(teller.heard, expected);
    // 1.2 s is 72 frames; the steps after one wait share its frame.
    EXPECT_EQ(teller.heard[1].second - start, 72);
    // At 60 frames a second the waits of 1.2, 0.1, 2.2 and 0.4 s add up to 234 frames, inside the
    // 300 stepped; a frame lost or gained at any wait would show here.
    EXPECT_EQ(teller.heard[5].second - start, 72 + 6 + 132 + 24);
    EXPECT_EQ(teller.player.waitsDone(), 4);
}

TEST_F(TimelineTest, AFaultyStepIsAContentErrorNamingTheFileAndTheStep) {
    struct Case {
        std::string steps, fault;
    };
    // Steps count from 1 and waits count too, so the unknown "dance" after a wait is step 2. The
    // word stands in brackets only once it is recognised and alone in its step.
    const std::vector<Case> cases = {
        {R"({"mark": "a"}, {"wait": "soon"})", "story/fixture.json: step 2 (wait): the value should be a number of seconds"},
        {R"({"wait": -1})", "story/fixture.json: step 1 (wait): the value should be a number of seconds"},
        {R"({"wait": 1}, {"dance": "a"})", "story/fixture.json: step 2: no step a Fixture knows"},
        {R"({"mark": "e"})", "story/fixture.json: step 1 (mark): the value 'e' is none of a, b, c, d"},
        {R"({"mark": "a", "wait": 1})", "story/fixture.json: step 1: both 'mark' and 'wait' in one step"},
        {R"({"mark": "a", "loud": true})", "story/fixture.json: step 1 (mark): 'loud' means nothing here"},
        {R"({"say": "hello", "by": "left"})", "story/fixture.json: step 1 (say): needs its 'face'"},
        {R"({"say": "hello", "by": "up", "face": 0})", "story/fixture.json: step 1 (say): 'by' 'up' is none of left, right"},
        {R"({"say": "hello", "by": "left", "face": 1.5})", "story/fixture.json: step 1 (say): 'face' should be a whole number"},
        {R"(7)", "story/fixture.json: step 1: a step is an object"},
    };
    for (const Case& c : cases) {
        write(c.steps);
        try {
            story::Timeline::load("story/fixture.json", m_words);
            // Reached only if load() returned without throwing, which would mean the fault was
            // accepted.
            ADD_FAILURE() << c.steps << ": loaded";
        } catch (const eng::ContentError& e) {
            // Only the beginning is compared, so a message may go on with further detail.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.fault)) << c.steps << "\n  " << e.what();
        }
    }
    write(R"({"mark": "a"})", "Somebody");
    // The step itself is sound, so the wrong "for" must be the only line.
    EXPECT_EQ(story::Timeline::problems("story/fixture.json", m_words),
              std::vector<std::string>{"story/fixture.json: \"for\" should be \"Fixture\""});
    // JSON cut off in the middle must come back as one problem, not as an exception out of
    // problems().
    std::ofstream(fs::path(eng::Assets::root()) / "story/fixture.json") << "{\"steps\": [";
    EXPECT_EQ(story::Timeline::problems("story/fixture.json", m_words).size(), 1u);
}

TEST_F(TimelineTest, EveryFaultOfAFileIsALineOfItsOwn) {
    // Step 2 is sound and sits between faulty ones: checking has to go on past a fault, keep file
    // order and still number the later steps 3 and 4.
    write(R"({"wait": "soon"}, {"mark": "a"}, {"mark": "z"}, {"jump": 1})");
    const std::vector<std::string> faults = story::Timeline::problems("story/fixture.json", m_words);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_TRUE(faults[0].starts_with("story/fixture.json: step 1 (wait)"));
    EXPECT_TRUE(faults[1].starts_with("story/fixture.json: step 3 (mark)"));
    EXPECT_TRUE(faults[2].starts_with("story/fixture.json: step 4:"));
}

// This test has no fixture folder: it points the assets at the source tree and checks each story
// against the game's own vocabularies.
TEST(StoryFiles, TheGamesStoriesAreWholeAndAStrangePlayerIsNamed) {
    eng::Assets::setRoot(fs::path(CT_SOURCE_DIR) / "assets");
    // Comparing with an empty list, rather than testing for emptiness, prints the faults
    // themselves when a file fails.
    for (const char* file : {"story/intro.json", "story/chase_castle.json", "story/worm_castle.json", "story/lava_castle.json"})
        EXPECT_EQ(story::storyFileProblems(file), std::vector<std::string>{}) << file;
    EXPECT_FALSE(story::vocabularyFor("Nobody"));
    // A castle's story may not use another castle's calls.
    EXPECT_FALSE(story::vocabularyFor("ChaseCastleDialogue")->words.at("call").value.names.count("panUp"));
}

}  // namespace
