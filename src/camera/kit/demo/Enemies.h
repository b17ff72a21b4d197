#pragma once

#include "camera/input/InputFilter.h"
#include "player/damage/HitEntity.h"
#include "weapons/feedback/HitEffects.h"

namespace engine {
class NavAgent;
}

namespace game::kit {

using BloodSFX = BloodHitEffect;

/// A hit effect of which the scene has one.
template <class Self>
class SharedEffect : public BaseHitEffect {
public:
    static inline Ref<SharedEffect> Instance;

private:
    void OnCreate() override {
        BaseHitEffect::OnCreate();
        Instance = this;
    }
};
class SparksSFX : public SharedEffect<SparksSFX> {};
class WaterSpraySFX : public SharedEffect<WaterSpraySFX> {};

/// Chases the player and bites him. It has a collider and a `NavAgent`.
class EnemyAI : public HitEntity {
public:
    enum class AnimationState { Idle, Walk, Run, Attack, Dead };

    float AttackDistance = 2;  ///< metres
    float AttackTimeout = 1;   ///< seconds between bites
    bool Aggresive = false;    ///< it runs; a hit makes it so

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
               float defenceReduction = 0) override;

protected:
    void OnStart() override;
    void OnDie(DamageType damageType) override;
    /// Shows `animState`, and returns the speed in m/s that goes with it.
    virtual float Animate() = 0;

    AnimationState animState = AnimationState::Idle;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override { Uncount(); }
    void Uncount();
    void Bite();
    void Chase();
    void Decay();

    static inline PerRun<int> corpseCounter;

    Ref<NavAgent> agent;
    Ref<HitEntity> player;
    InputFilter velocityFilter{10, 1};
    float agentSpeed = 0;
    float attackTimer = 0;
    float deadTimeout = 0;   ///< seconds since its death
    bool isCounted = false;  ///< among the corpses
};

/// Its animator has "Speed" (0.5 walks, 1 runs), "Injured" and "Die".
class Zombie : public EnemyAI {
    void OnStart() override;
    void OnDie(DamageType damageType) override;
    float Animate() override;

    float speed = 0;
};

/// Its animator has the states "Idle", "Move", "Attack" and "Dead".
class CaveWorm : public EnemyAI {
    void OnDie(DamageType damageType) override;
    void SpecifficEffect(Vec3 hitPos) override { SparksSFX::Instance->Emit(hitPos); }
    float Animate() override;

    std::string_view clip;
};

class ZombieSpawner : public Component {
public:
    static inline Ref<ZombieSpawner> Instance;

    Template ZombiePrefab;
    Template WormPrefab;

    void SpawnZombie() { SpawnZombieAt(Object().Position()); }
    void SpawnWorm() { SpawnWormAt(Object().Position()); }
    void SpawnZombieAt(Vec3 position) { Spawn(ZombiePrefab, position); }
    void SpawnWormAt(Vec3 position) { Spawn(WormPrefab, position); }
    /// Ten of each, round about.
    void SpawnHell();
    void SpawnHellOnce();

private:
    void OnCreate() override { Instance = this; }
    static void Spawn(const Template& prefab, Vec3 position);

    bool spawnHell = false;  ///< `SpawnHellOnce` has been called
};

}  // namespace game::kit
