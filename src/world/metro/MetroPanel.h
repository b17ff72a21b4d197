#pragma once

#include "ui/map/MarkForMiniMap.h"

namespace game {

class MenuPanelManager;
class Metro;
class PanelAnimator;

/// A station's mark. During a trip a tap makes it the destination, and a second tap travels there.
class MetroMarkForMiniMap : public MarkForMiniMap {
public:
    static constexpr engine::Color CurrentColor{1, 0.6f, 0.1f, 1};
    static constexpr engine::Color SelectedColor{0.2f, 1, 0.3f, 1};

    Ref<Metro> MainMetro;
    float Swell = 1;  ///< multiplies the icon's size

    void DrawIcon() override;
    void MarckOnClick() override;

    void Select() { SetTint(SelectedColor); }
    void SetCurrent() { SetTint(CurrentColor); }
    void DisableSelected() { SetTint(engine::Color::White); }
    void SetTint(engine::Color tint);
    void SetSprite(TexturePtr sprite);

private:
    float CurrentScale() const override { return MarkForMiniMap::CurrentScale() * Swell; }
};

/// The full-screen map on which the destination is chosen. The game is paused while it shows.
class MetroPanel : public Component {
public:
    struct AnimationSetup {
        float Scale = 2;
        Color StartColor, EndColor;
        float timePerFrame = 2;  ///< seconds for one pulse
    };

    TexturePtr MenuMapSprite, MetroMapSprite;  ///< a station's icon outside this panel, and on it
    float NormalScale = 1;
    Ref<PanelAnimator> MetroPaneleAnimator;
    Ref<MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;

    /// Not for a dead hero.
    void Open();
    /// Colours the marks.
    void CheckSelected();

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnFrame() override;

    float timer = 0;
};

}  // namespace game
