#pragma once

#include "camera/kit/modes/KitCameraMode.h"

namespace game::kit {

/// Circles, pans and zooms round a look point. Reads an `OrbitConfig`.
class OrbitCameraMode : public KitCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Orbit; }
    void OnActivate() override;
    void SetCameraTarget(Ref<SceneObject> target) override;
    void PostUpdate() override;

    /// `input` times the rotation speeds is degrees.
    void RotateCamera(Vec2 input);
    /// Glides to what is under that point of the screen.
    void ResetCamera(Vec2 pointer);

private:
    void FaceTarget();
    void ReadInput();
    void PanCamera(Vec2 pointer);
    /// Right and up on the screen, in units of the pan speed.
    void PanCameraDelta(Vec2 delta);
    void PlaceBehindLookPoint();

    Vec2 lastPanPosition;
    bool panValid = false;  ///< a drag is under way
    Vec3 newTarget;
    float interpolateTime = -1;  ///< seconds of gliding to `newTarget` left
    Quat ownRotation;            ///< as the mode left the camera
    float blendTimeout = 0;      ///< seconds for which the camera's own rotation is still the manager's blend
};

/// Stays where it is and turns towards its target, or towards a point. Reads a `LookAtConfig`.
class LookAtCameraMode : public KitCameraMode {
public:
    using OnLookAtFinished = Listener<>;

    Modes::Type Type() const override { return Modes::Type::LookAt; }
    void Init() override;
    void OnActivate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    void LookAt(Vec3 point, float timeout);
    void LookAt(Vec3 from, Vec3 point, float timeout);
    void LookFrom(Vec3 from, float timeout) { LookAt(from, cameraTarget, timeout); }
    /// It is called when the time of a request has run out, which never happens while there is a target.
    void RegisterFinishCallback(OnLookAtFinished callback) { finishedCallback.Add(std::move(callback)); }
    void UnregisterFinishCallback(const OnLookAtFinished& callback) { finishedCallback.Remove(callback); }

private:
    Vec3 oldTarget, newTarget;
    Quat oldRot, newRot;
    float targetTimeoutMax = 1;
    float targetTimeout = -1;  ///< seconds left; negative without a request
    Event<> finishedCallback;
};

/// Looks through the target's eyes. Reads an `FPSConfig`.
class FPSCameraMode : public KitCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::FPS; }
    void OnActivate() override;
    void OnDeactivate() override { HideTarget(false); }
    void SetCameraTarget(Ref<SceneObject> target) override;
    void Reset() override;
    void PostUpdate() override;

private:
    void RotateCamera(Vec2 input);
    void HideTarget(bool hide);
    void PlaceAtEyes();

    ViewAngles angles;
    bool targetHide = false;
    float activateTimeout = 0;  ///< seconds for which it looks where the target faces
};

/// Flies freely on W, A, S and D, and turns with a captured mouse. Reads a `DebugConfig`.
class DebugCameraMode : public KitCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Debug; }
    void OnActivate() override { angles = Turned({}); }
    void PostUpdate() override;

private:
    ViewAngles angles;
};

}  // namespace game::kit
