/*
 * Runs the game from its menu with scripted ads, network and analytics in place of the real
 * services, and checks payments, overlays, banners, log lines and recorded hits. The fixture
 * installs the fakes before the menu is entered; a test then bends them through OnShow, Fills,
 * Reachable or RoundTrip and triggers the game code. Managers are reached through static
 * instances, usable because the constructor has already brought up the menu.
 */
#include <thread>

#include "content/screens/Ui.h"
#include "core/profile/BaseProfile.h"
#include "engine/platform/Browser.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Scenes.h"
#include "player/progress/PlayerInfoManager.h"
#include "services/ScriptedOutside.h"
#include "services/ads/AdsManagerCustom.h"
#include "services/ads/Data_Pendrax.h"
#include "services/ads/Promotions.h"
#include "services/ads/ScreenAds.h"
#include "services/ads/SecondAdPath.h"
#include "services/analytics/AnalyticsController.h"
#include "services/bridges/Bridges.h"
#include "services/connectivity/Connectivity.h"
#include "services/offers/HelpfullAdsManager.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using enum AdNotice::Kind;
using enum Ad_PlaceHolder;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// The menu, with scripted services and every placement loaded.
class Services : public testing::PlayTest {
protected:
    // The fakes are in place before ToMenu, so whatever the menu sets up finds them. The 13
    // seconds give the placements time to load; tests that expect an ad on the first request rely
    // on that.
    Services() {
        Outside& outside = Outside::Get();
        outside.Ads = ads;
        outside.FallbackAds = fallback;
        outside.Network = network;
        outside.Analytics = analytics;
        BaseProfile::StoreValue(true, "EnableWebAnalytic");
        driver->ToMenu();
        driver->Wait(13);
    }

    static AdsManagerCustom& Manager() { return *AdsManagerCustom::instance; }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedAds> fallback = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
    Tracked owner;
};

TEST_F(Services, WhateverTheProviderDoesTheOverlayGoesAndARewardIsPaidAtMostOnce) {
    const struct {
        const char* Name;
        std::vector<AdNotice::Kind> Notices;
        bool Throws;
        int Payments;
    } cases[] = {
        {"closed early", {Opened, Closed}, false, 0},
        {"fails", {FailedToShow}, false, 0},
        {"throws", {}, true, 0},
        {"answers twice", {EarnedReward, EarnedReward, Closed, Closed}, false, 1},
        {"throws after paying", {EarnedReward}, true, 1},
    };
    for (const auto& script : cases) {
        SCOPED_TRACE(script.Name);
        ads->OnShow = [&](const AdListener& listener) {
            // The notices arrive inside the show call and the exception follows them, so in the
            // last case the reward is already earned when the provider breaks.
            for (const AdNotice::Kind notice : script.Notices) listener({notice});
            if (script.Throws) throw std::runtime_error("broken");
        };
        int payments = 0;
        Manager().ShowRewardedPriority({&owner, [&] { ++payments; }}, PlaceHolder_GamePlay);
        // Checked without a frame in between: by the time the request returns, the reward is
        // settled and both overlays are off.
        EXPECT_EQ(payments, script.Payments);
        EXPECT_FALSE(Manager().adloadingImage->IsOn());
        EXPECT_FALSE(Manager().Notpanel->IsOn());

        const int money = PlayerInfoManager::Money();
        std::vector<bool> answers;
        HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::FreeMoney,
                                                        {&owner, [&](bool given) { answers.push_back(given); }});
        driver->Run("wait 0.5");
        driver->Run("click Yes");
        driver->Wait(0.5f);
        EXPECT_THAT(answers, ElementsAre(script.Payments == 1));
        // The balance is read afresh for each script, since earlier pay stays. Two EarnedReward
        // notices add 300, not 600, and a failure adds 0.
        EXPECT_EQ(PlayerInfoManager::Money(), money + 300 * script.Payments);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Services, AnOfferRefusedOrAskedForWhileAQuestionShowsIsAnsweredNoAtOnce) {
    HelpfullAdsManager& offers = *HelpfullAdsManager::Instance();
    std::vector<std::string> answers;
    const auto noting = [&](std::string who) {
        // The name is captured by value because the parameter is gone when the answer comes; the
        // shared list records the order of the answers.
        return Listener<bool>(&owner, [&answers, who](bool given) { answers.push_back(who + (given ? "+" : "-")); });
    };
    offers.IsReady = false;
    offers.OfferAssistance(HelpfullAdsType::FreeMoney, noting("refused"));
    driver->Wait(0.5f);
    EXPECT_FALSE(driver->CanClick("Yes"));

    offers.IsReady = true;
    offers.OfferAssistance(HelpfullAdsType::FreeMoney, noting("first"));
    driver->Wait(0.5f);
    // Asked while the first question is open, both are turned down on the spot. Their answers
    // therefore precede that of the first, which waits for the click on No.
    offers.OfferAssistance(HelpfullAdsType::FreeGems, noting("meanwhile"));
    offers.OfferAssistance(HelpfullAdsType::Stamina, noting("unasked"));
    driver->Click("No");
    driver->Wait(0.5f);
    EXPECT_THAT(answers, ElementsAre("refused-", "meanwhile-", "unasked-", "first-"));
    EXPECT_EQ(Time::Scale(), 1);

    offers.HelpTimerLength = 0;
    try {
        offers.OfferAssistance(HelpfullAdsType::None);
        ADD_FAILURE() << "an offer of no kind was made";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "HelpfullAds for None type not found!");
    }
}

TEST_F(Services, AnOffersResultMayComeFromAnotherThread) {
    ads->OnShow = [](const AdListener&) {};
    const int gems = PlayerInfoManager::Gems();
    HelpfullAdsManager& offers = *HelpfullAdsManager::Instance();
    offers.OfferAssistance(HelpfullAdsType::FreeGems);
    driver->Run("wait 0.5");
    driver->Run("click Yes");
    std::thread([&] {
        offers.Callback(AdsResult::Finished);
        offers.Callback(AdsResult::Finished);
    }).join();
    // The thread has been joined, yet nothing is paid: a result is only kept until the game's own
    // frames handle it. The second Finished adds nothing, so 5 gems come and not 10.
    EXPECT_EQ(PlayerInfoManager::Gems(), gems);
    driver->Frames(2);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 5);
}

TEST_F(Services, AnEmptySlotLoadsForTheNextTimeAndOfflineNothingShows) {
    EXPECT_GT(Logged("Adapter: Scripted is initialized."), 0);
    ads->Fills = false;
    Manager().LoadAllAds();
    EXPECT_GT(Logged("Interstitial ad failed to load with error: no fill"), 0);
    EXPECT_GT(Logged("Rewarded ad failed to load with error: no fill"), 0);
    ads->Fills = true;
    // The slot is empty, so this request shows nothing but starts a load, which now fills; the
    // same request then shows its ad.
    Manager().ShowPriorityInterstitial(PlaceHolder_GamePlay);
    EXPECT_THAT(ads->Shown, ElementsAre());
    Manager().ShowPriorityInterstitial(PlaceHolder_GamePlay);
    EXPECT_THAT(ads->Shown, ElementsAre("interstitial-game"));

    network->Reachable = false;
    Manager().ShowPriorityInterstitial(PlaceHolder_GamePlay);
    // Offline neither kind shows, so the count stays at 1 and Notpanel comes on instead. No
    // listener is given, which the request must accept.
    Manager().ShowRewardedPriority(nullptr, PlaceHolder_GamePlay);
    EXPECT_EQ(ads->Shown.size(), 1u);
    EXPECT_TRUE(Manager().Notpanel->IsOn());
    EXPECT_FALSE(Manager().IsRewardedVideoAvailable(PlaceHolder_GamePlay));
}

TEST_F(Services, ComingBackShowsAnAppOpenAdUnlessItIsFromOurOwnAndNoBannerOverAPromotion) {
    const auto leaveAndReturn = [this] {
        Callbacks::SendAppPause(true);
        EXPECT_EQ(ads->BannersOnScreen, 0);
        Callbacks::SendAppPause(false);
    };
    // A return right after a rewarded ad counts as coming back from it, so no app-open ad follows.
    // The second trip has no such ad before it and gets one.
    Manager().ShowRewardedPriority(nullptr, PlaceHolder_GamePlay);
    leaveAndReturn();
    EXPECT_THAT(ads->Shown, ElementsAre("rewarded"));
    EXPECT_EQ(ads->BannersOnScreen, 1);

    SceneObject::Create("Promotion").Add<CustomPromo>();
    leaveAndReturn();
    EXPECT_THAT(ads->Shown, ElementsAre("rewarded", "app-open"));
    EXPECT_EQ(ads->BannersOnScreen, 0);
}

TEST_F(Services, TheLoadingScreensRectangleGivesWayToTheBannerInTheCity) {
    content::Ui::Find("Canvas/Loading").SetOn(true);
    EXPECT_TRUE(Manager().isMRectActive);
    Scenes::Load("Game");
    driver->Frames(3);
    EXPECT_FALSE(Manager().isMRectActive);
    EXPECT_EQ(ads->BannersOnScreen, 1);
}

TEST_F(Services, WhatOutlivesASceneIsMadeOnceAndKeepsWorking) {
    for (const char* scene : {"Game", "Menu", "Game"}) {
        // Going through Game twice would show a second PlatformServices, or a second session hit,
        // if each scene made its own.
        Scenes::Load(scene);
        driver->Frames(3);
    }
    const auto isServices = [](const SceneObject& object) { return object.Name == "PlatformServices"; };
    EXPECT_EQ(SceneObject::FindWhere(isServices).size(), 1u);
    EXPECT_EQ(std::ranges::count(analytics->Hits, "T.Session=start"), 1);

    // Each network is still the one that was set up.
    ads->OnShow = [](const AdListener& listener) {
        listener({EarnedReward});
        listener({Closed});
    };
    const int money = PlayerInfoManager::Money();
    Data_Pendrax::IsRewardedWatch = true;
    RewardedAdsController::Instance->ShowRewardedAd();
    EXPECT_EQ(PlayerInfoManager::Money(), money + 1000);
}

TEST_F(Services, TheSecondPathFallsBackAndAFlaggedDeviceNeverUsesTheMainNetwork) {
    ads->Fills = false;
    // With no fill and the loaded interstitial dropped, the main network has nothing to show and
    // the request passes to the fallback.
    AdNetwork_Pendrax::Instance->DestroyInterstitialAd();
    SceneObject& screen = SceneObject::Create("Screen");
    // Off until adLocation is set, because switching the screen on is what asks for the ad.
    screen.SetOn(false);
    screen.Add<Adscaller_Pendrax>().adLocation = Adscaller_Pendrax::AdLocation::GameEnd;
    screen.SetOn(true);
    EXPECT_THAT(fallback->Shown, ElementsAre("Interstitial_Android"));
    EXPECT_GT(Logged("This is not a Huwaie Device"), 0);
    EXPECT_GT(Logged("Showing Ad: Interstitial_Android"), 0);
    EXPECT_GT(Logged("Ad Loaded: Rewarded_Android"), 0);

    AdsIds_Pendrax::IsHuwaieDevice = true;
    fallback->OnShow = [](const AdListener& listener) {
        listener({EarnedReward});
        listener({Closed});
    };
    const int money = PlayerInfoManager::Money();
    Data_Pendrax::IsRewardedWatch = true;
    Data_Pendrax::IsLaserThrough = true;
    RewardedAdsController::Instance->ShowRewardedAd();
    EXPECT_EQ(PlayerInfoManager::Money(), money + 1000);
    EXPECT_TRUE(*Data_Pendrax::IsLaserThrough);
    EXPECT_THAT(ads->Shown, ElementsAre());
}

TEST_F(Services, APingIsGoodUpTo119MillisecondsAndOneRunsAtATime) {
    std::vector<bool> answers;
    for (const std::optional<int> roundTrip : {std::optional(119), {120}, {}}) {
        network->RoundTrip = roundTrip;
        CheckInternetPing_Pendrax::_instance->CheckInternetConnection(
            {&owner, [&](bool ok) { answers.push_back(ok); }});
    }
    // Comes while a check is still running, so it is dropped; an answer would fail the test. The
    // empty round trip above counts as false, like 120.
    CheckInternetPing_Pendrax::_instance->CheckInternetConnection({&owner, [] { FAIL(); }});
    driver->Wait(1.1f);
    EXPECT_THAT(answers, ElementsAre(true, false, false));
}

TEST_F(Services, AnalyticsReportBucketsOfTimeMoneyAndFrameRate) {
    // The total is in minutes: 125 passes the marks 60M and 2H but not 3H, which needs 180. The 13
    // seconds of the constructor and the 50 here fill one more minute, hence 126 at the end.
    PlayerInfoManager::Instance->SetInfoValue(PlayerInfoType::TotalTimeInGame, 125);
    PlayerInfoManager::Instance->SetInfoValue(PlayerInfoType::TotalReceivedMoney, 5500);
    driver->Wait(50);
    EXPECT_THAT(analytics->Hits, IsSupersetOf({"T.Session=start", "T.TInGame=20sec", "T.TInGame=60M", "T.TInGame=2H",
                                               "M.MReceived=500", "M.MReceived=5k", "P.FNormal=45-60"}));
    EXPECT_THAT(analytics->Hits, testing::Not(testing::Contains("T.TInGame=3H")));
    EXPECT_EQ(BaseProfile::ResolveValue("spikeFPS", -1), 0);
    EXPECT_EQ(BaseProfile::ResolveValue("spikePercent", -1), 0);
    EXPECT_EQ(PlayerInfoManager::TotalTimeInGame(), 126);
}

TEST_F(Services, ClearingThePlatformsPreferencesLeavesTheProfileAndOnlyWebLinksOpen) {
    AppPreferences::SetInt("count", 3);
    EXPECT_EQ(AppPreferences::GetInt("count"), 3);
    // Clears only the platform's own store; the key that the constructor put in the profile has to
    // survive.
    AppPreferences::DeleteAll();
    EXPECT_FALSE(AppPreferences::HasKey("count"));
    EXPECT_TRUE(BaseProfile::HasKey("EnableWebAnalytic"));

    // A file scheme, something that reads like an option and a web address with a space in it:
    // each is refused with one log line.
    for (const char* link : {"file:///etc/passwd", "--help", "https://a.example/ b"}) OpenInBrowser(link);
    EXPECT_EQ(Logged("not a web address"), 3);
}

}  // namespace
}  // namespace game
