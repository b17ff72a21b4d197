#pragma once

#include <map>

#include "camera/modes/Modes.h"
#include "core/Game.h"

namespace engine {
class Camera;
}

namespace game {

class CameraMode;

/// Owns the game camera and decides which mode drives it. The modes sit on the siblings of its object.
///
/// Each frame it refills the input hub and runs the mode before anything else; late in the frame the mode places the
/// camera, a blend from the previous mode's pose follows, and the effects go on top.
class CameraManager : public Component {
public:
    using OnTransitionFinished = Listener<>;

    /// The manager runs first in every phase: whatever reads the camera late in a frame finds it placed.
    static constexpr int UpdatePriority = -1000;

    Ref<Camera> ViewCamera;               ///< if empty: the one on this object, else the main camera
    Ref<CameraMode> ActivateModeOnStart;  ///< also the mode that `ResetCameraMode` returns to
    Ref<SceneObject> CameraTarget;        ///< handed to every mode that is switched on

    float NormalTransitionSpeed = 0.5f;  ///< seconds of smoothing at the start of a blend
    float NormalTransitionTimeMax = 1;   ///< seconds in which that shrinks to none
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;  ///< whether the blend under way uses the fast pair

    static Ref<CameraManager> Instance() { return FindInstance(instance); }

    /// The object that carries the camera: its pose is the view.
    SceneObject& CameraObject() const;
    /// Switches the camera's object on or off.
    void SetCameraStatus(bool status);
    bool IsInCameraFrustrum(Vec3 point) const;
    void SetCameraTarget(Ref<SceneObject> target);

    /// Returns the mode now current. With none, input, modes and effects all stop.
    Ref<CameraMode> SetMode(Ref<CameraMode> cameraMode, bool fastTranslation = false);
    Ref<CameraMode> SetMode(Modes::Type modeType, bool fastTranslation = false);
    void ResetCameraMode() { SetMode(ActivateModeOnStart); }
    Ref<CameraMode> GetCurrentCameraMode() const { return currMode; }
    /// Throws if there is no such mode.
    Ref<CameraMode> GetCameraModeByType(Modes::Type modeType) const;
    /// Switches the mode's object off. Throws for a second mode of one type.
    void RegisterMode(CameraMode& cameraMode);
    void SetDefaultConfiguration(Modes::Type cameraMode, std::string configuration);

    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    void RegisterTransitionCallback(OnTransitionFinished callback) { finishedCallbak.Add(std::move(callback)); }
    void UnregisterTransitionCallback(const OnTransitionFinished& callback) { finishedCallbak.Remove(callback); }

    /// Runs the mode's physics-step update by real time, without end.
    Routine ManualUpdate();

private:
    /// The pose that a blend carries from the old mode to the new one.
    struct CameraTransform {
        Vec3 pos;
        Quat rot;
        float fov = 0;
        Vec3 posVel;
        Vec3 rotVel;
        float fovVel = 0;
        float timeout = 0;
        float speedRatio = 1;

        /// Moves towards the pose that the camera holds and takes its place. Returns whether the blend goes on.
        bool Interpolate(Camera& cam, float speed, float timeMax);
    };

    int Priority() const override { return UpdatePriority; }
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    /// Carries the camera along by the way its target has jumped since the last frame or step, when the mode asks for
    /// it: a target put somewhere else, as a teleport does, is seen where it now is, also while a pause holds the
    /// camera. It looks before the mode does, so the mode never takes a jump for a move.
    void FollowTargetJump();
    /// Keeps the camera clear of the water's surface: just above or below it, the surface cuts across the picture,
    /// and from above, the water hides what has sunk beneath it. Over a target that swims at the top it stays on the
    /// side that the mode put it on; for one that has gone down, as a car or a rider who has sunk, it goes under,
    /// looking at the point the mode looked at.
    void KeepOffTheWaterline();

    static inline Ref<CameraManager> instance;

    std::map<Modes::Type, Ref<CameraMode>> cameraModes;
    Ref<CameraMode> currMode;
    bool transition = false;
    CameraTransform oldModeTransform;
    Event<> finishedCallbak;
    Ref<SceneObject> followedTarget;  ///< the current mode's target as the last frame left it
    Vec3 followedPosition;
};

}  // namespace game
