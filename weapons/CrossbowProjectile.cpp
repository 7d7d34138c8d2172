/*
 * Draws one dip per flight and lowers z by a half sine of progress, so the offset vanishes at both
 * ends.
 */
#include "weapons/CrossbowProjectile.h"

#include <cmath>

#include "engine/core/World.h"

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

void CrossbowProjectile::BeginPath(float, glm::vec3, glm::vec3) { dip_ = world().random().Range(0.0f, kMaxDip); }

glm::vec3 CrossbowProjectile::PathOffset(float t) const { return {0.0f, 0.0f, -dip_ * std::sin(kPi * t)}; }
