#pragma once
// Turns a short-lived object's look to face the camera that sees it, each time it is enabled
// (every take from the pool). The battlefield's camera is turned a quarter, the board's is not,
// so a pooled number or pickup must be turned to whichever one it appears in.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

class UprightToCamera : public engine::Component {
public:
    void OnEnable() override {
        const glm::vec3 at = transform().position();
        for (const engine::Camera* camera : engine::Camera::allCameras()) {
            const glm::vec3 view = camera->WorldToViewportPoint(at);
            if (view.z > 0.0f && view.x >= 0.0f && view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f) {
                transform().SetRotation(camera->transform().rotation());
                return;
            }
        }
    }
};
