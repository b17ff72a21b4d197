/*
 * Fits a hero's body with the components for climbing, roping, flying and gliding, along with
 * their particles, trails and sounds, and builds the cape and the wings that a figure can wear.
 * AddMovementPowers runs the adders in a set order and ends by switching climbing and the rope on
 * in the motor. The cape and the wings stand apart from this and need only the skeleton's bones.
 * The wing mesh, the wings' state machine and both materials are made on first use and then
 * shared, so a change to one shows on each wearer.
 */
#include "content/hero/Powers.h"

#include "content/effects/EffectMaterials.h"
#include "content/effects/Effects.h"
#include "content/sounds/SoundObjects.h"
#include "content/weapons/Explosions.h"
#include "engine/animation/StateMachine.h"
#include "engine/render/Cloth.h"
#include "engine/render/MeshBuilder.h"
#include "player/aids/Guards.h"
#include "player/aids/VisualAids.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/powers/Gliding.h"
#include "player/powers/PowerEffects.h"
#include "player/powers/SuperFlight.h"
#include "player/powers/Vaulting.h"
#include "player/powers/WallClimbing.h"
#include "player/rope/Rope.h"
#include "player/rope/Roping.h"
#include "player/sensors/ClimbingSensors.h"

namespace game::content {
namespace {

void AddClimbing(SceneObject& hero) {
    Vaulting& vaulting = hero.Add<Vaulting>();
    vaulting.ObstaclesLayerMask = Layer::Scenery | MaskOf({Layer::BigDynamic});
    vaulting.climbVelocityLow = 6;
    vaulting.climbVelocityMedium = 8;

    WallClimbing& climbing = hero.Add<WallClimbing>();
    // Looked up once, here, so the sensors must already hang below the hero when the powers are
    // added.
    climbing.climbingSensors = hero.FindBelow<ClimbingSensors>();
    climbing.ClimbingForwardSpeed = 1.6f;
    climbing.JumpOffTheWallForce = 700;
}

void AddRope(SceneObject& hero, const Figure& figure) {
    LineRenderer& line = Effects::Beam(hero, Lerp(Palette::Cyan, Color::White, 0.55f), 0.08f);
    line.Object().Name = "Rope";
    line.EndWidth = 0.24f;  // or the far end would be too thin to see

    Roping& roping = hero.Add<Roping>();
    roping.rope = line.Object().Add<Rope>();
    roping.rope->HookPlaceholder = figure.Hook;
    // No layer stands in two of these three masks, so whatever the rope meets is either a wall,
    // something to drag or an obstacle. Keep them apart when a layer is added.
    roping.WallsLayerMask = MaskOf({Layer::ComplexStaticObject});
    roping.DragLayerMask = MaskOf({Layer::Character, Layer::SmallDynamic, Layer::BigDynamic});
    roping.DoNotShootThroughThisLayerMask = MaskOf({Layer::Terrain, Layer::Roof});
    roping.ropeStartForce = 1500;
    roping.ropeForce = 2100;
    // The sum of the two times below, 0.16 + 0.14 = 0.3. Whoever retimes one of the three should
    // keep the sum.
    roping.flyStartDelay = 0.3f;
    roping.ropeExpandTime = 0.16f;
    roping.ropeStraighteningTime = 0.14f;
    roping.StaminaCost = 1;
}

void AddFlight(SceneObject& hero, const Figure& figure) {
    SuperFlight& flight = hero.Add<SuperFlight>();
    flight.SuperFlyDefaultSpeed = 12;  // four fifths of it, which he flies without sprinting, is no knock-down
    flight.SuperFlyDefaultSprintSpeed = 34;
    for (const HumanBone foot : {HumanBone::LeftFoot, HumanBone::RightFoot}) {
        Particles& motes = Effects::AddLayer(*figure.Bones[foot], "FlightMotes", EffectMaterials::Spark(),
                                             {.Loops = true,
                                              .PerSecond = 22,
                                              .Lifetime = {0.3f, 0.55f},
                                              .Speed = {1, 2.2f},
                                              .Spread = 25,
                                              .Direction = Axis::Down,
                                              .Size = {0.04f, 0.09f},
                                              .Growth = 0.2f,
                                              .Colors = {Palette::Flash, Palette::Yellow.WithAlpha(0)}});
        // The motes play by themselves, so they would show from the start, on the ground too, if
        // their object were not switched off here.
        Effects::AutoPlay(motes).Object().SetOn(false);
        flight.flyParticle.push_back(motes.Object());
    }
}

void AddPowerEffects(SceneObject& hero, const Figure& figure) {
    PowerEffects& effects = hero.Add<PowerEffects>();
    for (const HumanBone hand : {HumanBone::LeftHand, HumanBone::RightHand}) {
        TrailRenderer& trail = Effects::Trail(*figure.Bones[hand], Palette::White.WithAlpha(0.55f), 0.06f, 0.14f);
        // Otherwise each swing of the arms would draw a streak before any power is used.
        trail.Emitting = false;
        effects.Contrails.push_back(trail);
    }
    effects.Streaks = Effects::WindStreaks(hero);
    effects.Streaks->Object().SetLocalScale(Vec3(1.8f));
    effects.TakeOffBurst = Effects::Dust(hero);
    effects.WallDust = Effects::Dust(hero);
    // The turn tips the effect's up axis to point back at him, as suits a wall 0.4 in front of his
    // chest instead of ground under his feet. It has its own copy of the dust because the take-off
    // burst keeps the upright pose.
    effects.WallDust->Object().SetLocalPose({0, 1, 0.4f}, Euler(-90, 0, 0));
    effects.Wind = AddLoop(hero.AddChild("Wind"), Sfx::Wind, 0);
    effects.Sounds = AddGameSound(hero.AddChild("PowerSounds"), 0.6f);
    effects.TakeOffSound = Clip(Sfx::TakeOff);
    effects.ClingSound = Clip(Sfx::Landing);
}

/// The right wing, spread along +x from its root.
MeshPtr WingMesh() {
    static const MeshPtr wing = [] {
        MeshBuilder mesh;
        // The blades fan downwards and grow shorter: the first is 1.35 long and turned by 16
        // degrees, the last 1.35 - 0.66 = 0.69 long and turned by 16 - 57 = -41.
        for (int blade = 0; blade < 4; ++blade) {
            const float along = static_cast<float>(blade), length = 1.35f - 0.22f * along;
            mesh.Push().Turn(Vec3(0, 0, 16 - 19 * along));
            mesh.Paint(Palette::Flash).Fade(Palette::Orange.WithAlpha(0.75f), {0.2f, 0, 0}, {length, 0, 0});
            mesh.Quad({0.04f, 0, 0}, {length * 0.45f, 0.07f, 0}, {length, 0.03f, 0}, {length * 0.6f, -0.11f, 0});
            // Undoes this blade's turn. Without it the turns would add up from blade to blade.
            mesh.Pop();
        }
        return mesh.Build();
    }();
    return wing;
}

/// `angles` are the right wing's.
Pose WingPose(Vec3 angles, float size) {
    // Both wings use the right wing's mesh, so the left is turned round to the other side: a yaw
    // of 25 becomes 180 - 25 = 155. The names must match the children that AddWings makes.
    return Pose()
        .Turn("RightWing", angles)
        .Turn("LeftWing", Vec3(-angles.x, 180 - angles.y, angles.z))
        .Scale("RightWing", Vec3(size))
        .Scale("LeftWing", Vec3(size));
}

// Both the animator's folded state and the pose in which AddWings builds the wings, so they look
// the same with and without an animator and do not jump when one starts.
constexpr Vec3 FoldedWing{0, 25, 20};
constexpr float FoldedSize = 0.16f;

AnimatorController WingsAnimator() {
    static const AnimatorController controller = [] {
        // The second key stands at half the length, which leaves the other half for the way back:
        // a beat of 1.1 s has its keys at 0 and 0.55.
        const auto beat = [](float seconds, Vec3 from, Vec3 to, float size) {
            return AnimationClip("Beat", seconds)
                .Looping()
                .Eased()
                .Key(0, WingPose(from, size))
                .Key(seconds / 2, WingPose(to, size));
        };
        StateMachine machine;
        machine.Bools({"Flying", "Sprint"});
        AnimatorLayer& base = machine.Base();
        // The same pose at both keys holds the wings still.
        base.Add("Folded", beat(1, FoldedWing, FoldedWing, FoldedSize)).To("Spread").When("Flying").Fade(0.3f);
        base.Add("Spread", beat(1.1f, {0, 34, 20}, {0, 6, 4}, 1)).To("Swept").When("Sprint").Fade(0.25f);
        base.Add("Swept", beat(0.4f, {0, 16, -24}, {0, 11, -26}, 1.15f)).To("Spread").Unless("Sprint").Fade(0.3f);
        // Holds for any state, so when flight ends in a sprint the wings fold straight from
        // "Swept" without passing through "Spread".
        base.AnyTo("Folded").Unless("Flying").Fade(0.3f);
        return Finish(std::move(machine));
    }();
    return controller;
}

}  // namespace

void AddMovementPowers(SceneObject& hero, const Figure& figure) {
    // In each step the wall is looked for before the rope is handled, and the camera is returned after both.
    AddClimbing(hero);
    AddRope(hero, figure);
    AddFlight(hero, figure);
    hero.Add<Gliding>();
    AddPowerEffects(hero, figure);
    hero.Add<DontGoThroughThings>().layerMask = MaskOf({Layer::Terrain, Layer::ComplexStaticObject, Layer::Roof});

    // The motor and the Player are taken as given: both must be on the hero before this runs.
    AnimationController& motor = *hero.Find<AnimationController>();
    motor.EnableClimbWalls = motor.useRope = true;
    hero.Find<Player>()->LandingExplosionPrefab = ExplosionTemplate(Blast::Landing);
}

SceneObject& AddCape(const Skeleton::Bones& bones, Color color, Color hem) {
    constexpr int Rows = 8, Columns = 5;
    constexpr float Drop = 0.95f;
    std::vector<Vec3> points;
    std::vector<Color> colors;
    // Fills the grid row by row from the shoulders down, 8 * 5 = 40 points, but with one colour a
    // row, so 8 colours.
    for (int row = 0; row < Rows; ++row) {
        const float down = static_cast<float>(row) / (Rows - 1);
        colors.push_back(row == Rows - 1 ? hem : color);
        for (int column = 0; column < Columns; ++column) {
            const float side = static_cast<float>(2 * column) / (Columns - 1) - 1;
            // Columns 1 and 3 are set back, by nothing at the shoulders and 0.05 at the hem, which
            // gives two folds that deepen downwards.
            const float pleat = column % 2 == 1 ? 0.05f * down : 0;
            // The root widens the cape early: in row 1 the half width is already about 0.21, where
            // an even slope would give 0.17. The corners of the hem hang at 0.95 * 0.9 = 0.855, a
            // little above its middle.
            points.push_back({side * Lerp(0.15f, 0.3f, std::sqrt(down)), -Drop * down * (1 - 0.1f * std::abs(side)),
                              (row == 0 ? 0 : -0.07f) - pleat});
        }
    }
    static const MaterialPtr cloth = Materials::Lit();
    cloth->TwoSided = true;
    SceneObject& cape = *Skeleton::AddPoint(bones, HumanBone::UpperChest, "Cape", {0, 1.53f, -0.11f});
    // The renderer gets only its material here; the shape comes from the points handed to the
    // Cloth.
    AddMesh(cape, nullptr, {cloth});
    cape.Add<Cloth>(std::move(points), std::move(colors));
    cape.Add<CloakResetter>();
    return cape;
}

void AddWings(const Skeleton::Bones& bones, Ref<Animator> wearer) {
    static const MaterialPtr light = Materials::Overlay();
    SceneObject& wings = *Skeleton::AddPoint(bones, HumanBone::UpperChest, "Wings", {0, 1.44f, -0.17f});
    for (const auto& [name, yaw] : {std::pair{"RightWing", FoldedWing.y}, {"LeftWing", 180 - FoldedWing.y}}) {
        SceneObject& wing = wings.AddChild(name, {}, Euler(0, yaw, FoldedWing.z));
        wing.SetLocalScale(Vec3(FoldedSize));
        AddMesh(wing, WingMesh(), {light});
        // With no wearer to follow there is no animator either, and each wing gets a helper of its
        // own.
        if (!wearer) wing.Add<RagdollWingsHelper>();
    }
    if (!wearer) return;
    WingsFly& link = wings.Add<WingsFly>();
    link.MainAnimator = wearer;
    // Sits on the parent of both wings, since the poses find them by their names.
    link.WingsAnimator = wings.Add<Animator>(WingsAnimator());
}

}  // namespace game::content
