#pragma once

#include "player/progress/PlayerInfoManager.h"
#include "shop/ShopManager.h"

namespace game {

/// On the shop's panel: tells the shop when that opens and closes, and when money arrives while it is open.
class ShopWindow : public Component {
    void OnStart() override {
        for (const PlayerInfoType currency : {PlayerInfoType::Money, PlayerInfoType::Gems}) {
            PlayerInfoManager::Instance->AddOnValueChangedEvent(currency, {this, [this] { purseChanged = true; }});
        }
    }
    void OnSwitchedOn() override { ShopManager::Instance()->Enable(); }
    void OnSwitchedOff() override {
        if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->Disable();
    }
    void OnFrame() override {
        if (std::exchange(purseChanged, false)) ShopManager::Instance()->UpdateInfo();
    }

    bool purseChanged = false;
};

}  // namespace game
