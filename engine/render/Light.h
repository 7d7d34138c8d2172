#pragma once
// A light in the scene. Drawing is flat (shapes are not lit); game code reads a directional
// light's direction to cast shadows and the like.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Light : public Component {
public:
    enum Type { Directional, Point };
    Type type = Directional;
    glm::vec4 color{1.0f};  ///< RGBA, 0..1
    float intensity = 1.0f;  ///< unitless
    float range = 10.0f;     ///< point lights: world units

    /// World direction the light shines in (the transform's +z).
    glm::vec3 forward() const { return transform().forward(); }
};

}  // namespace engine
