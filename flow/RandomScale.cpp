/*
 * Scales x and y by one shared random factor, by default 0.8 to 1.2.
 */
#include "flow/RandomScale.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

void RandomScale::OnEnable() {
    const float v = world().random().Range(-scaleDistance.x, scaleDistance.y);
    transform().SetLocalScale(glm::vec3(v, v, 0.0f));
}
