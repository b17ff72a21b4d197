#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "vehicles/VehicleSpecific.h"

namespace game::content {

/// All have the saddle and the grips in the same places, which the rider's clips rely on.
struct MotorcycleModel {
    enum class Body { Dirt, Sport, Chopper, Scooter };

    static constexpr float RearAxle = -0.72f;
    static constexpr Vec3 SteeringHead{0, 0.98f, 0.42f};

    VehicleList Name;
    Body Style;
    float WheelRadius;
    float TyreWidth;
    float FrontAxle;
    float MaxSpeed;      ///< km/h
    float Acceleration;  ///< 1 is 120 N on top of the rear wheel's drive
    float MaxLean;
    float Health;
    float Pitch;  ///< of the engine
    std::vector<Color> Colors;

    Vec3 FrontHub() const { return {0, WheelRadius, FrontAxle}; }
    Vec3 RearHub() const { return {0, WheelRadius, RearAxle}; }
};

struct MotorcycleMeshes {
    MeshPtr Whole;
    MeshPtr Frame;
    MeshPtr Fork;  ///< with the handlebar and the lamp
    MeshPtr BrakeLight;
    MeshPtr Wheel;
    MeshPtr Wreck;
};

std::span<const MotorcycleModel> MotorcycleModels();
MotorcycleMeshes MakeMotorcycleMeshes(const MotorcycleModel& model);
/// Named "Motorcycle" and the model.
Template MotorcycleTemplate(const MotorcycleModel& model);

}  // namespace game::content
