/*
 * Creates the objects behind advertisements, analytics and offers, and fills in their ids, texts
 * and links. BuildSceneServices first calls BuildLastingServices, which does its work only while
 * no AdsManagerCustom exists, then creates a fresh set of scene objects on every call. The lasting
 * components share one object, "PlatformServices", and the ad panels hang on a canvas below it.
 * Ids come from Outside::Setting by key, so none is written here.
 */
#include "content/services/PlatformServices.h"

#include "content/screens/Ui.h"
#include "core/objects/ObjectHelpers.h"
#include "core/util/EnumNames.h"
#include "engine/Engine.h"
#include "services/ads/AdsManagerCustom.h"
#include "services/ads/ScreenAds.h"
#include "services/ads/SecondAdPath.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/bridges/Bridges.h"
#include "services/connectivity/Connectivity.h"
#include "services/consent/Consent.h"
#include "services/offers/Offers.h"
#include "services/outside/PlaceholderAd.h"

namespace game::content {
namespace {

void BuildPlaceholderAd(SceneObject& canvas) {
    // The component sits on the canvas and not on its panel, because the dialog starts switched
    // off. The close action holds a reference to it, so the two have to live equally long.
    auto& ad = canvas.Add<PlaceholderAd>();
    const Ui::Sheet sheet = Ui::Dialog(canvas, "Advertisement", "PLACEHOLDER ADVERTISEMENT", {1100, 680});
    ad.Panel = sheet.Panel.Object();
    Ui::OnClick(sheet.Close, [&ad] { ad.Close(); });

    const Ui::Place dial = Ui::At(Anchor::Top, {0, -20}, {260, 260});
    // Track and ring share one place and thickness, so the radial fill uncovers the dark track
    // exactly beneath it as it changes.
    Ui::Box(sheet.Body, "Track", dial, Theme::Well, Image::Round).Outline = 22;
    ad.Ring = Ui::Box(sheet.Body, "Ring", dial, Theme::Accent, Image::Round);
    ad.Ring->Outline = 22;
    ad.Ring->Fill = FillMethod::Radial;
    ad.Countdown = Ui::Label(sheet.Body, "3", dial, Ui::Title.OfSize(120));
    Ui::Label(sheet.Body, "Nothing is being sold, and nothing leaves this machine.", Ui::BottomStrip(60, 90));
    ad.RewardNote = Ui::Label(sheet.Body, "Wait for the end to get your reward.", Ui::BottomStrip(60, 20),
                              Ui::Heading.In(Theme::Accent))
                        .Object();
}

SceneObject& BuildNoAdNotice(SceneObject& canvas) {
    const Ui::Sheet sheet = Ui::Dialog(canvas, "NoAdvertisement", "NOT READY", {900, 380});
    Ui::Label(sheet.Body, "No advertisement is available just now. Please try again in a moment.", Ui::Fill());
    SceneObject& notice = sheet.Panel.Object();
    // A new dialog's close button has no action, so each dialog here has to supply one. This one
    // captures the panel's object, since `sheet` is gone once the function returns.
    Ui::OnClick(sheet.Close, [&notice] { notice.SetOn(false); });
    return notice;
}

void BuildMainAdPath(SceneObject& services) {
    constexpr int InFrontOfEverything = 100;
    // The ad panels get a canvas of their own below the services object, not below "UI". They
    // therefore don't depend on a scene's screens, and Ui::Find can't reach them.
    SceneObject& canvas = services.AddChild("AdCanvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>().SortOrder = InFrontOfEverything;

    auto& ads = services.Add<AdsManagerCustom>();
    ads.bannerId = Outside::Setting("ads.banner");
    ads.RectangleBannerId = Outside::Setting("ads.rectangle");
    ads.inter_MainMenu_id = Outside::Setting("ads.interstitial.menu");
    ads.inter_GamePlay_id = Outside::Setting("ads.interstitial.game");
    ads.reward_GamePlay_id = Outside::Setting("ads.rewarded");
    ads.appOpenId = Outside::Setting("ads.appOpen");
    // The manager gets whole panel objects, both still off, and can show them by switching them
    // on.
    ads.Notpanel = BuildNoAdNotice(canvas);
    ads.adloadingImage = Ui::Cover(canvas, "AdOverlay").Object();
    BuildPlaceholderAd(canvas);
    services.Add<ConsentManager>();
}

void BuildSecondAdPath(SceneObject& services) {
    auto& ids = services.Add<AdsIds_Pendrax>();
    ids.adAppId = Outside::Setting("secondAds.app");
    ids.bannerId = Outside::Setting("secondAds.banner");
    ids.rectbannerId = Outside::Setting("secondAds.rectangle");
    ids.interstitialId = Outside::Setting("secondAds.interstitial");
    ids.rewardedId = Outside::Setting("secondAds.rewarded");
    // Links the ids to the network component on the same object, so this has to change if either
    // moves elsewhere.
    ids.Network = services.Add<AdNetwork_Pendrax>();
    services.Add<FallbackAdsController>().GameId = Outside::Setting("fallbackAds.game");
    services.Add<RewardedAdsController>();
    if (App::IsDeveloper()) services.Add<Test_AdsCaller>();
}

void BuildAnalytics(SceneObject& services) {
    services.Add<AnalyticsManager>();
    services.Add<WebAnalyticsAdapter>();
    services.Add<EngineAnalyticsAdapter>();
    services.Add<AnalyticsStartupManager>();
    auto& helper = services.Add<AnalyticsEventHelper>();
    // Walks the enum itself, so a new label gets its event without a change here. The event's text
    // is the enumerator's name, so renaming one changes what is reported.
    for (const EventsLabels label : EnumValues<EventsLabels>())
        helper.Events.push_back({label, "Screen", EnumName(label)});
}

// Gives each offer a child object of its own, which lets the same type appear several times.
// Returns the component so that the caller can change its defaults.
template <class Offer>
Offer& AddOffer(SceneObject& offers, std::string question) {
    Offer& offer = offers.AddChild("Offer").Add<Offer>();
    offer.Message = std::move(question);
    return offer;
}

void BuildOffers() {
    SceneObject& offers = SceneObject::Create("HelpfullAdsManager");
    offers.Add<HelpfullAdsManager>().HelpTimerLength = 300;
    // The questions are plain text. The amounts they promise are set in the offer types, so change
    // both together.
    AddOffer<HealingAds>(offers, "Badly hurt? Watch a short advertisement to get a quarter of your health back.");
    AddOffer<TimeAds>(offers, "Running out of time? Watch a short advertisement for a quarter more.");
    AddOffer<SecondBreathAds>(offers, "Out of breath? Watch a short advertisement to get half your stamina back.");
    AddOffer<RepairAds>(offers, "Watch a short advertisement to have your vehicle patched up?");
    AddOffer<AmmoAds>(offers, "Out of ammunition? Watch a short advertisement for more.");
    AddOffer<MoneyAds>(offers, "Short of money? Watch a short advertisement for $300.");
    AddOffer<MoneyAds>(offers, "Watch a short advertisement for $300?").AdsType = HelpfullAdsType::FreeMoney;
    // Three offers share the MoneyAds type and differ by `AdsType`; the first keeps the default.
    // Only this one sets `AddedMoney`, so the $300 in the other two questions has to match that
    // field's default.
    auto& gems = AddOffer<MoneyAds>(offers, "Watch a short advertisement for 5 gems?");
    gems.AdsType = HelpfullAdsType::FreeGems;
    gems.AddedMoney = 5;
    gems.ByGems = true;
}

}  // namespace

void BuildLastingServices() {
    // The ad manager stands for the whole set: once it exists, nothing below is built again. A
    // service added to this function thus shares its lifetime and isn't renewed with each scene.
    if (AdsManagerCustom::instance) return;
    SceneObject& services = SceneObject::Create("PlatformServices");
    services.Add<AdsPrefabController>();
    BuildMainAdPath(services);
    BuildSecondAdPath(services);
    BuildAnalytics(services);
    services.Add<InApp_Review>();
    services.Add<Pelloran::UseOfPrefListner>();
    services.Add<ResponsivenessHeartbeat>();
}

void BuildSceneServices() {
    BuildLastingServices();
    BuildOffers();
    SceneObject::Create("Banner").Add<EnableMe>();  // in place of the loading screen's rectangle
    SceneObject::Create("PingCheck").Add<CheckInternetPing_Pendrax>();

    auto& analytics = SceneObject::Create("AnalyticsController").Add<AnalyticsController>();
    // One list fills both fields, so money received and money spent are reported at the same
    // steps. Keep this and the lists below in ascending order.
    analytics.ReceivedMoneyEventsValues = analytics.SpentMoneyEventsValues = {500, 5'000, 20'000, 100'000, 500'000};
    analytics.TimeInGameEventsValues = {5, 15, 30, 60, 120, 180, 600};
    analytics.NormalFPSRanges = {0, 15, 30, 45, 60};
    analytics.SpikeFPSRanges = {0, 5, 10, 20, 30};
    analytics.SpikePercentageRanges = {0, 25, 50, 100, 200};
    analytics.SkipTrainingRanges = {4, 6, 10, 20};
}

}  // namespace game::content
