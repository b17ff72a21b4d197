/*
 * Gives the modes their common measures: what the view hits, how far the look point is, and how
 * input becomes angles. `targetDistance` follows from the camera's position and `cameraTarget`, so
 * it is measured again after a zoom.
 */
#include "camera/kit/modes/KitCameraMode.h"

#include "camera/config/Config.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game::kit {

Vec3 KitCameraMode::PointSeen(Ray ray) {
    constexpr float FarAway = 100;  // metres
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction);
    return hit ? hit->Point : ray.At(FarAway);
}

Ray KitCameraMode::ViewRay() const {
    return {View().Position(), View().Forward()};
}

void KitCameraMode::ZoomBy(float amount) {
    constexpr float SmallestOrthoSize = 0.01f;
    const float step = config->GetFloat("ZoomSpeed") * amount * GetZoomFactor();
    if (IsOrthoCamera()) {
        ViewCamera->OrthographicSize = std::max(ViewCamera->OrthographicSize - step, SmallestOrthoSize);
    } else if (step < Dot(cameraTarget - View().Position(), View().Forward())) {
        View().Translate(View().Forward() * step);
    }
    MeasureDistance();
}

void KitCameraMode::MeasureDistance() {
    targetDistance = Distance(View().Position(), cameraTarget);
}

CameraMode::ViewAngles KitCameraMode::Turned(Vec2 input) const {
    ViewAngles angles = ViewAngles::Of(View().Forward());
    angles.rotX += input.x * config->GetFloat("RotationSpeedX") * RadiansPerTurnUnit;
    angles.rotY += input.y * config->GetFloat("RotationSpeedY") * RadiansPerTurnUnit;
    return angles;
}

}  // namespace game::kit
