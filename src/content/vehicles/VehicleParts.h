#pragma once

#include <map>

#include "content/figures/clips/Stance.h"
#include "content/sounds/Sounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "vehicles/DrivableVehicle.h"

namespace engine {
class Wheel;
}

namespace game {
class BikeTrigger;
}

/// What the builders of all kinds of vehicle share.
namespace game::content::VehicleParts {

// Looks

/// The slots of a vehicle's meshes. What is in `PaintSlot` is modelled in white and takes the body's colour.
enum : int { PaintSlot, TrimSlot, GlassSlot };

MeshBuilder& Bodywork(MeshBuilder& mesh);
MeshBuilder& Trim(MeshBuilder& mesh, Color color, float gloss = 0);
MeshBuilder& Glass(MeshBuilder& mesh);
MeshBuilder& Headlamp(MeshBuilder& mesh);
MeshBuilder& TailLamp(MeshBuilder& mesh);

/// Shared by every vehicle of that colour. Faded, it is see-through only in front of what the camera follows.
MaterialPtr Paint(Color color);
/// A twin of that paint for one vehicle, so that it fades alone and is still drawn in one call with the others.
MaterialPtr OwnPaint(Color color);
/// What is in `TrimSlot`, shared by every vehicle: seats, dashboards, bumpers, lamps. As the paint is, faded, it is
/// see-through only in front of what the camera follows.
MaterialPtr TrimMaterial();
/// A twin of it for one vehicle, so that it fades with that vehicle's paint.
MaterialPtr OwnTrim();
/// A mesh in those slots.
MeshRenderer& AddPainted(SceneObject& object, MeshPtr mesh, Color color);
/// Shows it, gives the vehicle its colours, each a paint of its own, and a trim of its own, and lists it among the
/// `BodyRenderers`.
void AddSimpleModel(DrivableVehicle& vehicle, MeshPtr mesh, const std::vector<Color>& colors);
/// About the x axis, with a hub on both sides.
MeshPtr WheelMesh(float radius, float width, Color hub);

/// Meshes are made once for each row of a table.
template <class Meshes, class Row>
const Meshes& MeshesOf(const Row& row, Meshes (*make)(const Row&)) {
    static std::map<VehicleList, Meshes> made;
    if (!made.contains(row.Name)) made.emplace(row.Name, make(row));
    return made.at(row.Name);
}

// The vehicle

/// Slides along a wall instead of catching on it.
inline constexpr PhysicsMaterial Coachwork{0.15f, PhysicsMaterial::Combine::Minimum};

/// A child with the main collider, the `VehicleSource` and the `VehicleStatus`, with smoke, fire and blast.
VehicleStatus& AddStatus(SceneObject& vehicle, const Bounds& hull, float health, Vec3 smokePoint, Template wreck);
void AddWaterSensor(DrivableVehicle& vehicle);
/// The five entry points and all the others. `seat` is the origin of a figure in its seated stance, and `door` where
/// somebody stands before getting in on the left. It comes after `AddStatus`.
void AddPoints(DrivableVehicle& vehicle, Vec3 centerOfMass, Vec3 seat, Vec3 door);
/// A wheel below `parent` that rests at `hub` under its `load` in kilograms; its model goes below the vehicle.
Wheel& AddWheel(SceneObject& parent, Vec3 hub, float travel, float load, MeshPtr model);
/// Those of a two-wheeler. Parked, it stands on a box instead, which is wide enough to keep it up.
void AddTwoWheels(DrivableVehicle& vehicle, Vec3 frontHub, Vec3 rearHub, const MeshPtr& model);
/// About a rider's head; it starts disabled.
BikeTrigger& AddBikeTrigger(SceneObject& vehicle);

// Its configuration, controller and wreck

/// For a body of that width, height and length, with the driver's hips at `seat`.
template <class Specific>
Specific& AddSpecific(SceneObject& object, VehicleList name, Vec3 size, Vec3 seat) {
    Specific& specific = object.Add<Specific>();
    specific.Name = name;
    specific.MaxWidth = size.x;
    specific.MaxHeight = size.y;
    specific.MaxLength = size.z;
    specific.ArrowPosOffset = {0, size.y + 0.8f, 0};
    specific.PlayerDriverStatusPosition = seat;
    return specific;
}
/// The seated and the dead figure, and the places of the driver's status.
void AddSeat(VehicleSpecific& specific, Vec3 seat, const Stance& seated);
void AddEngineSounds(CarSpecific& specific, Sfx engine, float pitchOffset);
/// Lamps that show while braking, and the pool of light ahead at night.
void AddLights(CarSpecific& specific, MeshPtr brakeLights, float nose);
Template SoundSet();
void AddEngineSources(VehicleController& controller);
Template Scratches();

/// A burnt-out shell whose wheels, at `hubs`, fly off.
void BuildWreck(SceneObject& wreck, MeshPtr shell, const Bounds& hull, MeshPtr wheel, const std::vector<Vec3>& hubs);

}  // namespace game::content::VehicleParts
