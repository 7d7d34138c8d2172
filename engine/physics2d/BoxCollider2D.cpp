/*
 * Describes a box as one four-point polygon, and marks the shape changed only when the size really
 * differs.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(const glm::vec2& size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
    const glm::vec2 half = 0.5f * size_;
    const glm::vec2 centre = offset();
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::Polygon;
    // Counter-clockwise from bottom left: size (2, 1) at offset (1, 0) spans (0, -0.5) to (2,
    // 0.5).
    shape.points = {centre + glm::vec2(-half.x, -half.y), centre + glm::vec2(half.x, -half.y),
                    centre + glm::vec2(half.x, half.y), centre + glm::vec2(-half.x, half.y)};
    out.push_back(std::move(shape));
}

}  // namespace engine
