#pragma once
// Keeps its object at a fixed offset from its parent's position without turning with it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class PositionSetter : public engine::Component {
public:
    glm::vec3 offsetPos{0.0f};  ///< world offset from the parent's position, world units
    glm::vec3 parentPos{0.0f};  ///< the parent's world position seen this frame

    void Update() override;
};
