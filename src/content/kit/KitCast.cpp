/*
 * Makes the cast of the demonstrations: a dummy, an armed survivor, a zombie and a worm. A
 * template pairs a name with a function that fills an object later on, so what that function needs
 * from outside has to be captured in it. The upper half makes the animator controllers and the
 * worm's poses and meshes, and the templates at the end join them to colliders, agents and
 * controlling components. The worm has no figure: its poses and its child objects are tied
 * together by name alone.
 */
#include "camera/collision/IgnoreCollision.h"
#include "camera/kit/demo/DemoCharacters.h"
#include "camera/kit/demo/Enemies.h"
#include "content/MadeOnce.h"
#include "content/figures/Figure.h"
#include "content/figures/Looks.h"
#include "content/figures/clips/BodyClips.h"
#include "content/kit/KitModels.h"
#include "content/sounds/SoundObjects.h"
#include "content/weapons/Weapons.h"
#include "engine/animation/StateMachine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshBuilder.h"
#include "player/motor/AnimationController.h"
#include "player/sensors/SurfaceSensor.h"
#include "weapons/holder/WeaponController.h"

namespace game::content {
namespace {

constexpr float Height = 1.8f;
constexpr float Radius = 0.35f;
constexpr int WormSegments = 7;

// One state does it all: "Speed" blends from standing at 0 through four gaits. Since a gait sits
// at its own `Speed`, the parameter has to be in the same unit as the gaits, not a share of the
// top speed.
AnimatorController DummyAnimator() {
    StateMachine machine;
    machine.Floats({"Speed"});
    std::vector<Motion::Point1D> gaits{{0, Clips::Idle(Bearing::Plain)}};
    for (const Gait& gait : {Gaits::Walk, Gaits::Jog, Gaits::Chase, Gaits::Flee}) {
        gaits.push_back({gait.Speed, gait.Clip("Gait")});
    }
    machine.Base().Add("Move", Motion::Blend("Speed", std::move(gaits)));
    return Finish(std::move(machine));
}

/// With the arms held out, or only one of them.
Motion Shambling(bool injured) {
    // Holds `injured` by value, because the clips below copy this function into their own.
    const auto reach = [injured](const Stance& legs) {
        return injured ? legs.RightHand({0.2f, 1.3f, 0.6f}).Head({10, 0, 25}) : legs.Hands({0.2f, 1.3f, 0.6f});
    };
    // The gait is taken by value, so the new speed and stoop stay out of the shared `Gaits`.
    const auto clip = [&](Gait gait, float speed) {
        gait.Speed = speed;
        gait.Stoop = 14;
        return Cycle("Shamble", gait.Seconds, [=](float phase) { return reach(gait.At(phase)); });
    };
    // Here "Speed" is a share from 0 to 1, unlike the dummy's: 0.5 plays the clip made for a speed
    // of 1, and 1 the clip made for a speed of 4.
    return Motion::Blend(
        "Speed", {{0, Clips::Idle(Bearing::Swaggering)}, {0.5f, clip(Gaits::Swagger, 1)}, {1, clip(Gaits::Chase, 4)}});
}

// "Whole" leads to "Injured" and no transition leads back, so an injury lasts. "Dead" can be
// entered from any state, and no transition of its own leads out of it.
AnimatorController ZombieAnimator() {
    StateMachine machine;
    machine.Floats({"Speed"});
    machine.Bools({"Injured", "Die"});
    machine.Base().Add("Whole", Shambling(false)).To("Injured").When("Injured");
    machine.Base().Add("Injured", Shambling(true));
    machine.Base().Add("Dead", Clips::Die());
    machine.Base().AnyTo("Dead").When("Die");
    return Finish(std::move(machine));
}

// The template names the worm's children with this and the poses address them with it, so a change
// here keeps the two in step.
std::string SegmentName(int index) {
    return fmt::format("Segment{}", index);
}

/// `rear` is the metres by which its head is raised; a wave of that `sway` runs down its body.
Pose WormPose(float phase, float sway, float rear, float sink = 0) {
    Pose pose;
    for (int i = 0; i < WormSegments; ++i) {
        // Runs from 1 at the head, segment 0, to 0 at the tail. The wave below therefore spans
        // exactly one turn over the body.
        const float front = 1 - static_cast<float>(i) / (WormSegments - 1);
        const float wave = std::sin(2 * Pi * (phase + front));
        // The cube keeps the lift near the head: with a `rear` of 0.5, the head rises by 0.5 but
        // the middle segment, at a `front` of 0.5, by just 0.0625. Lengthwise the body reaches
        // from 0.6 before the origin to 1.4 behind it, a third of a metre between centres.
        pose.Place(SegmentName(i), {wave * sway, 0.2f + rear * front * front * front - sink, 2 * front - 1.4f});
    }
    return pose;
}

// Samples one turn of the wave into a looping clip. `lunge` swings the head's height about `rear`:
// for the attack, 0.7 and 0.35 give 1.05 at a quarter of the time and 0.35 at three quarters.
AnimationClip Writhing(std::string name, float seconds, float sway, float rear, float lunge = 0) {
    constexpr int Keys = 8;
    AnimationClip clip(std::move(name), seconds);
    // The last key lies at 7/8 of the length. One at the end would only repeat the first, as phase
    // 1 gives the same pose as phase 0.
    for (int key = 0; key < Keys; ++key) {
        const float phase = static_cast<float>(key) / Keys;
        clip.Key(phase * seconds, WormPose(phase, sway, rear + lunge * std::sin(2 * Pi * phase)));
    }
    return clip.Looping();
}

// The states have neither parameters nor transitions between them, so a change of state has to be
// asked for from outside, by name.
AnimatorController WormAnimator() {
    StateMachine machine;
    machine.Base().Add("Idle", Writhing("Idle", 2.5f, 0.06f, 0.5f));
    machine.Base().Add("Move", Writhing("Move", 0.7f, 0.2f, 0.35f));
    machine.Base().Add("Attack", Writhing("Attack", 1, 0.05f, 0.7f, 0.35f));
    // A single still pose: with no rear and a sink of 0.12, the centres of all segments lie at
    // 0.08, in a wide curl.
    machine.Base().Add("Dead", AnimationClip("Dead", 1).Key(0, WormPose(0, 0.3f, 0, 0.12f)));
    return Finish(std::move(machine));
}

MeshPtr SegmentMesh(int index) {
    // Tapers from 0.3 at the head to 0.15 at segment 6. The half length stays 0.3, so that
    // neighbours a third of a metre apart overlap and leave no gaps.
    const float radius = 0.3f - 0.025f * index;
    MeshBuilder mesh;
    mesh.Paint(index % 2 ? Palette::Rose : Palette::Terracotta).Ellipsoid({}, {radius, radius, 0.3f});
    mesh.Paint(Palette::Iron).Cylinder({0, radius * 0.7f, 0}, {0, radius + 0.18f, -0.1f}, 0.08f, 0, 4);
    // What follows belongs to the head alone: glowing eyes and white fangs, modelled on one side
    // and mirrored.
    if (index > 0) return mesh.Build();
    mesh.Mirrored([&] {
        mesh.Paint(Palette::Yellow).Glow(Palette::Yellow).Ellipsoid({0.13f, 0.12f, 0.23f}, Vec3(0.05f), 6);
        mesh.Paint(Palette::White).Cylinder({0.15f, -0.08f, 0.2f}, {0.06f, -0.14f, 0.52f}, 0.06f, 0, 4);
    });
    return mesh.Build();
}

// The parts that the zombie and the worm share. The capsule's centre is raised by half its height,
// so the object's origin lies at the feet.
template <class Enemy>
void MakeEnemy(SceneObject& object, float height, float health, AnimatorController (*animator)()) {
    object.SetLayer(Layer::Character);
    object.Add<Body>().SetKinematic(true);
    object.Add<CapsuleCollider>(Radius, height, Vec3(0, height / 2, 0));
    object.Add<IgnoreCollision>();
    object.Add<NavAgent>();
    // The function is its own key: both enemies pass through here with the same function type, and
    // the key tells their controllers apart.
    object.Add<Animator>(MadeOnce(animator, animator));
    Enemy& enemy = object.Add<Enemy>();
    enemy.Health.Max = health;
    enemy.NpcShootVectorOffset = {0, height * 0.6f, 0};
}

void AddMotor(SceneObject& survivor) {
    // This body is not kinematic like an enemy's, so its rotations are locked to keep knocks from
    // tipping it over.
    survivor.Add<Body>(75.f).SetLocks(RotationLocks::All());
    survivor.Add<CapsuleCollider>(Radius, Height, Vec3(0, Height / 2, 0));
    survivor.Add<Animator>(HeroAnimator()).Clock = AnimatorClock::PhysicsStep;
    AnimationController::AdvancedSettings& settings = survivor.Add<AnimationController>().advancedSettings;
    settings.stationaryTurnSpeed = settings.movingTurnSpeed = 560;
    settings.GroundLayerMask = Layer::Scenery;

    SurfaceSensor& feet = survivor.AddChild("SurfaceSensor").Add<SurfaceSensor>();
    feet.SurfaceLayerMask = Layer::Scenery;
    feet.TransformPositionOffset = {0, 0.6f, 0};
    // Cast down from 0.6 above the feet, a ray of this length ends 0.25 below them, which leaves
    // room for small steps and slopes.
    feet.CheckingRayLenght = 0.85f;
}

}  // namespace

// `look` is captured by copy, since the function runs after the caller's reference may have gone.
// The controller does not depend on the look, so dummies of different looks can share it.
Template DummyTemplate(std::string name, const Look& look) {
    return {std::move(name), [look](SceneObject& dummy) {
                AddFigure(dummy.AddChild("Model"), look);
                dummy.Add<Animator>(MadeOnce(0, [] { return DummyAnimator(); }));
                dummy.Add<NavAgent>();
                dummy.Add<kit::DummyPlayer>();
            }};
}

Template SurvivorTemplate() {
    return {"Survivor", [](SceneObject& survivor) {
                survivor.Tag = "Player";
                survivor.SetLayer(Layer::Character);
                SceneObject& model = survivor.AddChild("Model");
                // Has to come before the gun, which hangs on this figure's right grip.
                const Figure figure = AddFigure(model, Looks::Soldiers().front());
                AddMotor(survivor);

                Weapon& gun = AddNpcWeapon(*figure.RightGrip, WeaponNameList::Glock);
                gun.Damage = 25;
                gun.AttackDelay = 0.35f;
                WeaponController& holder = survivor.Add<WeaponController>();
                holder.AudioSource = AddGameSound(survivor.AddChild("WeaponSound"), 0.8f);
                // The slot must exist before the next line puts the gun into its front.
                holder.WeaponSet.Slots.push_back({.WeaponSlotType = WeaponSlotTypes::None});
                holder.WeaponSet.Slots.front().WeaponInstance = gun;

                survivor.Add<kit::DemoHuman>().rootModel = model;
                survivor.Add<NavAgent>();
                survivor.Add<kit::AIController>().AttackDistance = 7;
            }};
}

Template ZombieTemplate() {
    return {"Zombie", [](SceneObject& zombie) {
                AddFigure(zombie.AddChild("Model"), {.Skin = Color::Hex(0x8fb27a),
                                                     .Hair = HairStyle::Bald,
                                                     .Top = Palette::Slate,
                                                     .Neck = Neckline::Open,
                                                     .Arms = Sleeves::Short,
                                                     .Bottom = Palette::Bark,
                                                     .Legs = Legwear::Shorts});
                MakeEnemy<kit::Zombie>(zombie, Height, 70, ZombieAnimator);
            }};
}

Template WormTemplate() {
    return {"Worm", [](SceneObject& worm) {
                for (int i = 0; i < WormSegments; ++i) {
                    // Keyed by index, as the segments differ in size and colour and the first has
                    // a face.
                    AddMesh(worm.AddChild(SegmentName(i)), MadeOnce(i, [i] { return SegmentMesh(i); }));
                }
                MakeEnemy<kit::CaveWorm>(worm, 1, 45, WormAnimator);
            }};
}

}  // namespace game::content
