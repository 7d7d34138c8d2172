/*
 * Creates the "Cameras" object with the camera manager, the glide component and the screenshot key
 * on it, and fills in the transforms they work with. The main camera's position at build time is
 * the base of everything: it becomes the down position, and the up position is derived from it.
 * The manager and the glide share these two anchors, so moving one changes both.
 */
#include "scenes/SceneCameras.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "flow/CameraManager.h"
#include "flow/CameraPosSetterManager.h"
#include "flow/ScreenshotKey.h"
#include "flow/UtilScript.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using glm::vec3;

/// How far up the main camera's up position and the glide's end lie, world units.
constexpr float kCameraRise = 1.5f;
/// Subfolder of the data folder for screenshots.
constexpr const char* kScreenshotFolder = "screenshots";

// The position is set after parenting and in world space, so `at` does not depend on where the
// parent stands.
engine::Transform* Point(engine::World& world, const char* name, engine::Transform* parent, vec3 at) {
    engine::Transform* point = &world.CreateObject(name, parent)->transform();
    point->SetPosition(at);
    return point;
}

}  // namespace

// The camera must not be null and must already stand at its resting place, because its position is
// read here once and later moves do not update the anchors.
SceneCameras BuildSceneCameras(engine::World& world, engine::Camera* mainCamera) {
    SceneCameras made;
    engine::GameObject* root = world.CreateObject("Cameras");
    engine::Transform* rootTR = &root->transform();
    const vec3 home = mainCamera->transform().position();

    made.cameras = root->AddComponent<CameraManager>();
    made.cameras->mainCamera = mainCamera;
    made.cameras->draggableCam = mainCamera;
    made.cameras->cameraDownPos = Point(world, "CameraDownPos", rootTR, home);
    // A camera at height 2 would get its up position at 3.5. Both anchors hang under the "Cameras"
    // object and not under the camera, so they stay put while the camera travels between them.
    made.cameras->cameraUpPos = Point(world, "CameraUpPos", rootTR, home + vec3(0.0f, kCameraRise, 0.0f));
    engine::GameObject* light = world.CreateObject("Directional Light", rootTR);
    light->AddComponent<engine::Light>()->type = engine::Light::Directional;
    // The direction points right, down and towards positive z, and is close to unit length.
    light->transform().SetRotation(engine::mathf::LookRotation({0.35f, -0.35f, 0.87f}));
    made.cameras->directionLightTR = &light->transform();

    made.glide = root->AddComponent<CameraPosSetterManager>();
    made.glide->cameraTR = &mainCamera->transform();
    made.glide->pos_1_TR = made.cameras->cameraDownPos;
    made.glide->pos_2_TR = made.cameras->cameraUpPos;
    engine::ShapeRenderer* marker = ui::WorldShape(world, "GlideMarker", rootTR, engine::ShapeRenderer::Ring,
                                                   {0.4f, 0.4f}, {-3.5f, 4.0f, 0.0f}, {1.0f, 0.9f, 0.3f, 1.0f}, 900);
    marker->gameObject().SetLayer(engine::Layers::NameToLayer("Board"));  // drawn by the main camera only
    // Starts hidden; the glide receives its transform below.
    marker->gameObject().SetActive(false);
    made.glide->spriteTR = &marker->transform();
    // The marker's path starts where the marker was created and runs 7 units across at a constant
    // height of 4.
    made.glide->spritePos_1_TR = Point(world, "MarkerFrom", rootTR, {-3.5f, 4.0f, 0.0f});
    made.glide->spritePos_2_TR = Point(world, "MarkerTo", rootTR, {3.5f, 4.0f, 0.0f});

    // Key F12 saves the screen into the data folder's "screenshots".
    UtilScript::ssFolder = kScreenshotFolder;
    root->AddComponent<ScreenshotKey>();
    return made;
}

}  // namespace scenes
