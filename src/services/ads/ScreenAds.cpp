/*
 * Turns screen events into requests on the second advertisement path. When an Adscaller_Pendrax is
 * switched on, CheckConnection asks for a connection test, and the answer arrives in
 * InternetResponce, which goes on by location or straight to the main network. If that has no
 * interstitial ready, InterstitialWithRetry and AdSequence call each other to walk through the
 * order in AdPriority. AdsTimer switches an object on at intervals, and CustomBannerAd ties the
 * rectangle to its panel.
 */
#include "services/ads/ScreenAds.h"

#include "engine/gui/DevPanel.h"
#include "engine/input/Devices.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "services/ads/SecondAdPath.h"
#include "services/connectivity/Connectivity.h"
#include "services/outside/Outside.h"

namespace game {
namespace {

/// Asks nothing while offline.
void CheckConnection(Listener<bool> answer) {
    const Ref<CheckInternetPing_Pendrax> check = CheckInternetPing_Pendrax::_instance;
    // With no checker the answer never comes either, so callers must not depend on it.
    if (check && Outside::Get().Network->IsReachable()) check->CheckInternetConnection(std::move(answer));
}

void LogAnswer(bool ok) {
    Log::Info("{}", ok ? "Caling ad" : "Caling ad2");
}

bool ShowMainInterstitialIfReady() {
    const bool ready = AdNetwork_Pendrax::Instance->IsInterstitialReady();
    if (ready) AdNetwork_Pendrax::Instance->ShowInterstitial();
    return ready;
}

}  // namespace

void Adscaller_Pendrax::OnSwitchedOn() {
    CheckConnection({this, &Adscaller_Pendrax::InternetResponce});
}

void Adscaller_Pendrax::InternetResponce(bool ok) {
    LogAnswer(ok);
    try {
        ok ? AdsCall() : InterstitialWithRetry();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void Adscaller_Pendrax::AdsCall() {
    if (AdsIds_Pendrax::IsFlaggedDevice()) return FallbackAdsController::Instance->ShowInterstitial();
    int& adsCount = AdsIds_Pendrax::adsCount;
    switch (adLocation) {
        case AdLocation::MainMenu:
            // With adsCount at 0 the menu shows nothing and raises it to 1; later visits may show
            // one. Selection and GameEnd raise it too, so a menu after either no longer counts as
            // the first.
            if (adsCount > 0) ShowMainInterstitialIfReady();
            adsCount = std::max(adsCount, 1);
            break;
        case AdLocation::Selection:
            ++adsCount;
            ShowMainInterstitialIfReady();
            break;
        case AdLocation::Pause: FallbackAdsController::Instance->ShowInterstitial(); break;
        case AdLocation::GameEnd:
            Prefs::SetInt("AdsShow", 1);
            AdSequence();
            ++adsCount;
            break;
    }
}

void Adscaller_Pendrax::AdSequence() {
    constexpr int LastStep = 3;
    // Codes must have at least four entries, as count can be 3 here; at 4 the chain ends.
    if (count <= LastStep) AdCallMnager(AdsIds_Pendrax::AdPriority->Codes[count]);
}

void Adscaller_Pendrax::AdCallMnager(int networkCode) {
    if (networkCode == 0 || networkCode == 1) InterstitialWithRetry();
    if (networkCode == 2 || networkCode == 3) FallbackAdsController::Instance->ShowInterstitial();
}

void Adscaller_Pendrax::InterstitialWithRetry() {
    if (ShowMainInterstitialIfReady()) {
        count = 0;
    } else if (count <= 3) {
        // If the first codes are 1 and 3, a miss on the main network moves count from 0 to 1, and
        // code 3 goes to the fallback. The count stays at 1, so this object's next sequence starts
        // there. If every code leads back here, four misses bring it to 4 and the calls stop.
        ++count;
        AdSequence();
    }
}

void AdsTimer::OnFrame() {
    float& counter = GlobalConstant::timeCounter;
    counter += Time::Delta();
    if (counter < delay) return;
    counter = 0;
    AdsCallerDelay();
}

void CustomBannerAd::OnSwitchedOn() {
    CheckConnection({this, [this](bool ok) {
                         LogAnswer(ok);
                         // The panel may have closed before the answer came, and its OnSwitchedOff
                         // would then have run too early to remove the rectangle.
                         if (IsActive()) AdNetwork_Pendrax::Instance->RequestRectBannerAd();
                     }});
}

void CustomBannerAd::OnSwitchedOff() {
    if (AdNetwork_Pendrax::Instance) AdNetwork_Pendrax::Instance->HideRect();
}

void Test_AdsCaller::OnDeveloperPanel() {
    static PerRun<bool> isOpen;
    if (Keys::WentDown(Key::F3)) isOpen = !isOpen;
    if (!isOpen) return;  // an open panel keeps the mouse free
    DevPanel::Window("Advertisements", Rect::FromSize({20, 480}, {220, 170}), [] {
        if (DevPanel::Button("Interstitial")) ShowMainInterstitialIfReady();
        // The null listener means that no reward is paid; the payment is connected in
        // RewardedAdsController.
        if (DevPanel::Button("Rewarded")) AdNetwork_Pendrax::Instance->ShowRewarded(nullptr);
        const Ref<FallbackAdsController> fallback = FallbackAdsController::Instance;
        if (fallback && DevPanel::Button("Fallback interstitial")) fallback->ShowInterstitial();
        if (fallback && DevPanel::Button("Fallback rewarded")) fallback->ShowRewarded(nullptr);
        if (DevPanel::Button("Test screens")) Scenes::Load("AdsTest");
    });
}

}  // namespace game
