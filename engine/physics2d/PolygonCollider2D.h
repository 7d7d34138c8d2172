#pragma once
// A polygon collider: one simple outline in its object's space, in either winding. Convex
// outlines of up to 8 points make one piece; larger or concave ones are cut into convex pieces.

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<glm::vec2>& points() const { return points_; }  ///< object units, before scale
    void SetPoints(std::vector<glm::vec2> points);

    void GetShapes(std::vector<ColliderShape2D>& out) const override;

private:
    std::vector<glm::vec2> points_;
};

}  // namespace engine
