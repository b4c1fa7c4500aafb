// The games service signs the player in a few seconds into the first level;
// the frame that happens in must not reach for the heap.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/testing/TestWorld.h"
#include "services/GamesService.h"
#include "store/GamesConnection.h"
#include "store/GamesIds.h"

using testing_allocs::AllocationScope;

namespace {

class SignIn : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
              ("ct-signin-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        eng::Device::setDataDir(m_dir);
    }
    void TearDown() override {
        GamesService::instance().close();
        std::filesystem::remove_all(m_dir);
    }
    // Steps until the connection has waited its four real seconds, one frame short.
    void waitAlmostToSignIn(eng::testing::TestWorld& world) {
        world.step();  // the connection starts: the service opens, the wait begins
        world.advanceRealTime(1.0);
        world.step();
        world.advanceRealTime(2.9);
        world.step();
        ASSERT_FALSE(GamesService::instance().isAuthenticated());
        world.advanceRealTime(0.2);
    }
    std::filesystem::path m_dir;
};

TEST_F(SignIn, TheFrameTheSignInCompletesInAllocatesNothingAndLogsItsLines) {
    eng::testing::TestWorld world;
    eng::GameObject& games = eng::GameObject::create("games");
    games.addComponent<GamesConnection>();
    waitAlmostToSignIn(world);
    // Two achievements already in the file, as after crowns were got in a run.
    GamesService::instance().reportAchievement(GamesIds::get().crown(0), 100);
    GamesService::instance().reportAchievement(GamesIds::get().crown(1), 100);
    eng::Log::clearRecent();
    {
        AllocationScope scope;
        world.step();
        EXPECT_EQ(scope.count(), 0);
    }
    EXPECT_TRUE(GamesService::instance().isAuthenticated());
    const std::string descriptions = "Got " + std::to_string(GamesIds::get().crowns.size() + 1) + " achievement descriptions";
    EXPECT_EQ(eng::Log::recent(), (std::vector<std::string>{"Authentication successful", descriptions, "Got 2 achievements"}));
}

TEST_F(SignIn, ALaterSignInStillLogsEveryLine) {
    eng::testing::TestWorld world;
    eng::GameObject& games = eng::GameObject::create("games");
    auto& connection = games.addComponent<GamesConnection>();
    waitAlmostToSignIn(world);
    world.step();
    // Signed out (the file closed) and in again twice, by the achievements screen's button.
    for (const char* expected : {"Authentication failed", "Authentication successful"}) {
        GamesService::instance().close();
        if (std::string(expected) == "Authentication successful") {
            ASSERT_TRUE(GamesService::instance().open(m_dir));
        }
        eng::Log::clearRecent();
        connection.login();
        ASSERT_FALSE(eng::Log::recent().empty());
        EXPECT_EQ(eng::Log::recent().front(), expected);
    }
    EXPECT_EQ(eng::Log::recent().back(), "Got 0 achievements");
}

}  // namespace
