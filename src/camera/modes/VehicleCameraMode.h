#pragma once

#include "camera/modes/FollowCameraMode.h"

namespace game {

/// A camera that pulls back with speed and, once the player lets go of it, turns ever faster towards the direction of
/// travel. It reads the camera axes directly, not the input hub.
class ChaseCameraMode : public FollowCameraMode {
public:
    void Init() override;
    void PostUpdate() override;

protected:
    /// The pitch that it takes when left alone, in degrees.
    virtual float RestingPitch() const = 0;

    /// The view turned by so many degrees on its way to the goal, which lies `remaining` degrees away: the shortest
    /// way.
    virtual ViewAngles TurnTowards(ViewAngles goal, float degrees, float remaining);

    float WantedDistance() const;
    void SetTargetVelocity(Vec3 velocity);

    PositionFilter velocityFilter{10, 1};

private:
    void UpdateAutoReset();
    /// The direction of travel at speed; otherwise the heading that the camera has.
    float ChooseHeading();

    Vec3 targetVelocity;
    float rollbackDistance = 0;           ///< metres added by speed
    bool autoCameraVelocityTurn = false;  ///< it is following the direction of travel
    float autoRotSpeed = 0;               ///< degrees a second
};

/// For vehicles. Reads a `CarConfig`.
class VehicleCameraMode : public ChaseCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonVehicle; }
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    float RestingPitch() const override;
    /// Round level towards a heading behind the camera, by the side with room for the camera.
    ViewAngles TurnTowards(ViewAngles goal, float degrees, float remaining) override;
    /// The free distance behind the look point with the view turned a quarter round towards `side` (1 or -1).
    float RoomTowards(float side);

    /// Which way it swings round towards a heading behind it: 1, -1, or 0 while it does not, or once the player has
    /// turned it.
    float swingSide = 0;
};

/// For gliding and rope flight: it looks along the flight path, up or down. Reads a `FlyConfig`, afresh at every
/// activation.
class FlyCameraMode : public ChaseCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Fly; }
    void Init() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;

private:
    float RestingPitch() const override;
    Ref<SceneObject> FallbackTarget() const override { return Hero(); }
};

}  // namespace game
