#pragma once

#include "core/Game.h"

// What screens carry to ask the second advertisement path for something.
namespace game {

/// Asks for an interstitial each time that its object is switched on.
class Adscaller_Pendrax : public Component {
public:
    enum class AdLocation { MainMenu, Selection, Pause, GameEnd };

    AdLocation adLocation = AdLocation::MainMenu;

    void AdsCall();

private:
    void OnSwitchedOn() override;
    void InternetResponce(bool ok);
    void AdSequence();
    void AdCallMnager(int networkCode);
    void InterstitialWithRetry();

    int count = 0;  ///< the place in the order of networks; back to 0 only when the main one shows
};

struct GlobalConstant {
    static inline PerRun<float> timeCounter;
};

/// Switches `adsCaller` on every `delay` seconds, counted across scenes.
class AdsTimer : public Component {
public:
    Ref<SceneObject> adsCaller;
    float delay = 0;

    void AdsCallerDelay() { adsCaller->SetOn(true); }

private:
    void OnFrame() override;
};

/// The medium rectangle, while its panel shows.
class CustomBannerAd : public Component {
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

/// The developer's buttons for both networks.
class Test_AdsCaller : public Component {
    void OnDeveloperPanel() override;
};

}  // namespace game
