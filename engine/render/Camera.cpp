/*
 * Finds the cameras of a world, decides the order in which they draw, and converts points between
 * world, screen and viewport space. Conversions go through camera space: worldToCameraMatrix
 * handles the transform, and lens() packs projection and screen size into a CameraLens that does
 * the pixel arithmetic. The lens is rebuilt on each call, so changes to the fields or the screen
 * size take effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EnabledList.h"

namespace engine {

// Also null when the view chosen by CameraView::Main is not a Camera.
Camera* Camera::main() {
    World* world = World::Current();
    return world ? dynamic_cast<Camera*>(CameraView::Main(*world)) : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    World* world = World::Current();
    if (!world) return cameras;
    if (const auto* list = EnabledList<CameraView>::Of(*world))
        for (CameraView* view : *list)
            if (auto* camera = dynamic_cast<Camera*>(view); camera && !camera->IsDestroyed()) cameras.push_back(camera);
    std::sort(cameras.begin(), cameras.end(),
              [](const Camera* a, const Camera* b) { return a->creationOrder() < b->creationOrder(); });
    return cameras;
}

std::vector<Camera::Pass> Camera::DrawOrder(const World& world) {
    std::vector<Camera*> cameras;
    if (const auto* list = EnabledList<CameraView>::Of(world))
        for (CameraView* view : *list)
            if (auto* camera = dynamic_cast<Camera*>(view); camera && !camera->IsDestroyed()) cameras.push_back(camera);
    // Cameras found in another enabled camera's stack lose their own base pass, whatever their
    // renderType. A camera that lists itself is ignored here and again below, so it still draws as
    // a base.
    std::set<const Camera*> stacked;
    for (const Camera* camera : cameras)
        for (const Handle<Camera>& overlay : camera->cameraStack)
            if (overlay.Get() && overlay.Get() != camera) stacked.insert(overlay.Get());
    std::vector<Camera*> bases;
    for (Camera* camera : cameras)
        if (camera->renderType == Camera::Base && !stacked.count(camera)) bases.push_back(camera);
    std::stable_sort(bases.begin(), bases.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->creationOrder() < b->creationOrder();
    });
    std::vector<Pass> passes;
    for (Camera* base : bases) {
        passes.push_back({base, true});
        // Stacks are followed one level deep, and an overlay listed by two bases gets a pass after
        // each.
        for (const Handle<Camera>& overlay : base->cameraStack) {
            Camera* camera = overlay.Get();
            if (camera && camera != base && camera->isActiveAndEnabled()) passes.push_back({camera, false});
        }
    }
    return passes;
}

int Camera::pixelWidth() const { return Input::screenSize().x; }
int Camera::pixelHeight() const { return Input::screenSize().y; }
float Camera::aspect() const {
    const glm::ivec2 size = Input::screenSize();
    return size.y > 0 ? float(size.x) / float(size.y) : 1.0f;
}

// Position and rotation alone are inverted, so a scaled camera object does not zoom the view.
glm::mat4 Camera::worldToCameraMatrix() const {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

CameraLens Camera::lens() const {
    const glm::vec2 size(Input::screenSize());
    CameraLens result;
    result.orthographic = orthographic;
    result.center = size * 0.5f;
    const float halfHeight = size.y * 0.5f;
    if (orthographic) {
        // On a screen 1080 pixels high, an orthographicSize of 5 gives 540 / 5 = 108 pixels per
        // unit.
        result.pixelsPerUnit = orthographicSize > 0.0f ? halfHeight / orthographicSize : 1.0f;
    } else {
        // The clamp keeps the tangent above zero and short of its pole at 90 degrees. For a 60
        // degree view and height 1080 the result is 540 / tan(30°), about 935 pixels per unit at
        // distance 1.
        const float halfAngle = glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f;
        result.pixelsPerUnit = halfHeight / std::tan(halfAngle);
    }
    result.nearClip = nearClip;
    result.farClip = farClip;
    return result;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
    // Project divides by z in perspective, so a point in the camera's own plane is answered with
    // the screen centre. Points behind the camera still project, mirrored and with negative z.
    if (!orthographic && local.z == 0.0f) return {lens().center, 0.0f};
    return lens().Project(local);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenWithDepth) const {
    glm::vec3 screen = screenWithDepth;
    // Unproject divides by the depth too; a tiny depth stands in for zero and yields a point
    // practically at the camera.
    if (!orthographic && screen.z == 0.0f) screen.z = 1e-6f;
    const glm::vec3 local = lens().Unproject(screen);
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 screen = WorldToScreenPoint(world);
    const glm::vec2 size(Input::screenSize());
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec2 size(Input::screenSize());
    return ScreenToWorldPoint({viewport.x * size.x, viewport.y * size.y, viewport.z});
}

}  // namespace engine
