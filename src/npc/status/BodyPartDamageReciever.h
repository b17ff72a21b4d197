#pragma once

#include "player/damage/HitEntity.h"

namespace game {

/// A head or a shield: it passes its hits on to the entity that it belongs to.
class BodyPartDamageReciever : public HitEntity {
public:
    Ref<HitEntity> RerouteEntity;
    float DamageCounter = 1;  ///< multiplies all but melee damage

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
               float defenceReduction = 0) override {
        if (damageType != DamageType::MeleeHit) damage *= DamageCounter;
        RerouteEntity->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    }
};

}  // namespace game
