#pragma once
// Base of the UI components that draw on a canvas (Image, Text): a colour and whether the
// graphic takes pointer presses.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    /// RGBA, 0..1; alpha fades.
    glm::vec4 color{1.0f};
    /// Takes pointer presses (and so blocks what lies under it).
    bool raycastTarget = true;
    /// Multiplies the colour: set by a Button or Slider for its pressed and disabled looks.
    glm::vec4 tint{1.0f};

    /// The colour drawn: color times tint.
    glm::vec4 drawColor() const { return color * tint; }
    /// The object's RectTransform, or nullptr when it has a plain Transform.
    RectTransform* rectTransform() const;
    /// The nearest canvas at or above this object.
    Canvas* canvas() const;
};

}  // namespace engine
