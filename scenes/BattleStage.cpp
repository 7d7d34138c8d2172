/*
 * Builds the battlefield's root, hangs a second camera and three pairs of lane decorations under
 * it, and hands back the pointers that other builders need. Lane positions come from the battle
 * layout's constants, so the marks and gates stay lined up with whatever else uses those
 * constants. The objects belong to the world and stay in it when the function returns.
 */
#include "scenes/BattleStage.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "scenes/BattleLayout.h"
#include "uikit/UiFactory.h"

namespace scenes {

using namespace battle;
using engine::GameObject;
using engine::ShapeRenderer;
using glm::vec3;

BattleStage BuildBattleStage(engine::World& world) {
    BattleStage stage;
    stage.root = world.CreateObject("BattleField");
    stage.root->transform().SetPosition({kFieldX, 0.0f, 0.0f});
    stage.rootTR = &stage.root->transform();

    GameObject* cameraObject = world.CreateObject("Battle Camera", stage.rootTR);
    cameraObject->transform().SetPosition({kFieldX, 0.0f, -kFieldDepth});
    cameraObject->transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), vec3(0, 0, 1)));
    stage.camera = cameraObject->AddComponent<engine::Camera>();
    stage.camera->fieldOfView = 60.0f;
    stage.camera->depth = 1.0f;
    // Clearing here would wipe what the main camera has already drawn beneath the field.
    stage.camera->clearFlags = engine::Camera::Nothing;
    stage.camera->cullingMask &= ~engine::Layers::Mask({"Item", "Board"});  // the merge board is the main camera's

    for (int lane = 0; lane < 3; ++lane) {
        GameObject* mark = Upright(world, "LaneMark" + std::to_string(lane), stage.rootTR,
                                   FieldPoint(kLaneAcross[lane], (kSpawnUp + kWallUp) * 0.5f));
        // The mark is centred halfway between the wall and the spawn line and is 0.4 shorter than
        // that distance, so 0.2 stays free at each end.
        ui::RoundedShape(world, "Stripe", &mark->transform(), ShapeRenderer::Rectangle, {0.08f, kSpawnUp - kWallUp - 0.4f},
                         {0, 0, 0}, {1.0f, 1.0f, 1.0f, 0.12f}, -5000);
        GameObject* gate = Upright(world, "Gate" + std::to_string(lane), stage.rootTR,
                                   FieldPoint(kLaneAcross[lane], kSpawnUp - 0.3f));
        ui::RoundedShape(world, "GateArch", &gate->transform(), ShapeRenderer::Ring, {1.1f, 0.5f}, {0, 0, 0},
                         {0.2f, 0.12f, 0.1f, 0.55f}, -4990)
            ->ringThickness = 0.08f;
    }
    return stage;
}

}  // namespace scenes
