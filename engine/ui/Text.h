#pragma once
// A UI text label laid out in its RectTransform's rectangle. Lines break at '\n' only; the text
// may overflow the rectangle. Text does not take pointer presses unless raycastTarget is set.

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    /// Font size, canvas units (reference pixels): about the height of a capital plus descent.
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;

    /// Width and height of the text as drawn, canvas units. Exact once a renderer exists
    /// (it installs the measuring function), an estimate before.
    glm::vec2 preferredSize() const;
    float preferredWidth() const { return preferredSize().x; }

    /// Measures text at a font size: installed by the renderer.
    using Measure = std::function<glm::vec2(const std::string& text, float fontSize, bool bold)>;
    static void SetMeasure(Measure measure);
};

}  // namespace engine
