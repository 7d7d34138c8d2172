#include "content/board/ClawMachine.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "board/Chain.h"
#include "board/Claw.h"
#include "board/ClawParent.h"
#include "board/ClawPart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "uikit/UiFactory.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Transform;
using engine::World;
using glm::vec2;
using glm::vec4;

const vec4 kSteel{0.66f, 0.70f, 0.76f, 1.0f};
const vec4 kDark{0.22f, 0.24f, 0.3f, 1.0f};
const vec4 kLevelColors[kClawMachineLevels] = {
    {0.95f, 0.55f, 0.16f, 1.0f}, {0.3f, 0.75f, 0.95f, 1.0f}, {0.95f, 0.8f, 0.2f, 1.0f}};

constexpr int kOrder = 30;

ShapeRenderer* Shape(World& world, const char* name, Transform* parent, ShapeRenderer::Shape shape, vec2 size,
                     vec2 local, const vec4& color, int order) {
    ShapeRenderer* made = ui::WorldShape(world, name, parent, shape, size, {local, 0.0f}, color, order);
    made->cornerRadius = std::min(size.x, size.y) * 0.3f;
    return made;
}

// A finger hanging from the head on `side` (-1 left, +1 right). Closing turns its tip toward the
// middle: counter-clockwise on the left finger, clockwise on the right one, so the right finger's
// motor runs backwards and its open angle is mirrored.
ClawPart* Finger(World& world, Transform* head, engine::Rigidbody2D* headBody, Claw* claw, float side) {
    GameObject* object = world.CreateObject(side < 0 ? "FingerLeft" : "FingerRight", head);
    object->transform().SetLocalPosition({0.2f * side, -0.05f, 0.0f});
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::BodyType2D::Static);
    body->SetMass(0.3f);
    body->SetAngularDrag(1.0f);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.09f, 0.5f});
    box->SetOffset({0.0f, -0.25f});
    auto* hinge = object->AddComponent<engine::HingeJoint2D>();
    hinge->SetConnectedBody(headBody);
    hinge->SetUseMotor(true);
    hinge->SetMotor({0.0f, 0.0f});
    Shape(world, "Bone", &object->transform(), ShapeRenderer::RoundedRectangle, {0.09f, 0.5f}, {0.0f, -0.25f}, kSteel,
          kOrder + 2);
    Shape(world, "Tip", &object->transform(), ShapeRenderer::Circle, {0.13f, 0.13f}, {0.0f, -0.5f}, kDark, kOrder + 3);
    auto* finger = object->AddComponent<ClawPart>();
    finger->rb2D = body;
    finger->leftClawJoint = hinge;
    finger->clawPartTR = &object->transform();
    finger->_claw = claw;
    finger->closeAngle = 0.0f;
    if (side < 0) {
        finger->openAngle = -30.0f;
        finger->closeSpeed = 300.0f;
        finger->forceRangeAngle = {300.0f, 359.5f};
    } else {
        finger->openAngle = 30.0f;
        finger->closeSpeed = -300.0f;
        finger->forceRangeAngle = {0.5f, 60.0f};
    }
    return finger;
}

}  // namespace

std::string ClawMachineTemplateName(int level) {
    return "Board/ClawMachine/L" + std::to_string(std::clamp(level, 0, kClawMachineLevels - 1) + 1);
}

GameObject* BuildClawMachine(World& world, int level) {
    level = std::clamp(level, 0, kClawMachineLevels - 1);
    const vec4 accent = kLevelColors[level];
    GameObject* root = world.CreateObject(ClawMachineTemplateName(level));
    auto* claw = root->AddComponent<Claw>();
    // Higher levels work faster.
    claw->speedFactor = 1.0f + 0.25f * float(level);
    Shape(world, "Rail", &root->transform(), ShapeRenderer::RoundedRectangle, {0.7f, 0.1f}, {0.0f, 0.05f}, kDark, kOrder);
    GameObject* top = world.CreateObject("ChainTop", &root->transform());
    top->transform().SetLocalPosition({0.0f, 0.05f, 0.0f});

    GameObject* head = world.CreateObject("Head", &root->transform());
    head->transform().SetLocalPosition({0.0f, -0.35f, 0.0f});
    auto* headBody = head->AddComponent<engine::Rigidbody2D>();
    headBody->SetBodyType(engine::BodyType2D::Static);
    headBody->SetMass(1.0f);
    headBody->SetFreezeRotation(true);
    auto* zone = head->AddComponent<engine::CircleCollider2D>();
    zone->SetIsTrigger(true);
    zone->SetRadius(0.28f);
    zone->SetOffset({0.0f, -0.32f});
    head->AddComponent<ClawParent>()->_claw = claw;

    GameObject* bodyObject = world.CreateObject("Body", &head->transform());
    Shape(world, "Casing", &bodyObject->transform(), ShapeRenderer::RoundedRectangle, {0.52f, 0.26f}, {0.0f, 0.02f},
          accent, kOrder + 4);
    Shape(world, "Eye", &bodyObject->transform(), ShapeRenderer::Circle, {0.12f, 0.12f}, {0.0f, 0.02f}, kDark,
          kOrder + 5);
    for (int pip = 0; pip <= level; ++pip)
        Shape(world, "LevelPip", &bodyObject->transform(), ShapeRenderer::Circle, {0.06f, 0.06f},
              {-0.16f + 0.08f * float(pip), 0.1f}, {1.0f, 1.0f, 1.0f, 1.0f}, kOrder + 6);

    // The chain hangs from the head; its links run along its local -y axis, which the chain
    // turns toward the top bar.
    GameObject* indicator = world.CreateObject("ChainIndicator", &head->transform());
    indicator->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    ShapeRenderer* links = Shape(world, "Links", &indicator->transform(), ShapeRenderer::Rectangle, {0.05f, 1.0f},
                                 {0.0f, -0.5f}, kSteel, kOrder + 1);
    auto* chain = root->AddComponent<Chain>();
    chain->targetPos = &top->transform();
    chain->indicator = &indicator->transform();
    chain->indicatorMesh = links;

    claw->clawPartList.emplace_back(Finger(world, &head->transform(), headBody, claw, -1.0f));
    claw->clawPartList.emplace_back(Finger(world, &head->transform(), headBody, claw, 1.0f));

    // The cooldown fill beside the rail.
    GameObject* fillObject = engine::CreateUIObject(world, "CooldownFill", &root->transform());
    auto* fillRect = static_cast<engine::RectTransform*>(&fillObject->transform());
    fillRect->SetSizeDelta({16.0f, 50.0f});
    fillRect->SetLocalPosition({0.45f, -0.1f, 0.0f});
    fillRect->SetLocalScale(glm::vec3(0.006f));
    auto* canvas = fillObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::WorldSpace;
    canvas->sortingOrder = kOrder + 10;
    auto* fill = fillObject->AddComponent<engine::Image>();
    fill->color = accent;
    fill->fillMethod = engine::Image::Vertical;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;

    claw->fillCooldown = fill;
    claw->clawParentTR = &head->transform();
    claw->clawBodyTR = &bodyObject->transform();
    root->SetLayerRecursively(engine::Layers::NameToLayer("Claw"));  // see content/GameLayers
    return root;
}

namespace {
const engine::Registration kRegisterClawMachines([] {
    for (int level = 0; level < kClawMachineLevels; ++level)
        engine::Templates::Register(ClawMachineTemplateName(level),
                                    [level](World& world) { return BuildClawMachine(world, level); });
});
}  // namespace
