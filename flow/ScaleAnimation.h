#pragma once
// Sine pulse of an object's scale, started every time it is enabled: after 0.2 s the scale
// swells to scaleFactor times the remembered scale and back, once, or forever with `loop`.
// Disabling restores the remembered scale at once.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ScaleAnimation : public engine::Component {
public:
    bool loop = true;            ///< pulse until disabled; else one pulse
    float scaleFactor = 1.15f;   ///< peak scale, as a multiple of firstScale
    float scaleSpeed = 2.0f;     ///< pulse progress per scaled second (one pulse lasts 1 / scaleSpeed s)
    glm::vec3 firstScale{1.0f};  ///< local scale remembered at creation

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Pulse();
};
