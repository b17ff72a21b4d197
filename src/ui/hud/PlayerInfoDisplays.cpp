/*
 * Keeps widgets in step with the player's values: the base class subscribes to one value on start,
 * stores each new figure in `InfoValue`, and lets the subclass draw it through Display.
 */
#include "ui/hud/PlayerInfoDisplays.h"

#include "player/progress/LevelManager.h"
#include "shop/ShopManager.h"

namespace game {

void PlayerInfoDisplayBase::OnStart() {
    PlayerInfoManager::Instance->AddOnValueChangedEvent(GetInfoType(), {this, &PlayerInfoDisplayBase::OnValueChanged});
    // Draws the present value at once, without waiting for a change.
    OnValueChanged(PlayerInfoManager::Instance->GetInfoValue(GetInfoType()));
}

void PlayerInfoDisplayBase::OnValueChanged(int value) {
    InfoValue = value;
    Display();
}

void PlayerExperienceDisplay::Display() {
    const int needed = LevelManager::Instance->ExpForNextLevel;
    // When `needed` is 0, nothing follows the slash, as in "1200/".
    TextLink->SetText(fmt::format("{}/{}", InfoValue, needed == 0 ? "" : std::to_string(needed)));
    SliderLink->SetMax(static_cast<float>(needed));
    SliderLink->SetValue(static_cast<float>(InfoValue));
}

void PlayerVipLevelDisplay::Display() {
    const auto rank =
        ShopManager::Instance()->GetShopItemByType<GameItemBonus>(ItemsTypes::Bonus, {BonusTypes::VIP, InfoValue});
    // Hidden at level 0, and at a level for which the shop has no item.
    ImageLink->SetEnabled(InfoValue > 0 && rank);
    if (rank) ImageLink->Sprite = rank->ShopVariables.ItemIcon;
}

}  // namespace game
