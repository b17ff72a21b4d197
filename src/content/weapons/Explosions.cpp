/*
 * Makes the templates of explosions and of the missiles that set them off. Each blast has one
 * table row, and both the explosion and the missile that carries it read their range, damage and
 * force from there, so the two agree. A missile is a small body with a mesh, an exhaust and a
 * projectile component, and the type of that component sets the ballistic, the fire-laying and the
 * homing ones apart.
 */
#include "content/weapons/Explosions.h"

#include "content/effects/EffectMaterials.h"
#include "content/effects/Effects.h"
#include "content/sounds/SoundObjects.h"
#include "content/weapons/WeaponModels.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Physics.h"
#include "weapons/effects/BaseFX.h"
#include "weapons/effects/EffectArea.h"

namespace game::content {
namespace {

// Used for blasts and for burning ground alike, so a layer added here is hurt by both.
constexpr LayerMask Targets = MaskOf({Layer::Character, Layer::Ragdoll, Layer::BigDynamic});

struct BlastRow {
    float Range;
    float Damage;
    float Force;
    Sfx Sound;
    bool IsFiery;
    float Scale;  ///< of its effect
};

/// In the order of `Blast`.
constexpr BlastRow BlastRows[] = {
    {6, 170, 900, Sfx::SmallExplosion, true, 0.8f}, {8, 320, 1200, Sfx::Explosion, true, 1},
    {9, 450, 1400, Sfx::Explosion, true, 1.2f},     {9, 160, 1000, Sfx::Explosion, true, 1.3f},
    {4.5f, 90, 900, Sfx::HardLanding, false, 0.8f}, {7, 110, 1000, Sfx::HardLanding, false, 1.3f},
};

// The enumerator is the index, without a check: `Blast::Shell` is 2 and gives a range of 9 and a
// damage of 450. A new blast needs a row at the same place.
const BlastRow& RowOf(Blast blast) {
    return BlastRows[static_cast<int>(blast)];
}

Template BlastEffect(Blast blast) {
    // The captured reference outlives this call, because it points into the static table and not
    // at a local copy.
    return {EnumName(blast) + "BlastEffect", [&row = RowOf(blast)](SceneObject& effect) {
                Particles& particles = row.IsFiery ? Effects::Explosion(effect) : Effects::Shockwave(effect);
                Effects::AutoPlay(particles).Object().SetLocalScale(Vec3(row.Scale));
            }};
}

void BuildBlast(SceneObject& object, Blast blast) {
    const BlastRow& row = RowOf(blast);
    Explosion& explosion = object.Add<Explosion>();
    // Small movable things and simple scenery are affected on top of the usual targets. No layer
    // is in both masks, so nothing that takes a blast also shields others from it.
    explosion.AffectedLayerMask = Targets | MaskOf({Layer::SmallDynamic, Layer::SimpleStaticObject});
    explosion.ExplosionBlockerLayerMask = MaskOf({Layer::ComplexStaticObject, Layer::Roof});
    explosion.ExplosionFxPrefab = BlastEffect(blast);
    explosion.Sound = Clip(row.Sound);
    explosion.ExplosionRange = row.Range;
    explosion.MaxDamage = row.Damage;
    // The multipliers below scale this for each sort of target: a grenade's 900 becomes 6300 for a
    // car and 36 for a person.
    explosion.MaxForce = row.Force;
    explosion.ChangeHumanOnRagdoll = true;
    // A person's share is a speed; the others are impulses.
    explosion.ForceMultipliers = {.car = 7, .human = 0.04f, .ragdoll = 0.07f, .PDO = 0.3f, .hevyVehicle = 3};
}

Template BurningGround() {
    return {"BurningGround", [](SceneObject& ground) {
                ground.SetLayer(Layer::TrafficSensor);
                AreaVFX& flames = ground.Add<AreaVFX>();
                flames.SampleCollider = ground.Add<SphereCollider>();
                flames.ScaleMultiplier = Vec3(0.45f);
                Particles& fire = Effects::Fire(ground);
                // The fire consists of several particle systems, and each is spread over a flat
                // patch, 2 by 2 and 0.1 high. The rate is doubled, since the same number of flames
                // would look thin on the larger area.
                for (const Ref<Particles>& layer : fire.Object().FindAllBelow<Particles>()) {
                    layer->Style.Volume = {2, 0.1f, 2};
                    layer->Style.PerSecond *= 2;
                }
                flames.GameObjects = {fire.Object()};
                AddLoop(ground, Sfx::Fire, 0.5f, 30);

                auto& area = ground.Add<DamageOverTimeArea>();
                area.VisualEffects = flames;
                area.AffectedLayers = Targets;
                // With a tic every 0.5 this makes about 12 tics of 14, or 168 damage to somebody
                // who stays in the fire to its end.
                area.EffectDuration = 6;
                // Growing by 2 a second from here, the fire reaches its full radius of 3.2 after
                // 0.85 s.
                area.MinRadius = 1.5f;
                area.MaxRadius = 3.2f;
                area.GrowPerSecond = 2;
                area.TicPeriod = 0.5f;
                area.DamagePerTic = 14;
                area.DamageType = DamageType::Energy;
            }};
}

Template SmokeTrail() {
    return {"MissileSmoke", [](SceneObject& trail) { Effects::SmokeTrail(trail); }};
}

// The flame is emitted by distance and not by time, so a missile at rest shows none. At 75 m/s, 6
// for each metre make 450 a second, of which 22 to 45 are alive at once. The returned object
// becomes the missile's `Trail`.
SceneObject& AddExhaust(SceneObject& missile, float size) {
    Particles& flame = Effects::AddLayer(missile, "Exhaust", EffectMaterials::Flame(),
                                         {.Loops = true,
                                          .PerMetre = 6,
                                          .Lifetime = {0.05f, 0.1f},
                                          .Size = {size * 0.7f, size},
                                          .Growth = 0.4f,
                                          .Colors = {Palette::Flash, Palette::Flame, Palette::Ember.WithAlpha(0)}});
    // Missiles fly along +z, so this is just behind the middle.
    flame.Object().SetLocalPosition({0, 0, -0.25f});
    return Effects::AutoPlay(flame).Object();
}

// Does what all missiles have in common and returns the component, so that the caller can add what
// is special to its type. The block at the end is compiled only for types derived from
// `BallisticProjectile`, whose fields it uses.
template <class T>
T& AddMissile(SceneObject& object, MeshPtr mesh, Blast blast, bool falls) {
    object.SetLayer(Layer::IgnoreRaycast);
    object.Add<Body>(1).SetUseGravity(falls);
    // The same small sphere for every missile, whatever the size of its mesh.
    object.Add<SphereCollider>(0.1f);
    AddMesh(object, std::move(mesh));

    T& missile = object.Add<T>();
    missile.ExplosionPrefab = ExplosionTemplate(blast);
    missile.ExplosionRange = RowOf(blast).Range;
    missile.ExplosionDamage = RowOf(blast).Damage;
    missile.ExplosionForce = RowOf(blast).Force;
    missile.ProjectileDamage = 100;
    // A missile that falls is thrown rather than driven, so its flame is a third as large.
    missile.Trail = AddExhaust(object, falls ? 0.15f : 0.45f);
    if constexpr (std::derived_from<T, BallisticProjectile>) {
        missile.DetachedTrail = SmokeTrail();
        missile.DetachedTrailLifeTime = 1.3f;
    }
    return missile;
}

void BuildMissile(SceneObject& object, Missile kind) {
    switch (kind) {
        case Missile::Grenade: AddMissile<BallisticProjectile>(object, GrenadeMesh(), Blast::Grenade, true); break;
        case Missile::Rocket:
            AddMissile<BallisticProjectile>(object, RocketMesh(Palette::Olive), Blast::Rocket, false);
            break;
        case Missile::Shell:
            AddMissile<BallisticProjectile>(object, RocketMesh(Palette::Iron), Blast::Shell, false);
            break;
        case Missile::Incendiary: {
            // Shares the grenade's blast; what sets it apart is the ground it leaves burning.
            auto& rocket = AddMissile<EffectAreaProjectile>(object, RocketMesh(Palette::Red), Blast::Grenade, false);
            rocket.AreaEffectPrefab = BurningGround();
            rocket.ReturnToPoolDelay = 1.5f;
            break;
        }
        case Missile::HomingRocket: {
            auto& rocket = AddMissile<HomingProjectile>(object, RocketMesh(Palette::White), Blast::Grenade, false);
            rocket.FirstPoint = {0, 2.5f, 4};
            rocket.Speed = 30;
            // The smoke is added to the exhaust's object, which `AddMissile` has already stored in
            // `Trail`.
            Effects::AutoPlay(Effects::SmokeTrail(*rocket.Trail));
            break;
        }
    }
}

}  // namespace

TemplateOf<Explosion> ExplosionTemplate(Blast blast) {
    return Template(EnumName(blast) + "Blast", [blast](SceneObject& object) { BuildBlast(object, blast); });
}

// `Blast` and `Missile` have enumerators of the same name, so the suffix keeps the templates
// apart: "GrenadeBlast" is the explosion and "GrenadeMissile" what carries it. The kind is
// captured by value, as the template is used after this call has returned.
TemplateOf<Projectile> ProjectileTemplate(Missile missile) {
    return Template(EnumName(missile) + "Missile", [missile](SceneObject& object) { BuildMissile(object, missile); });
}

}  // namespace game::content
