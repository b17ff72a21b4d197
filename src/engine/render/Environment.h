#pragma once

#include "engine/math/Color.h"

namespace engine {

/// The sky and the light that comes from it at one time of day. The sun itself is a `Light`.
struct Lighting {
    Color SkyLight{0.73f, 0.75f, 0.84f, 1};     ///< falls on what faces up
    Color GroundLight{0.68f, 0.62f, 0.57f, 1};  ///< falls on what faces down
    Color Zenith{0.25f, 0.52f, 0.90f, 1};
    Color Horizon{0.78f, 0.87f, 0.95f, 1};
    Color Halo{1.0f, 0.96f, 0.86f, 1};  ///< the sky round the sun
    Color Clouds;
    float Stars = 0;      ///< 0..1
    float NightGlow = 0;  ///< 0..1: how brightly windows, lamps and `NightOnly` materials shine
};

Lighting Lerp(const Lighting& from, const Lighting& to, float share);

/// Linear fog. Even without it things fade just short of the far clip plane, so that nothing pops up.
struct Fog {
    bool On = true;
    float Start = 130;                            ///< metres
    float End = 600;                              ///< metres; the far clip plane, if that is nearer
    engine::Color Color{0.78f, 0.87f, 0.95f, 1};  ///< for cameras that do not show the sky; the others fade into it
};

/// What surrounds everything that is drawn. It outlives scenes: each sets it as it is built.
struct Environment {
    engine::Lighting Lighting;
    engine::Fog Fog;
    float CloudCover = 0.5f;  ///< 0..1
    float SkyRotation = 0;    ///< "_Rotation": degrees that stars and clouds are turned about the upright

    static Environment& Current();
};

}  // namespace engine
