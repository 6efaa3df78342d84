/*
 * Copies vectors and quaternions component by component between the engine and Bullet, and builds
 * poses that carry no scale.
 */
#pragma once
#include <btBulletDynamicsCommon.h>

#include "engine/math/types.h"

// Engine <-> Bullet value conversions, for engine/physics sources only.
namespace engine::bt {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// Quaternion takes w first here, while btQuaternion takes it last.
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine::bt
