#pragma once

#include <span>

#include "content/sounds/Sounds.h"
#include "engine/render/Mesh.h"
#include "vehicles/VehicleSpecific.h"

namespace game {
class DrivableCar;
}

namespace game::content {

/// A body's proportions, in metres. From the front it is a bonnet, a door and a rear; heights are above the road.
struct CarShape {
    enum class Back { Saloon, Open, Cargo, Pickup };

    static constexpr float DoorLength = 1.2f;

    Back Style = Back::Saloon;
    float Width = 1.85f;
    float Bonnet = 1.35f;
    float Rear = 1.9f;
    float WheelRadius = 0.35f;
    float Floor = 0.25f;
    float NoseHeight = 0.78f;
    float Belt = 0.97f;  ///< where the windows begin
    float Roof = 1.54f;
    float Rake = 0.55f;     ///< how far the windscreen leans back
    float RoofBack = 0.6f;  ///< how far the roof reaches behind the door
    float BackRake = 0.5f;  ///< how far the rear window leans
    float CargoRoof = 0;

    // Along the car, from its middle.
    float Nose() const { return (Bonnet + DoorLength + Rear) / 2; }
    float Tail() const { return -Nose(); }
    float DoorFront() const { return Nose() - Bonnet; }
    float DoorBack() const { return DoorFront() - DoorLength; }
    float FrontAxle() const { return std::max(DoorFront() + Arch() + 0.06f, Nose() - WheelRadius - 0.5f); }
    float RearAxle() const { return std::min(DoorBack() - Arch() - 0.06f, Tail() + WheelRadius + 0.55f); }
    float ScreenFoot() const { return DoorFront() + 0.12f; }
    float ScreenTop() const { return ScreenFoot() - Rake; }

    /// Where a light bar or a sign stands.
    Vec3 RoofMiddle() const { return {0, Roof + 0.02f, (ScreenTop() + DoorBack()) / 2 - 0.1f}; }
    float Arch() const { return WheelRadius + 0.07f; }
    float TyreWidth() const { return WheelRadius * 0.75f; }
    /// The origin of the seated driver.
    Vec3 Seat() const { return {0.5f - Width / 2, Floor, DoorBack() + 0.36f}; }
    /// The front left and right, then the rear.
    std::vector<Vec3> Hubs() const;
};

namespace CarExtra {
enum : unsigned {
    Spoiler = 1 << 0,
    Stripes = 1 << 1,   ///< along the bonnet and the roof
    SideBand = 1 << 2,  ///< a livery
    LightBar = 1 << 3,
    TaxiSign = 1 << 4,
    RoofRack = 1 << 5,
    SpareWheel = 1 << 6,
    BullBar = 1 << 7,
    Blower = 1 << 8,
    ChromeBumpers = 1 << 9,
    RoundLamps = 1 << 10,
    Siren = 1 << 11,
    TailFins = 1 << 12,  ///< rising to the tail, with a lamp in each: the tail reads as the tail from afar
};
}

struct CarHandling {
    float MaxSpeed;      ///< km/h
    float Acceleration;  ///< 1 is 16,000 N
    float Mass;
    float Grip;  ///< of the front tyres, in g; the rear ones have more, so that no car spins
    float Health;
    Sfx Engine;
    float Pitch;
    /// Degrees of slip at which the front tyres grip their most, and the rear ones while the car backs up. A key steers
    /// to full lock at once, and the turn follows the hold: stiffer tyres turn a car faster at town speed, so that a
    /// second and a half of A or D takes a street corner, and softer ones let a player who sees the street late
    /// overshoot less before he lets go.
    float FrontSlip = 20;
    /// Of the speed, lost each second: it slows a car that rolls with no pedal held and holds back its engine the
    /// more the faster it goes. It must leave the engine enough to reach the top speed.
    float Drag = 0.07f;
};

struct CarModel {
    VehicleList Name;
    CarShape Shape;
    CarHandling Handling;
    std::vector<Color> Colors;
    unsigned Extras = 0;
    Color Accent = Color::White;  ///< of stripes and bands

    bool Has(unsigned extra) const { return (Extras & extra) != 0; }
};

struct CarMeshes {
    MeshPtr Whole;
    MeshPtr WithoutDoors;
    MeshPtr LeftDoor;  ///< about its hinge, as is the next
    MeshPtr RightDoor;
    MeshPtr BrakeLights;
    MeshPtr Wheel;
    MeshPtr Wreck;
};

std::span<const CarModel> CarModels();
CarMeshes MakeCarMeshes(const CarModel& model);
/// Where the left door is hinged.
Vec3 DoorHinge(const CarShape& shape);

/// Named "Car" and the model.
Template CarTemplate(const CarModel& model);
/// Builds the rest of a car round a `DrivableCar`, or a kind derived from it. The row must outlive the run.
void BuildCar(DrivableCar& car, const CarModel& model);
void AddSiren(SceneObject& car, const CarShape& shape);

}  // namespace game::content
