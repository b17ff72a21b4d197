/*
 * Gathers what one camera's shaders need to know of light, sky and fog into the `Scene` block,
 * with flags telling the renderer which features apply. The constructor's order matters: the
 * matrix comes first because the lamp search culls with it, and the sky comes before sun and lamps
 * because they overwrite w values that it resets. Colours used for lighting are squared into
 * linear light, while sky and fog colours stay as shown on screen. The subject is set separately,
 * after construction.
 */
#include "engine/render/gl/SceneUniforms.h"

#include <ranges>

#include "engine/base/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace engine::gl {

namespace {

constexpr float FadeStartShare = 0.55f;  ///< of the far clip distance, without fog
constexpr float LatestFogStartShare = 0.7f;
constexpr float SunsetHeight = 0.07f;  ///< sine of the angle below which sunlight dies away
constexpr float LampStrength = 3;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}
// Squares each channel, so 0.5 on screen becomes 0.25 of light; alpha is dropped.
Vec3 Linear(Color color) {
    return Rgb(color) * Rgb(color);
}

}  // namespace

float VisibleReach(const Camera& camera) {
    const Fog& fog = Environment::Current().Fog;
    return fog.On ? std::min(fog.End, camera.FarClip) : camera.FarClip;
}

SceneLight::SceneLight(const Camera& camera, const Viewpoint& viewer) {
    Uniforms.ViewProjection = viewer.ViewProjection();
    Uniforms.Eye = {viewer.Position(), Time::Now()};
    SetSky(camera, viewer);
    FindSun(viewer);
    FindLamps(viewer);
}

void SceneLight::SetSubject(const Bounds& subject, const Mat4& lag) {
    // What stays see-through reaches a little past the subject's box all round, for arms and a car's mirrors.
    constexpr float Spread = 1.15f, Margin = 0.1f;  ///< times its size, and metres
    HasSubject = !subject.IsEmpty();
    // An empty box leaves the old subject in the uniforms, so `HasSubject` has to be checked
    // before they are used.
    if (!HasSubject) return;
    Uniforms.Subject = {TransformPoint(lag, subject.Center()), 0};
    // Half a width of 0.9 m becomes 0.9 * 1.15 + 0.1 = 1.135 m. The margin also keeps a flat box
    // from giving a zero size, by which the shader would divide.
    Uniforms.SubjectSize = {subject.Extents() * Spread + Margin, 0};
}

void SceneLight::SetSky(const Camera& camera, const Viewpoint& viewer) {
    const Environment& environment = Environment::Current();
    const Lighting& lighting = environment.Lighting;
    const Fog& fog = environment.Fog;
    const bool showsSky = camera.Backdrop == Backdrop::Sky;
    Uniforms.SkyLight = {Linear(lighting.SkyLight), lighting.NightGlow};
    Uniforms.GroundLight = {Linear(lighting.GroundLight), 0};
    Uniforms.Zenith = {Rgb(lighting.Zenith), lighting.Stars};
    // Without a sky backdrop the horizon takes the fog's colour, and the zero in `Fog.z` makes
    // `SkyColor` return just that in all directions.
    Uniforms.Horizon = {Rgb(showsSky ? lighting.Horizon : fog.Color), environment.CloudCover};
    Uniforms.Cloud = {Rgb(lighting.Clouds), environment.SkyRotation * DegToRad};
    Uniforms.Halo = {Rgb(lighting.Halo), 1};

    // Capping the start leaves at least 0.3 of the reach for the fog to thicken in. With a reach
    // of 300 and a fog start of 280, it begins at 210 and the factor below is 1 / 90.
    const float start =
        fog.On ? std::min(fog.Start, viewer.Reach * LatestFogStartShare) : viewer.Reach * FadeStartShare;
    // A zero factor turns haze off for orthographic views, as the shader multiplies distance by
    // it.
    Uniforms.Fog = {start, viewer.Orthographic ? 0 : 1 / (viewer.Reach - start), showsSky, 0};
}

void SceneLight::FindSun(const Viewpoint& viewer) {
    Uniforms.ToLight = {Axis::Down, 0};
    // Goes backwards and returns at the first match, so the last suitable sun in the list wins. If
    // there is none, the direction stays straight down, where the sky shader hides the disc.
    for (const Ref<Light>& light : Light::All() | std::views::reverse) {
        if (light->Type != LightType::Sun || !(light->CullingMask & viewer.Layers)) continue;
        const Vec3 toSun = -light->Object().Forward();
        const bool hasSet = toSun.y < 0;
        // Fades to nothing at the horizon, so the flip from sun to moon below happens in darkness
        // and can't jump. A height of 0.035 gives half strength.
        const float strength = light->Intensity * Clamp01(std::abs(toSun.y) / SunsetHeight);
        Uniforms.ToLight = {hasSet ? -toSun : toSun, 0};
        Uniforms.SunLight = {Linear(light->Color) * strength, 0};
        Uniforms.Halo.w = !hasSet;
        SunlitLayers = light->CullingMask;
        // At zero strength there is no sunlight to block, so no shadows are asked for.
        SunCastsShadows = light->CastsShadows && strength > 0;
        return;
    }
}

void SceneLight::FindLamps(const Viewpoint& viewer) {
    const Frustum inView(Uniforms.ViewProjection);
    std::vector<const Light*> lamps;
    for (const Ref<Light>& light : Light::All()) {
        const bool shines = light->Type == LightType::Point && light->Intensity > 0 && light->Range > 0;
        if (shines && inView.Touches(Bounds::Around(light->Object().Position(), Vec3(2 * light->Range))))
            lamps.push_back(light.Get());
    }
    // Ranks by distance as a share of range, not by metres: a lamp 20 m off with range 40 (0.5)
    // goes before one 5 m off with range 8 (0.625). Ties keep their list order.
    std::ranges::stable_sort(lamps, {}, [&](const Light* lamp) {
        return Distance(lamp->Object().Position(), viewer.Position()) / lamp->Range;
    });
    // Must come before the copy, as the uniform arrays have just `MaxLamps` slots.
    lamps.resize(std::min(lamps.size(), SceneUniforms::MaxLamps));
    for (size_t i = 0; i < lamps.size(); ++i) {
        Uniforms.LampPlaces[i] = {lamps[i]->Object().Position(), 1 / lamps[i]->Range};
        Uniforms.LampColors[i] = {Linear(lamps[i]->Color) * lamps[i]->Intensity * LampStrength, 0};
    }
    // The shader's loop stops at this count, so slots beyond it may hold anything.
    Uniforms.GroundLight.w = lamps.size();
    HasLamps = !lamps.empty();
}

}  // namespace engine::gl
