#pragma once

#include "shop/items/GameItem.h"
#include "weapons/WeaponNameList.h"

namespace game {

class DrivableVehicle;
class Weapon;

class GameItemWeapon : public GameItem {
public:
    static constexpr float DamageLimit = 300;
    // The ends of the shop's bars: the best in the catalogue.
    static inline PerRun<float> maxDamage;
    static inline PerRun<float> minAttackDelay;

    TemplateOf<game::Weapon> Weapon;

    void Init() override;
    bool SameParametrWithOther(const ItemKey& key) const override { return KeyHas<Template>(key, 0, Weapon); }
};

/// What the screen calls the weapon of that identity: its name in the catalogue. An ability, or any weapon in a scene
/// without a catalogue, goes by the identity's own name.
std::string ShownName(WeaponNameList weapon);

class GameItemAmmo : public GameItem {
public:
    AmmoTypes AmmoType = AmmoTypes::None;
    Template ammoPrefab;  ///< a model of the box

    void Init() override;
    bool SameParametrWithOther(const ItemKey& key) const override { return KeyHas(key, 0, AmmoType); }
};

class GameItemBonus : public GameItem {
public:
    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 0;

    bool CanBeBought() const override;
    /// By its type, or by its type and value.
    bool SameParametrWithOther(const ItemKey& key) const override;
};

class GameItemPack : public GameItem {
public:
    std::vector<Ref<GameItem>> PackedItems;

    bool SameParametrWithOther(const ItemKey& key) const override { return KeyHas(key, 0, &PackedItems); }
};

class GameItemVehicle : public GameItem {
public:
    // The best in the catalogue.
    static inline PerRun<float> maxSpeed;
    static inline PerRun<float> maxAcceleration;

    TemplateOf<DrivableVehicle> VehiclePrefab;

    void Init() override;
    bool SameParametrWithOther(const ItemKey& key) const override { return KeyHas<Template>(key, 0, VehiclePrefab); }
};

}  // namespace game
