#pragma once

#include "camera/modes/Modes.h"
#include "core/Game.h"

namespace engine {
class Camera;
}

namespace game {

class CameraCollision;
class Config;
class InputManager;

/// One way of driving the camera. It sits on an object of its own beside its `Config`, which holds all of its tuning;
/// that object is on only while the mode is current.
///
/// At every activation the manager calls `SetCameraTarget`, `Init`, switches the object on, then `OnActivate` and
/// `Reset`.
class CameraMode : public Component {
public:
    Ref<SceneObject> Target;
    std::string DefaultConfiguration = "Default";  ///< the configuration mode selected at activation
    bool disableInput = false;                     ///< a mode that honours it leaves the camera where it is
    bool ShowTargetDummy = false;                  ///< shows the marker that `CreateTargetDummy` made

    virtual Modes::Type Type() const = 0;
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(Ref<SceneObject> target) { Target = target; }
    /// Blends to a named set of values such as "Aim". An unknown name changes nothing.
    virtual void SetCameraConfigMode(std::string_view modeName);
    virtual void Reset() {}
    /// At the start of each frame, paused or not.
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    /// Places the camera, late in each frame that is not paused.
    virtual void PostUpdate() {}
    /// Late in each paused frame, in place of that: the camera holds still, but what has come into its way
    /// meanwhile, such as a car that a job puts down while its words stop the game, is reported to fade.
    virtual void PausedUpdate() {}
    /// The target was put somewhere else by `shift`, farther than it can go in a frame. A mode that trails it moves
    /// along and returns true, and the manager then carries the camera by as much; the others keep their view.
    virtual bool FollowTargetJump(Vec3 /*shift*/) { return false; }

    /// Empty before the first activation, and in a mode that has none.
    Ref<Config> Configuration() const { return config; }
    /// The point that the look point retreats to when something is in the way.
    Vec3 GetTargetHeadPos() const;
    /// The same with the head offset of the collision set, crouched or not: where the head of what it follows is.
    Vec3 GetTargetUprightHeadPos() const;
    void EnableCollision(bool status);
    void EnableOrthoCamera(bool status);
    bool IsOrthoCamera() const;
    /// Grows with the distance, but more slowly: a scale for panning and zooming.
    float GetZoomFactor() const;
    /// Makes a marker for the look point.
    void CreateTargetDummy();

protected:
    /// A view direction in radians.
    struct ViewAngles {
        float rotX = 0;  ///< heading
        float rotY = 0;  ///< elevation: positive looks up

        static ViewAngles Of(Vec3 direction);
        Vec3 Direction() const;
        /// Degrees, positive looking down, as in the configurations.
        float Pitch() const { return -rotY * RadToDeg; }
        void SetPitch(float degrees) { rotY = -degrees * DegToRad; }
    };

    SceneObject& View() const;
    /// The usual start of an `Init`: the base's, then the camera faces the look point and the configuration is found.
    void InitWithConfig();
    void UpdateFOV();
    void UpdateTargetDummy();
    /// The configured "TargetOffset", or zero without one.
    Vec3 TargetOffset() const;
    /// From the camera's level frame (x right, y up, z ahead) into the world.
    Vec3 LevelOffset(Vec3 offset) const;
    /// Moves `targetDistance` one update towards what the collision allows.
    void ApproachDistance(float allowed);
    /// Looks along `direction` from `targetDistance` behind the look point.
    void PlaceCamera(Vec3 direction);

    Ref<Camera> ViewCamera;
    Ref<game::InputManager> InputManager;
    Ref<CameraCollision> collision;
    Ref<Config> config;
    Vec3 cameraTarget;         ///< the look point
    float targetDistance = 0;  ///< from the camera to the look point

private:
    Ref<SceneObject> targetDummy;
};

}  // namespace game
