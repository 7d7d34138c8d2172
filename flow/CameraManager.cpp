/*
 * Raises or lowers the puzzle camera by swapping two entries of the main camera's stack and
 * sliding the draggable camera between two marker transforms. Both directions do the same swap, so
 * an up and a down together restore the stack order. A refused swap is logged and the slide starts
 * anyway.
 */
#include "flow/CameraManager.h"

#include <algorithm>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

void CameraManager::PuzzleCameraUp() {
    CameraStackChange();
    StartRoutine(Slide(cameraDownPos, cameraUpPos));
}

void CameraManager::PuzzleCameraDown() {
    CameraStackChange();
    StartRoutine(Slide(cameraUpPos, cameraDownPos));
}

void CameraManager::CameraStackChange() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) {
        engine::Log::Error("Main Camera bulunamadı.");
        return;
    }
    if (!camera->hasRenderPipelineData()) {
        engine::Log::Error("Main Camera üzerinde render pipeline kamera verisi yok.");
        return;
    }
    // The swap takes positions 1 and 2, so a stack of two has nothing to swap at position 2.
    std::vector<engine::Handle<engine::Camera>>& stack = camera->cameraStack;
    if (stack.size() < 3) {
        engine::Log::Warning("Stack'te en az 2 kamera yok, takas yapılamaz.");
        return;
    }
    std::swap(stack[1], stack[2]);
    engine::Log::Info("Kamera stack sıralaması güncellendi.");
}

engine::Routine CameraManager::Slide(engine::Handle<engine::Transform> from, engine::Handle<engine::Transform> to) {
    float counter = 0.0f;
    while (counter < 1.0f) {
        // The cap makes the last step land on `to` and ends the loop.
        counter = std::min(counter + kSlideSpeed * world().deltaTime(), 1.0f);
        engine::Camera* camera = draggableCam.Get();
        // Checked on every step, since any of the three may go away while the routine waits for
        // the next frame.
        if (!camera || !from || !to) co_return;
        camera->transform().SetPosition(glm::mix(from->position(), to->position(), counter));
        co_await engine::NextFrame{};
    }
}
