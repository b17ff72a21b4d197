#pragma once

#include "player/stats/StatsManager.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

/// The tabs of the upgrade screen.
enum class PanelsList { none = -1, MeleeWeapon, RangeWeapon, Fly, Personage, Car, Defence, Special };

struct UpgradePanel {
    PanelsList type = PanelsList::none;
    Ref<SceneObject> OnState;   ///< shown while the tab is selected
    Ref<SceneObject> OffState;  ///< and while it is not
};

/// The button that raises one stat.
class UpgradeElement : public Component {
public:
    PanelsList panel = PanelsList::none;
    StatsList stat = StatsList::none;
    Ref<Image> ButtonImage;
    Ref<Slider> progressBar;  ///< from 0 to `MaxStatLevel`

    bool IsCanRaise() const;
    void Upgrade();
    /// Selects its tab.
    void SwitchButton();
    void UpdateButtonImage();

private:
    void OnStart() override;
    void OnSwitchedOn() override { UpdateButtonImage(); }
};

/// Spends upgrade points on stats.
class UpgradeManager : public Component {
public:
    static Ref<UpgradeManager> Instance() { return FindInstance(instance); }

    bool isMainMenu = false;  ///< there is no hero to update
    std::vector<UpgradePanel> Panels;
    std::vector<int> LevelPerStatLevel;  ///< the hero's level needed to raise a stat from each of its own

    /// Does nothing without a point, below the level needed, or at the stat's highest level.
    void Upgrade(UpgradeElement& element);
    bool EnoughLevelForStatUping(const UpgradeElement& element) const;
    void SwitchBackground(PanelsList panel);

private:
    static inline Ref<UpgradeManager> instance;
};

/// On the heads-up display: the upgrade tabs that a new hero takes over.
class UISetUpHelper : public Component {
public:
    std::vector<UpgradePanel> Panels;
};

}  // namespace game
