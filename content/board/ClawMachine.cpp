/*
 * Builds the claw machine of one merge level and registers the builder as a template.
 * BuildClawMachine takes the common frame from CreateMachine, then hangs the trigger zone and both
 * fingers on the frame's head, and the casing, eye and level pips on its body. The Claw component
 * ties the parts together: the zone's ClawParent and each finger's ClawPart point back to it, and
 * its clawPartList holds the fingers, left one first.
 */
#include "content/board/ClawMachine.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "board/Claw.h"
#include "board/ClawParent.h"
#include "board/ClawPart.h"
#include "content/board/MachineFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

using content::kMachineDark;
using content::kMachineOrder;
using content::kMachineSteel;
using content::MachineShape;
using engine::GameObject;
using engine::ShapeRenderer;
using engine::Transform;
using engine::World;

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
    // The box reaches from the finger's origin down to y -0.5. Bone repeats this size and offset,
    // so change both together or the picture leaves the collider.
    box->SetSize({0.09f, 0.5f});
    box->SetOffset({0.0f, -0.25f});
    auto* hinge = object->AddComponent<engine::HingeJoint2D>();
    hinge->SetConnectedBody(headBody);
    hinge->SetUseMotor(true);
    hinge->SetMotor({0.0f, 0.0f});
    MachineShape(world, "Bone", &object->transform(), ShapeRenderer::RoundedRectangle, {0.09f, 0.5f}, {0.0f, -0.25f},
                 kMachineSteel, kMachineOrder + 2);
    MachineShape(world, "Tip", &object->transform(), ShapeRenderer::Circle, {0.13f, 0.13f}, {0.0f, -0.5f}, kMachineDark,
                 kMachineOrder + 3);
    auto* finger = object->AddComponent<ClawPart>();
    finger->rb2D = body;
    // Holds the finger's own hinge on the right side too, whatever the field name says.
    finger->leftClawJoint = hinge;
    finger->clawPartTR = &object->transform();
    finger->_claw = claw;
    finger->closeAngle = 0.0f;
    if (side < 0) {
        finger->openAngle = -30.0f;
        finger->closeSpeed = 300.0f;
        // The range counts from 0 to 360 degrees while openAngle is signed: -30 is 330, inside 300
        // to 359.5, and the closed angle 0 lies outside.
        finger->forceRangeAngle = {300.0f, 359.5f};
    } else {
        finger->openAngle = 30.0f;
        finger->closeSpeed = -300.0f;
        // The left range mirrored: 360 - 359.5 = 0.5 and 360 - 300 = 60.
        finger->forceRangeAngle = {0.5f, 60.0f};
    }
    return finger;
}

}  // namespace

std::string ClawMachineTemplateName(int level) {
    return content::MachineTemplateName("ClawMachine", level);
}

GameObject* BuildClawMachine(World& world, int level) {
    // An out-of-range level gets the nearest machine: -1 builds level 0, 5 builds level 2.
    level = std::clamp(level, 0, kClawMachineLevels - 1);
    content::MachineFrame frame;
    // Fills in frame, whose head, headBody and body are used from here on.
    auto* claw = content::CreateMachine<Claw>(world, "ClawMachine", level, frame);

    auto* zone = frame.head->gameObject().AddComponent<engine::CircleCollider2D>();
    zone->SetIsTrigger(true);
    // With the offset below, the zone covers y -0.04 to -0.6 under the head, about the height of
    // the hanging fingers.
    zone->SetRadius(0.28f);
    zone->SetOffset({0.0f, -0.32f});
    frame.head->gameObject().AddComponent<ClawParent>()->_claw = claw;

    MachineShape(world, "Casing", frame.body, ShapeRenderer::RoundedRectangle, {0.52f, 0.26f}, {0.0f, 0.02f},
                 content::MachineLevelColor(level), kMachineOrder + 4);
    MachineShape(world, "Eye", frame.body, ShapeRenderer::Circle, {0.12f, 0.12f}, {0.0f, 0.02f}, kMachineDark,
                 kMachineOrder + 5);
    content::MachineLevelPips(world, frame.body, level, 0.1f);

    claw->clawPartList.emplace_back(Finger(world, frame.head, frame.headBody, claw, -1.0f));
    claw->clawPartList.emplace_back(Finger(world, frame.head, frame.headBody, claw, 1.0f));
    // Comes last, when the zone, shapes and fingers are all attached.
    content::FinishMachine(claw->gameObject());
    return &claw->gameObject();
}

namespace {
const engine::Registration kRegisterClawMachines([] {
    content::RegisterMachineTemplates("ClawMachine", BuildClawMachine);
});
}  // namespace
