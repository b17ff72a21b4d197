/*
 * Plays the main menu as a player would: the fixture's constructor brings the game to the menu,
 * then the tests click buttons by their labels and wait for words to show. They follow the way
 * into the game and out again, the reward buttons once the ads manager is destroyed, the credits
 * and a spell of random input.
 */
#include "engine/scene/Scenes.h"
#include "player/progress/PlayerInfoManager.h"
#include "services/ads/AdsManagerCustom.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class MenuTest : public testing::PlayTest {
protected:
    MenuTest() { driver->ToMenu(); }
};

TEST_F(MenuTest, LeadsIntoTheGameAndBackAndOut) {
    driver->Run("click Play");
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Sees("Getting Files"); }, 1));
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("Skip"); }, 5));
    driver->Start();
    for (const char* line : {"key Escape tap", "click Main menu", "click Yes", "wait 1"}) driver->Run(line);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");

    driver->ToMenu();
    driver->Click("Settings");
    // Click throws when its button cannot be reached, so the plain clicks elsewhere are checks as
    // well.
    EXPECT_THROW(driver->Click("Play"), std::runtime_error);
    driver->TapKey(Key::Escape);
    EXPECT_FALSE(driver->CanClick("Quit"));
    driver->TapKey(Key::Escape);
    driver->Click("Quit");
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(MenuTest, WithNoAdvertisementsTheRewardButtonsOnlyLogTheirFailure) {
    AdsManagerCustom::instance->Object().Destroy();
    driver->Frames(1);
    const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
    driver->Click("+$500");
    driver->Click("+50 gems");
    driver->Frames(2);
    EXPECT_EQ(Logged("Rewarded Ad not Showing Error----"), 1);
    EXPECT_EQ(Logged("RewardedAd not Showing Error----"), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems);
    EXPECT_TRUE(driver->CanClick("Play"));
}

TEST_F(MenuTest, TheCreditsRollThroughTheMusicAndStartOver) {
    driver->Click("Credits");
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Sees("Used music:"); }, 20));
    // The opening words have to leave first, or the next wait could pass on their first showing.
    EXPECT_TRUE(driver->WaitUntil([&] { return !driver->Sees("Made by"); }, 20));
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Sees("Made by"); }, 40));
}

TEST_F(MenuTest, TheMonkeyNeverQuits) {
    const int before = Time::FrameCount();
    driver->Monkey(20);
    EXPECT_FALSE(App::IsQuitting());
    // 1200 frames for 20 is 60 apiece, so a monkey that stopped early fails.
    EXPECT_GE(Time::FrameCount() - before, 1200);
}

}  // namespace
}  // namespace game
