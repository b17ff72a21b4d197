#pragma once

#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"

namespace game::kit {

/// What the kit's camera modes share.
class KitCameraMode : public CameraMode {
public:
    void Init() override { InitWithConfig(); }
    Vec3 LookPoint() const { return cameraTarget; }

protected:
    static constexpr float RadiansPerTurnUnit = 0.01f;  ///< of the turning input, at a rotation speed of 1

    /// The first thing that the ray hits, else a point far along it.
    static Vec3 PointSeen(Ray ray);
    Ray ViewRay() const;
    /// Moves the camera towards the look point but never past it, or narrows an orthographic one.
    void ZoomBy(float amount);
    void MeasureDistance();
    /// The camera's present angles, turned by "RotationSpeedX" and "RotationSpeedY".
    ViewAngles Turned(Vec2 input) const;
    /// The value of a slot that has been written in this frame.
    template <class T>
    std::optional<T> Written(InputType type) const {
        const auto& slot = InputManager->GetInput(type);
        return slot.Valid ? std::optional(std::get<T>(slot.Value)) : std::nullopt;
    }
};

}  // namespace game::kit
