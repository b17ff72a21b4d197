#pragma once

#include "shop/pickups/PickUp.h"

namespace game {

/// Gives the weapon, or ammunition for it if it is owned already, and equips it.
class WeaponPickup : public PickUp {
public:
    int GameItemWeaponId = 0;

private:
    PickupType Kind() const override { return PickupType::Weapon; }
    void TakePickUp() override;
};

}  // namespace game
