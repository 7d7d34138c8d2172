#pragma once
// A circle collider. Its radius scales with the larger of |x| and |y| of the object's world scale.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }  ///< object units, before scale
    /// May change at any time, also while overlapping: contacts follow from the next step.
    void SetRadius(float radius);

    void GetShapes(std::vector<ColliderShape2D>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
