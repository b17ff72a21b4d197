#pragma once

#include "content/Palette.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"

/// Ready-made effects. Each adds a child to `parent` and returns what is on it; further layers of a
/// particle effect lie below that child, so one `Play` starts them all. Scale the child to resize one.
namespace game::content::Effects {

using engine::Color;
using engine::Particles;
using engine::SceneObject;

/// Has the effect play whenever it is switched on, as pooled ones must.
Particles& AutoPlay(Particles& effect);
/// One layer of your own making.
Particles& AddLayer(SceneObject& parent, std::string name, engine::MaterialPtr material, engine::ParticleStyle style);

// Bursts, one for each `Play`.

Particles& MuzzleFlash(SceneObject& parent, Color color = Palette::Flame);  ///< along +z
Particles& Trace(SceneObject& parent, Color color = Palette::Flash);        ///< a bullet, along +z
Particles& Sparks(SceneObject& parent);                                     ///< one layer, so `Emit(count)` works too
Particles& Punch(SceneObject& parent);                                      ///< the star of a blow that lands
Particles& Blood(SceneObject& parent);
Particles& Dust(SceneObject& parent);       ///< a landing or a stamp, spreading over the ground
Particles& Shockwave(SceneObject& parent);  ///< a heavy landing: ring, dust and grit, 5 m in radius
Particles& Splash(SceneObject& parent);     ///< place it on the surface
Particles& Explosion(SceneObject& parent);  ///< 4 m in radius
Particles& Sparkle(SceneObject& parent, Color color = Palette::Gold);  ///< a pick-up or a reward

// Loops, from `Play` to `Stop`.

Particles& Smoke(SceneObject& parent, Color color = Palette::Smoke);  ///< a column, as from an engine
Particles& Fire(SceneObject& parent);                                 ///< a metre across, with soot
/// A damaged engine's: the column, with a plume that rides on the vehicle, so that it shows from the wheel at any
/// speed, when the column is left behind.
Particles& EngineSmoke(SceneObject& parent, Color color);
/// A burning engine's: it rides on the vehicle, rather than being strung out behind it.
Particles& EngineFire(SceneObject& parent);
Particles& FlameJet(SceneObject& parent);     ///< 8 m along +z
Particles& SparkShower(SceneObject& parent);  ///< along +z: drills, scrapes, a laser's hit
Particles& Fountain(SceneObject& parent);     ///< a broken hydrant
Particles& Ripples(SceneObject& parent);      ///< round a swimmer, on the surface
/// Left behind by whatever moves: rockets, tyres, sprinting feet.
Particles& SmokeTrail(SceneObject& parent, Color color = Palette::Smoke);
/// Lines of rushing air round a body that moves along +z: sprinting, flying.
Particles& WindStreaks(SceneObject& parent);

// Lines and markers; they show while they are on.

/// With its own material, so that its tiling and progress may be changed.
engine::LineRenderer& Beam(SceneObject& parent, Color color, float width);
engine::TrailRenderer& Trail(SceneObject& parent, Color color, float width, float seconds = 0.35f);
/// A column of light on a ring, with rising motes: somewhere to go.
SceneObject& MarkerBeam(SceneObject& parent, Color color, float radius = 1.2f, float height = 6);

}  // namespace game::content::Effects
