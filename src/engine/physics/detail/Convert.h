#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"

// Bullet runs in double precision: in single precision its convex tests turn noisy against a street-sized box.
namespace engine::physics {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline btTransform PoseAt(const btVector3& position) {
    return btTransform(btMatrix3x3::getIdentity(), position);
}

inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(static_cast<float>(q.w()), FromBullet(btVector3(q.x(), q.y(), q.z())));
}

}  // namespace engine::physics
