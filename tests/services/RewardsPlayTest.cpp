/*
 * Plays through the places where the game offers advertisements, and compares money, gems or
 * stamina before and after. The tests click buttons through the driver and then let time pass,
 * because a reward depends on how long the advertisement has run, not on the click alone.
 * HelpfullAdsManager's timer is changed where offers must come sooner.
 */
#include "core/performance/PerformanceDetecting.h"
#include "core/util/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "player/body/Player.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "services/analytics/Analytics.h"
#include "services/offers/HelpfullAdsManager.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class Rewards : public testing::PlayTest {
protected:
    void ClickAndWait(std::string_view button, float seconds) {
        driver->Click(button);
        driver->Wait(seconds);
    }
};

TEST_F(Rewards, ThePrivacyPanelComesOnlyOnTheFirstLaunch) {
    {
        // The listener lives only in this block, so the list holds the scenes of the first launch.
        struct Listener : Tracked {
            std::vector<std::string> loaded;
        } listener;
        Scenes::Loaded().Add(&listener, [&](const std::string& name) { listener.loaded.push_back(name); });
        driver->Wait(5);
        EXPECT_TRUE(driver->Sees("sends nothing off this machine"));
        driver->Click("Accept");
        // The first menu sends him on to measure the computer, and the measurement brings him back to a new one.
        ASSERT_TRUE(
            driver->WaitUntil([] { return PerformanceDetecting::IsDetected() && Scenes::ActiveName() == "Menu"; }, 10));
        driver->Wait(2);
        EXPECT_THAT(listener.loaded, testing::ElementsAre("Menu", "PerformanceDetecting", "Menu"));
    }
    Restart();
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(Rewards, TheMenuPaysOnlyForAnAdvertisementWatchedToItsEnd) {
    driver->ToMenu();
    driver->Wait(9);
    const int money = PlayerInfoManager::Money();
    const int gems = PlayerInfoManager::Gems();

    ClickAndWait("+$500", 2);
    EXPECT_EQ(Time::Scale(), 0);
    // Closed after two seconds, this advertisement pays nothing; the ones below are given 3.5.
    ClickAndWait("Close", 3);
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    EXPECT_EQ(Time::Scale(), 1);

    for (const char* button : {"+$500", "+50 gems", "+$500", "Bonuses", "Free cash: $1000", "News", "Videos",
                               "Free money", "Yes", "Free gems", "Yes"})
        ClickAndWait(button, 3.5f);
    HelpfullAdsManager::Instance()->IsReady = false;
    driver->Wait(1.1f);
    EXPECT_FALSE(driver->CanClick("Free money"));
    EXPECT_FALSE(driver->CanClick("Free gems"));

    Restart();
    // Read after a restart, so the sums must have been saved. Two of the three "+$500" clicks
    // count, as the first was closed early; in all it comes to 4300 in money and 55 gems.
    EXPECT_EQ(PlayerInfoManager::Money(), money + 2 * 500 + 1000 + 2000 + 300);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 50 + 5);
}

TEST_F(Rewards, TheLogOfWhatIsPlayedStaysSmall) {
    driver->ToMenu();
    const std::string event(200, 'x');
    for (int i = 0; i < 1000; ++i) Analytics::LogEvent(event);
    // At least 200,000 characters go in, while two files of 66,560 bytes hold 133,120 at most, so
    // old lines have to be dropped. A missing file makes file_size throw, so both must exist.
    for (const char* file : {"services.log", "services.old.log"})
        EXPECT_LE(std::filesystem::file_size(dataDir / file), 65 * 1024) << file;
}

TEST_F(Rewards, EveryKindOfOfferEndsInOneAnswerEvenWithNothingToHelp) {
    driver->Start();
    HelpfullAdsManager& offers = *HelpfullAdsManager::Instance();
    offers.HelpTimerLength = 0;
    driver->Wait(1);
    const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
    for (const HelpfullAdsType type : EnumValues<HelpfullAdsType>()) {
        if (type == HelpfullAdsType::None) continue;
        // Collects every answer, so a second one or a refusal fails the comparison with a single
        // true.
        std::vector<bool> answers;
        offers.OfferAssistance(type, {&offers, [&answers](bool helped) { answers.push_back(helped); }});
        driver->Wait(0.5f);
        ClickAndWait("Yes", 3.5f);
        EXPECT_EQ(answers, std::vector{true}) << EnumName(type);
    }
    EXPECT_EQ(PlayerInfoManager::Money(), money + 2 * 300);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 5);
}

TEST_F(Rewards, RunningOutOfBreathBringsOneOffer) {
    driver->Start();
    // Away from the first job, which starts straight ahead.
    const SceneObject& hero = PlayerInteractionsManager::Instance()->Player()->Object();
    driver->Go(hero.Position(), hero.EulerAngles().y + 180);
    CharacterStat& stamina = PlayerInteractionsManager::Instance()->Player()->stats.stamina;
    const auto sprintUntilOffered = [&] {
        stamina.Current = 6;
        driver->Run("key W down");
        driver->Run("key Left Shift down");
        return driver->WaitUntil([&] { return driver->CanClick("Yes"); }, 20);
    };
    ASSERT_TRUE(sprintUntilOffered());
    const float before = stamina.Current;
    ClickAndWait("Yes", 3.1f);
    // Half the maximum is given back, with a twentieth of slack: for a maximum of 100 that is 50,
    // give or take 5.
    EXPECT_NEAR(stamina.Current, before + stamina.Max / 2, stamina.Max / 20);
    EXPECT_FALSE(sprintUntilOffered());

    // The wait above has to run its full 20 seconds without an offer; at 15 the next one falls
    // within them.
    HelpfullAdsManager::Instance()->HelpTimerLength = 15;
    ASSERT_TRUE(sprintUntilOffered());
    ClickAndWait("No", 10);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace game
