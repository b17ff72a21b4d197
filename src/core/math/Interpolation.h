#pragma once

#include "core/Game.h"

/// Curves between two floats or vectors. Unlike the engine's, these do not clamp `t`.
namespace game::Interpolation {

template <class T>
T Lerp(T a, std::type_identity_t<T> b, float t) requires(!std::is_arithmetic_v<T>) {
    return (1 - t) * a + t * b;
}
inline float Lerp(float a, float b, float t) {
    return (1 - t) * a + t * b;
}

/// Eases in and out.
template <class A, class B>
auto LerpS(A a, B b, float t) {
    return Interpolation::Lerp(a, b, 3 * t * t - 2 * t * t * t);
}

/// Eases out.
template <class A, class B>
auto LerpS2(A a, B b, float t) {
    return Interpolation::Lerp(a, b, t + t * t - t * t * t);
}

/// LerpS2 the other way: from `b` at 0 to `a` at 1.
template <class A, class B>
auto LerpS3(A a, B b, float t) {
    return Interpolation::Lerp(a, b, 1 - t - t * t + t * t * t);
}

/// Along t to the power n.
float LerpExpN(float a, float b, float t, float n);
/// Both run from the second point to the third.
Vec3 Cubic(Vec3 y0, Vec3 y1, Vec3 y2, Vec3 y3, float t);
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
/// From `begin` to `begin + change` while `t` goes from 0 to `duration`.
float EaseInOutCubic(float t, float begin, float change, float duration);

}  // namespace game::Interpolation
