#pragma once

#include "engine/gui/Graphic.h"
#include "services/outside/AdLibrary.h"

// The game's own promotional screens.
namespace game {

/// A full-screen panel whose close button comes after five seconds.
class OfflineAdsFullscreen : public Component {
public:
    Ref<SceneObject> CloseButton;

    /// Closing reports `Skipped`.
    void ShowAd(Listener<AdsResult> onClosed);
    void CloseButtonClick();
    virtual void Click() {}

private:
    void OnFrame() override;

    static inline PerRun<Listener<AdsResult>> callback;
    float timeToEnableCoseButton = 0;  ///< real time
};

class ExternalLinkFullscreen : public OfflineAdsFullscreen {
public:
    std::string ExternalLink;

    void Click() override;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class OfflineAdsBanner : public Component {
public:
    TexturePtr Land, Port;

    void SetOrientation(ScreenOrientation orientation);
};

/// An icon that leads to one of several pages, chosen at random.
class IconAd : public Component {
public:
    std::vector<std::string> Links;
    std::vector<TexturePtr> Sprites;  ///< one for each link

    void Click();

private:
    void OnStart() override;

    int val = 0;
};

/// Keeps the library's banners away while it shows.
class CustomPromo : public Component {
public:
    std::string Url;

    void OpenGame();

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

class CrossPromotion : public Component {
public:
    static constexpr int GameCount = 5;

    /// The store page of one of the maker's other games, from 1.
    static std::string LinkOf(int game);
    void OpenGame(int game);
};

}  // namespace game
