/*
 * Gives dragged items the world point under the pointer, falling back from the passed camera to
 * the main one.
 */
#include "board/BoardDrag.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace boarddrag {

glm::vec3 PointerWorld(const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) return glm::vec3(0.0f);
    const glm::vec2 screen = engine::Input::pointerPosition();
    // A camera at z = -10 and one at z = 10 both ask for depth 10.
    return camera->ScreenToWorldPoint({screen.x, screen.y, std::abs(camera->transform().position().z)});
}

}  // namespace boarddrag
