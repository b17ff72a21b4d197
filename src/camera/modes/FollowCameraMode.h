#pragma once

#include <optional>

#include "camera/input/InputFilter.h"
#include "camera/modes/CameraMode.h"

namespace game {

/// What the cameras that trail a target share: a smoothed copy of its position, the collision, the player's turning,
/// and the snap behind the target after an activation.
class FollowCameraMode : public CameraMode {
public:
    bool LerpFromLastPos = true;  ///< at activation the smoothed position starts at the target's
    bool dbgRing = false;         ///< shows the dead zone

    void Init() override;
    void OnActivate() override;
    void Reset() override;
    bool FollowTargetJump(Vec3 shift) override;
    /// Looks for the room again as the last physics step did, back from the look point to where the camera stands.
    void PausedUpdate() override;

protected:
    /// The target of a mode that has lost its own.
    virtual Ref<SceneObject> FallbackTarget() const { return nullptr; }
    /// From the smoothed position to the look point.
    virtual Vec3 GetOffsetPos() const { return LevelOffset(TargetOffset()); }
    /// Where the look point slides to as something comes into the way: the head.
    virtual Vec3 RetreatPoint() const { return GetTargetHeadPos(); }
    /// The look point stands off to one side of the head, over his shoulder, rather than over the middle of what the
    /// camera follows.
    virtual bool LooksOverShoulder() const { return false; }
    static Ref<SceneObject> Hero();

    // In the physics step

    void SampleTarget();
    void UpdateCollision(float distance);
    /// Moves the smoothed position towards the filtered one, or just far enough to keep that in the dead zone.
    void SmoothTarget();
    bool HasDeadZone() const;
    /// Neither a spring nor a dead zone.
    bool FollowsRigidly() const;

    // In the frame

    /// The velocity of the smoothed position since the last call. Targets move in physics steps, so a frame without
    /// one has no answer: reading it as standing still would make the camera stutter.
    std::optional<Vec3> MeasureVelocity();
    /// Snaps behind the target for a moment if the `Reset` slot asks for it.
    void CheckResetInput();
    /// Starts from where the camera really points, whatever turned it there.
    void RotateCamera(Vec2 input);
    /// Slides the look point towards the head as far as the collision asks.
    void UpdateDistance();
    /// For a while after an activation, looks along the target's heading at this pitch.
    void UpdateSnap(float pitch);
    /// Brings the camera in, looking along `direction`, as far as it must to stand clear of walls, when the view has
    /// turned far since the collision last measured its room.
    void KeepClearTurnedTo(Vec3 direction);
    void EndSnap() { activateTimeout = 0; }
    /// Counts `resetTimeout` down, or winds it up to `delay` while the player is turning the camera.
    void CountDownToAutoReset(float delay);
    float TargetHeading() const;

    ViewAngles angles;
    bool rotationInput = false;      ///< the player turned the camera in this frame
    float rotationInputTimeout = 0;  ///< seconds since he last did
    float resetTimeout = 0;          ///< seconds until the camera may turn by itself
    Vec3 targetPos;                  ///< the smoothed position
    Vec3 lastTargetPos;
    Vec3 springVelocity;
    PositionFilter targetFilter{10, 1};

private:
    void FollowDeadZone();
    void UpdateDebugRing(Vec2 deadZone);

    float currCollisionTargetDist = 0;  ///< 1: the look point is at its offset; 0: at the head
    float collisionTargetVelocity = 0;
    Vec3 collisionDir{0};         ///< the way the camera looked when the collision last measured its room
    float collisionDistance = 0;  ///< the distance wanted then; 0 before the first measure
    float activateTimeout = 0;    ///< seconds of snap left
    int unmeasuredSteps = 0;
    Ref<SceneObject> debugRing;
};

}  // namespace game
