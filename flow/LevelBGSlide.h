#pragma once
// Slides a level's background sideways by wave: local x goes from axisBounding.x at wave 0 to
// axisBounding.y after stepCount waves, in a 1 s linear slide per wave end.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

class LevelBGSlide : public engine::Component {
public:
    engine::Handle<engine::Transform> levelBG_TR;  ///< the background that slides
    glm::vec2 axisBounding{0.0f};                  ///< local x at wave 0 (x) and after the last step (y)
    float stepCount = 1.0f;                        ///< wave steps between the two

    /// Starts a 1 s slide to the current wave's x.
    void LevelBG_Slide();

    void Start() override;

private:
    engine::Routine Slide();
};
