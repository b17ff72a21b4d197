#pragma once

#include "services/ads/AdPlacement.h"

namespace game {

enum class Ad_PlaceHolder { PlaceHolder_MainMenu, PlaceHolder_GamePlay };

/// The main advertisement path: banners, two interstitials, a rewarded and an app-open advertisement. It ignores every
/// request until the library has reported a ready adapter, and outlives scene loads.
class AdsManagerCustom : public Component {
public:
    static inline Ref<AdsManagerCustom> instance;

    std::string bannerId, RectangleBannerId, inter_MainMenu_id, inter_GamePlay_id, reward_GamePlay_id, appOpenId;
    BannerPosition adPosition = BannerPosition::Bottom;
    bool isTestMode = false;
    bool isChildDirected = false;
    Ref<SceneObject> Notpanel;        ///< "no advertisement is available"
    Ref<SceneObject> adloadingImage;  ///< covers the screen while an advertisement opens

    bool isMRectActive = false;  ///< a screen wants the medium rectangle in place of the banner
    bool IsPromoOn = false;      ///< the game's own promotion is open, and the banners stay away

    // For the game's buttons: these never throw, and only log when there is no manager.
    static void TryShowInterstitial(Ad_PlaceHolder slot);
    static void TryShowRewarded(Listener<> onEarned, std::string_view errorText);

    void init_();
    void LoadAllAds();

    /// Shows it, or loads it for the next time.
    void ShowPriorityInterstitial(Ad_PlaceHolder slot);
    /// The callback runs once, if the reward is earned.
    void ShowRewardedPriority(Listener<> successCallBack, Ad_PlaceHolder slot);

    void ShowBanner() { RequestBanner(); }
    void HideBanner() { bannerView.reset(); }
    void RequestRect_Banner(BannerPosition position);
    void HideRectBanner() { Rect_Banner.reset(); }

    bool IsInterstitialLoaded(Ad_PlaceHolder slot) { return Interstitial(slot).CanShow(); }
    bool IsRewardedVideoAvailable(Ad_PlaceHolder slot) const;
    bool IsAdAvailable() const { return openAdd.IsHeld(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSwitchedOff() override { StopRoutines(); }
    void OnAppPause(bool paused) override;

    void OnInitialized(const std::vector<AdapterStatus>& adapters);
    std::string Unit(AdKind kind, const std::string& configured) const;
    AdPlacement& Interstitial(Ad_PlaceHolder slot);
    void RequestBanner();
    void LoadInterstitial(Ad_PlaceHolder slot);
    void LoadRewardedVideo(Ad_PlaceHolder slot);
    void LoadAppOpenAd();
    void ShowRewardedVideo(Listener<> successCallBack);
    void ShowAppOpenAd();
    void OnInterstitialEnded();
    void OnRewardedEnded();
    void OnAppOpenEnded(AdsResult result);

    std::unique_ptr<IBanner> bannerView, Rect_Banner;
    AdPlacement interstitial_MainMenu{AdKind::Interstitial};
    AdPlacement interstitial_GamePlay{AdKind::Interstitial};
    AdPlacement rewarded_GamePlay{AdKind::Rewarded};
    AdPlacement openAdd{AdKind::AppOpen};
    BannerPosition CurrentRectBanPos = BannerPosition::BottomLeft;
    int adaptiveSize = 0;      ///< the banner's width
    int appOpenAdCounter = 0;  ///< 1: the next return to the foreground is from our own advertisement
    bool isInit = false;
    bool isShowingAd = false;
};

/// On a loading screen: the medium rectangle takes the banner's place.
class NativeAdsforloading : public Component {
    void OnSwitchedOn() override;
};

/// On a panel: the same while it shows, and the banner again afterwards.
class NativeBannerAdSCript : public NativeAdsforloading {
    void OnSwitchedOff() override;
};

/// Destroys its object a moment after it is shown.
class DestroyAdsLoadPannel : public Component {
    void OnSwitchedOn() override { Object().Destroy(0.3f); }
};

}  // namespace game
