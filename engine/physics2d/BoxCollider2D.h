#pragma once
// An axis-aligned box in its object's space (it turns with the object).

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }  ///< full width and height, object units, before scale
    void SetSize(const glm::vec2& size);

    void GetShapes(std::vector<ColliderShape2D>& out) const override;

private:
    glm::vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
