#include "ui/hud/PlayerInfoDisplays.h"

#include "player/progress/LevelManager.h"

namespace game {

void PlayerInfoDisplayBase::OnStart() {
    PlayerInfoManager::Instance->AddOnValueChangedEvent(GetInfoType(), {this, &PlayerInfoDisplayBase::OnValueChanged});
    OnValueChanged(PlayerInfoManager::Instance->GetInfoValue(GetInfoType()));
}

void PlayerInfoDisplayBase::OnValueChanged(int value) {
    InfoValue = value;
    Display();
}

void PlayerExperienceDisplay::Display() {
    const int needed = LevelManager::Instance->ExpForNextLevel;
    TextLink->SetText(fmt::format("{}/{}", InfoValue, needed == 0 ? "" : std::to_string(needed)));
    SliderLink->SetMax(static_cast<float>(needed));
    SliderLink->SetValue(static_cast<float>(InfoValue));
}

void PlayerVipLevelDisplay::Display() {
    // TODO(shop): above level 0, ImageLink->Sprite = the shop icon of the Bonus item (VIP, InfoValue), if there is one
}

}  // namespace game
