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

    /// The way to look while the camera follows the target's travel with that velocity: by default the way it goes.
    virtual Vec3 WayToLook(Vec3 velocity) { return velocity; }
    /// It follows the way to look from the speed at which it stops following, not only from "WhenRotateSpeed".
    virtual bool FollowsFromLowSpeed() const { return false; }

    float WantedDistance() const;
    void SetTargetVelocity(Vec3 velocity);
    /// Below it, in kilometres an hour, the camera stops following the way of travel.
    float StopFollowingSpeed() const;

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
    void Init() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    float RestingPitch() const override;
    /// The head, but no lower than the point that the camera looks at: a van's box or a tank's hull reaches above
    /// the height of a head.
    Vec3 RetreatPoint() const override;
    /// Backing a little, the car will drive on the way it faces, so the camera keeps looking that way; only a long
    /// reverse is looked along.
    Vec3 WayToLook(Vec3 velocity) override;
    /// Backing, it keeps behind the car as the car turns under it, at any speed; and having looked along a long
    /// reverse, it comes back behind the car as soon as the car goes forwards again.
    bool FollowsFromLowSpeed() const override { return reverseSeconds > 0 || lookedBack; }
    /// Round level towards a heading behind the camera, by the side with room for the camera.
    ViewAngles TurnTowards(ViewAngles goal, float degrees, float remaining) override;
    /// The free distance behind the look point with the view turned a quarter round towards `side` (1 or -1).
    float RoomTowards(float side);

    /// Which way it swings round towards a heading behind it: 1, -1, or 0 while it does not, or once the player has
    /// turned it.
    float swingSide = 0;
    float reverseSeconds = 0;  ///< how long the car has been backed under power, while it goes backwards
    float lastBacking = 0;     ///< metres a second backwards at the last physics step
    bool lookedBack = false;   ///< it looks along a long reverse, until it follows the car forwards
    bool fastReverse = false;  ///< the reverse has gone fast enough to be looked along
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
