#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
}

namespace game {

/// The camera's maths. Angles are radians here.
namespace Math {

/// The points p with Dot(Normal, p) + Distance = 0.
struct Plane {
    Vec3 Normal;
    float Distance = 0;
};

/// `rotX` is the heading, 0 along z; `rotZ` the elevation.
void ToSpherical(Vec3 dir, float& rotX, float& rotZ);
void ToCartesian(float rotX, float rotZ, Vec3& dir);
/// The horizontal direction, or zero.
Vec3 VectorXZ(Vec3 v);
/// Takes the roll out.
void CorrectRotationUp(Quat& rotation);
/// By one turn at most.
void ToPIRange(float& angle);

/// The critically damped spring, written out.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float ConvergeToValue(float target, float value, float timeRel, float speedPerSec);
float ExpN(float x, float n);
/// 1 for an empty range.
float NormalizeValueInRange(float a, float min, float max);
float DeNormalizeValueInRange(float a, float min, float max);
constexpr bool IsInRange(float a, float min, float max) {
    return min <= a && a <= max;
}
constexpr float Sqr(float x) {
    return x * x;
}
template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

/// Not finite when two are parallel.
Vec3 Intersection3Planes(const Plane& p0, const Plane& p1, const Plane& p2);
/// The corners of the camera's near plane: right-bottom, right-top, left-top, left-bottom.
std::array<Vec3, 4> GetNearPlanePoints(const Camera& camera);

}  // namespace Math

/// Segments and rectangles in the x-y plane, for the screen marks.
namespace FastMath {

/// Touching counts; parallel segments never meet. `intersection` is zero when they do not.
bool Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, Vec3& intersection);
/// Where the segment crosses the right, left, top or bottom edge, tried in that order; zero if none.
Vec3 LineIntersectionRect(Vec3 start, Vec3 end, const Rect& rect);
/// Edges included.
bool PointInRect(Vec3 viewportPos, const Rect& rect);
Vec3 SetVectorLength(Vec3 vector, float size);

}  // namespace FastMath
}  // namespace game
