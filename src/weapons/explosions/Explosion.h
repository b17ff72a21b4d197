#pragma once

#include "player/damage/DamageType.h"
#include "player/damage/ForceMultipliers.h"
#include "weapons/effects/Effect.h"

namespace engine {
struct AudioClip;
class Body;
}  // namespace engine

namespace game {

class HitEntity;

/// A blast. Take one from the pool at its centre and call `Init`: it damages and pushes what is in range, and has gone
/// back to the pool by the time that the call returns.
class Explosion : public Effect {
public:
    /// Objects that the blast spares, with all below them.
    using Ignored = std::vector<Ref<SceneObject>>;

    static constexpr float MinMassToBeExploded = 4.5f;  ///< kg

    LayerMask AffectedLayerMask = 0;
    LayerMask ExplosionBlockerLayerMask = 0;  ///< what shields a target
    Template ExplosionFxPrefab;               ///< the shared effect if empty
    const AudioClip* Sound = nullptr;         ///< the standard one if null
    float ExplosionRange = 10;                ///< metres
    float MaxDamage = 100;                    ///< at the centre, falling to nothing at the rim
    float MaxForce = 1000;                    ///< likewise
    game::DamageType DamageType = game::DamageType::Explosion;
    bool ChangeHumanOnRagdoll = false;  ///< whether it also throws the people and vehicles that it damages
    game::ForceMultipliers ForceMultipliers;

    // The values given stay on the pooled copy.
    using Effect::Init;
    void Init(Ref<HitEntity> initiator, const Ignored& ignored = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, const Ignored& ignored = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
              const Ignored& ignored = {});

private:
    /// The blast as it reaches one collider.
    struct Impact {
        Vec3 Point;
        Vec3 Direction;
        float Damage;
        float Force;

        Vec3 Push(float multiplier) const { return Direction * Force * multiplier; }
    };

    void Process(const Ignored& ignored);
    Impact ImpactOn(const Collider& collider) const;
    bool IsBlocked(const Impact& impact) const;
    void Affect(Collider& collider);
    void Hit(Ref<HitEntity> entity, const Impact& impact);
    void Throw(HitEntity& entity, const Impact& impact) const;
    void ThrowVehicle(Ref<Body> body, float multiplier, const Impact& impact) const;
    static void Push(Ref<Body> body, Vec3 impulse, Vec3 torque = {});

    Ref<HitEntity> explosionInitiator;
    std::vector<Ref<HitEntity>> explodedEntities;
};

/// Shows and sounds every blast of the scene.
class ExplosionSFX : public Component {
public:
    static inline Ref<ExplosionSFX> Instance;

    float PrefabDestructTime = 3;  ///< seconds for which a template's copy stays

    /// Without a template it plays the particle systems below it; without a sound, the standard one.
    void Emit(Vec3 pos, const Template& prefub, const AudioClip* customSound = nullptr, float customVolume = 1);

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
