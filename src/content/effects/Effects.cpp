/*
 * Builds the game's particle effects, lines and markers as children of a given object. Each effect
 * is a first layer whose object carries the further layers as its own children, so moving or
 * switching that one object handles the whole. The small style functions supply recurring motions
 * and colour courses, and the public functions combine them with the shared materials. Building an
 * effect does not start it: the caller plays it or passes it to AutoPlay, except for MarkerBeam,
 * which does so for its motes.
 */
#include "content/effects/Effects.h"

#include "content/effects/EffectMaterials.h"
#include "core/Game.h"
#include "engine/render/MeshBuilder.h"

namespace game::content::Effects {

namespace {

namespace Look = EffectMaterials;
using enum ParticleShape;

constexpr float EveryWay = 180;
// Positive gravity pulls down. Smoke and flames use negative values to float upwards.
constexpr float Falls = 9.8f;

/// Full at first, gone at the end.
std::vector<Color> Lingering(Color color) {
    // The doubled first colour delays the fade. A list of only two, as in Glare, starts fading at
    // once.
    return {color, color, color.WithAlpha(0)};
}

/// Comes in quickly and thins out slowly.
std::vector<Color> Drifting(Color color, float opacity) {
    // The opacity given here sets the peak: 0.9 gives the steps 0, 0.9, 0.675, 0.36 and 0.
    return {color.WithAlpha(0), color.WithAlpha(opacity), color.WithAlpha(opacity * 0.75f),
            color.WithAlpha(opacity * 0.4f), color.WithAlpha(0)};
}

// Ends on soot where Cooling ends on ember, so flames darken as they vanish while sparks keep
// their glow.
std::vector<Color> Burning() {
    return {Palette::Flash, Palette::Yellow, Palette::Flame, Palette::Ember.WithAlpha(0.85f),
            Palette::Soot.WithAlpha(0)};
}

std::vector<Color> Cooling() {
    return {Palette::Flash, Palette::Yellow, Palette::Flame, Palette::Ember.WithAlpha(0)};
}

/// A layer that is drawn over the others of its effect.
Particles& AddTopLayer(Particles& effect, std::string name, MaterialPtr material, ParticleStyle style) {
    Particles& layer = AddLayer(effect.Object(), std::move(name), std::move(material), std::move(style));
    // The count is taken after the new child has been added, so the first top layer gets 1, the
    // next 2 and so on. The order of the calls is therefore the order of drawing, and swapping two
    // calls changes which layer covers the other.
    layer.SortingOrder = effect.Object().ChildCount();
    return layer;
}

ParticleStyle Glare(Color color, float size, float seconds) {
    return {.Burst = 1, .Lifetime = {seconds}, .Size = {size}, .Colors = {color, color.WithAlpha(0)}};
}

// Starting size and growth cancel out, so `size` is what the ring reaches at the end: 10 starts at
// 1.25 and grows eightfold. Change both eights together.
ParticleStyle GroundRing(Color color, float size, float seconds) {
    return {.Burst = 1,
            .Lifetime = {seconds},
            .Shape = Level,
            .Size = {size / 8},
            .Growth = 8,
            .Colors = {color, color.WithAlpha(0)}};
}

ParticleStyle FlyingSparks(int count, float speed, float size) {
    return {.Burst = count,
            .Lifetime = {0.25f, 0.6f},
            .Speed = {speed / 3, speed},
            .Spread = EveryWay,
            .Gravity = Falls,
            .Drag = 1.5f,
            .Shape = Streak,
            .Size = {size * 0.6f, size},
            .Stretch = 0.05f,
            .Colors = Cooling()};
}

// `speed` and `size` are upper limits. A speed of 16 throws bits at anything from 6.4 to 16, which
// keeps them from flying out as one shell.
ParticleStyle Thrown(Color color, int count, float speed, float size, float spread) {
    return {.Burst = count,
            .Lifetime = {0.5f, 1},
            .Speed = {speed * 0.4f, speed},
            .Spread = spread,
            .Direction = Axis::Up,
            .Gravity = Falls,
            .Shape = Streak,
            .Size = {size / 2, size},
            .Stretch = 0.025f,
            .Colors = Lingering(color)};
}

ParticleStyle GroundDust(int count, float radius) {
    return {.Burst = count,
            .Lifetime = {0.5f, 0.9f},
            .Speed = {radius * 2, radius * 3.5f},
            .Spread = 90,
            .Direction = Axis::Up,
            .Squash = {1, 0.25f, 1},
            .Gravity = -0.8f,
            .Drag = 4,
            .Size = {0.25f * radius, 0.35f * radius},
            .Growth = 2.2f,
            .Spin = 50,
            .Colors = {Palette::Dust.WithAlpha(0.7f), Palette::Dust.WithAlpha(0)}};
}

ParticleStyle Rising(Color color) {
    return {.Loops = true,
            .PerSecond = 10,
            .Lifetime = {1.5f, 2.2f},
            .Speed = {1, 1.6f},
            .Spread = 16,
            .Direction = Axis::Up,
            .Volume = Vec3(0.2f),
            .Gravity = -0.6f,
            .Size = {0.4f, 0.6f},
            .Growth = 3.2f,
            .Spin = 35,
            .Colors = Drifting(color, 0.7f)};
}

// Turns a one-off style into a steady one. Any burst count in the style is dropped, which is why
// callers pass 0 to the functions that ask for one. The style is a copy, so the caller's own stays
// as it was.
ParticleStyle Looped(ParticleStyle style, float perSecond) {
    style.Loops = true;
    style.Burst = 0;
    style.PerSecond = perSecond;
    return style;
}

MeshPtr MarkerMesh(float radius, float height) {
    constexpr int Sides = 20;
    const auto hoop = [&](float y) { return MeshBuilder::Ellipse({0, y, 0}, Vec2(radius), Sides); };
    MeshBuilder mesh;
    mesh.Smooth().Torus({0, 0.06f, 0}, Axis::Up, radius, 0.07f, Sides, 4);
    const Color knee = Color::White.WithAlpha(0.2f);
    // The wall is bent at a knee, a third of the way up but no higher than 1.2 radii. With radius
    // 1, a height of 6 puts it at 1.2 and a height of 3 at 1. Tall beams thus keep their brighter
    // part near the ground.
    const float kneeHeight = std::min(height / 3, radius * 1.2f);
    mesh.Paint(Color::White.WithAlpha(0.55f))
        .Fade(knee, {}, {0, kneeHeight, 0})
        .Loft({hoop(0), hoop(kneeHeight)}, false);
    // Starts with the colour and hoop height at which the lower wall ended, so no edge shows at
    // the join. From there the opacity falls from 0.2 to nothing at the top.
    mesh.Paint(knee)
        .Fade(knee.WithAlpha(0), {0, kneeHeight, 0}, {0, height, 0})
        .Loft({hoop(kneeHeight), hoop(height)}, false);
    return mesh.Build();
}

}  // namespace

// The flag covers effects that are still switched off. One that is already active has passed its
// moment of switching on, so it must be started by hand.
Particles& AutoPlay(Particles& effect) {
    for (const Ref<Particles>& layer : effect.Object().FindAllBelow<Particles>()) layer->PlaysWhenSwitchedOn = true;
    if (effect.IsActive()) effect.Play();
    return effect;
}

// The layer gets an object of its own, and the drawing order is left at its default. Style is
// handed over here, so changes to a caller's copy must be made before this call; later ones go
// through the returned layer's Style.
Particles& AddLayer(SceneObject& parent, std::string name, MaterialPtr material, ParticleStyle style) {
    Particles& layer = parent.AddChild(std::move(name)).Add<Particles>();
    layer.SetMaterial(std::move(material));
    layer.Style = std::move(style);
    return layer;
}

// All three layers are over within 0.09 seconds, so the flash can be replayed in quick succession.
// No direction is set, so the tongues and the star take the style's default, as Trace and FlameJet
// do.
Particles& MuzzleFlash(SceneObject& parent, Color color) {
    Particles& effect = AddLayer(parent, "MuzzleFlash", Look::Halo(), Glare(color, 1.3f, 0.09f));
    AddTopLayer(effect, "Tongues", Look::Spark(),
                {.Burst = 5,
                 .Lifetime = {0.05f, 0.08f},
                 .Speed = {6, 13},
                 .Spread = 14,
                 .Shape = Streak,
                 .Size = {0.07f, 0.12f},
                 .Colors = Lingering(color)});
    AddTopLayer(
        effect, "Star", Look::Star(),
        {.Burst = 1, .Lifetime = {0.07f}, .Speed = {2}, .Size = {0.4f, 0.55f}, .Colors = {Palette::Flash, color}});
    return effect;
}

// One streak at speed 150 for 0.3 seconds covers about 45 metres. The function takes no target
// distance, so the length of the flight depends on these two numbers alone.
Particles& Trace(SceneObject& parent, Color color) {
    return AddLayer(parent, "Trace", Look::Spark(),
                    {.Burst = 1,
                     .Lifetime = {0.3f},
                     .Speed = {150},
                     .Shape = Streak,
                     .Size = {0.06f},
                     .Growth = 2,
                     .Stretch = 0.045f,
                     .Colors = Lingering(color)});
}

Particles& Sparks(SceneObject& parent) {
    return AddLayer(parent, "Sparks", Look::Spark(), FlyingSparks(14, 8, 0.06f));
}

Particles& Punch(SceneObject& parent) {
    Particles& effect = AddLayer(
        parent, "Punch", Look::Star(),
        {.Burst = 1, .Lifetime = {0.14f}, .Size = {0.35f}, .Growth = 2.4f, .Colors = Lingering(Palette::Flash)});
    AddTopLayer(effect, "Rays", Look::Spark(),
                {.Burst = 8,
                 .Lifetime = {0.12f, 0.2f},
                 .Speed = {4, 7},
                 .Spread = EveryWay,
                 .Shape = Streak,
                 .Size = {0.04f},
                 .Colors = Lingering(Palette::White)});
    return effect;
}

Particles& Blood(SceneObject& parent) {
    Particles& effect = AddLayer(parent, "Blood", Look::Drop(), Thrown(Palette::Blood, 14, 3, 0.07f, 120));
    // The mist is gone after 0.35 seconds at the latest, while the drops last at least 0.5, so it
    // only softens the first moment.
    AddTopLayer(effect, "Mist", Look::Puff(),
                {.Burst = 3,
                 .Lifetime = {0.2f, 0.35f},
                 .Speed = {0.5f, 1},
                 .Spread = EveryWay,
                 .Size = {0.16f},
                 .Growth = 2.6f,
                 .Colors = {Palette::Blood, Palette::Blood.WithAlpha(0)}});
    return effect;
}

Particles& Dust(SceneObject& parent) {
    return AddLayer(parent, "Dust", Look::Puff(), GroundDust(12, 1.2f));
}

Particles& Shockwave(SceneObject& parent) {
    Particles& effect = AddLayer(parent, "Shockwave", Look::Ripple(), GroundRing(Palette::White, 10, 0.5f));
    // Lifts the flat ring off the ground, where the two surfaces would otherwise flicker through
    // each other. The dust and grit are children of this object and rise with it. A caller that
    // sets the local position again must keep some height.
    effect.Object().SetLocalPosition({0, 0.08f, 0});
    AddTopLayer(effect, "Dust", Look::Puff(), GroundDust(22, 3.5f));
    AddTopLayer(effect, "Grit", Look::Drop(), Thrown(Palette::DarkGrey, 20, 8, 0.16f, 55));
    return effect;
}

Particles& Splash(SceneObject& parent) {
    Particles& effect = AddLayer(parent, "Splash", Look::Ripple(), GroundRing(Palette::Spray, 5, 1.1f));
    effect.Object().SetLocalPosition({0, 0.05f, 0});
    // The volume has no height, so the plume starts level with the ring and gets its shape from
    // the spread of speeds alone.
    AddTopLayer(effect, "Plume", Look::Puff(),
                {.Burst = 12,
                 .Lifetime = {0.5f, 0.9f},
                 .Speed = {1.5f, 5.5f},
                 .Spread = 20,
                 .Direction = Axis::Up,
                 .Volume = {0.4f, 0, 0.4f},
                 .Gravity = Falls,
                 .Size = {0.35f, 0.6f},
                 .Growth = 2,
                 .Colors = Lingering(Palette::Spray.WithAlpha(0.8f))});
    AddTopLayer(effect, "Drops", Look::Drop(), Thrown(Palette::Spray, 36, 7, 0.12f, 38));
    return effect;
}

// The soot is the first layer, so everything else is drawn over it. It also lasts longest, up to
// 2.6 seconds against 0.85 for the fireball, and so is what remains once the flames have burnt
// out.
Particles& Explosion(SceneObject& parent) {
    Particles& effect = AddLayer(parent, "Explosion", Look::Puff(),
                                 {.Burst = 12,
                                  .Lifetime = {1.5f, 2.6f},
                                  .Speed = {2, 6},
                                  .Spread = 80,
                                  .Direction = Axis::Up,
                                  .Volume = Vec3(1),
                                  .Gravity = -3,
                                  .Drag = 2,
                                  .Size = {1.6f, 2.2f},
                                  .Growth = 2,
                                  .Spin = 30,
                                  .Colors = Drifting(Palette::Soot, 0.9f)});
    AddTopLayer(effect, "Debris", Look::Drop(), Thrown(Palette::Black, 16, 16, 0.25f, 70));
    // Starts fast and is braked hard by the drag, so the ball swells at once and then hangs. It is
    // added after the debris and therefore covers it, while sparks and glare lie over both.
    AddTopLayer(effect, "Fireball", Look::Flame(),
                {.Burst = 18,
                 .Lifetime = {0.4f, 0.85f},
                 .Speed = {5, 16},
                 .Spread = 105,
                 .Direction = Axis::Up,
                 .Volume = Vec3(0.6f),
                 .Gravity = -6,
                 .Drag = 5,
                 .Size = {1.4f, 2.2f},
                 .Growth = 2,
                 .Spin = 80,
                 .Colors = Burning()});
    AddTopLayer(effect, "Sparks", Look::Spark(), FlyingSparks(36, 28, 0.15f));
    AddTopLayer(effect, "Glare", Look::Halo(), Glare(Palette::Flame, 15, 0.35f));
    return effect;
}

// A growth below 1 shrinks the stars, here to 0.3 of their size, while the drag slows them and the
// negative gravity lets them drift up.
Particles& Sparkle(SceneObject& parent, Color color) {
    return AddLayer(parent, "Sparkle", Look::Star(),
                    {.Burst = 14,
                     .Lifetime = {0.4f, 0.8f},
                     .Speed = {2, 4},
                     .Spread = EveryWay,
                     .Gravity = -2,
                     .Drag = 4,
                     .Size = {0.2f, 0.35f},
                     .Growth = 0.3f,
                     .Spin = 200,
                     .Colors = {Palette::Flash, color, color, color.WithAlpha(0)}});
}

Particles& Smoke(SceneObject& parent, Color color) {
    return AddLayer(parent, "Smoke", Look::Puff(), Rising(color));
}

namespace {

/// It either stays where it flared or, on what drives on while it burns, goes along with it.
Particles& Blaze(SceneObject& parent, bool riding) {
    // Soot is the bottom layer, and its style must be complete before AddLayer takes it below.
    // Glare and flames get the same `riding` value, since a layer left out would trail behind the
    // others.
    ParticleStyle soot = Rising(Palette::Soot);
    if (riding) {
        // Thinner, since it hangs a few metres before the camera that follows the car.
        soot.Attached = true;
        soot.Colors = Drifting(Palette::Soot, 0.5f);
    }
    Particles& effect = AddLayer(parent, "Fire", Look::Puff(), soot);
    AddTopLayer(effect, "Glare", Look::Halo(),
                {.Loops = true,
                 .PerSecond = 5,
                 .Lifetime = {0.5f},
                 .Speed = {1},
                 .Direction = Axis::Up,
                 .Attached = riding,
                 .Size = {2.4f, 3},
                 .Colors = Drifting(Palette::Ember, 0.45f)});
    // At 34 a second and at most 0.8 seconds of life, up to about 27 flames burn at once. Raising
    // either number raises the cost of every fire.
    AddTopLayer(effect, "Flames", Look::Flame(),
                {.Loops = true,
                 .PerSecond = 34,
                 .Lifetime = {0.45f, 0.8f},
                 .Speed = {0.6f, 1.4f},
                 .Spread = 10,
                 .Direction = Axis::Up,
                 .Volume = {0.4f, 0.1f, 0.4f},
                 .Gravity = -3.5f,
                 .Attached = riding,
                 .Size = {0.7f, 1},
                 .Growth = 0.5f,
                 .Spin = 120,
                 .Colors = Burning()});
    return effect;
}

}  // namespace

Particles& Fire(SceneObject& parent) {
    return Blaze(parent, false);
}

Particles& EngineFire(SceneObject& parent) {
    // Flames and soot left behind at speed would stream back over the road into the camera that rides behind.
    return Blaze(parent, true);
}

Particles& EngineSmoke(SceneObject& parent, Color color) {
    // The base smoke is not attached and stays behind as a trail, while the plume added to it
    // moves with the car. The plume leans back by about 27 degrees, half a part back to one part
    // up. It is a plain layer, so it gets no raised drawing order.
    Particles& effect = Smoke(parent, color);
    // It rises over the roof and streams back towards the camera that rides behind.
    AddLayer(effect.Object(), "Plume", Look::Puff(),
             {.Loops = true,
              .PerSecond = 16,
              .Lifetime = {0.9f, 1.3f},
              .Speed = {2, 2.6f},
              .Spread = 12,
              .Direction = Normalized(Axis::Up + Axis::Back * 0.5f),
              .Volume = Vec3(0.15f),
              .Attached = true,
              .Size = {0.6f, 0.8f},
              .Growth = 2.4f,
              .Spin = 35,
              .Colors = Drifting(color, 0.8f)});
    return effect;
}

Particles& FlameJet(SceneObject& parent) {
    return AddLayer(parent, "FlameJet", Look::Flame(),
                    {.Loops = true,
                     .PerSecond = 80,
                     .Lifetime = {0.5f, 0.7f},
                     .Speed = {16, 20},
                     .Spread = 4,
                     .Gravity = -3,
                     .Drag = 1.3f,
                     .Size = {0.14f, 0.2f},
                     .Growth = 8,
                     .Spin = 200,
                     .Colors = Burning()});
}

Particles& SparkShower(SceneObject& parent) {
    ParticleStyle style = Looped(FlyingSparks(0, 7, 0.05f), 70);
    // Narrows the sparks from every direction to a cone. This has to follow FlyingSparks, which
    // sets the full spread.
    style.Spread = 50;
    return AddLayer(parent, "SparkShower", Look::Spark(), style);
}

// The spray fades before it drops back to the nozzle: at the lowest speed of 7 the way up and down
// takes 2 * 7 / 9.8, or 1.43 seconds, and no puff lives beyond 1.4. Raise the lifetime and the
// speed together to keep it so.
Particles& Fountain(SceneObject& parent) {
    Particles& effect = AddLayer(parent, "Fountain", Look::Puff(),
                                 {.Loops = true,
                                  .PerSecond = 36,
                                  .Lifetime = {1, 1.4f},
                                  .Speed = {7, 8.5f},
                                  .Spread = 4,
                                  .Direction = Axis::Up,
                                  .Gravity = Falls,
                                  .Size = {0.2f, 0.3f},
                                  .Growth = 3.5f,
                                  .Colors = Lingering(Palette::Spray.WithAlpha(0.55f))});
    AddTopLayer(effect, "Drops", Look::Drop(), Looped(Thrown(Palette::Spray, 0, 9, 0.1f, 14), 50));
    return effect;
}

Particles& Ripples(SceneObject& parent) {
    Particles& effect =
        AddLayer(parent, "Ripples", Look::Ripple(), Looped(GroundRing(Palette::Spray.WithAlpha(0.8f), 3.5f, 1.4f), 2));
    // Adds rings by distance to the two a second from Looped, so a still object keeps rippling and
    // a moving one leaves a closer wake.
    effect.Style.PerMetre = 1;
    effect.Object().SetLocalPosition({0, 0.05f, 0});
    return effect;
}

// Puffs are spaced by distance, one every 0.4 metres, so the trail is equally dense at any speed.
// No rate per second is set.
Particles& SmokeTrail(SceneObject& parent, Color color) {
    return AddLayer(parent, "SmokeTrail", Look::Puff(),
                    {.Loops = true,
                     .PerMetre = 2.5f,
                     .Lifetime = {0.7f, 1.2f},
                     .Speed = {0.1f, 0.5f},
                     .Spread = EveryWay,
                     .Gravity = -0.5f,
                     .Size = {0.3f, 0.45f},
                     .Growth = 2.8f,
                     .Spin = 50,
                     .Colors = {color.WithAlpha(0.6f), color.WithAlpha(0)}});
}

Particles& WindStreaks(SceneObject& parent) {
    Particles& effect = AddLayer(parent, "WindStreaks", Look::Spark(),
                                 {.Loops = true,
                                  .PerSecond = 40,
                                  .Lifetime = {0.18f, 0.28f},
                                  .Speed = {14, 20},
                                  .Direction = Axis::Back,
                                  .Volume = {1.3f, 1.2f, 0.6f},
                                  .Attached = true,
                                  .Shape = Streak,
                                  .Size = {0.015f, 0.03f},
                                  .Stretch = 0.09f,
                                  .Colors = Drifting(Palette::White, 0.6f)});
    // Starts the box ahead, so that the streaks run past the parent. Even the slowest and
    // shortest-lived covers 14 * 0.18, or about 2.5 metres, which takes it from 1.5 ahead to
    // behind.
    effect.Object().SetLocalPosition({0, 0, 1.5f});
    return effect;
}

LineRenderer& Beam(SceneObject& parent, Color color, float width) {
    LineRenderer& line = parent.AddChild("Beam").Add<LineRenderer>();
    line.SetMaterial(Look::Strand());
    // The strand material is shared, so the colour goes on this line's own copy; setting it on the
    // shared one would tint the other lines too. SetMaterial has to come first. The end points are
    // left to the caller.
    line.OwnMaterial().Color = color;
    line.StartWidth = line.EndWidth = width;
    return line;
}

TrailRenderer& Trail(SceneObject& parent, Color color, float width, float seconds) {
    TrailRenderer& trail = parent.AddChild("Trail").Add<TrailRenderer>();
    trail.SetMaterial(Look::Strand());
    // Colour is set on the trail itself, so the shared material needs no copy here. The tail both
    // narrows to nothing and fades out.
    trail.StartColor = color;
    trail.EndColor = color.WithAlpha(0);
    trail.StartWidth = width;
    trail.EndWidth = 0;
    trail.Lifetime = seconds;
    return trail;
}

SceneObject& MarkerBeam(SceneObject& parent, Color color, float radius, float height) {
    SceneObject& marker = parent.AddChild("MarkerBeam");
    // The mesh is painted in white with varying opacity, so the material's colour alone tints it.
    AddMesh(marker, MarkerMesh(radius, height), {Materials::Overlay(color)});
    // The motes start on the ring's level and climb at most 2 * 2, or 4 metres, whatever the
    // height of the beam. They are mixed 60 percent towards white to stand out against the wall.
    AutoPlay(AddLayer(marker, "Motes", Look::Spark(),
                      {.Loops = true,
                       .PerSecond = 8,
                       .Lifetime = {1.2f, 2},
                       .Speed = {1, 2},
                       .Direction = Axis::Up,
                       .Volume = {radius, 0, radius},
                       .Shape = Streak,
                       .Size = {0.06f},
                       .Stretch = 0.15f,
                       .Colors = Drifting(Lerp(color, Color::White, 0.6f), 1)}));
    return marker;
}

}  // namespace game::content::Effects
