/*
 * Assembles the parts that collector machines have in common and hands their pointers both to the
 * machine component and to the caller. A machine's build function first gets a MachineFrame, hangs
 * its own shapes and colliders on the head and body, and calls FinishMachine last.
 * RegisterMachineTemplates wraps such a build function once per level. Levels are zero-based and
 * mostly clamped here, so an out-of-range level falls back to the nearest one.
 */
#include "content/board/MachineFrame.h"

#include <algorithm>

#include "board/Chain.h"
#include "board/CollectorMachine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "uikit/UiFactory.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;

const glm::vec4& kSteel = kMachineSteel;
const glm::vec4& kDark = kMachineDark;

}  // namespace

// The table needs one row per machine level, so a higher kMachineLevels calls for another colour
// here. Level 7 gives the last row, level -1 the first.
glm::vec4 MachineLevelColor(int level) {
    static const glm::vec4 kLevelColors[kMachineLevels] = {
        {0.95f, 0.55f, 0.16f, 1.0f}, {0.3f, 0.75f, 0.95f, 1.0f}, {0.95f, 0.8f, 0.2f, 1.0f}};
    return kLevelColors[std::clamp(level, 0, kMachineLevels - 1)];
}

ShapeRenderer* MachineShape(engine::World& world, const char* name, engine::Transform* parent, ShapeRenderer::Shape shape,
                            glm::vec2 size, glm::vec2 local, const glm::vec4& color, int order) {
    ShapeRenderer* made = ui::WorldShape(world, name, parent, shape, size, {local, 0.0f}, color, order);
    // The radius follows the shorter side, so thin bars keep rounded ends without swelling: the
    // 0.7 by 0.1 rail gets 0.03.
    made->cornerRadius = std::min(size.x, size.y) * 0.3f;
    return made;
}

// Does not clamp the level, so callers pass one already in range. The row grows rightward from x =
// -0.16: level 2 draws pips at -0.16, -0.08 and 0.
void MachineLevelPips(engine::World& world, engine::Transform* body, int level, float y) {
    for (int pip = 0; pip <= level; ++pip)
        MachineShape(world, "LevelPip", body, ShapeRenderer::Circle, {0.06f, 0.06f}, {-0.16f + 0.08f * float(pip), y},
                     {1.0f, 1.0f, 1.0f, 1.0f}, kMachineOrder + 6);
}

MachineFrame BuildMachineFrame(engine::World& world, CollectorMachine& machine, int level) {
    level = std::clamp(level, 0, kMachineLevels - 1);
    engine::Transform* root = &machine.transform();
    // Level 0 runs at 1.0, level 1 at 1.25 and level 2 at 1.5.
    machine.speedFactor = 1.0f + 0.25f * float(level);
    MachineShape(world, "Rail", root, ShapeRenderer::RoundedRectangle, {0.7f, 0.1f}, {0.0f, 0.05f}, kDark, kMachineOrder);
    GameObject* top = world.CreateObject("ChainTop", root);
    top->transform().SetLocalPosition({0.0f, 0.05f, 0.0f});

    MachineFrame frame;
    GameObject* head = world.CreateObject("Head", root);
    head->transform().SetLocalPosition({0.0f, -0.35f, 0.0f});
    frame.head = &head->transform();
    frame.headBody = head->AddComponent<engine::Rigidbody2D>();
    // A static body ignores gravity and forces, so the head stays at its rest position until its
    // body type is changed; the mass and frozen rotation only matter from then on.
    frame.headBody->SetBodyType(engine::BodyType2D::Static);
    frame.headBody->SetMass(1.0f);
    frame.headBody->SetFreezeRotation(true);
    frame.body = &world.CreateObject("Body", frame.head)->transform();

    // The chain hangs from the head; its links run along its local -y axis, which the chain
    // turns toward the top bar.
    GameObject* indicator = world.CreateObject("ChainIndicator", frame.head);
    indicator->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    // The strip is one unit long and shifted down by half of that, so its upper end lies on the
    // indicator's origin. Turning or stretching the indicator therefore keeps that end fixed to
    // the head.
    ShapeRenderer* links = MachineShape(world, "Links", &indicator->transform(), ShapeRenderer::Rectangle,
                                        {0.05f, 1.0f}, {0.0f, -0.5f}, kSteel, kMachineOrder + 1);
    auto* chain = machine.gameObject().AddComponent<Chain>();
    chain->targetPos = &top->transform();
    chain->indicator = &indicator->transform();
    chain->indicatorMesh = links;

    // The cooldown fill beside the rail.
    GameObject* fillObject = engine::CreateUIObject(world, "CooldownFill", root);
    auto* fillRect = static_cast<engine::RectTransform*>(&fillObject->transform());
    fillRect->SetSizeDelta({16.0f, 50.0f});
    fillRect->SetLocalPosition({0.45f, -0.1f, 0.0f});
    // The rect is sized in canvas units and scaled down to the world: 16 by 50 becomes about 0.1
    // by 0.3 world units.
    fillRect->SetLocalScale(glm::vec3(0.006f));
    auto* canvas = fillObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::WorldSpace;
    canvas->sortingOrder = kMachineOrder + 10;
    auto* fill = fillObject->AddComponent<engine::Image>();
    fill->color = MachineLevelColor(level);
    fill->fillMethod = engine::Image::Vertical;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;

    machine.fillCooldown = fill;
    machine.clawParentTR = frame.head;
    machine.clawBodyTR = frame.body;
    return frame;
}

// Reaches only the children that exist at the time of the call, so it has to follow the last part
// added.
void FinishMachine(GameObject& root) { root.SetLayerRecursively(engine::Layers::NameToLayer("Claw")); }

std::string MachineTemplateName(const std::string& family, int level) {
    return "Board/" + family + "/L" + std::to_string(std::clamp(level, 0, kMachineLevels - 1) + 1);
}

// Each lambda holds its own copy of the level and the build pointer, so it stays valid after the
// loop ends.
void RegisterMachineTemplates(const std::string& family, GameObject* (*build)(engine::World&, int)) {
    for (int level = 0; level < kMachineLevels; ++level)
        engine::Templates::Register(MachineTemplateName(family, level),
                                    [build, level](engine::World& world) { return build(world, level); });
}

}  // namespace content
