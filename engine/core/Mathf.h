#pragma once
// Small maths helpers with the conventions game code expects: angles in degrees, a vector shorter
// than 1e-5 normalises to zero, and "towards" steps never overshoot.

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::mathf {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;
/// Below this length a vector counts as zero.
constexpr float kNormaliseEpsilon = 1e-5f;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// a + (b - a) * t with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
template <class V> V Lerp(const V& a, const V& b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }

/// Moves `current` toward `target` by at most `maxDelta` (never past it).
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
template <class V> V MoveTowards(const V& current, const V& target, float maxDistance) {
    const V delta = target - current;
    const float length = glm::length(delta);
    if (length <= maxDistance || length == 0.0f) return target;
    return current + delta / length * maxDistance;
}

/// Unit vector, or zero when the length is at most 1e-5.
template <class V> V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > kNormaliseEpsilon ? v / length : V(0.0f);
}

/// atan2 in degrees.
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * kRadToDeg; }
/// Unsigned angle between two vectors in degrees (0 when either is zero).
template <class V> float Angle(const V& a, const V& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * kRadToDeg;
}

/// Rotation turning +z toward `forward` with +y toward `up`; identity for a zero forward.
inline glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0}) {
    const glm::vec3 f = Normalized(forward);
    if (f == glm::vec3(0.0f)) return glm::quat(1, 0, 0, 0);
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) <= kNormaliseEpsilon) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) <= kNormaliseEpsilon) r = glm::cross(glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

/// Angle between two rotations in degrees.
inline float Angle(const glm::quat& a, const glm::quat& b) {
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * kRadToDeg;
}
/// Turns `from` toward `to` by at most `maxDegrees`; arrives exactly when within reach.
inline glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

/// Rounds to `decimals` places, halves to the even neighbour (2.345 -> 2.34, 2.355 -> 2.36).
inline double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double floor = std::floor(scaled);
    const double diff = scaled - floor;
    double result;
    if (std::fabs(diff - 0.5) < 1e-9)
        result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    else
        result = std::round(scaled);
    return result / scale;
}

/// Shortest text that reads back as the same float ("0.1", "12", "1E-05" style avoided: "1e-05").
std::string ShortestText(float value);

}  // namespace engine::mathf
