#pragma once
// The overlap test of two circle fixtures, the common trigger pair, without Box2D's general
// distance routine. For two one-point shapes that routine comes down to the distance of the two
// world centres; less both radii when it is larger than them (and than b2_epsilon), else zero;
// and b2TestOverlap calls that an overlap below 10 * b2_epsilon. Written with Box2D's own inline
// math in the same order, the answer is b2TestOverlap's to the bit (a NaN distance overlaps, as
// there), whichever circle goes first.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_common.h>
#include <box2d/b2_math.h>

namespace engine {

inline bool CirclesOverlap(const b2CircleShape& a, const b2Transform& transformA, const b2CircleShape& b,
                           const b2Transform& transformB) {
    const float distance = b2Distance(b2Mul(transformA, a.m_p), b2Mul(transformB, b.m_p));
    const float radii = a.m_radius + b.m_radius;
    if (distance > radii && distance > b2_epsilon) return distance - radii < 10.0f * b2_epsilon;
    return true;
}

}  // namespace engine
