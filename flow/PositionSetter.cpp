/*
 * Each update writes the world position and an identity rotation, so the parent's turning never
 * shows; without a parent nothing moves.
 */
#include "flow/PositionSetter.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

void PositionSetter::Update() {
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    parentPos = parent->position();
    transform().SetPosition(parentPos + offsetPos);
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
