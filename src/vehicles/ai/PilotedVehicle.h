#pragma once

#include <vector>

#include "core/Game.h"

namespace engine {
class AudioSource;
class Body;
class Wheel;
}  // namespace engine

namespace game {

class DrivableVehicle;
class VehicleSpecific;

/// A vehicle as the `TrafficDriver` and the `Autopilot` work it: by pushing its body, with no controller.
struct PilotedVehicle {
    static constexpr float KmhPerMps = 3.6f;
    static constexpr float SpeedLimit = 100;                ///< km/h
    static constexpr float StabilizationForce = 1'000'000;  ///< for each second
    static constexpr float OnBrakeForceMultiplier = 3;

    Ref<engine::Body> Body;
    Ref<DrivableVehicle> Vehicle;
    std::vector<Ref<Wheel>> Wheels;
    std::vector<Ref<Wheel>> SteeredWheels;

    PilotedVehicle() = default;
    explicit PilotedVehicle(engine::Body& body);

    SceneObject& Object() const;
    const VehicleSpecific& Configuration() const;
    /// m/s, signed.
    float ForwardSpeed() const;
    /// How far a direction points to its right, -1 to 1.
    float Rightwards(Vec3 direction) const;
    /// A random share of its top speed in km/h; `toPercent` is excluded.
    float RandomCruiseSpeed(int fromPercent, int toPercent) const;
    /// The faster it goes, the less its wheels turn.
    float SteerAngle(float fullAngle, float speed) const;

    void SetSteerAngle(float angle) const;
    /// Shared among the wheels.
    void SetMotorTorque(float total) const;
    void SetBrakeTorque(float each) const;

    // The source may be empty.
    void StartEngine(Ref<AudioSource> source) const;
    static void StopEngine(Ref<AudioSource> source);
};

}  // namespace game
