/*
 * Starts the advertisement library after a delay, preloads its advertisements and shows them on
 * request. OnStart leads to init_ and then to LoadAllAds, while OnInitialized sets isInit, the
 * flag that banner, interstitial and rewarded requests test first. Each full-screen showing covers
 * the screen with adloadingImage, and its end handler uncovers it before any reload. Interstitial
 * and rewarded showings also set appOpenAdCounter, which OnAppPause reads so that coming back from
 * them does not open an app-open advertisement.
 */
#include "services/ads/AdsManagerCustom.h"

#include <algorithm>

#include "engine/Engine.h"
#include "services/outside/Outside.h"

namespace game {
namespace {

using enum Ad_PlaceHolder;

constexpr float InitDelay = 4;  // seconds after start
constexpr float LoadDelay = 8;  // seconds after each `init_`

IAdLibrary& Library() {
    return *Outside::Get().Ads;
}
bool IsOnline() {
    return Outside::Get().Network->IsReachable();
}

}  // namespace

void AdsManagerCustom::TryShowInterstitial(Ad_PlaceHolder slot) {
    try {
        instance->ShowPriorityInterstitial(slot);
    } catch (const std::exception&) {
        Log::Error("Inter Ad not Showing Error----");
    }
}

void AdsManagerCustom::TryShowRewarded(Listener<> onEarned, std::string_view errorText) {
    try {
        instance->ShowRewardedPriority(std::move(onEarned), PlaceHolder_GamePlay);
    } catch (const std::exception&) {
        // The exception may mean that there is no manager, so instance is tested before its panel
        // is used.
        if (instance) instance->Notpanel->SetOn(true);
        Log::Error("{}", errorText);
    }
}

void AdsManagerCustom::OnCreate() {
    if (instance) return;
    instance = this;
    Object().KeepAcrossLoads();
}

void AdsManagerCustom::OnStart() {
    CallLater("init_", InitDelay, &AdsManagerCustom::init_);
}

void AdsManagerCustom::init_() {
    // Without consent neither the library nor LoadAllAds is started. With it, loading begins 4 + 8
    // = 12 seconds after start at the earliest.
    if (!Outside::Get().Consent->CanRequestAds()) return;
    adaptiveSize = RoundToInt(App::ScreenSize().x);
    Library().Initialize({this, &AdsManagerCustom::OnInitialized});
    if (isChildDirected) Library().SetMaxContentRating("G");
    CallLater("LoadAllAds", LoadDelay, &AdsManagerCustom::LoadAllAds);
}

void AdsManagerCustom::OnInitialized(const std::vector<AdapterStatus>& adapters) {
    for (const auto& [name, isReady] : adapters) {
        // One ready adapter is enough: reports of false and true leave isInit true, and a later
        // false cannot clear it.
        isInit |= isReady;
        if (!isReady) Log::Error("Adapter: {} not ready.", name);
        if (isReady) Log::Info("Adapter: {} is initialized.", name);
    }
}

// Loading

void AdsManagerCustom::LoadAllAds() {
    if (!isInit) return;
    RequestBanner();
    LoadInterstitial(PlaceHolder_MainMenu);
    LoadInterstitial(PlaceHolder_GamePlay);
    LoadRewardedVideo(PlaceHolder_GamePlay);
    LoadAppOpenAd();
}

std::string AdsManagerCustom::Unit(AdKind kind, const std::string& configured) const {
    return isTestMode ? Library().TestUnit(kind) : configured;
}

// A slot other than the main menu's falls to the gameplay placement. LoadInterstitial chooses the
// unit by the same test, and the two must agree.
AdPlacement& AdsManagerCustom::Interstitial(Ad_PlaceHolder slot) {
    return slot == PlaceHolder_MainMenu ? interstitial_MainMenu : interstitial_GamePlay;
}

void AdsManagerCustom::RequestBanner() {
    if (!isInit) return;
    HideBanner();
    bannerView = Library().LoadBanner({Unit(AdKind::Banner, bannerId), BannerSize::Adaptive, adPosition, adaptiveSize},
                                      {this, [](const AdNotice& notice) { LogAdNotice(AdKind::Banner, notice); }});
}

void AdsManagerCustom::RequestRect_Banner(BannerPosition position) {
    if (!isInit) return;
    HideRectBanner();
    CurrentRectBanPos = position;
    Rect_Banner =
        Library().LoadBanner({Unit(AdKind::Banner, RectangleBannerId), BannerSize::MediumRectangle, position}, nullptr);
}

void AdsManagerCustom::LoadInterstitial(Ad_PlaceHolder slot) {
    const std::string& unit = slot == PlaceHolder_MainMenu ? inter_MainMenu_id : inter_GamePlay_id;
    Interstitial(slot).Load(Library(), Unit(AdKind::Interstitial, unit));
}

void AdsManagerCustom::LoadRewardedVideo(Ad_PlaceHolder slot) {
    if (slot == PlaceHolder_GamePlay) rewarded_GamePlay.Load(Library(), Unit(AdKind::Rewarded, reward_GamePlay_id));
}

void AdsManagerCustom::LoadAppOpenAd() {
    openAdd.Load(Library(), appOpenId);
}

// Showing

void AdsManagerCustom::ShowPriorityInterstitial(Ad_PlaceHolder slot) {
    if (!isInit || !IsOnline()) return;
    // A miss only loads, so this request shows nothing; a later one can.
    if (!IsInterstitialLoaded(slot)) return LoadInterstitial(slot);
    appOpenAdCounter = 1;
    adloadingImage->SetOn(true);
    Interstitial(slot).Show(nullptr, {this, &AdsManagerCustom::OnInterstitialEnded});
}

void AdsManagerCustom::OnInterstitialEnded() {
    adloadingImage->SetOn(false);
    // Both slots are checked, not just the one shown, so an earlier failed load is tried again
    // here too.
    for (const Ad_PlaceHolder slot : {PlaceHolder_MainMenu, PlaceHolder_GamePlay}) {
        if (!IsInterstitialLoaded(slot)) LoadInterstitial(slot);
    }
}

bool AdsManagerCustom::IsRewardedVideoAvailable(Ad_PlaceHolder slot) const {
    return slot == PlaceHolder_GamePlay && rewarded_GamePlay.CanShow();
}

void AdsManagerCustom::ShowRewardedPriority(Listener<> successCallBack, Ad_PlaceHolder slot) {
    if (!isInit) return;
    // Offline, only the panel appears. Online without an advertisement, one is requested for a
    // later try, and this callback is dropped uncalled. PlaceHolder_MainMenu has no rewarded
    // placement, so it ends at the panel.
    if (IsOnline() && IsRewardedVideoAvailable(slot)) return ShowRewardedVideo(std::move(successCallBack));
    if (IsOnline()) LoadRewardedVideo(slot);
    Notpanel->SetOn(true);
}

void AdsManagerCustom::ShowRewardedVideo(Listener<> successCallBack) {
    appOpenAdCounter = 1;
    adloadingImage->SetOn(true);
    rewarded_GamePlay.Show(std::move(successCallBack), {this, &AdsManagerCustom::OnRewardedEnded});
}

void AdsManagerCustom::OnRewardedEnded() {
    adloadingImage->SetOn(false);
    if (!rewarded_GamePlay.CanShow()) LoadRewardedVideo(PlaceHolder_GamePlay);
}

void AdsManagerCustom::OnAppPause(bool paused) {
    if (!isInit) return;
    if (paused) {
        HideBanner();
        if (isMRectActive) HideRectBanner();
        return;
    }
    if (!IsPromoOn) isMRectActive ? RequestRect_Banner(CurrentRectBanPos) : ShowBanner();
    // The cover goes off before ShowAppOpenAd, which may put it on again.
    adloadingImage->SetOn(false);
    // exchange reads and clears in one step: after an interstitial it yields 1 and no app-open
    // advertisement follows; the next return yields 0 and tries one.
    if (std::exchange(appOpenAdCounter, 0) == 0) ShowAppOpenAd();
}

void AdsManagerCustom::ShowAppOpenAd() {
    if (!IsAdAvailable() || isShowingAd) return;
    isShowingAd = true;
    adloadingImage->SetOn(true);
    openAdd.Show(nullptr, {this, &AdsManagerCustom::OnAppOpenEnded});
}

void AdsManagerCustom::OnAppOpenEnded(AdsResult result) {
    adloadingImage->SetOn(false);
    // Cleared on failure too, or ShowAppOpenAd would refuse from then on.
    isShowingAd = false;
    if (result != AdsResult::Failed) LoadAppOpenAd();
}

void NativeAdsforloading::OnSwitchedOn() {
    const Ref<AdsManagerCustom> ads = AdsManagerCustom::instance;
    if (!ads) return;
    ads->HideBanner();
    ads->RequestRect_Banner(BannerPosition::BottomLeft);
    // Makes OnAppPause bring back the rectangle, not the banner, when the game returns to the
    // foreground.
    ads->isMRectActive = true;
}

void NativeBannerAdSCript::OnSwitchedOff() {
    const Ref<AdsManagerCustom> ads = AdsManagerCustom::instance;
    if (!ads) return;
    ads->ShowBanner();
    ads->HideRectBanner();
    ads->isMRectActive = false;
}

}  // namespace game
