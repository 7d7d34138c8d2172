#pragma once
// The look a renderer draws with, swappable at run time (a dead unit's grey, a chain's links).
// No textures ship: the tiling repeats a checker of the colour and a darker shade of it.

#include <string>

#include <glm/glm.hpp>

namespace engine {

struct Material {
    std::string name;             ///< for lookups and tests
    glm::vec4 color{1.0f};        ///< multiplies the renderer's own colour, RGBA 0..1
    glm::vec2 tiling{1.0f, 1.0f}; ///< repeats of the pattern across the shape's width and height
    bool operator==(const Material&) const = default;
};

}  // namespace engine
