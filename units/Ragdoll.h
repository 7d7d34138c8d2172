#pragma once
// Switches a figure between animated and physical. Declared here with the one operation the
// wall's death calls; the full behaviour comes with the ragdoll and target-marker work.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class Ragdoll : public engine::Component {
public:
    /// Switches to physical (`active` true) and throws the figure along `forceDir`.
    void RagdollActivateWithForce(bool active, glm::vec3 forceDir) {}
};
