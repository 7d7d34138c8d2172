/*
 * The key press and the public call both start the same coroutine, which advances one counter from
 * 0 to 1 and uses it as the fraction for both the camera and the marker, so the two stay in step.
 */
#include "flow/CameraPosSetterManager.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {
/// Moves `moved` to the point at `counter` between `from` and `to`, when all three are set.
void PlaceBetween(engine::Transform* moved, const engine::Transform* from, const engine::Transform* to,
                  float counter) {
    if (moved && from && to) moved->SetPosition(glm::mix(from->position(), to->position(), counter));
}
}  // namespace

void CameraPosSetterManager::Update() {
    if (engine::Input::GetKeyDown(kGlideKey)) CameraPosSetter();
}

void CameraPosSetterManager::CameraPosSetter() { StartRoutine(Glide()); }

engine::Routine CameraPosSetterManager::Glide() {
    if (engine::Transform* sprite = spriteTR.Get()) sprite->gameObject().SetActive(true);
    float counter = 0.0f;
    while (counter < 1.0f) {
        // Clamping makes the last step land exactly on the end points. At 60 frames a second each
        // frame adds about 0.0083.
        counter = std::min(counter + kGlideSpeed * world().deltaTime(), 1.0f);
        // The handles are resolved anew each frame, and an unset one stops only its own object.
        PlaceBetween(cameraTR.Get(), pos_1_TR.Get(), pos_2_TR.Get(), counter);
        PlaceBetween(spriteTR.Get(), spritePos_1_TR.Get(), spritePos_2_TR.Get(), counter);
        co_await engine::NextFrame{};
    }
    if (engine::Transform* sprite = spriteTR.Get()) sprite->gameObject().SetActive(false);
}
