#pragma once
// The bolt of the crossbow: a direct flight with a tiny random dip toward the camera (z reduced
// by h x sin(pi t), h drawn in [0, 0.1]), turning toward (launch tilt, y, face angle), hitting its
// target on arrival with the number where the bolt is.

#include "weapons/DirectFlightProjectile.h"

class CrossbowProjectile : public DirectFlightProjectile {
public:
    /// Largest dip of a bolt's path, world units.
    static constexpr float kMaxDip = 0.1f;

protected:
    void BeginPath(float k, glm::vec3 start, glm::vec3 aim) override;
    glm::vec3 PathOffset(float t) const override;

private:
    float dip_ = 0.0f;  // this flight's dip, world units
};
