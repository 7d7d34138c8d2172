#pragma once
// A pointer drag between two world points as the player makes it, seen through `camera`: press
// at `from`, move to `to` over `frames` frames, hold 15 frames, release. `step(n)` runs n frames.

#include <functional>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace gametest {

inline glm::vec2 ScreenPoint(const engine::Camera& camera, glm::vec3 at) {
    const glm::vec3 screen = camera.WorldToScreenPoint(at);
    return {screen.x, screen.y};
}

inline void DragPointer(const engine::Camera& camera, glm::vec3 from, glm::vec3 to, int frames,
                        const std::function<void(int)>& step) {
    engine::Input::QueuePointerDown(ScreenPoint(camera, from));
    step(1);
    for (int i = 1; i <= frames; ++i) {
        engine::Input::QueuePointerMove(ScreenPoint(camera, from + (to - from) * (float(i) / float(frames))));
        step(1);
    }
    step(15);
    engine::Input::QueuePointerUp(ScreenPoint(camera, to));
}

}  // namespace gametest
