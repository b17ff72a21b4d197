/*
 * Builds what is seen of shots, hits and combos: muzzle flashes, tracers, laser beams, sparks,
 * glowing limbs and the lines of speed before the camera. `AddWeaponServices` makes one scene
 * object with the shared effects and managers, and `AddAmmoContainers` has to run after it,
 * because it looks up the ammunition manager made there. `AddHeroGlows` ties its effects to the
 * bones and hands of one figure. The tracers are given to single guns by whoever builds them, and
 * two small components follow a head or a striking collider from frame to frame.
 */
#include "content/weapons/ShotEffects.h"

#include "camera/CameraManager.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Effects.h"
#include "core/util/EnumNames.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "shop/items/GameItems.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/combos/ComboEffects.h"
#include "weapons/effects/HeroEffects.h"
#include "weapons/explosions/Explosion.h"
#include "weapons/feedback/HitEffects.h"
#include "weapons/feedback/WeaponManager.h"
#include "weapons/ranged/LaserTracer.h"
#include "weapons/ranged/SpecialGuns.h"

namespace game::content {
namespace {

// The colour comes from `FlashColor`, as it does for laser beams, so the flash at the muzzle
// matches the shot.
GunSFX& AddFlash(SceneObject& parent, ShotSFXType type) {
    SceneObject& flash = parent.AddChild("Flash");
    Effects::MuzzleFlash(flash, FlashColor(type)).Style.Size = {0.8f};
    return flash.Add<GunSFX>();
}

void AddShotEffects(SceneObject& services) {
    WeaponManager& manager = services.Add<WeaponManager>();
    // One light serves for all shots, instead of one on each gun.
    manager.FlashLight = services.AddChild("FlashLight").Add<Light>();
    manager.FlashLight->Color = Palette::Flame.Shaded(0.55f);
    manager.FlashLight->Range = 5;
    manager.FlashDuration = 0.05f;
    manager.GunShotSfx = AddFlash(services, ShotSFXType::Gun);
    manager.LaserShotSfx = AddFlash(services, ShotSFXType::Laser);
    manager.AlternativeLaserShotSfx = AddFlash(services, ShotSFXType::AlternativeLaser);
    BulletTracer().Copy(services);
}

void AddHitEffects(SceneObject& services) {
    SceneObject& blood = services.AddChild("BloodHit");
    Effects::Blood(blood);
    Effects::Punch(blood);
    blood.Add<BloodHitEffect>();

    SceneObject& sparks = services.AddChild("SparksHit");
    Particles& grit = Effects::AddLayer(sparks, "Grit", EffectMaterials::Puff(),
                                        {.Lifetime = {0.2f, 0.45f},
                                         .Speed = {0.4f, 1.6f},
                                         .Spread = 180,
                                         .Gravity = -1,
                                         .Drag = 3,
                                         .Size = {0.08f, 0.16f},
                                         .Growth = 3,
                                         .Colors = {Palette::Dust.WithAlpha(0.6f), Palette::Dust.WithAlpha(0)}});
    SparksHitEffect& effect = sparks.Add<SparksHitEffect>();
    // Lists both particle systems of this object, the sparks and the grit, so that a hit sets off
    // the two together.
    effect.m_Particles = {Effects::Sparks(sparks), grit};
    effect.countEmit = 5;

    SceneObject& blasts = services.AddChild("ExplosionSFX");
    Effects::Explosion(blasts);
    blasts.Add<ExplosionSFX>();
}

/// They lie behind the camera until the hero is fast.
void AddSpeedLines(SceneObject& camera) {
    constexpr int Count = 14;
    SpeedEffect& effect = camera.AddChild("SpeedLines").Add<SpeedEffect>();
    effect.minZPos = -12;
    effect.maxZPos = -7;
    effect.deltaRot = 6;
    effect.velocityForEnableEffect = 20;
    effect.velocityForMaxEffect = 42;
    for (int i = 0; i < Count; ++i) {
        // Spreads the lines round an ellipse, 2.3 to the sides and 1.4 up and down. They are about
        // 25.7 degrees apart, and 0, 11 or 22 degrees are added in turn to break the even spacing:
        // the first four stand at 0, 36.7, 73.4 and 77.1. The scaling has to follow the turn;
        // before it, the result would be a circle.
        const Vec3 outwards = Euler(0, 0, 360.f * i / Count + 11 * (i % 3)) * Axis::Up * Vec3(2.3f, 1.4f, 1);
        LineRenderer& line = Effects::Beam(effect.Object(), Color::White.WithAlpha(0.35f), 0.02f);
        line.Object().SetLocalPosition(outwards + Axis::Forward * effect.lineLocalZPos);
        // The points are relative to the line's own object, so the lines travel with the camera.
        line.UseWorldSpace = false;
        line.Points = {{0, 0, -1}, {0, 0, 0.6f}};
        line.EndColor = Color::White.WithAlpha(0);
        effect.lines.push_back(line.Object());
    }
}

// With 26 a second that live 0.3 to 0.55 s, about 8 to 14 embers are alive on each limb at a time.
// Each starts in the flash colour, takes on `color` and then fades out.
ParticleStyle Embers(Color color) {
    return {.Loops = true,
            .PerSecond = 26,
            .Lifetime = {0.3f, 0.55f},
            .Speed = {0.1f, 0.5f},
            .Spread = 180,
            .Volume = Vec3(0.06f),
            .Gravity = -1.5f,
            .Size = {0.08f, 0.15f},
            .Growth = 0.3f,
            .Colors = {Palette::Flash, color, color.WithAlpha(0)}};
}

/// Burning fists.
BaseComboEffect& AddRage(SceneObject& combos, const Figure& figure) {
    TrailedComboVFX& glow = combos.Add<TrailedComboVFX>();
    for (const Ref<SceneObject>& hand : {figure.LeftGrip, figure.RightGrip}) {
        glow.ParticleEffects.push_back(
            Effects::AddLayer(*hand, "Rage", EffectMaterials::Spark(), Embers(Palette::Ember)));
        glow.Trails.push_back(Effects::Trail(*hand, Palette::Flame.WithAlpha(0.7f), 0.1f, 0.2f));
        // The trails start switched off and stay so until the glow is called for.
        glow.Trails.back()->Object().SetOn(false);
    }
    EnrageCombo& rage = combos.Add<EnrageCombo>();
    rage.VFX = glow;
    return rage;
}

/// For a long combo, and only for show: sparks of one colour on some bones.
template <class Combo>
BaseComboEffect& AddAura(SceneObject& combos, const Figure& figure, std::vector<HumanBone> bones, Color color) {
    // The object gets one such component for each aura. They are therefore handed on by reference:
    // a search by type could return that of another combo.
    BaseGameObjectsVFX& aura = combos.Add<BaseGameObjectsVFX>();
    for (const HumanBone bone : bones) {
        Particles& sparks = Effects::AddLayer(*figure.Bones[bone], "Aura", EffectMaterials::Spark(), Embers(color));
        // The sparks are set to play by themselves, but their object is switched off just below.
        // To show the aura it is then enough to switch the objects on.
        aura.GameObjects.push_back(Effects::AutoPlay(sparks).Object());
        sparks.Object().SetOn(false);
    }
    Combo& combo = combos.Add<Combo>();
    combo.VFX = aura;
    return combo;
}

}  // namespace

// What is not a laser gets the colour of flame, and so does a new kind of shot until it is given a
// line here.
Color FlashColor(ShotSFXType type) {
    if (type == ShotSFXType::AlternativeLaser) return Palette::Violet;
    return type == ShotSFXType::Laser ? Palette::Cyan : Palette::Flame;
}

void AddLaserTracer(RangedWeapon& gun, float width) {
    // The real type of the gun decides which tracer it gets, so the caller need not know about
    // `FireEyes`. Both are then set up in the same way through the base class.
    LaserTracer& tracer =
        dynamic_cast<FireEyes*>(&gun) ? gun.Object().Add<FireEyesTracer>() : gun.Object().Add<LaserTracer>();
    tracer.SegmentLength = 2;
    tracer.LaserScatter = 0.08f;
    tracer.LifeTime = width;  // the thicker the shot, the longer it hangs
    // The gun's `ShotSfx` has to be set before this call. It is copied into a local, since the
    // function below runs later and must not depend on the gun.
    const ShotSFXType type = gun.ShotSfx;
    // The name contains both values that shape the beam, so beams that differ in colour or width
    // do not go by the same name.
    tracer.LaserPrefab = {fmt::format("LaserLine {} {}", static_cast<int>(type), width), [=](SceneObject& object) {
                              LineRenderer& line = object.Add<LineRenderer>();
                              line.SetMaterial(EffectMaterials::Strand());
                              line.StartColor = line.EndColor = FlashColor(type);
                              // The beam widens along its length: a width of 0.3 runs from 0.15 to
                              // 0.45.
                              line.StartWidth = width / 2;
                              line.EndWidth = width * 1.5f;
                          }};
}

// Runs late in the frame, when the head has taken its pose; earlier, the muzzle would trail a
// frame behind. `Offset` is in the head's own space, so the muzzle swings round with it, though
// its rotation is left alone. Without an `Animator` above, nothing happens.
void EyeMuzzle::OnLateFrame() {
    if (const Ref<Animator> wearer = Object().FindAbove<Animator>()) {
        Object().SetPosition(wearer->Bone(HumanBone::Head)->TransformPoint(Offset));
    }
}

SwingTrail::SwingTrail(TrailRenderer& streak, Collider& striker) : trail(streak), trigger(striker) {}

// Reads the collider's state in each frame, so whatever switches the collider on for a blow needs
// to know nothing of the streak.
void SwingTrail::OnFrame() {
    trail->Emitting = trigger->IsEnabled();
}

Template BulletTracer() {
    return {"BulletTracer", [](SceneObject& tracer) {
                // A reference, so that the lines below restyle this tracer itself; with a copy
                // they would have no effect.
                ParticleStyle& style = Effects::Trace(tracer).Style;
                style.Size = {0.09f};
                style.Speed = {130};
                style.Colors = {Palette::Yellow, Palette::Flame, Palette::Flame.WithAlpha(0)};  // shows on pale streets
                tracer.Add<TraceSFX>();
            }};
}

void AddHeroGlows(SceneObject& hero, const Figure& figure) {
    SceneObject& combos = hero.AddChild("Combos");
    HPRegenCombo& heal = combos.Add<HPRegenCombo>();
    // At this rate the upper limit of 0.05 is reached after ten kills.
    heal.PerKillHPRegen = 0.005f;
    heal.MaxAdditionalHPRegen = 0.05f;
    auto& controller = combos.Add<SpecialWeaponComboController>();
    controller.WeaponDependent = false;
    using enum HumanBone;
    // The key is the length of the combo. At 5 two effects belong together, the healing and the
    // burning fists, and `heal` is made beforehand because its numbers have to be set.
    controller.comboEffectTriggers = {
        {3, {combos.Add<ExperienceBurstCombo>()}},
        {5, {heal, AddRage(combos, figure)}},
        {7, {AddAura<SpeedBurstCombo>(combos, figure, {LeftFoot, RightFoot}, Palette::Yellow)}},
        {9, {AddAura<DamageBurstCombo>(combos, figure, {LeftLowerArm, RightLowerArm}, Palette::Red)}},
        {12, {AddAura<DefenceBurstCombo>(combos, figure, {LeftUpperArm, RightUpperArm}, Palette::Cyan)}},
        {15, {AddAura<ImuneToFallCombo>(combos, figure, {Head}, Palette::Violet)}},
    };

    VFXTriggerableOnFly& flight = hero.Add<VFXTriggerableOnFly>();
    for (const HumanBone foot : {LeftFoot, RightFoot}) {
        // Unlike the sparks of an aura, these are not set to play by themselves; they are left to
        // `flight`.
        flight.ParticleSystems.push_back(
            Effects::AddLayer(*figure.Bones[foot], "Wake", EffectMaterials::Spark(), Embers(Palette::Cyan)));
    }
}

void AddWeaponServices() {
    SceneObject& services = SceneObject::Create("WeaponServices");
    AddShotEffects(services);
    AddHitEffects(services);
    services.AddChild("Ammunition").Add<AmmoManager>();
    services.Add<ComboManager>().AutoCalculateMult = 0.3f;
    // The result is used at once, so the camera has to be in the scene before the services are
    // built. It is found even while it is switched off.
    AddSpeedLines(SceneObject::FindInScene<CameraManager>(Search::IncludeOff)->CameraObject());
}

void AddAmmoContainers() {
    AmmoManager& manager = *SceneObject::FindInScene<AmmoManager>(Search::IncludeOff);
    // Takes the items that exist now: one created later gets no container, so the shop's items
    // have to be built first. A second call would list each item twice.
    for (const Ref<GameItemAmmo>& item : SceneObject::FindAllInScene<GameItemAmmo>(Search::IncludeOff)) {
        auto& container = manager.Object().AddChild(EnumName(item->AmmoType)).Add<JointAmmoContainer>();
        container.GameItemAmmo = item;
        container.Starting_DefaultAmmo = item->ShopVariables.PerStackAmount;  // so that a new gun can be tried at once
        manager.AmmoContainers.push_back(container);
    }
}

}  // namespace game::content
