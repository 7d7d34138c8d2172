/*
 * Describes a circle as a single piece in object units, unscaled, and marks the shape changed only
 * when the radius really differs.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::Circle;
    shape.center = offset();
    shape.radius = radius_;
    out.push_back(std::move(shape));
}

}  // namespace engine
