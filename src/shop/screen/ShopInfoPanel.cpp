/*
 * Fills the description of the selected shop item and works out which requirement still bars the
 * player from it. ShopInfoPanelManager picks a panel by the item's type, shows it in place of the
 * previous one and calls its ShowInfo. Derived panels let the base write the common texts first,
 * then add what their own item class holds. Ammo and VIP entries looked up on the way are kept, so
 * that the jump methods can later open them through ShopManager.
 */
#include "shop/screen/ShopInfoPanel.h"

#include "core/util/EnumNames.h"
#include "player/progress/PlayerInfoManager.h"
#include "shop/ShopManager.h"
#include "shop/abilities/GameItemPowerUp.h"
#include "shop/items/GameItemSkin.h"
#include "weapons/Weapon.h"

namespace game {
namespace {

// The panel was chosen by the item's Type field, which does not prove its class, so the cast
// checks it. On a mismatch the result is null, and the callers stop with the common texts already
// written.
template <class T>
const T* Expected(const GameItem& item, const char* subject) {
    const T* typed = dynamic_cast<const T*>(&item);
    if (!typed) Log::Warning("Пытался показать инфо {} для неизвестного типа предмета.", subject);
    return typed;
}

// The range goes first, so that the value is set against this item's maximum and not against the
// one the previous item left.
void ShowBar(Slider& bar, double value, double max) {
    bar.SetRange(0, static_cast<float>(max));
    bar.SetValue(static_cast<float>(value));
}

// Reaching the number exactly is enough: 5 needed and 5 reached counts as satisfied.
// UnmetRequirement compares the same way, so colour and lock agree.
void ShowRequirement(Text& text, int needed, int reached) {
    const ShopInfoPanelManager& panels = *ShopInfoPanelManager::Instance();
    text.SetText(std::to_string(needed));
    text.Color = reached >= needed ? panels.ReqSatisfiedColor : panels.ReqNotSatisfiedColor;
}

}  // namespace

// The level is checked first, and a single requirement is named. For an item that needs level 10
// and VIP 2, a player with level 5 and VIP 0 gets "Level 10", and from level 10 on "VIP 2".
std::string UnmetRequirement(const ShopVariables& terms) {
    if (terms.playerLvl > PlayerInfoManager::Level()) return fmt::format("Level {}", terms.playerLvl);
    return terms.VipLvl > PlayerInfoManager::VipLevel() ? fmt::format("VIP {}", terms.VipLvl) : "";
}

void ShopInfoPanel::ShowInfo(GameItem& item) {
    const ShopVariables& terms = item.ShopVariables;
    ItemName->SetText(terms.Name);
    Description->SetText(terms.Description);
    ShowRequirement(*LvlRequirement, terms.playerLvl, PlayerInfoManager::Level());
    ShowRequirement(*VipRequirement, terms.VipLvl, PlayerInfoManager::VipLevel());
}

void ShopInfoPanelAmmo::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    const auto* ammo = Expected<GameItemAmmo>(item, "о патронах");
    if (!ammo) return;
    AmmoTypeText->SetText("AmmoType: " + EnumName(ammo->AmmoType));
    CurrAmmoAmountText->SetText(fmt::format("Current amount: {}", ShopManager::Instance()->AmountOwned(item)));
}

void ShopInfoPanelPowerUp::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    const auto* powerUp = Expected<GameItemPowerUp>(item, "PowerUp'а");
    if (!powerUp) return;
    ShowBar(*RemainingTimeSlider, powerUp->RemainingDuration, powerUp->FullDuration());
    ShowBar(*RemainingCooldownSlider, powerUp->RemainingCooldawn, static_cast<double>(powerUp->Cooldawn));
}

void ShopInfoPanelSkin::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    const auto* skin = Expected<GameItemSkin>(item, "о скине");
    if (!skin) return;
    // The lines of the skin shown before go first, or its bonuses would be listed together with
    // the new ones.
    for (SceneObject* old : m_StatViewHolder->Children()) {
        old->SetOn(false);  // or it would be drawn once more
        old->Destroy();
    }
    for (const StatAttribute& bonus : skin->StatAttributes) {
        const StatIcon stat = m_StatDefenitions.GetDefinition(bonus.StatType);
        // The copy is put under the holder, where the next call finds it to remove it.
        StatView& line = *m_StatViewPrefab.Copy(m_StatViewHolder).Find<StatView>();
        line.SetIcon(stat.Icon);
        line.SetNameStat(stat.ShowedName);
        line.SetValue(bonus.value);
    }
}

void ShopInfoPanelWeapons::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    const auto* weaponItem = Expected<GameItemWeapon>(item, "оружия");
    if (!weaponItem) return;
    const Weapon& weapon = *weaponItem->Weapon;
    // The ends of both bars come from GameItemWeapon's shared limits and not from this weapon, so
    // bars of different weapons can be compared.
    ShowBar(*DamageSlider, weapon.Damage, *GameItemWeapon::maxDamage);
    // Delays are inverted, as a shorter one means a faster weapon: a delay of 0.5 with a least
    // delay of 0.25 shows 2 out of 4, half the bar.
    ShowBar(*AttackSpeedSlider, 1 / weapon.AttackDelay, 1 / *GameItemWeapon::minAttackDelay);
    // Stored as a fraction: 0.25 is shown as 25%.
    DefenceIgnorenceText->SetText(fmt::format("Defence Ignorence: {:g}%", weapon.DefenceIgnorence * 100));
    DamageTypeText->SetText("DamageType: " + EnumName(weapon.WeaponDamageType));
    ShowAmmo(weapon.AmmoType);
}

// Looks up the shop's entry for this ammo and remembers it for JumpToAmmoBuying. If there is none,
// the ammo block is hidden and the empty place makes JumpTo return at once.
void ShopInfoPanelWeapons::ShowAmmo(AmmoTypes type) {
    ammoEntry = ShopManager::Instance()->FindEntry<GameItemAmmo>(ItemsTypes::PatronContainer, {type});
    AmmoTypeContainer->SetOn(static_cast<bool>(ammoEntry.Item));
    if (!ammoEntry.Item) return;
    AmmoTypeText->SetText(EnumName(type));
    AmmoTypeImage->Sprite = ammoEntry.Item->GameItem->ShopVariables.ItemIcon;
}

void ShopInfoPanelWeapons::JumpToAmmoBuying() {
    ShopManager::Instance()->JumpTo(ShopPlace(ammoEntry));  // a copy, since selecting rewrites it
}

void ShopInfoPanelManager::Init() {
    instance = this;
    Show(*DefaultInfoPanelPrefab);
}

// The manager remembers just the panel it showed last and switches off that one. Asking for the
// same panel again leaves it on, without a needless off and on.
void ShopInfoPanelManager::Show(ShopInfoPanel& panel) {
    if (currInfoPanel == &panel) return;
    if (currInfoPanel) currInfoPanel->Object().SetOn(false);
    currInfoPanel = panel;
    panel.Object().SetOn(true);
}

void ShopInfoPanelManager::ShowItemInfo(GameItem& item, bool owned) {
    // The first panel with the item's type wins; a type that has no panel gets the default one.
    const auto own = std::ranges::find(InfoPanelsPrefabs, item.Type, [](const auto& panel) { return panel->Type; });
    Show(own == InfoPanelsPrefabs.end() ? *DefaultInfoPanelPrefab : **own);
    currInfoPanel->ShowInfo(item);
    ShowBlockedItemPanel(item.ShopVariables, owned);
}

void ShopInfoPanelManager::ShowBlockedItemPanel(const ShopVariables& terms, bool owned) {
    // An owned item is not reported as blocked, even if the player falls short of its terms.
    BlockedItemPanel->SetOn(!owned && !UnmetRequirement(terms).empty());
    LvlText->SetText(std::to_string(terms.playerLvl));
    // Looked up whenever the VIP level is too low, even if the level is lacking as well: with VIP
    // 1 and an item for VIP 3, it is the entry of the VIP 3 bonus. Otherwise the place is emptied,
    // so that JumpToVIP does not lead to the previous item's bonus.
    vipEntry = terms.VipLvl > PlayerInfoManager::VipLevel() ? ShopManager::Instance()->FindEntry<GameItemBonus>(
                                                                  ItemsTypes::Bonus, {BonusTypes::VIP, terms.VipLvl})
                                                            : ShopPlace();
    VIPImage->Object().SetOn(static_cast<bool>(vipEntry.Item));
    if (vipEntry.Item) VIPImage->Sprite = vipEntry.Item->GameItem->ShopVariables.ItemIcon;
}

void ShopInfoPanelManager::JumpToVIP() {
    ShopManager::Instance()->JumpTo(ShopPlace(vipEntry));  // a copy, since selecting rewrites it
}

}  // namespace game
