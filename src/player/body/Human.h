#pragma once

#include "core/pool/IInitable.h"
#include "core/timers/SlowUpdateProc.h"
#include "engine/audio/AudioClip.h"
#include "player/body/AttackState.h"
#include "player/damage/HitEntity.h"

namespace engine {
class AudioSource;
class Body;
}  // namespace engine

namespace game {

class AnimationController;
class Weapon;
class WeaponController;

/// A body made of an animated model that can be swapped for a ragdoll. It takes collision and drowning damage, makes
/// footsteps, and passes attacks on to its weapon holder.
class Human : public HitEntity, public IInitable {
public:
    Ref<SceneObject> rootModel;  ///< the animated model; its ragdoll has the same bone names
    Ref<engine::AudioSource> AudioSource;
    AudioClips footsteps;
    AudioClips SwimSplashes;
    float SwimOffset = -1.6f;  ///< of the feet from the surface
    float SwimLerpMult = 5;    ///< per second
    float DamagePerDrow = 10;  ///< per second
    Template Ragdoll;
    Template RagdollWakeUper;  ///< without one, collisions do no damage and ragdolls never get up
    float DestroyTime = 0;     ///< seconds for which a ragdoll that cannot get up stays; 0 is for ever
    int LayerNumber = Layer::Ragdoll;
    float OnCollisionKnockingTreshold = 10;  ///< m/s
    bool IsTransformer = false;
    bool Remote = false;  ///< somebody else drives the motor

    bool IsSwiming = false;
    bool IsDrowning = false;
    float DestroyRagdollTime = 0;  ///< the game time at which the ragdoll goes; 0 is never

    void Init() override;
    void DeInit() override { ClearCurrentRagdoll(); }
    void Initialization(bool setUpHealth = true) override;
    void InitializationWithoutHPAndAnimator();
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
               float defenceReduction = 0) override;
    void Drowning(float waterHeight, float drowningDamageCounter) override;

    Ref<Body> MainRigidbody() const;
    Ref<AnimationController> Motor() const { return animController; }
    Ref<SceneObject> GetMetarig() const;
    Ref<SceneObject> GetHips() const { return GetHipsTransform(rootModel); }
    /// Empty without a ragdoll.
    Ref<SceneObject> GetRagdollHips() const { return GetHipsTransform(currentRagdoll); }
    static Ref<SceneObject> GetHipsTransform(Ref<SceneObject> model);

    // HumanRagdoll.cpp

    /// Switches the body off and puts a ragdoll in its pose. The first two leave a transformer standing unless he dies.
    void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning = false);
    /// `forceVector` is a change of the hips' velocity.
    void ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning = false);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning = false);
    Ref<SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    /// The entity that takes hits for him while he lies as a ragdoll that may get up; else empty.
    Ref<HitEntity> RagdollEntity() const;
    void ClearCurrentRagdoll();

    /// Claims against being knocked down by collisions and by explosions. They are counted: true adds one, false takes
    /// one away.
    void SetRDCollInvul(bool claim) { Count(rdCollInvulCount, claim); }
    void SetRDExpInvul(bool claim) { Count(rdExpInvulCount, claim); }
    void SetRDFullInvul(bool claim);
    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }

    // HumanWeapons.cpp: every call that the body, the hero and his motor make on the weapon holder

    Ref<game::WeaponController> WeaponController() const { return weaponController; }
    Ref<Weapon> CurrentWeapon() const;
    bool CheckIsPlayerWeapon(const Weapon& weapon) const;
    /// Works out what the weapon does in this step.
    AttackState& UpdateAttackState(bool attack);
    void Attack();
    void Attack(Ref<HitEntity> entity);
    void Attack(Vec3 direction);
    /// `Melee` without a holder.
    WeaponArchetype GetWeaponType() const;
    RangedWeaponType GetRangedWeaponType() const;
    Vec2 WeaponAimOffset() const;
    bool WeaponIsRecharging() const;
    bool CheckWeaponAmmoExist() const;
    bool ChangeTypeOfWeapon(WeaponArchetype archetype);
    void CheckReloadOnWakeUp();
    void ActivateFists();
    void ShowWeapon();
    void HideWeapon();
    void AddAmmoForCurrentWeapon();

protected:
    void OnCreate() override;
    void OnSwitchedOn() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnDie(DamageType damageType) override;

    virtual void OnDieSpecific();
    virtual void DropPickup();
    virtual void OnCollisionSpecific(const Contact& contact);
    virtual bool IsHero() const { return false; }
    virtual bool MayFallFromSpeed() const { return true; }
    virtual void Footsteps();
    /// Floats at the surface.
    void Swim();
    /// The camera and the like follow a hero's ragdoll.
    virtual void OnRagdollPlaced([[maybe_unused]] bool canWakeUp) {}

    void CopyTransformRecurse(const SceneObject& model, SceneObject& ragdoll) const;
    /// Applies the upgraded stats to the weapons.
    void UpdateWeaponStats();
    /// An energy weapon's ammunition is the hero's stamina.
    void RefreshEnergyAmmo();

    Ref<AnimationController> animController;
    Ref<game::WeaponController> weaponController;
    Ref<SceneObject> currentRagdoll;
    AttackState attackState;

private:
    static constexpr float CheckSpeedTime = 2;  ///< seconds of grace after switching on

    static void Count(int& claims, bool claim) { claims = std::max(0, claims + (claim ? 1 : -1)); }
    void FindWeaponController();
    Ref<SceneObject> TakeRagdoll(bool canWakeUp);
    Vec3 WayOutOfVehicle() const;
    void StartSinking();
    void ArmWakeUp();
    void PlayNextFootstep();
    /// Knocks the body down if it has been moving too fast.
    void VelocityCheck();

    SlowUpdateProc slowUpdateProc{[this] { VelocityCheck(); }, 1};
    Vec3 lastPosition;
    float checkSpeedTimer = CheckSpeedTime;
    bool hasSpecificRagdoll = false;  ///< `currentRagdoll` came from a pool
    Ref<Component> ragdollDrowning;
    int rdCollInvulCount = 0;
    int rdExpInvulCount = 0;
    float timeToClipEnd = 0;
    size_t footstepIndex = 0;
    size_t SplashIndex = 0;
};

}  // namespace game
