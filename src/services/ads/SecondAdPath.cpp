/*
 * Serves advertisements from a main network and a fallback, and picks between them for rewarded
 * showings. AdsIds_Pendrax hands its ids to the main network and may flag the device; on a flagged
 * one AdNetwork_Pendrax preloads nothing and rewarded requests go to the fallback. Both networks
 * load ahead and ask for the next advertisement when a full-screen showing ends.
 * RewardedAdsController tries the main one first, and its version without a listener has
 * Data_Pendrax pay when the showing ends as Finished.
 */
#include "services/ads/SecondAdPath.h"

#include <algorithm>

#include "engine/Engine.h"
#include "services/ads/Data_Pendrax.h"
#include "services/outside/Outside.h"

namespace game {
namespace {

constexpr const char* FallbackInterstitial = "Interstitial_Android";
constexpr const char* FallbackRewarded = "Rewarded_Android";

void Trace(const std::string& line) {
    Log::Info("{}", line);
}

bool IsOfFlaggedMaker(std::string model) {
    // tolower needs a value that fits unsigned char, so each character is converted first. The
    // model is lowered in a copy, so capitals in it do not matter to the search.
    std::ranges::transform(model, model.begin(), [](unsigned char c) { return std::tolower(c); });
    return model.find("huawei") != model.npos || model.find("honor") != model.npos;
}

}  // namespace

void AdsIds_Pendrax::OnCreate() {
    CheckForHuwaieDevice = CheckHuwaieDevice;
    // Offline, the order of networks goes back to a default-made Priorities.
    if (!Outside::Get().Network->IsReachable()) AdPriority = Priorities();
    // The ids must be in place before the network's OnStart, which loads with interstitialId and
    // rewardedId at once.
    Network->appId = adAppId;
    Network->bannerPosition = bannerPosition;
    Network->bannerSize = bannerSize;
    Network->bannerId = bannerId;
    Network->rectBannerId = rectbannerId;
    Network->interstitialId = interstitialId;
    Network->rewardedId = rewardedId;
    if (!CheckForHuwaieDevice) return;
    IsHuwaieDevice = IsOfFlaggedMaker(Outside::Get().Native->DeviceModel());
    Trace(IsHuwaieDevice ? "This is a Huwaie Device" : "This is not a Huwaie Device");
}

// The main network

void AdNetwork_Pendrax::OnStart() {
    // Returning here also skips KeepAcrossLoads, so on a flagged device the object is not kept
    // when scenes change.
    if (AdsIds_Pendrax::IsFlaggedDevice()) return;
    Object().KeepAcrossLoads();
    if (bannerSize == BannerSize::Adaptive) {
        adaptiveWidth = RoundToInt(App::ScreenSize().x);
        Trace(fmt::format("requesting width: {}", adaptiveWidth));
    }
    LoadInterstitial();
    LoadRewarded();
}

void AdNetwork_Pendrax::RequestBannerAd() {
    DestroyBanner();
    const BannerRequest request{bannerId, BannerSize::Banner, bannerPosition, adaptiveWidth,
                                Outside::Setting("secondAds.keyword")};
    banner = Outside::Get().Ads->LoadBanner(
        request, {this, [](const AdNotice& notice) { LogAdNotice(AdKind::Banner, notice); }});
}

void AdNetwork_Pendrax::HideBanner() {
    if (banner) banner->Hide();
}

void AdNetwork_Pendrax::RequestRectBannerAd() {
    HideRect();
    rectBanner = Outside::Get().Ads->LoadBanner({rectBannerId, BannerSize::MediumRectangle, BannerPosition::BottomLeft},
                                                nullptr);
}

void AdNetwork_Pendrax::LoadInterstitial() {
    if (Outside::Get().Consent->CanRequestAds()) interstitial.Load(*Outside::Get().Ads, interstitialId);
}

bool AdNetwork_Pendrax::IsInterstitialReady() {
    // An advertisement that is held but can no longer show is dropped first, so that IsHeld can
    // serve as the answer.
    if (!interstitial.CanShow()) DestroyInterstitialAd();
    return interstitial.IsHeld();
}

void AdNetwork_Pendrax::ShowInterstitial() {
    // LoadInterstitial runs on any end. An empty slot ends at once as Failed, so calling this with
    // nothing loaded still asks for a load.
    interstitial.Show(nullptr, {this, &AdNetwork_Pendrax::LoadInterstitial});
}

void AdNetwork_Pendrax::ShowInterstitialAd() {
    if (interstitial.CanShow()) ShowInterstitial();
}

void AdNetwork_Pendrax::LoadRewarded() {
    if (Outside::Get().Consent->CanRequestAds()) rewarded.Load(*Outside::Get().Ads, rewardedId);
}

void AdNetwork_Pendrax::ShowRewarded(Listener<AdsResult> ended) {
    rewarded.Show(nullptr, {this, [this, ended](AdsResult result) {
                                // The next load starts before the caller hears the result, so it
                                // happens even if the caller's listener throws.
                                LoadRewarded();
                                ended(result);
                            }});
}

// The fallback network

void FallbackAdsController::OnCreate() {
    Instance = this;
    Object().KeepAcrossLoads();
}

void FallbackAdsController::OnStart() {
    Outside::Get().FallbackAds->Initialize({this, &FallbackAdsController::OnInitializationComplete});
}

void FallbackAdsController::OnInitializationComplete(const std::vector<AdapterStatus>& adapters) {
    // One ready adapter is enough. The flag is set before the loads below, which return at once
    // while it is false.
    isInitialize = std::ranges::any_of(adapters, &AdapterStatus::IsReady);
    LoadRewardedAd();
    Load(interstitial, AdKind::Interstitial, FallbackInterstitial);
}

void FallbackAdsController::Load(AdPlacement& placement, AdKind kind, const char* name) {
    if (!isInitialize) return;
    Trace(std::string("Loading Ad: ") + name);
    IAdLibrary& library = *Outside::Get().FallbackAds;
    // The listener captures the pointer and not the text, so name must outlive the load, as the
    // two constants do.
    placement.Load(library, _testMode ? library.TestUnit(kind) : name, {this, [name] { OnAdLoaded(name); }});
}

void FallbackAdsController::OnAdLoaded(const std::string& placementId) {
    Trace("Ad Loaded: " + placementId);
}

void FallbackAdsController::LoadRewardedAd() {
    Load(rewarded, AdKind::Rewarded, FallbackRewarded);
}

bool FallbackAdsController::IsRewardedAvailable() {
    // A load that finishes later leaves the answer false for now; it can serve a later request.
    if (!rewarded.CanShow()) LoadRewardedAd();
    return rewarded.CanShow();
}

void FallbackAdsController::ShowInterstitial() {
    Trace(std::string("Showing Ad: ") + FallbackInterstitial);
    interstitial.Show(nullptr, {this, [this] { Load(interstitial, AdKind::Interstitial, FallbackInterstitial); }});
}

void FallbackAdsController::ShowRewarded(Listener<AdsResult> ended) {
    if (!IsRewardedAvailable()) return ended(AdsResult::Failed);
    rewarded.Show(nullptr, {this, [this, ended](AdsResult result) {
                                LoadRewardedAd();
                                ended(result);
                            }});
}

// The choice between them

void RewardedAdsController::OnCreate() {
    if (Instance) return;
    Instance = this;
    Object().KeepAcrossLoads();
}

void RewardedAdsController::ShowRewardedAd() {
    ShowRewardedAd({this, [](AdsResult result) {
                        // After Skipped or Failed the flags stay set, so the reward waits for the
                        // next finished showing.
                        if (result == AdsResult::Finished) Data_Pendrax::RewardedAdWatched();
                    }});
}

void RewardedAdsController::ShowRewardedAd(Listener<AdsResult> ended) {
    const Ref<AdNetwork_Pendrax> network = AdNetwork_Pendrax::Instance;
    if (network && !AdsIds_Pendrax::IsFlaggedDevice()) {
        if (network->CanShowRewarded()) return network->ShowRewarded(std::move(ended));
        network->LoadRewarded();  // for the next time
    }
    if (!FallbackAdsController::Instance) return ended(AdsResult::Failed);
    FallbackAdsController::Instance->ShowRewarded(std::move(ended));
}

void AdsPrefabController::OnCreate() {
    // exchange yields the old value: the first object gets false and is kept, and a later one gets
    // true and is destroyed.
    std::exchange(*exists, true) ? Object().Destroy() : Object().KeepAcrossLoads();
}

}  // namespace game
