/*
 * Computes easing, angle wrapping, noise, vector and rotation maths. Normalized and Project test
 * for near-zero vectors before dividing, so callers get zero instead of NaN. Turning one direction
 * towards another takes one route: Angle measures the turn, TurningAxis picks the axis and
 * AngleAxis makes the quaternion. The vector templates stand behind the Vec2 and Vec3 overloads,
 * and the scalar SmoothDamp runs through the Vec3 one.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

template <class Vector>
Vector NormalizedVector(Vector v) {
    return IsZero(v) ? Vector(0) : v / Length(v);
}

template <class Vector>
Vector ClampVector(Vector v, float maxLength) {
    return LengthSquared(v) > Square(maxLength) ? Normalized(v) * maxLength : v;
}

Vec3 AnyPerpendicular(Vec3 v) {
    const Vec3 level = Cross(Axis::Up, v);
    return IsZero(level) ? Axis::Right : Normalized(level);
}

Vec3 TurningAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Parallel and opposite vectors have no cross product to turn about, so a perpendicular of
    // from is used. A level vector then turns about the vertical: Forward to Back goes round Up.
    return IsZero(axis) ? Cross(Normalized(from), AnyPerpendicular(from)) : axis;
}

float WrapDegrees(float radians) {
    const float degrees = Repeat(radians * RadToDeg, 360);
    return degrees > 359.9999f ? 0 : degrees;
}

float GradientAt(int cellX, int cellY, float x, float y) {
    std::uint32_t hash =
        static_cast<std::uint32_t>(cellX) * 0x9e3779b1u ^ static_cast<std::uint32_t>(cellY) * 0x85ebca6bu;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
    const float angle = static_cast<float>(hash >> 24) * (2 * Pi / 256);
    return std::cos(angle) * (x - static_cast<float>(cellX)) + std::sin(angle) * (y - static_cast<float>(cellY));
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as a double because a float cannot hold the largest int: it would round up to 2^31,
    // which overflows the cast.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    // floor rounds downwards, so negatives wrap too: -90 in 360 is -90 + 360 = 270. The clamp
    // catches rounding at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return from;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float frequency = 2 / smoothTime;
    const float x = frequency * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // about exp(-x)
    // Capping the offset caps the speed: the step chases a point at most maxSpeed * smoothTime
    // away.
    const Vec3 offset = ClampLength(from - to, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + frequency * offset) * deltaTime;
    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: x is 1, decay 0.368, offset and
    // drift -10 each, so the result is 10 - 20 * 0.368, about 2.6, and the velocity becomes about
    // 7.4.
    const Vec3 result = from - offset + (offset + drift) * decay;
    // Positive once the result lies beyond the target; it then lands on the target and the
    // velocity is dropped, so that it does not swing back.
    const bool overshoots = Dot(to - from, result - to) > 0;
    velocity = overshoots ? Vec3() : (velocity - frequency * drift) * decay;
    return overshoots ? to : result;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 state{velocity, 0, 0};
    const Vec3 result = SmoothDamp(Vec3{from, 0, 0}, Vec3{to, 0, 0}, state, smoothTime, deltaTime, maxSpeed);
    velocity = state.x;
    return result.x;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime, maxSpeed);
}

float Noise(float x, float y) {
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    const auto row = [&](int cellY) {
        return SmoothStep(GradientAt(left, cellY, x, y), GradientAt(left + 1, cellY, x, y), x - std::floor(x));
    };
    // With unit gradients the blend stays within about 0.707 of zero, so the factor brings it to
    // half a unit either side of 0.5. At whole coordinates it is exactly 0.5.
    return 0.5f + 0.707f * SmoothStep(row(bottom), row(bottom + 1), y - std::floor(y));
}

Vec2 Normalized(Vec2 v) {
    return NormalizedVector(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedVector(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return ClampVector(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return ClampVector(v, maxLength);
}
Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (IsZero(from) || IsZero(to)) return Lerp(from, to, t);
    return RotateTowards(Normalized(from), to, Angle(from, to) * Clamp01(t)) * Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    return AngleAxis(std::min(Angle(from, to), maxDegrees), TurningAxis(from, to)) * from;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    return IsZero(onto) ? Vec3() : onto * (Dot(v, onto) / LengthSquared(onto));
}
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
Vec3 Reflect(Vec3 v, Vec3 unitNormal) {
    return v - 2 * Dot(v, unitNormal) * unitNormal;
}
float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3(a, 0), Vec3(b, 0));
}

float Angle(Vec3 a, Vec3 b) {
    // atan2 stays precise near 0 and 180, where an arc cosine does not, and needs no unit vectors,
    // as both arguments scale alike.
    return IsZero(a) || IsZero(b) ? 0 : std::atan2(Length(Cross(a, b)), Dot(a, b)) * RadToDeg;
}

float Heading(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RadToDeg;
}
Vec3 DirectionOfHeading(float heading) {
    return {std::sin(heading * DegToRad), 0, std::cos(heading * DegToRad)};
}

Quat Euler(float pitch, float yaw, float roll) {
    // Most turns have no roll, whose factor is then the very one that a turn by +0 would give, without its sine.
    const Quat rolled =
        std::bit_cast<std::uint32_t>(roll) == 0 ? Quat(1, 0, 0, 0) : glm::angleAxis(roll * DegToRad, Axis::Forward);
    return glm::angleAxis(yaw * DegToRad, Axis::Up) * glm::angleAxis(pitch * DegToRad, Axis::Right) * rolled;
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * Axis::Forward;
    const Vec3 right = rotation * Axis::Right;
    const float level = Length(Flat(forward));
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-right.z, right.x)), 0};
    // right.y and up.y share the cosine of the pitch as a factor, so atan2 cancels it and the roll
    // remains.
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(forward.x, forward.z)),
            WrapDegrees(std::atan2(right.y, (rotation * Axis::Up).y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsZero(axis) ? Quat() : glm::angleAxis(degrees * DegToRad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsZero(forward)) return {};
    forward = Normalized(forward);
    Vec3 right = Normalized(Cross(up, forward));
    // An up along forward gives no cross product, so another level right is picked.
    if (IsZero(right)) right = AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    return AngleAxis(Angle(from, to), TurningAxis(from, to));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same turn; dropping the sign of w gives the shorter
    // one, up to 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Negating to when the dot product is negative makes the blend take the shorter way; the sum
    // can be shorter than 1 and needs normalizing.
    return glm::normalize(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation equals translation * rotation * scale, without
    // multiplying matrices.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
