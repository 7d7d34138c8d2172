#pragma once
// A sprite stand-in: a flat coloured shape in the object's local x-y plane, drawn with the
// object's world pose through every camera whose culling mask has the object's layer. Shapes
// draw by sortingOrder, then creation order.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class ShapeRenderer : public Component {
public:
    enum Shape { Rectangle, RoundedRectangle, Circle, Ring, Polygon };

    Shape shape = Rectangle;
    /// RGBA, 0..1.
    glm::vec4 color{1.0f};
    /// Width and height, local units (scaled by the transform); circles and rings fit it.
    glm::vec2 size{1.0f, 1.0f};
    /// Rounded rectangles: corner radius, local units.
    float cornerRadius = 0.1f;
    /// Rings: width of the band, local units.
    float ringThickness = 0.1f;
    /// Polygons: outline in local units, either winding, not self-intersecting.
    std::vector<glm::vec2> points;
    /// Higher draws later (on top).
    int sortingOrder = 0;
    /// Mirror across the local y axis / x axis.
    bool flipX = false;
    bool flipY = false;
    /// Multiplies `color` and repeats its pattern (rectangles); replace it to change the look.
    Material material;
    void SetMaterial(const Material& replacement) { material = replacement; }

    void OnEnable() override;
    void OnDisable() override;
};

using Shape = ShapeRenderer::Shape;

}  // namespace engine
