#pragma once

#include "core/timers/SlowUpdateProc.h"
#include "player/body/AttackState.h"
#include "weapons/Weapon.h"

namespace game {

struct CastResult;
class JointAmmoContainer;
class Player;

/// A gun: it shoots along rays, from a cartridge that it reloads out of a reserve, or on the hero's stamina.
class RangedWeapon : public Weapon {
public:
    game::RangedWeaponType RangedWeaponType = game::RangedWeaponType::Pistol;  ///< the pose; `Shotgun` fires pellets
    bool BigGun = false;  ///< its parts are switched on while it is in use
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    Template Tracer;  ///< no trace without one
    const AudioClip* RechargeSound = nullptr;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;  ///< seconds
    float ScatterAngle = 0;   ///< degrees from the middle of the cone to its rim
    float FireKickPower = 0;  ///< degrees of camera kick
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10;  ///< metres
    Ref<SceneObject> Muzzle;     ///< the child "Muzzle" if empty
    bool IgnoreMuzzleDirection = false;
    float RangedFireDistanceNPC = 15;  ///< metres
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;  ///< the reserve of a gun without a container
    int CheckAmmountCounter = 30;     ///< the HUD warns of a reserve below this
    float EnergyCost = 0;             ///< the hero's stamina per shot; above 0 makes it an energy weapon

    bool IsRecharging = false;
    bool CheckAmmos = false;                ///< whether the low-ammunition check runs
    Ref<JointAmmoContainer> AmmoContainer;  ///< the hero's shared reserve
    Vec3 LastHitDirectionVector;
    Vec3 LastHitPosition;
    float LastGetStateTime = 0;

    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    AttackEvent AfterAttackEvent;  ///< after every ray

    void Init() override;
    void DeInit() override;
    void Attack(Ref<HitEntity> owner) override;
    void Attack(Ref<HitEntity> owner, Vec3 direction) override;
    void Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) override;

    /// Asking an empty gun starts its reload.
    virtual RangedAttackState GetRangedAttackState();
    /// Spends a round, if the gun can fire now.
    bool PrepareAttack();
    /// To be added to a direction of length 1.
    Vec3 GetScatterVector() const;

    virtual int AmmoInCartridgeCount() const;
    void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    /// Cartridge and reserve together.
    virtual int AmmoCount() const { return Reserve() + AmmoInCartridgeCount(); }
    virtual std::string AmmoCountText() const;
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    /// A negative amount leaves the cartridge; a positive one joins the reserve.
    virtual void ChangeAmmo(int amount);

    void RechargeCall() { StartRoutine(Recharge()); }
    /// Completes a reload at once.
    void RechargeFinish();
    /// 0 as a reload begins and 1 as it ends.
    float GetRechargeStatus() const { return (Time::Now() - rechargeStartTime) / RechargeDelay; }
    void PlayRechargeSound(Ref<AudioSource> source) const { PlaySound(source, RechargeSound); }

protected:
    void OnStart() override;
    void OnSwitchedOn() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// The friend, if any, who stands in the line of fire.
    Ref<HitEntity> FriendInSights() const;
    /// The hero's shots are heard.
    void OnShootAlarm(Ref<HitEntity> victim) const;

    Ref<Player> player;  ///< the owner, if that is the hero
    int ammoInCartridgeCount = 0;

private:
    static constexpr float TimeToDisableBigGunModel = 1;  ///< seconds

    Vec3 MuzzlePosition() const { return Muzzle ? Muzzle->Position() : Object().Position(); }
    int PelletCount() const;
    void Resolve(Ref<HitEntity> owner, const CastResult& result, Vec3 direction);

    bool RunsOnStamina() const { return player && EnergyCost > 0; }
    int Reserve() const;
    void AddToReserve(int amount);
    void SaveReserve() const;
    void CheckRecharge();
    Routine Recharge();
    void Discharge();
    void CheckRemainingAmmos() const;
    void ShowBigGun() const;

    float rechargeStartTime = 0;
    SlowUpdateProc slowupdate{[this] { CheckRemainingAmmos(); }, 2};
};

}  // namespace game
