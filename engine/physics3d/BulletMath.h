#pragma once
// Conversions between the engine's GLM types and Bullet's. Internal to the 3D physics module.

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline btVector3 ToBullet(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBullet(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

/// A rigid pose from a position and a rotation (normalised here: Bullet wants unit quaternions).
inline btTransform MakePose(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(glm::normalize(rotation)), ToBullet(position));
}

}  // namespace engine
