/*
 * Fills the default parameters that the camera modes look up by name, one table for each kind of
 * config. A number comes as `Range` with its value, its minimum and its maximum; switches and
 * vectors stand alone. The keys are plain strings shared with the modes, so renaming one here
 * means renaming it at its readers too.
 */
#include "camera/kit/modes/KitConfigs.h"

namespace game::kit {

void RTSConfig::BuildDefaults() {
    // "AngleZoomMin" is the pitch when zoomed in, "AngleY" the one when zoomed out. At 50 for
    // both, zooming leaves the pitch alone. The distance, angle, rotation and "Ortho" keys are
    // also read by the base that this mode shares with the RPG view, so both tables need them.
    Params[DefaultMode] = {
        {"FOV", Range(60, 20, 100)},
        {"Distance", Range(10, 0, 100)},
        {"DistanceMin", Range(2, 0, 100)},
        {"DistanceMax", Range(50, 0, 100)},
        {"ZoomSpeed", Range(0.5f, 0, 10)},
        {"EnableZoom", {true}},
        {"EnableRotation", {true}},
        {"DefaultAngleX", Range(45, -180, 180)},
        {"RotationSpeed", Range(8, 0, 10)},
        {"GroundOffset", Range(0, -100, 100)},
        {"AngleY", Range(50, 0, 85)},
        {"AngleZoomMin", Range(50, 0, 85)},
        {"FollowTargetY", {true}},
        {"DraggingMove", {true}},
        {"ScreenBorderMove", {true}},
        {"ScreenBorderOffset", Range(10, 1, 500)},
        {"ScreenBorderSpeed", Range(1, 0, 10)},
        {"KeyMove", {true}},
        {"MoveSpeed", Range(1, 0, 10)},
        {"MapCenter", {Vec2()}},
        {"MapSize", {Vec2(100, 100)}},
        {"SoftBorder", Range(5, 0, 20)},
        {"DisableHorizontal", {false}},
        {"DisableVertical", {false}},
        {"DragMomentum", Range(1, 0, 3)},
        {"Orthographic", {false}},
        {"OrthoMin", Range(1, 0, 100)},
        {"OrthoMax", Range(50, 0, 100)},
    };
}

void RPGConfig::BuildDefaults() {
    // A zero "DeadZone" selects the plain following of the target, where "Spring" is the smoothing
    // time; any other value lets the target move within the zone first.
    Params[DefaultMode] = {
        {"FOV", Range(60, 20, 100)},
        {"Distance", Range(10, 0, 100)},
        {"DistanceMin", Range(2, 0, 100)},
        {"DistanceMax", Range(50, 0, 100)},
        {"ZoomSpeed", Range(0.5f, 0, 10)},
        {"EnableZoom", {true}},
        {"DefaultAngleX", Range(45, -180, 180)},
        {"EnableRotation", {true}},
        {"RotationSpeed", Range(8, 0, 10)},
        {"AngleY", Range(50, 0, 85)},
        {"AngleZoomMin", Range(50, 0, 85)},
        {"TargetOffset", {Vec3()}},
        {"Spring", Range(0, 0, 1)},
        {"DeadZone", {Vec2()}},
        {"Orthographic", {false}},
        {"OrthoMin", Range(1, 0, 100)},
        {"OrthoMax", Range(50, 0, 100)},
    };
    AddMode("Interior");
}

void OrbitConfig::BuildDefaults() {
    // The pitch limits stand at the ends of their ranges, which `RotateCamera` takes as no limit:
    // 90 of 90 lets the camera pass over the top, 80 would stop it. The three "DragLimit" pairs
    // are lowest and highest position on an axis, and count once "DragLimits" is on.
    Params[DefaultMode] = {
        {"FOV", Range(60, 20, 100)},
        {"ZoomSpeed", Range(2, 0, 10)},
        {"RotationSpeedX", Range(8, 0, 10)},
        {"RotationSpeedY", Range(5, 0, 10)},
        {"PanSpeed", Range(1, 0, 10)},
        {"RotationYMax", Range(90, 0, 90)},
        {"RotationYMin", Range(-90, -90, 0)},
        {"DragLimits", {false}},
        {"DragLimitX", {Vec2(-10, 10)}},
        {"DragLimitY", {Vec2(-10, 10)}},
        {"DragLimitZ", {Vec2(-10, 10)}},
        {"DisablePan", {false}},
        {"DisableZoom", {false}},
        {"DisableRotation", {false}},
        {"TargetInterpolation", Range(0.5f, 0, 1)},
        {"Orthographic", {false}},
    };
}

void LookAtConfig::BuildDefaults() {
    // "InterpolateTarget" chooses between moving the look point and turning the rotation itself.
    Params[DefaultMode] = {
        {"FOV", Range(60, 20, 100)},
        {"InterpolateTarget", {true}},
        {"Orthographic", {false}},
    };
}

void FPSConfig::BuildDefaults() {
    // Unlike in the orbit, pitch limits at the ends of their ranges do hold here, since this mode
    // clamps to them in any case.
    Params[DefaultMode] = {
        {"FOV", Range(60, 20, 100)},
        {"RotationSpeedX", Range(8, 0, 10)},
        {"RotationSpeedY", Range(5, 0, 10)},
        {"RotationYMax", Range(80, 0, 80)},
        {"RotationYMin", Range(-80, -80, 0)},
        {"TargetOffset", {Vec3()}},
        {"Orthographic", {false}},
        {"HideTarget", {true}},
    };
    AddMode("Crouch");
}

void DebugConfig::BuildDefaults() {
    // "MoveSpeed" is a share of the mode's full speed, hence the maximum of 1.
    Params[DefaultMode] = {
        {"FOV", Range(60, 20, 100)},         {"Orthographic", {false}},        {"RotationSpeedX", Range(8, 0, 10)},
        {"RotationSpeedY", Range(5, 0, 10)}, {"MoveSpeed", Range(0.5f, 0, 1)},
    };
}

}  // namespace game::kit
