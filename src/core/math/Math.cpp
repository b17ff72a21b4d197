/*
 * Computes angles, smoothing, intersections and curves from the arguments alone; nothing is kept
 * between calls, so the caller holds SmoothDamp's velocity. Larger results are built from smaller
 * ones: GetNearPlanePoints makes planes and lets Intersection3Planes join them, and
 * LineIntersectionRect tries Intersects on one edge after another. LerpExpN likewise bends its `t`
 * with ExpN before a plain Lerp.
 */
#include "core/math/Math.h"

#include "core/math/Interpolation.h"
#include "engine/render/Camera.h"

namespace game {

void Math::ToSpherical(Vec3 dir, float& rotX, float& rotZ) {
    rotX = std::atan2(dir.x, dir.z);
    // Only ratios count, so `dir` need not have unit length, and atan2 copes with a horizontal
    // length of zero: straight up gives Pi / 2.
    rotZ = std::atan2(dir.y, Length(Flat(dir)));
}

void Math::ToCartesian(float rotX, float rotZ, Vec3& dir) {
    dir = {std::cos(rotZ) * std::sin(rotX), std::sin(rotZ), std::cos(rotZ) * std::cos(rotX)};
}

Vec3 Math::VectorXZ(Vec3 v) {
    return Normalized(Flat(v));
}

void Math::CorrectRotationUp(Quat& rotation) {
    rotation = LookRotation(rotation * Axis::Forward);
}

void Math::ToPIRange(float& angle) {
    // 3.5 becomes about -2.78. The result is in range only if the angle was within 3 Pi of zero.
    if (std::abs(angle) > Pi) angle -= Sign(angle) * 2 * Pi;
}

float Math::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                       float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): for x = 1 it gives 1 / 2.715, or about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the pull of the spring, which then heads for `current - change`, a
    // goal nearer than the target.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    const float output = current - change + (change + temp) * decay;
    // A step that starts on the target and ends at or below it counts as going past it, and stops there.
    if ((target - current > 0) == (output > target)) {
        currentVelocity = 0;
        return target;
    }
    return output;
}

float Math::ConvergeToValue(float target, float value, float timeRel, float speedPerSec) {
    const float step = timeRel * speedPerSec;
    // Clipped at the target so that a long step can't overshoot: from 5 towards 3 with a step of 4
    // gives 3.
    return value > target ? std::max(value - step, target) : std::min(value + step, target);
}

float Math::ExpN(float x, float n) {
    // Needs a positive x, or zero with a positive n, where log gives minus infinity and exp turns
    // it into 0. A negative x gives NaN.
    return std::exp(n * std::log(x));
}

float Math::NormalizeValueInRange(float a, float min, float max) {
    return max <= min ? 1 : InverseLerp(min, max, a);
}

float Math::DeNormalizeValueInRange(float a, float min, float max) {
    return Lerp(min, max, a);
}

Vec3 Math::Intersection3Planes(const Plane& p0, const Plane& p1, const Plane& p2) {
    const Vec3 across12 = Cross(p1.Normal, p2.Normal);
    // Cramer's rule. The planes x = 2, y = 3 and z = 4 have distances -2, -3 and -4, and give (2,
    // 3, 4). The normals need no unit length, since their scale cancels out.
    return (-p0.Distance * across12 - p1.Distance * Cross(p2.Normal, p0.Normal) -
            p2.Distance * Cross(p0.Normal, p1.Normal)) /
           Dot(p0.Normal, across12);
}

std::array<Vec3, 4> Math::GetNearPlanePoints(const Camera& camera) {
    const Mat4 rows = glm::transpose(camera.ProjectionMatrix() * camera.ViewMatrix());
    const auto side = [&](int axis, float sign) {
        // A visible point has -w <= x <= w in clip space, so w + x = 0 is the left plane and w - x
        // = 0 the right one. The view matrix is included, so the planes are in world space.
        const Vec4 plane = rows[3] + sign * rows[axis];
        return Plane{Vec3(plane), plane.w};
    };
    const Plane left = side(0, 1), right = side(0, -1), bottom = side(1, 1), top = side(1, -1), near = side(2, 1);
    return {Intersection3Planes(right, bottom, near), Intersection3Planes(right, top, near),
            Intersection3Planes(left, top, near), Intersection3Planes(left, bottom, near)};
}

bool FastMath::Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, Vec3& intersection) {
    intersection = {};
    const Vec3 alongA = a2 - a1, alongB = b2 - b1, between = b1 - a1;
    const float cross = Cross(alongA, alongB).z;
    // Parallel segments leave here, before the division.
    if (cross == 0) return false;
    // For (0,0)-(2,2) and (0,2)-(2,0), `cross` is -8 and both shares are -4 / -8 = 0.5, so they
    // meet at (1,1).
    const float shareOfA = Cross(between, alongB).z / cross;
    const float shareOfB = Cross(between, alongA).z / cross;
    if (!Math::IsInRange(shareOfA, 0, 1) || !Math::IsInRange(shareOfB, 0, 1)) return false;
    intersection = a1 + shareOfA * alongA;
    return true;
}

Vec3 FastMath::LineIntersectionRect(Vec3 start, Vec3 end, const Rect& rect) {
    const Vec3 bottomLeft(rect.Min, 0), topRight(rect.Max, 0);
    const Vec3 bottomRight(rect.Max.x, rect.Min.y, 0), topLeft(rect.Min.x, rect.Max.y, 0);
    Vec3 crossing;
    for (const auto& [from, to] :
         {std::pair(bottomRight, topRight), {bottomLeft, topLeft}, {topLeft, topRight}, {bottomLeft, bottomRight}}) {
        // Intersects zeroes `crossing` on each failure, so a miss on the last edge leaves zero to
        // return.
        if (Intersects(start, end, from, to, crossing)) break;
    }
    return crossing;
}

bool FastMath::PointInRect(Vec3 viewportPos, const Rect& rect) {
    return Math::IsInRange(viewportPos.x, rect.Min.x, rect.Max.x) &&
           Math::IsInRange(viewportPos.y, rect.Min.y, rect.Max.y);
}

Vec3 FastMath::SetVectorLength(Vec3 vector, float size) {
    return Normalized(vector) * size;
}

float Interpolation::LerpExpN(float a, float b, float t, float n) {
    return Lerp(a, b, Math::ExpN(t, n));
}

Vec3 Interpolation::Cubic(Vec3 y0, Vec3 y1, Vec3 y2, Vec3 y3, float t) {
    const Vec3 a0 = y3 - y2 - y0 + y1;
    // Gives y1 at 0 and y2 at 1. The outer points only shape the slopes, y2 - y0 at the start and
    // y3 - y1 at the end; CatmullRom uses half of these.
    return a0 * (t * t * t) + (y0 - y1 - a0) * (t * t) + (y2 - y0) * t + y1;
}

Vec3 Interpolation::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return p0 * (-0.5f * t3 + t2 - 0.5f * t) + p1 * (1.5f * t3 - 2.5f * t2 + 1) +
           p2 * (-1.5f * t3 + 2 * t2 + 0.5f * t) + p3 * (0.5f * t3 - 0.5f * t2);
}

float Interpolation::EaseInOutCubic(float t, float begin, float change, float duration) {
    // `u` runs from 0 to 2, with the halves joined at 1. For a duration of 4 and t = 3, u is 1.5
    // and v is -0.5, which gives 1.875 / 2, or 0.9375 of the change.
    const float u = t / (duration / 2);
    const float v = u - 2;
    return change / 2 * (u < 1 ? u * u * u : v * v * v + 2) + begin;
}

}  // namespace game
