#pragma once

#include <vector>

#include "core/Game.h"
#include "core/pool/IInitable.h"
#include "engine/audio/AudioClip.h"
#include "vehicles/VehicleType.h"

namespace engine {
class Animator;
class Collider;
class Renderer;
}  // namespace engine

namespace game {

class MotorcicleHandsPositionController;

/// One model's configuration, and the parts of it that only show in use. A copy comes from the pool while the vehicle
/// is driven or its door is open; the rest of the time it is read from the template.
class VehicleSpecific : public Component {
public:
    VehicleList Name = VehicleList::None;

    // Figures without a skin, posed in the seat. Each has a child "metarig".
    Ref<SceneObject> Skeleton;
    Ref<SceneObject> SkeletonDead;
    Ref<SceneObject> PlayerOnlySkeleton;  ///< optional, as is the next
    Ref<SceneObject> PlayerOnlyDeadSkeleton;

    Vec3 DriverStatusPosition;  ///< from a seated figure's hips
    Vec3 DriverStatusRotation;
    Vec3 PlayerDriverStatusPosition;  ///< from the vehicle
    Vec3 PlayerDriverStatusRotation;

    float MaxLength = 3;
    float MaxHeight = 2;
    float MaxWidth = 2.5f;
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;  ///< seconds that pulling a driver out takes
    Vec3 ArrowPosOffset;                   ///< of the quest arrow

    // For drivers other than the hero.
    int PullForce = 300'000;
    int EngineTorque = 10'000;
    int RotateForce = 10'000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;

    Ref<SceneObject> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    Ref<SceneObject> PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead;
    }
};

class CarSpecific : public VehicleSpecific, public IInitable {
public:
    Ref<Animator> CarAnimator;                 ///< swings the doors
    Ref<Animator> DoorAnim;                    ///< optional
    float GetOutAnimationTime = 3;             ///< seconds
    float PitchOffset = 0;                     ///< of the engine
    std::vector<Ref<SceneObject>> Taillights;  ///< on while braking
    const AudioClip* GearShiftSound = nullptr;
    AudioClips EngineSounds;  ///< by gear
    const AudioClip* BrakeSound = nullptr;
    std::vector<Ref<Renderer>> BodyRenderers;  ///< these take the vehicle's colour
    /// The box by which the car fades where it stands between the camera and him, as its parked model does; only while
    /// no one drives it, so that the car he drives never fades from its own camera, even as he gets in.
    Ref<Collider> FadingShape;

    void Init() override {}
    /// Shuts the doors and puts the brake lights out; the car does not fade.
    void DeInit() override;

    /// Opens a door and shuts it again.
    void SwingDoor(VehicleDoor door, bool isGettingIn);
    /// From now on the car fades where it stands between the camera and him, or no longer does.
    void SetFading(bool fades);
};

class MotorcycleSpecific : public CarSpecific {
public:
    Ref<SceneObject> Helm;  ///< turns about its own z
    float HelmAngle = 0;    ///< at full steering
    Ref<SceneObject> FrontWheelPoint;
    Ref<MotorcicleHandsPositionController> HandsController;
    float MaxLeanAngle = 0;
};

class HelicopterSpecific : public VehicleSpecific {
public:
    Ref<Animator> CabinAnimator;
    float GetOutAnimationTime = 0;  ///< seconds
};

/// A vehicle's set of clips.
class VehicleSound : public Component {
public:
    const AudioClip* GearShiftSound = nullptr;
    AudioClips EngineSounds;  ///< by gear
};

}  // namespace game
