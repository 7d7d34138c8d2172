#pragma once
// Text in the world: drawn at the object's position in its local x-y plane, facing the camera
// as the object does, by sortingOrder with the shapes.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class TextRenderer : public Component {
public:
    std::string text;
    /// RGBA, 0..1.
    glm::vec4 color{1.0f};
    /// Line height, local units (scaled by the transform).
    float fontSize = 0.5f;
    /// Higher draws later (on top).
    int sortingOrder = 0;
    /// Where the text block sits against the object's position.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
