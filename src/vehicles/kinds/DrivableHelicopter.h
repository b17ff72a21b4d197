#pragma once

#include "vehicles/kinds/ArmedVehicle.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Spins its rotors; its drag and its sound follow their speed.
class DrivableHelicopter : public ArmedVehicle {
public:
    Ref<SceneObject> MinigunPoint;
    std::vector<Ref<SceneObject>> RocketsPoints;
    Ref<SceneObject> BigBlade;  ///< both turn about their own y
    Ref<SceneObject> SmallBlade;
    float BladeGearing = 1;                ///< degrees a step for each unit of rotor speed
    Ref<SceneObject> AdditionalObstacles;  ///< on while walkers go round it
    Ref<AudioSource> bladesAudioSource;
    float RigidbodyMaxDrag = 1;
    float CurrentBladesRotateSpeed = 0;  ///< it rises and falls by 1 a second

    void Init() override;
    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    void Drive(Player& driver) override;
    bool AddObstacle() override;
    void RemoveObstacle() override;

    /// Lets it drop like any other body.
    void CutLift();
    /// The same once the pilot has jumped clear, and tips it away from him.
    void Evacuate();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void CheckLocationOnGround() override;
    void SpinRotors();

    float maxBladeRotateSpeed = 1;
};

}  // namespace game
