/*
 * Builds the spear machine of a merge level and registers its builder. BuildSpearMachine gets the
 * frame and the SpearCollector from the shared CreateMachine, adds a trigger whose
 * SpearCollectorParent points back to that collector, then draws the spear and ends with
 * FinishMachine. Trigger and piece places hang under the frame's head, the drawn shapes under its
 * body.
 */
#include "content/board/SpearMachine.h"

#include <algorithm>

#include "board/SpearCollector.h"
#include "board/SpearCollectorParent.h"
#include "content/board/MachineFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace {

using content::kMachineLevels;
using content::kMachineOrder;
using content::kMachineSteel;
using content::MachineShape;
using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;

// Trigger, places and drawn blade are all measured from this value, so they shift together.
constexpr float kTipY = -0.72f;  // the point's end, below the head

}  // namespace

std::string SpearMachineTemplateName(int level) {
    return content::MachineTemplateName("SpearMachine", level);
}

GameObject* BuildSpearMachine(World& world, int level) {
    level = std::clamp(level, 0, kMachineLevels - 1);
    content::MachineFrame frame;
    auto* spear = content::CreateMachine<SpearCollector>(world, "SpearMachine", level, frame);
    // One piece at level 0, two at level 1 and so on, while the loop below makes kMachineLevels
    // places whatever the level.
    spear->totalCollectCount = level + 1;

    GameObject* tip = world.CreateObject("Tip", frame.head);
    // The centre lies at -0.66, so with radius 0.08 the circle reaches -0.74, just past the drawn
    // end at -0.72.
    tip->transform().SetLocalPosition({0.0f, kTipY + 0.06f, 0.0f});
    auto* trigger = tip->AddComponent<engine::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.08f);
    auto* point = tip->AddComponent<SpearCollectorParent>();
    point->_spearCollector = spear;
    // One place per piece it can take, from the point up the shaft.
    for (int i = 0; i < content::kMachineLevels; ++i) {
        GameObject* place = world.CreateObject("Place" + std::to_string(i), frame.head);
        // Place 0 is at -0.48 and place 1 at -0.28; the list keeps them lowest first.
        place->transform().SetLocalPosition({0.0f, kTipY + 0.24f + 0.2f * float(i), 0.0f});
        point->collectTargetList.emplace_back(&place->transform());
    }

    MachineShape(world, "Grip", frame.body, ShapeRenderer::RoundedRectangle, {0.3f, 0.16f}, {0.0f, 0.02f},
                 content::MachineLevelColor(level), kMachineOrder + 4);
    MachineShape(world, "Shaft", frame.body, ShapeRenderer::Rectangle, {0.06f, 0.6f}, {0.0f, -0.3f},
                 {0.5f, 0.34f, 0.2f, 1.0f}, kMachineOrder + 2);
    ShapeRenderer* blade = MachineShape(world, "Point", frame.body, ShapeRenderer::Polygon, {1.0f, 1.0f}, {0.0f, 0.0f},
                                        kMachineSteel, kMachineOrder + 3);
    blade->points = {{-0.08f, kTipY + 0.2f}, {0.08f, kTipY + 0.2f}, {0.0f, kTipY}};
    content::MachineLevelPips(world, frame.body, level, 0.03f);
    content::FinishMachine(spear->gameObject());
    return &spear->gameObject();
}

namespace {
const engine::Registration kRegisterSpearMachines([] {
    content::RegisterMachineTemplates("SpearMachine", BuildSpearMachine);
});
}  // namespace
