/*
 * Describes the shop's selected item in one of several panels, shown one at a time. ShowItemInfo
 * of the manager compares the item's type with the Type of its panels and calls the virtual
 * ShowInfo of the match, which derived panels extend with widgets for their own item class. The
 * weapon panel and the manager each keep a ShopPlace from their last update for their jump
 * methods.
 */
#pragma once

#include "engine/gui/Widgets.h"
#include "player/stats/StatView.h"
#include "shop/screen/ShopElement.h"

namespace game {

/// "Level 5" or "VIP 2" while the player lacks that; else empty.
std::string UnmetRequirement(const ShopVariables& terms);

/// Describes the selected item. Each kind of item may have its own.
class ShopInfoPanel : public Component {
public:
    // Compared with the item's type to choose the panel, so a panel in InfoPanelsPrefabs needs it
    // set.
    ItemsTypes Type = ItemsTypes::None;
    Ref<Text> ItemName, LvlRequirement, VipRequirement, Description;

    virtual void ShowInfo(GameItem& item);
};

class ShopInfoPanelAmmo : public ShopInfoPanel {
public:
    Ref<Text> AmmoTypeText, CurrAmmoAmountText;

    void ShowInfo(GameItem& item) override;
};

class ShopInfoPanelPowerUp : public ShopInfoPanel {
public:
    Ref<Slider> RemainingTimeSlider, RemainingCooldownSlider;

    void ShowInfo(GameItem& item) override;
};

class ShopInfoPanelSkin : public ShopInfoPanel {
public:
    // Copied once for each bonus of the skin.
    TemplateOf<StatView> m_StatViewPrefab;
    Ref<SceneObject> m_StatViewHolder;
    StatIconList m_StatDefenitions;

    void ShowInfo(GameItem& item) override;
};

class ShopInfoPanelWeapons : public ShopInfoPanel {
public:
    Ref<Slider> DamageSlider, AttackSpeedSlider;
    Ref<Text> DefenceIgnorenceText, DamageTypeText;
    Ref<SceneObject> AmmoTypeContainer;
    Ref<Text> AmmoTypeText;
    Ref<Image> AmmoTypeImage;

    void ShowInfo(GameItem& item) override;
    void JumpToAmmoBuying();

private:
    void ShowAmmo(AmmoTypes type);

    // Written by ShowAmmo; empty if the shop lists no ammo of the weapon's type.
    ShopPlace ammoEntry;
};

/// Shows the panel for the selected item's kind, and what the player still lacks for it.
class ShopInfoPanelManager : public Component {
public:
    static Ref<ShopInfoPanelManager> Instance() { return FindInstance(instance); }

    Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    // Searched in order. These panels are themselves switched on and off, not copied.
    std::vector<Ref<ShopInfoPanel>> InfoPanelsPrefabs;
    Color ReqSatisfiedColor = Color::White;
    Color ReqNotSatisfiedColor{1, 0, 0, 1};
    Ref<SceneObject> BlockedItemPanel;
    Ref<Image> VIPImage;
    Ref<Text> LvlText;

    void Init();
    void ShowItemInfo(GameItem& item, bool owned);
    void JumpToVIP();

private:
    void Show(ShopInfoPanel& panel);
    void ShowBlockedItemPanel(const ShopVariables& terms, bool owned);

    static inline Ref<ShopInfoPanelManager> instance;
    // Empty until the first Show. Another panel left on in the scene would stay visible, as Show
    // switches off this one alone.
    Ref<ShopInfoPanel> currInfoPanel;
    // Empty if the player's VIP level suffices or the shop has no matching bonus.
    ShopPlace vipEntry;
};

}  // namespace game
