/*
 * Fits a car with a police siren: a red and a blue beacon on the roof, a map mark in each colour
 * and a looping sound. The helpers build the parts under the car and return them, and AddSiren
 * hands them to the PoliceSiren component.
 */
#include "content/Palette.h"
#include "content/effects/EffectMaterials.h"
#include "content/map/MapMarks.h"
#include "content/sounds/SoundObjects.h"
#include "content/vehicles/CarModel.h"
#include "content/vehicles/VehicleParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "vehicles/PoliceSiren.h"
#include "world/visuals/Rotators.h"

namespace game::content {
namespace {

SceneObject& AddBeacon(SceneObject& car, Vec3 position, Color color) {
    // The glass is white and built once for all beacons; the tint below gives each its colour.
    static const MeshPtr glass = MeshBuilder().Paint(Color::White).BevelBox({}, {0.52f, 0.2f, 0.26f}, 0.04f).Build();
    static const MaterialPtr shining = Materials::Unlit();
    SceneObject& beacon = car.AddChild("Beacon", position);
    MeshRenderer& lamp = AddMesh(beacon, glass, {shining});
    // A third of the way to white, so the glass looks brighter than the halo and the light, which
    // keep the pure colour.
    lamp.Tint = Lerp(color, Color::White, 0.35f);
    lamp.CastsShadows = false;

    // The glare and the light are children of the beacon, so the returned object stands for the
    // whole lamp.
    SceneObject& glare = beacon.AddChild("Glare");
    glare.Add<BillBoard>();
    SpriteRenderer& halo = glare.Add<SpriteRenderer>();
    halo.Materials = {EffectMaterials::Halo()};
    halo.Tint = color;
    halo.Size = Vec2(2.6f);

    Light& light = beacon.AddChild("Light", Axis::Up * 0.8f).Add<Light>();
    light.Color = color;
    light.Range = 11;
    light.Intensity = 1.3f;
    return beacon;
}

SceneObject& AddMark(SceneObject& car, Color color) {
    SceneObject& mark = car.AddChild("Mark");
    AddMapMark(mark, {.Icon = {}, .Color = color, .Size = 16, .SortLayer = 3});
    return mark;
}

}  // namespace

void AddSiren(SceneObject& car, const CarShape& shape) {
    const Vec3 bar = shape.RoofMiddle() + Axis::Up * 0.09f;
    PoliceSiren& siren = car.Add<PoliceSiren>();
    // The centres are 0.64 apart and each glass is 0.52 wide, which leaves a gap of 0.12.
    siren.RedLight = AddBeacon(car, bar + Axis::Left * 0.32f, Palette::Red);
    siren.BlueLight = AddBeacon(car, bar + Axis::Right * 0.32f, Palette::Blue);
    siren.RedMark = AddMark(car, Theme::Danger);
    siren.BlueMark = AddMark(car, Theme::Sky);
    siren.ChangeLightTime = 0.25f;
    siren.SirenAudioSource = AddGameSound(car.AddChild("Siren"), 0.7f, 110);
    siren.SirenAudioSource->Loop = true;
    siren.SirenSound = Clip(Sfx::Siren);
}

}  // namespace game::content
