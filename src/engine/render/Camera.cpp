/*
 * Turns a camera's place and lens into matrices, and points between world, viewport and screen.
 * The point conversions rest on `HalfExtent` rather than on the matrices, so a change to the lens
 * must reach both. Cameras join a shared list when switched on and leave it when switched off;
 * `Main` searches it in that order.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

constexpr float NearestDrawnClip = 0.07f;

PerRun<std::vector<Ref<Camera>>> cameras;

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // GLM stores columns, so the transpose gives rows. A point is inside where -w <= x <= w, which
    // makes w + x and w - x planes whose normals point inwards. They stay unnormalised, as
    // `Touches` needs only the sign.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal: if even that lies outside, the whole
        // box does.
        const Vec3 normal(plane);
        return Dot(normal, box.Center()) + Dot(glm::abs(normal), box.Extents()) + plane.w >= 0;
    });
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : *cameras)
        if (camera->Object().Tag == "MainCamera") return camera;
    return {};
}

const std::vector<Ref<Camera>>& Camera::All() {
    return *cameras;
}

void Camera::OnSwitchedOn() {
    cameras->push_back(this);
    motion.Forget();
}

void Camera::OnSwitchedOff() {
    std::erase(*cameras, Ref<Camera>(this));
}

Vec2 Camera::PixelSize() const {
    return Target ? Vec2(Target->Width(), Target->Height()) : App::ScreenSize();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent(float distance) const {
    const float height = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(Inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!Orthographic)
        return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), std::max(NearClip, NearestDrawnClip),
                                     FarClip);
    const Vec2 half = HalfExtent(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Inverse(Object().Rotation()) * (point - Object().Position());
    // In the camera's own plane the extent is zero, and the division below would fail.
    if (local.z == 0 && !Orthographic) return Vec3(0);
    return {0.5f + 0.5f * Vec2(local) / HalfExtent(local.z), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Undoes `WorldToViewportPoint`: x = 0.75 becomes 0.5, half way from the middle to the right
    // edge at that depth.
    const Vec3 local((2.0f * Vec2(point) - 1.0f) * HalfExtent(point.z), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Sideways metres for each metre ahead; orthographic rays are all parallel.
    const Vec2 slope = Orthographic ? Vec2(0) : (2.0f * point - 1.0f) * HalfExtent(1);
    return {ViewportToWorldPoint({point, NearClip}), Object().Rotation() * Normalized(Vec3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

bool Camera::Sees(const Bounds& box) const {
    return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(box);
}

}  // namespace engine
