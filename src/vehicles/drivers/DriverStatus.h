#pragma once

#include "player/damage/HitEntity.h"

namespace game {

class DummyDriver;
class Player;

/// What can be hit of somebody who sits in a vehicle. The hero's passes every hit on to him.
class DriverStatus : public HitEntity {
public:
    Ref<DummyDriver> dummyDriver;
    Ref<Player> playerScript;
    bool IsPlayer = false;
    bool InArmoredVehicle = false;

    /// The object carries a `Player` or a `DummyDriver`.
    void Init(SceneObject& originalDriverGO, bool vulnerable);
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
               float defenceReduction = 0) override;

private:
    void OnDie(DamageType damageType) override;
    void StandFor(const HitEntity& driver);
};

}  // namespace game
