#pragma once

#include "camera/input/InputFilter.h"
#include "camera/kit/modes/KitCameraMode.h"

namespace engine {
class Projector;
}

namespace game::kit {

/// A view from above that the player turns and zooms. Its pitch follows from the zoom.
class StrategyCameraMode : public KitCameraMode {
public:
    void OnActivate() override;
    void Reset() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

protected:
    /// Back over the target, at the configured distance and heading.
    virtual void Recentre();
    /// Moves the look point, once a frame.
    virtual void UpdateLookPoint() = 0;

private:
    void UpdateZoom();
    void UpdateYAngle();
    void UpdateXAngle(bool force);
    void RotateCamera(Vec2 input);

    ViewAngles angles;
    float targetZoom = 0;       ///< still to apply
    float activateTimeout = 0;  ///< seconds for which the heading is held
};

/// Is dragged and scrolled over a bounded map. Reads an `RTSConfig`.
class RTSCameraMode : public StrategyCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::RTS; }
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(Ref<SceneObject> target) override;
    void PostUpdate() override;

    bool IsInMapBounds(Vec3 point) const;

private:
    void UpdateLookPoint() override;
    void DragCamera(Vec2 pointer);
    void UpdateDragMomentum();
    void MoveCamera(Vec2 direction, float distance);
    void MoveCameraByScreenBorder(Vec2 pointer);
    Vec3 GroundUnder(Vec2 pointer) const;
    /// World x and z.
    Rect Map() const;
    /// Where the look point may go in place of `point`; `border` lets it into the soft border.
    Vec3 ClampWithinMapBounds(Vec3 point, bool border) const;

    float groundHeight = 0;  ///< of the level plane that is dragged
    bool panning = false;
    Vec3 panMousePosition;  ///< where the drag took hold of the ground
    Vec3 panCameraTarget;
    Vec3 panCameraPos;
    Vec3 dragVelocity;  ///< metres in a frame
    float dragSlowdown = 0;
};

/// Follows its target with a dead zone and a spring. Reads an `RPGConfig`.
class RPGCameraMode : public StrategyCameraMode {
public:
    bool dbgRing = false;  ///< shows the dead zone

    Modes::Type Type() const override { return Modes::Type::RPG; }
    void Init() override;
    void FixedStepUpdate() override;

private:
    void Recentre() override;
    void UpdateLookPoint() override;
    void FollowDeadZone(Vec2 deadZone);
    void UpdateDebugRing(Vec2 deadZone);

    Vec3 targetPos;  ///< the smoothed position
    PositionFilter targetFilter{10, 1};
    Vec3 springVelocity;
    float transitDistance = 0;  ///< when the configuration's blend began
    Ref<SceneObject> debugRing;
};

/// A ring on the ground that pulses twice where an order was given.
class RTSProjector : public Component {
public:
    static inline Ref<RTSProjector> Instance;

    Ref<Projector> projector;  ///< on this object, pointing down
    float AnimTimeout = 0.6f;  ///< seconds
    float Distance = 2;        ///< metres above the ground
    float FovMax = 40;
    float FovMin = 15;

    void Enable();
    void Disable();
    void Project(Vec3 pos, Color color);

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    float timeout = 0;
};

}  // namespace game::kit
