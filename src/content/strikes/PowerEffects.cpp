// The beams, the things thrown, and what those make of a ragdoll.

#include "content/effects/EffectMaterials.h"
#include "content/effects/Effects.h"
#include "content/sounds/SoundObjects.h"
#include "content/strikes/Strikes.h"
#include "core/objects/ObjectHelpers.h"
#include "core/sound/SoundComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "npc/ragdoll/EffectDifferentiator.h"
#include "npc/ragdoll/Snare.h"
#include "ui/panels/BackToParent.h"
#include "weapons/effects/HeroEffects.h"
#include "weapons/powers/PowerWeapons.h"

namespace game::content {
namespace {

namespace Stuff = EffectMaterials;
using Effects::AddLayer;
using Effects::AutoPlay;

// What both beams can strike. The throws use a narrower mask in AddThrow, without the dynamic
// layers, so loose objects are not among their targets.
constexpr LayerMask Burnable = Layer::Scenery | MaskOf({Layer::Character, Layer::SmallDynamic, Layer::BigDynamic});
constexpr Color HeatColor = Color::Hex(0xff2440);
constexpr Color CordColor = Palette::Green;
constexpr float BubbleRadius = 1.1f;
constexpr Vec3 BalloonsMiddle{0, 2.1f, 0};  ///< from the knot of their strings

void PlayWhenOn(SceneObject& object, Sfx sound) {
    AddGameSound(object);
    object.Add<CustomSoundCaller>().clip = {Clip(sound)};
}

// Beams

ParticleStyle Flicker(Color color, float size) {
    // At 30 a second and a tenth of a second each, about three sprites are alive at once. Each
    // takes a random size between 70 and 100 percent and fades out, and that overlap makes the
    // light tremble. Attached keeps them on a muzzle or hit point that moves.
    return {.Loops = true,
            .PerSecond = 30,
            .Lifetime = {0.1f},
            .Attached = true,
            .Size = {size * 0.7f, size},
            .Colors = {color, color.WithAlpha(0)}};
}

void AddLamp(SceneObject& object, Color color, float range) {
    Light& lamp = object.Add<Light>();
    lamp.Color = color;
    lamp.Range = range;
    lamp.Intensity = 1.6f;
}

/// White hot in the middle, with pulses along it.
TexturePtr BeamTexture() {
    // Drawn once, at the first call, and then shared by every laser.
    static const TexturePtr texture = [] {
        const auto made = Texture::Generate(32, 32, [](Vec2 uv) {
            // Distance from the centre line, 0 in the middle and 1 at the edge of the picture,
            // divided by a width that swells and shrinks along x. At uv.x 0.25 the width is 1, at
            // 0.75 it is 0.76, so the beam is pinched there. The sine makes exactly one turn per
            // picture, so the ends of neighbouring tiles meet without a seam.
            const float across = std::abs(uv.y * 2 - 1) / (0.88f + 0.12f * std::sin(2 * Pi * uv.x));
            // The core turns from white to red between 0.12 and 0.4, half way at 0.26. Alpha runs
            // the other way: nothing at 1, half at 0.675, full from 0.35 inwards.
            return Lerp(Palette::Flash, HeatColor, InverseLerp(0.12f, 0.4f, across))
                .WithAlpha(InverseLerp(1, 0.35f, across));
        });
        // BeamFlow slides the texture and the beam tiles it, so coordinates leave 0 to 1. Without
        // repeating, the edge pixels would be drawn out into a smear.
        made->Repeats = true;
        return made;
    }();
    return texture;
}

/// Runs the pulses down a beam.
class BeamFlow : public Component {
    void OnFrame() override {
        // The offset falls with time, which sends the pattern forward along the line. Repeat wraps
        // it into 0 to 1: after 0.05 seconds, -0.7 becomes 0.3. A whole tile looks the same as
        // none, so the wrap does not show. The line must be on this same object, which is why
        // BuildLaser adds the component to the beam's object and not to the effect.
        constexpr float PulsesPerSecond = 14;
        Object().Find<LineRenderer>()->OwnMaterial().MainTiling.Offset.x = Repeat(-Time::Now() * PulsesPerSecond, 1);
    }
};

// The set-up that laser and flame share. Weapon may be any component with these fields. Call it
// before dressing the hit: it makes the "Hit" child, at the beam's full length, and both builders
// then hang their layers on HitEffect.
template <class Weapon>
Weapon& AddRay(SceneObject& effect, float length, float damagePerFrame, Sfx loop) {
    Weapon& ray = effect.Add<Weapon>();
    ray.MaxLength = length;
    ray.Damage = damagePerFrame;
    ray.layer = Burnable;
    ray.AttackDelay = 0.15f;
    ray.SoundHit = Clip(Sfx::BulletHit);
    ray.HitEffect = effect.AddChild("Hit", {0, 0, length});
    ray.HitOffset = 0.15f;
    AddLoop(effect, loop, 0.7f);
    return ray;
}

// Two groups of layers: the beam and a glare at the muzzle, and everything that happens where it
// strikes, under HitEffect. Of these layers only the muzzle's glare is given AutoPlay here.
void BuildLaser(SceneObject& effect) {
    BeamLaser& laser = AddRay<BeamLaser>(effect, 70, 3, Sfx::LaserBeam);
    laser.MainTextureLength = 0.6f;
    // White, so that the colours painted in BeamTexture come through untinted.
    laser.Laser = Effects::Beam(effect, Color::White, 0.3f);
    laser.Laser->EndWidth = 1.1f;
    laser.Laser->OwnMaterial().MainTexture = BeamTexture();
    laser.Laser->Object().Add<BeamFlow>();
    AutoPlay(AddLayer(effect, "Glare", Stuff::Halo(), Flicker(HeatColor, 1.1f)));

    SceneObject& hit = *laser.HitEffect;
    Effects::Smoke(hit, Palette::Soot);
    Particles& sparks = Effects::SparkShower(hit);
    sparks.Style.Spread = 180;
    sparks.Object().SetLocalScale(Vec3(1.6f));
    AddLayer(hit, "Glare", Stuff::Halo(), Flicker(HeatColor, 3));
    AddLayer(hit, "Star", Stuff::Star(), Flicker(Palette::Flash, 1.1f)).SortingOrder = 2;
    // Given out by distance and not by time: a hit point that sweeps two metres leaves about 14
    // flames. They are not Attached, unlike the flickers, so they stay behind and mark the path as
    // they cool to soot.
    AddLayer(hit, "Scorch", Stuff::Flame(),
             {.Loops = true,
              .PerMetre = 7,
              .Lifetime = {0.8f, 1.2f},
              .Size = {0.25f, 0.35f},
              .Colors = {Palette::Yellow, Palette::Ember, Palette::Soot, Palette::Soot.WithAlpha(0)}});
    AddLamp(hit, HeatColor, 6);
}

void BuildFlame(SceneObject& effect) {
    const FlameController& flame = AddRay<FlameController>(effect, 13, 5, Sfx::FlameJet);
    Particles& jet = AutoPlay(Effects::FlameJet(effect));
    jet.Object().SetLocalScale(Vec3(1.55f));
    // The stock jet is restyled: it leaves the mouth thin and dense, and Growth widens it on the
    // way.
    jet.Style.Size = {0.1f, 0.16f};
    jet.Style.Growth = 10;
    jet.Style.Spread = 6;
    jet.Style.PerSecond = 120;
    Particles& embers = AutoPlay(Effects::SparkShower(effect));
    embers.Style.Spread = 16;
    embers.Style.Speed = {12, 24};
    AutoPlay(AddLayer(effect, "Glare", Stuff::Halo(), Flicker(Palette::Flame, 1.3f)));
    // The lamp hangs three metres down the jet, so that it lights what the flame passes and not
    // chiefly the face that breathes it.
    AddLamp(effect.AddChild("Glow", {0, 0, 3}), Palette::Flame, 10);
    Effects::Fire(*flame.HitEffect).Object().SetLocalScale(Vec3(1.5f));
}

// Shapes

/// Spread out in x and y, with weights at its corners.
MeshPtr OpenNetMesh() {
    // Seven cords each way make a grid of 7 by 7 knots. The indices 0, 2, 4 and 6 below are
    // written for that number: with another value of Cords the tubes and the corner weights would
    // no longer end at the edge.
    static const MeshPtr net = [] {
        constexpr int Cords = 7;
        const auto knot = [](int column, int row) {
            // Turns a knot's indices into -0.85 to 0.85 metres, with neighbours about 0.28 apart.
            // The divisor is a float, so nothing is lost to whole-number division. A corner has a
            // squared length of 1.445, which puts it 0.36 ahead of the middle in z.
            const Vec2 flat = (Vec2(column, row) / (Cords - 1.f) - 0.5f) * 1.7f;
            return Vec3(flat, 0.25f * Square(Length(flat)));  // the weights fly ahead
        };
        MeshBuilder mesh;
        mesh.Paint(CordColor).Glow(CordColor.Shaded(0.3f));
        for (int cord = 0; cord < Cords; ++cord) {
            mesh.Tube({knot(cord, 0), knot(cord, 2), knot(cord, 4), knot(cord, 6)}, 0.022f, 3);
            mesh.Tube({knot(0, cord), knot(2, cord), knot(4, cord), knot(6, cord)}, 0.022f, 3);
        }
        mesh.Paint(Palette::Orange);
        for (const Vec3 corner : {knot(0, 0), knot(0, 6), knot(6, 0), knot(6, 6)})
            mesh.Ellipsoid(corner, Vec3(0.1f), 6);
        return mesh.Build();
    }();
    return net;
}

/// Drawn shut round somebody.
MeshPtr ClosedNetMesh() {
    static const MeshPtr net = [] {
        MeshBuilder mesh;
        // All the shapes below are given on a sphere of radius 1, which this scale squeezes into a
        // body-sized egg, 1 metre wide and 1.7 high.
        mesh.Scale({0.5f, 0.85f, 0.48f}).Paint(CordColor).Glow(CordColor.Shaded(0.25f));
        // Six upright rings through both poles, at 0 to 150 degrees. The loop stops short of 180,
        // where the ring would lie exactly on the first.
        for (float heading = 0; heading < 180; heading += 30)
            mesh.Torus({}, Euler(0, heading, 0) * Axis::Forward, 1, 0.03f, 12, 3);
        // Level rings, each as wide as the sphere is at its height: at 0.6 the radius is 0.8, at 0
        // it is 1.
        for (const float y : {-0.85f, -0.6f, -0.3f, 0.f, 0.3f, 0.6f, 0.85f})
            mesh.Torus({0, y, 0}, Axis::Up, std::sqrt(1 - y * y), 0.025f, 12, 3);
        mesh.Paint(Palette::Orange);
        for (const float y : {-1.f, 1.f}) mesh.Ellipsoid({0, y, 0}, {0.2f, 0.12f, 0.2f}, 6);
        return mesh.Build();
    }();
    return net;
}

/// A bunch, whose strings meet at the origin.
MeshPtr BalloonsMesh() {
    static const MeshPtr bunch = [] {
        const std::pair<Color, Vec3> balloons[] = {{Palette::Red, {0, 0.45f, 0}},
                                                   {Palette::Yellow, {0.55f, -0.1f, 0.2f}},
                                                   {Palette::Blue, {-0.55f, 0, 0.2f}},
                                                   {Palette::Green, {-0.2f, -0.2f, -0.5f}},
                                                   {Palette::Pink, {0.35f, 0.1f, -0.45f}}};
        MeshBuilder mesh;
        for (const auto& [color, offset] : balloons) {
            // The lathe profile rises about a metre from the neck, so taking off half a metre
            // makes each offset the place of a balloon's middle. The red one has its neck at 2.05
            // and its top at 3.07.
            const Vec3 neck = BalloonsMiddle + offset - Axis::Up * 0.5f;
            mesh.Paint(Palette::White).Cylinder({}, neck, 0.01f, 0.01f, 3);
            mesh.Paint(color).Gloss(0.5f).Smooth().Lathe(
                neck,
                {{0.05f, 0}, {0.02f, 0.05f}, {0.24f, 0.26f}, {0.39f, 0.56f}, {0.36f, 0.8f}, {0.2f, 0.97f}, {0, 1.02f}});
        }
        return mesh.Build();
    }();
    return bunch;
}

/// Soap: clear in the middle, with a rainbow rim and a glint.
const MaterialPtr& Soap() {
    static const MaterialPtr soap = Materials::Overlay(
        Color::White, Texture::Generate(128, 128, [](Vec2 uv) {
            const Vec2 point = uv * 2.f - 1.f;
            // Colour bands in three arms, bent outwards by the radius. The angle jumps by a full
            // turn at the left edge; since 3 is a whole number the sine does not notice, and no
            // seam shows.
            const float radius = Length(point),
                        swirl = 0.5f + 0.5f * std::sin(3 * std::atan2(point.y, point.x) + 7 * radius);
            // A soft spot at the upper left, full within 0.08 of its middle and gone at 0.17.
            const float glint = InverseLerp(0.17f, 0.08f, Distance(point, Vec2(-0.42f, 0.48f)));
            // Squared, so that the film stays thin until close to the rim: at radius 0.755, half
            // way along the ramp, its alpha is only about 0.36.
            const float film = Lerp(0.16f, 0.95f, Square(InverseLerp(0.55f, 0.96f, radius)));
            // The last factor fades everything out between radius 0.96 and 0.99. Without it the
            // corners of the square picture would show round the ball.
            return Lerp(Lerp(Palette::Cyan, Palette::Pink, swirl), Color::White,
                        std::max(glint, InverseLerp(0.88f, 1, radius)))
                .WithAlpha(std::max(film, glint) * InverseLerp(0.99f, 0.96f, radius));
        }));
    return soap;
}

/// A ball looks the same from every side, so one picture that faces the camera will do.
void AddBubble(SceneObject& parent, float radius) {
    // A single sprite that lasts a minute, far longer than the three seconds a throw lives, and
    // keeps its colour to the end. Size is a diameter, hence twice the radius.
    AutoPlay(AddLayer(parent, "Film", Soap(),
                      {.Burst = 1,
                       .Lifetime = {60},
                       .Attached = true,
                       .Size = {2 * radius},
                       .Spin = 40,
                       .Colors = {Color::White, Color::White}}));
    // Not Attached, so the suds drift off and trail behind; they come faster while the bubble
    // moves.
    AutoPlay(AddLayer(parent, "Suds", Soap(),
                      {.Loops = true,
                       .PerSecond = 5,
                       .PerMetre = 3,
                       .Lifetime = {0.8f, 1.6f},
                       .Speed = {0.2f, 0.7f},
                       .Spread = 180,
                       .Volume = Vec3(radius),
                       .Size = {0.1f, 0.3f},
                       .Colors = {Color::White, Color::White, Color::White.WithAlpha(0)}}));
}

/// Scraps of what has burst, in these colours.
void AddPop(SceneObject& pop, std::initializer_list<Color> colors) {
    for (const Color color : colors) AutoPlay(Effects::Sparkle(pop, color)).Object().SetLocalScale(Vec3(2));
    PlayWhenOn(pop, Sfx::Pop);
}

// Throws

/// Opens out as it leaves the hand, and turns about its way.
void Unfurl(SceneObject& model) {
    // One controller for all nets, static because it is the same every time.
    static const AnimatorController controller = [] {
        AnimationClip clip("Unfurl", 3);
        for (int key = 0; key <= 20; ++key) {
            const float time = 0.15f * static_cast<float>(key);
            // 21 keys, 0.15 seconds apart, fill the clip's three seconds, which is also how long
            // AddThrow lets the effect live. Each step turns by 75 degrees; a step of 180 or more
            // could be blended the wrong way round. Only the first key is small, so the net is
            // fully open after 0.15 seconds. The empty path stands for the animated object itself.
            clip.Key(time, Pose().Turn("", Vec3(0, 0, 500 * time)).Scale("", Vec3(key == 0 ? 0.2f : 1)));
        }
        StateMachine machine;
        machine.Base().Add("Unfurl", std::move(clip));
        return Finish(std::move(machine));
    }();
    model.Add<Animator>(controller);
}

template <class Controller>
void AddThrow(SceneObject& effect, Sfx sound, Color color) {
    // Kinematic with a trigger: PowerGuidedMove carries it, and physics neither pulls it down nor
    // bounces it off what it meets.
    effect.SetLayer(Layer::IgnoreRaycast).Add<Body>().SetKinematic();
    effect.Add<SphereCollider>(0.65f).SetTrigger();
    effect.Add<waitAndDestroy>().waitTime = 3;
    PowerGuidedMove& move = effect.Add<PowerGuidedMove>();
    move.speed = 6;  // any slower, and it trails behind a running man for ever
    move.Offset = {0, 1.2f, 0};

    Controller& thrown = effect.Add<Controller>();
    thrown.layer = Layer::Scenery | MaskOf({Layer::Character});
    thrown.Damage = 200;  // it holds anybody but a boss or a robot
    thrown.SoundHit = Clip(Sfx::BodyFall);
    // The colour is captured by value, because this function may run long after AddThrow has
    // returned.
    thrown.Burst = {effect.Name + " burst", [color](SceneObject& burst) {
                        AddPop(burst, {color});
                        burst.Add<DestroyMe>().DestroyTime = 1;
                    }};
    Effects::Trail(effect, color.WithAlpha(0.7f), 0.25f);
    PlayWhenOn(effect, sound);
}

void BuildNet(SceneObject& effect) {
    AddThrow<NetThrowController>(effect, Sfx::NetThrow, CordColor);
    // The mesh has a child of its own, so that the spin and the growth leave the collider and the
    // trail of the effect alone.
    Unfurl(AddMesh(effect.AddChild("Net"), OpenNetMesh()).Object());
}

void BuildBalloon(SceneObject& effect) {
    AddThrow<BallonThrowController>(effect, Sfx::BalloonThrow, Palette::Pink);
    AddMesh(effect.AddChild("Bunch", {}, Euler(-35, 0, 0)), BalloonsMesh()).Object().SetLocalScale(Vec3(0.45f));
}

void BuildBubble(SceneObject& effect) {
    AddThrow<BubbleThrowController>(effect, Sfx::BubbleThrow, Palette::Cyan);
    AddBubble(effect, 0.55f);
}

}  // namespace

Template PowerEffect(Power power) {
    switch (power) {
        case Power::Laser: return {"HeatBeam", BuildLaser};
        case Power::Flame: return {"FlameBreath", BuildFlame};
        case Power::Net: return {"ThrownNet", BuildNet};
        case Power::Ballon: return {"ThrownBalloons", BuildBalloon};
        case Power::Bubble: return {"ThrownBubble", BuildBubble};
    }
    // Reached only for a value without a case above; the result is then an empty template.
    return {};
}

void AddRagdollEndings(SceneObject& ragdoll, const Figure& figure) {
    SceneObject& pop = ragdoll.AddChild("Pop");
    // Switched off before it is filled, so that neither the sparkles nor the sound go off while
    // the ragdoll is being built. The snares below are treated likewise.
    pop.SetOn(false);
    AddPop(pop, {Palette::Pink, Palette::Cyan});
    pop.Add<BackToParent>().parentTran = ragdoll;
    pop.Add<DisableWithTime>().time = 1;

    const auto snare = [&](std::string name, float gather, float riseSpeed) -> Snare& {
        SceneObject& object = ragdoll.AddChild(std::move(name));
        object.SetOn(false);
        Snare& made = object.Add<Snare>();
        // The ragdoll's bodies must exist by now, since the snare takes hold of the one on the
        // hips.
        made.Hips = figure.Bones[HumanBone::Hips]->Find<Body>();
        made.Gather = gather;
        made.RiseSpeed = riseSpeed;
        // Only what rises can burst: balloons and bubble share the one pop, while the net, with a
        // rise speed of 0, gets none.
        if (riseSpeed > 0) made.Burst = pop;
        return made;
    };
    const Snare& net = snare("Netted", 90, 0);
    AddMesh(net.Object(), ClosedNetMesh());

    Snare& balloons = snare("Ballooned", 0, 1.3f);
    balloons.HoldsByHips = true;
    // Half way up the strings, 1.05 metres above their knot.
    balloons.BurstOffset = BalloonsMiddle / 2.f;
    AddMesh(balloons.Object(), BalloonsMesh());

    const Snare& bubble = snare("Bubbled", 8, 0.7f);
    AddBubble(bubble.Object(), BubbleRadius);

    EffectDifferentiator& endings = ragdoll.Add<EffectDifferentiator>();
    // The order matters: nothing at 0, then net, balloons and bubble at 1, 2 and 3. The list
    // carries no names, so its places alone tell the endings apart.
    endings.effects = {nullptr, net.Object(), balloons.Object(), bubble.Object()};
    endings.DisableEffects = {pop};
}

}  // namespace game::content
