#pragma once
// Gives its object a random flat scale every time it is enabled: (v, v, 0) with v drawn from
// -scaleDistance.x to scaleDistance.y.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class RandomScale : public engine::Component {
public:
    glm::vec2 scaleDistance{-0.8f, 1.2f};  ///< v is drawn from -x to y (scale factors)

    void OnEnable() override;
};
