#pragma once

#include "weapons/Weapon.h"

// The effects of the hero's special powers. They have no holder, and hurt what they touch by themselves.

namespace engine {
class LineRenderer;
class Particles;
struct RaycastHit;
}  // namespace engine

namespace game {

class PowerWeapon : public Weapon {
public:
    Ref<HitEntity> player;  ///< who is credited; may be empty
    LayerMask layer = 0;    ///< what stops it

    explicit PowerWeapon(DamageType damageType) { WeaponDamageType = damageType; }

    void Attack(Ref<HitEntity>) final { Log::Info("owner"); }
    void Attack(Ref<HitEntity>, Vec3) final { Log::Info("direction"); }
    void Attack(Ref<HitEntity>, Ref<HitEntity>) final { Log::Info("victim"); }

protected:
    /// The damage, the alarm, the sound and the crime. The sound comes at most once in `AttackDelay`.
    void Strike(HitEntity& victim, Vec3 point);
};

/// Burns what lies straight ahead, by `Damage` in every frame.
class RayPower : public PowerWeapon {
public:
    float MaxLength = 30;
    Ref<SceneObject> HitEffect;  ///< kept at the ray's end; its particles play while that touches something
    float HitOffset = 0;         ///< metres off the surface

    RayPower() : PowerWeapon(DamageType::Energy) {}

protected:
    /// Returns where the ray ends.
    Vec3 Burn();

    bool logsVictims = false;  ///< says "component" as it burns one

private:
    /// After whatever aims it.
    int Priority() const override { return 1; }
};

class FlameController : public RayPower {
public:
    FlameController() { logsVictims = true; }

private:
    void OnLateFrame() override { Burn(); }
};

class BeamLaser : public RayPower {
public:
    Ref<LineRenderer> Laser;
    float MainTextureLength = 1;  ///< repeats in a metre, as is the next
    float NoiseTextureLength = 1;

    /// Puts it out for good.
    void DisablePrepare();

private:
    void OnLateFrame() override;

    bool LaserSaver = false;  ///< the line has been switched on once
    bool UpdateSaver = false;
};

/// A flying trigger that is spent on the first thing it meets.
class ThrowController : public PowerWeapon {
public:
    Template Burst;  ///< left where it ends; optional

    using PowerWeapon::PowerWeapon;

private:
    void OnTriggerEnter(Collider& other) override;
};

struct NetThrowController : ThrowController {
    NetThrowController() : ThrowController(DamageType::Net) {}
};

struct BallonThrowController : ThrowController {
    BallonThrowController() : ThrowController(DamageType::Ballon) {}
};

struct BubbleThrowController : ThrowController {
    BubbleThrowController() : ThrowController(DamageType::Bubble) {}
};

namespace harmless {
/// A net that only vanishes on whatever it meets.
class NetThrowController : public Component {
    void OnTriggerEnter(Collider& other) override;
};
}  // namespace harmless

}  // namespace game
