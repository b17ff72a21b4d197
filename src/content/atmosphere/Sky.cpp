/*
 * Sets up the daylight, the clouds, the view under water and the drawing effect of the screen for
 * a fallen hero. The day, the clouds and the underwater effect hang on one sky object. The day has
 * to come first, because the material modifier it returns is handed on to the sights, which add a
 * night light to it.
 */
#include "content/atmosphere/Atmosphere.h"

#include "content/atmosphere/Sights.h"
#include "content/effects/Daylight.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Effects.h"
#include "content/screens/Ui.h"
#include "content/sounds/SoundObjects.h"
#include "engine/render/MeshBuilder.h"
#include "world/sky/CloudSpawner.h"
#include "world/sky/DayNightManager.h"
#include "world/sky/UnderwaterEffect.h"
#include "world/visuals/PostEffectDrawingCrosshatch.h"

namespace game::content {
namespace {

// Each load of the city starts the morning: a new player has about ten minutes of daylight for his first jobs.
constexpr float MinutesInDay = 36;

MaterialModifier& AddDay(SceneObject& sky) {
    using namespace Daylight;
    LightMapsManager& sets = sky.Add<LightMapsManager>();
    sets.Infos = {{Day.Lighting, 0.5f}, {Night.Lighting, 0.2f}, {Dusk.Lighting, 0.42f}};
    sets.FadeSeconds = 20;
    DayNightManager& day = sky.Add<DayNightManager>();
    day.DirLight = AddSun();
    day.RefPoint = sky;
    // Counted in seconds: 36 minutes make 2160.
    day.secondsInDay = MinutesInDay * 60;
    day.DayLightColor = Day.SunColor;
    day.NightLightColor = Night.SunColor;
    day.DawnDuskLightColor = Dusk.SunColor;
    sky.Add<SkyboxRotate>();
    return sky.Add<MaterialModifier>();
}

Template Cloud(int seed) {
    MeshBuilder mesh;
    RandomSource random(seed);
    // The blue is reached at -7, just under the lowest point a puff can have: the middle one at
    // its largest, 13.8, ends at 13.8 * 0.3 - 3 - 13.8 * 0.55 = -6.45.
    mesh.Paint(Color::White).Fade(Palette::PowderBlue, {0, 2, 0}, {0, -7, 0}).Smooth();
    for (const float along : {-17.f, -8.f, 0.f, 9.f, 18.f}) {
        // Puffs shrink towards the ends, from 12 in the middle to 12 - 18 * 0.3 = 6.6 at the last,
        // before up to 15 percent either way.
        const float radius = random.Range(0.85f, 1.15f) * (12 - std::abs(along) * 0.3f);
        mesh.Ellipsoid({random.Range(-5.f, 5.f), radius * 0.3f - 3, along}, Vec3(1, 0.55f, 1) * radius, 8);
    }
    const MaterialPtr material = Materials::Lit();
    material->Shading = Shading::Haze;
    // Mesh and material are made once and captured, so clouds from one template share them.
    return {fmt::format("Cloud{}", seed), [shape = MeshPtr(mesh.Build()), material](SceneObject& cloud) {
                AddMesh(cloud, shape, {material}).CastsShadows = false;
            }};
}

/// They blow in from far out in the west, at the height of the tallest roofs.
void AddClouds(SceneObject& sky) {
    // The quarter turn lays the box's long side, 1000, across the wind.
    SceneObject& box = sky.AddChild("Clouds", {-720, 175, 0}, Euler(0, 90, 0));
    box.SetLocalScale({1000, 50, 40});
    CloudSpawner& clouds = box.Add<CloudSpawner>();
    clouds.Clouds = {Cloud(1), Cloud(2), Cloud(3)};
    // Weigh these four numbers together: 1500 / 3 / 16 is 31.25, just within the pool of 32.
    clouds.poolSize = 32;
    clouds.speed = 3;
    clouds.DistnceToDeSpawn = 1500;
    clouds.SpawnRate = 16;
}

void AddUnderwaterView(SceneObject& sky, Camera& camera) {
    UnderwaterEffect& view = sky.Add<UnderwaterEffect>();
    view.gameCamera = camera;
    view.FogColor = Lerp(Palette::Sea, Palette::Shallows, 0.3f).Shaded(0.85f);
    view.FogStartDistance = 24;

    // A child of the camera, so that the sound and the bubbles go wherever it goes.
    SceneObject& around = camera.Object().AddChild("Underwater", {0, -1, 3});
    AddLoop(around, Sfx::Underwater, 0.7f);
    Effects::AutoPlay(Effects::AddLayer(around, "Bubbles", EffectMaterials::Ripple(),
                                        {.Loops = true,
                                         .Burst = 25,
                                         .PerSecond = 30,
                                         .Lifetime = {0.8f, 1.4f},
                                         .Volume = {3, 1.2f, 2.5f},
                                         .Gravity = -0.6f,
                                         .Size = {0.04f, 0.13f},
                                         .Colors = {Palette::Spray.WithAlpha(0.8f), Palette::Spray.WithAlpha(0.3f)}}));
    // Off at first, or the loop and the bubbles would run on dry land.
    around.SetOn(false);
    view.Surroundings = around;
}

}  // namespace

void BuildSky(Camera& gameCamera) {
    SceneObject& sky = SceneObject::Create("Sky");
    AddSights(AddDay(sky));
    AddClouds(sky);
    AddUnderwaterView(sky, gameCamera);
    // The world turns into a drawing when the hero falls.
    Ui::Find("Canvas/Dead").Add<PostEffectDrawingCrosshatch>().Target = gameCamera;
}

}  // namespace game::content
