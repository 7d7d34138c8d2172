#pragma once
// Clips the children of its object to a rectangle: on a UI object, its RectTransform's
// rectangle; on a world object, `size` centred on the object (clipping the shapes and text of
// its descendants). The clip is the screen-aligned box around that rectangle.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    /// Draw the object's own Image (the mask itself stays in force either way).
    bool showMaskGraphic = true;
    /// World objects without a RectTransform: the clip rectangle, local units.
    glm::vec2 size{1.0f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
