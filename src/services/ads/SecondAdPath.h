#pragma once

#include "services/ads/AdPlacement.h"

// The second advertisement path. It serves offers of help, the special throws, free cash and the screens'
// interstitials, from the main network or, on some makers' devices, from the fallback network.
namespace game {

/// The main network, as this path uses it.
class AdNetwork_Pendrax : public Component {
public:
    static inline Ref<AdNetwork_Pendrax> Instance;

    std::string appId, bannerId, rectBannerId, interstitialId, rewardedId;
    BannerSize bannerSize = BannerSize::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    void RequestBannerAd();
    void HideBanner();
    void DestroyBanner() { banner.reset(); }
    void RequestRectBannerAd();
    void HideRect() { rectBanner.reset(); }

    /// One that cannot be shown any more is destroyed.
    bool IsInterstitialReady();
    void ShowInterstitial();
    void ShowInterstitialAd();
    void DestroyInterstitialAd() { interstitial.Destroy(); }

    bool CanShowRewarded() const { return rewarded.CanShow(); }
    void ShowRewarded(Listener<AdsResult> ended);
    void LoadRewarded();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void LoadInterstitial();

    std::unique_ptr<IBanner> banner, rectBanner;
    AdPlacement interstitial{AdKind::Interstitial};
    AdPlacement rewarded{AdKind::Rewarded};
    int adaptiveWidth = 0;
};

/// Hands the identifiers to the network, and tells which devices must use the fallback network.
class AdsIds_Pendrax : public Component {
public:
    /// The network codes in the order tried: 0 and 1 are the main network, 2 and 3 the fallback.
    struct Priorities {
        std::array<int, 5> Codes{0, 1, 2, 3, 4};
    };
    static inline PerRun<Priorities> AdPriority;
    static inline PerRun<int> adsCount;  ///< the screens' occasions for an interstitial so far
    static inline PerRun<bool> CheckForHuwaieDevice;
    static inline PerRun<bool> IsHuwaieDevice;

    bool CheckHuwaieDevice = true;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerSize bannerSize = BannerSize::Banner;
    std::string adAppId, bannerId, rectbannerId, interstitialId, rewardedId;
    Ref<AdNetwork_Pendrax> Network;

    static bool IsFlaggedDevice() { return CheckForHuwaieDevice && IsHuwaieDevice; }

private:
    void OnCreate() override;
};

/// The fallback network.
class FallbackAdsController : public Component {
public:
    static inline Ref<FallbackAdsController> Instance;

    std::string GameId;
    bool _testMode = false;

    void ShowInterstitial();
    void ShowRewarded(Listener<AdsResult> ended);
    /// Starts a load when none is.
    bool IsRewardedAvailable();
    void LoadRewardedAd();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnInitializationComplete(const std::vector<AdapterStatus>& adapters);
    void Load(AdPlacement& placement, AdKind kind, const char* name);
    static void OnAdLoaded(const std::string& placementId);

    AdPlacement interstitial{AdKind::Interstitial};
    AdPlacement rewarded{AdKind::Rewarded};
    bool isInitialize = false;
};

/// Chooses the network for a rewarded advertisement.
class RewardedAdsController : public Component {
public:
    static inline Ref<RewardedAdsController> Instance;

    /// Set one flag of `Data_Pendrax` first: that is what an earned reward pays.
    void ShowRewardedAd();
    /// Pays nothing itself, and ends in exactly one result.
    void ShowRewardedAd(Listener<AdsResult> ended);

private:
    void OnCreate() override;
};

/// Keeps the first of its kind across scene loads, and destroys the later ones.
class AdsPrefabController : public Component {
    void OnCreate() override;

    static inline PerRun<bool> exists;
};

}  // namespace game
