/*
 * Sets the scene's light for a time of day. Three constant looks hold sky colours, sun colour and
 * sun angle; AddSun builds a light from one of them and Set applies another to the same light
 * later. The sky half of a look goes into the current Environment and the rest onto the light, so
 * both must change together.
 */
#include "content/effects/Daylight.h"

#include "core/Game.h"

namespace game::content::Daylight {

namespace {

/// Degrees by which the sun's path leans to one side, so that walls along both axes catch light at noon.
constexpr float PathLean = 32;
constexpr float SunIntensity = 1.08f;

}  // namespace

// The header's extern declaration gives these constants external linkage; without that include,
// constexpr would keep them private to this source.
constexpr TimeOfDay Day{.Lighting = {}, .SunColor = Color::Hex(0xffecc8), .SunAngle = 50};

constexpr TimeOfDay Dusk{.Lighting = {.SkyLight = Color::Hex(0xa59cc0),
                                      .GroundLight = Color::Hex(0x8c727a),
                                      .Zenith = Color::Hex(0x434e94),
                                      .Horizon = Color::Hex(0xeaa88c),
                                      .Halo = Color::Hex(0xffb45a),
                                      .Clouds = Color::Hex(0xffbfa3),
                                      .Stars = 0.12f,
                                      .NightGlow = 0.5f},
                         .SunColor = Color::Hex(0xffb070),
                         .SunAngle = 166};

constexpr TimeOfDay Night{.Lighting = {.SkyLight = Color::Hex(0x62709e),
                                       .GroundLight = Color::Hex(0x484662),
                                       .Zenith = Color::Hex(0x090e28),
                                       .Horizon = Color::Hex(0x26325a),
                                       .Halo = Color::Hex(0x40528a),
                                       .Clouds = Color::Hex(0x323c60),
                                       .Stars = 1,
                                       .NightGlow = 1},
                          .SunColor = Color::Hex(0x5c6c96),
                          .SunAngle = 230};

Light& AddSun(const TimeOfDay& time) {
    // The reset has to come before Set, which writes Lighting into this same Environment. Anything
    // else a scene changes there must follow AddSun.
    Environment::Current() = {};
    Light& sun = SceneObject::Create("Sun").Add<Light>();
    sun.Type = LightType::Sun;
    sun.Intensity = SunIntensity;
    Set(sun, time);
    return sun;
}

void Set(Light& sun, const TimeOfDay& time) {
    Environment::Current().Lighting = time.Lighting;
    sun.Color = time.SunColor;
    // The lean is applied first and the day's turn second, so SunAngle always turns about the
    // world's right axis.
    sun.Object().SetRotation(AngleAxis(time.SunAngle, Axis::Right) * AngleAxis(PathLean, Axis::Up));
}

}  // namespace game::content::Daylight
