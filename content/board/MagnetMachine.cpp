/*
 * Builds the magnet machine on top of the shared frame and registers it for each merge level. The
 * head carries what acts on the pit, namely the pulling field, the pull point and the solid poles,
 * while the body under it carries only pictures. The field and the glow both start switched off.
 * The family name "MagnetMachine" is used for the template name, the root object and the
 * registration, and must stay the same in all three.
 */
#include "content/board/MagnetMachine.h"

#include <algorithm>

#include "board/Magnet.h"
#include "board/MagnetParent.h"
#include "content/board/MachineFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

using content::kMachineLevels;
using content::kMachineOrder;
using content::kMachineSteel;
using content::MachineShape;
using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;

const glm::vec4 kMagnetRed{0.86f, 0.2f, 0.2f, 1.0f};
// Half the distance between the legs' centres. With legs 0.13 wide the outer edges fall at 0.165 +
// 0.065 = 0.23, flush with the 0.46 wide yoke.
constexpr float kPoleX = 0.165f;

}  // namespace

std::string MagnetMachineTemplateName(int level) {
    return content::MachineTemplateName("MagnetMachine", level);
}

GameObject* BuildMagnetMachine(World& world, int level) {
    // The frame clamps its own copy of the level; this one protects the pips below, which would
    // otherwise draw one per level however high it is.
    level = std::clamp(level, 0, kMachineLevels - 1);
    content::MachineFrame frame;
    // Fills `frame` as well, so the head and body can be used only after this call. The frame
    // gives the head a mass of 1, which is replaced next.
    auto* magnet = content::CreateMachine<Magnet>(world, "MagnetMachine", level, frame);

    // Heavy, so that pieces the field pulls against its poles do not knock it about.
    frame.headBody->SetMass(20.0f);
    // The field: live from the dive's entry to the arrival at rest.
    GameObject* head = &frame.head->gameObject();
    auto* field = head->AddComponent<engine::CircleCollider2D>();
    field->SetIsTrigger(true);
    field->SetRadius(0.5f);
    // With radius 0.5 the field covers head-local y from -0.95 to 0.05, mostly below the poles.
    field->SetOffset({0.0f, -0.45f});
    field->SetEnabled(false);
    GameObject* pull = world.CreateObject("PullPoint", frame.head);
    // Lies 0.08 below the underside of the solid poles (-0.34), so pieces are drawn toward a spot
    // just outside the collider rather than into it.
    pull->transform().SetLocalPosition({0.0f, -0.42f, 0.0f});
    auto* parent = head->AddComponent<MagnetParent>();
    parent->_magnet = magnet;
    parent->impulseTarget = &pull->transform();
    // The poles are solid: the magnet comes to rest on what it lands on.
    GameObject* shoe = world.CreateObject("Poles", frame.head);
    auto* poles = shoe->AddComponent<engine::BoxCollider2D>();
    poles->SetSize({0.46f, 0.1f});
    poles->SetOffset({0.0f, -0.29f});

    // The horseshoe, poles down.
    MachineShape(world, "Yoke", frame.body, ShapeRenderer::RoundedRectangle, {0.46f, 0.16f}, {0.0f, 0.02f}, kMagnetRed,
                 kMachineOrder + 4);
    // The legs end at y = -0.24, exactly where the steel tips begin, so the two shapes join
    // without a gap.
    for (float side : {-1.0f, 1.0f}) {
        MachineShape(world, side < 0 ? "LegLeft" : "LegRight", frame.body, ShapeRenderer::Rectangle, {0.13f, 0.24f},
                     {side * kPoleX, -0.12f}, kMagnetRed, kMachineOrder + 4);
        MachineShape(world, side < 0 ? "PoleLeft" : "PoleRight", frame.body, ShapeRenderer::Rectangle, {0.13f, 0.08f},
                     {side * kPoleX, -0.28f}, kMachineSteel, kMachineOrder + 5);
    }
    MachineShape(world, "Band", frame.body, ShapeRenderer::Rectangle, {0.46f, 0.03f}, {0.0f, -0.05f},
                 content::MachineLevelColor(level), kMachineOrder + 5);
    content::MachineLevelPips(world, frame.body, level, 0.03f);

    // The active picture: field rings under the poles.
    GameObject* glow = world.CreateObject("MagnetGlow", frame.body);
    for (int ring = 0; ring < 2; ++ring) {
        // The second ring is wider and fainter, 0.85 across at alpha 0.4 against 0.5 at 0.7. Both
        // centre on the height of the pull point and draw behind the horseshoe.
        ShapeRenderer* made = MachineShape(world, "FieldRing", &glow->transform(), ShapeRenderer::Ring,
                                           glm::vec2(0.5f + 0.35f * float(ring)), {0.0f, -0.42f},
                                           {0.45f, 0.8f, 1.0f, 0.7f - 0.3f * float(ring)}, kMachineOrder + 3);
        made->ringThickness = 0.03f;
    }
    glow->SetActive(false);
    magnet->magnetObs = glow;
    content::FinishMachine(magnet->gameObject());
    return &magnet->gameObject();
}

namespace {
const engine::Registration kRegisterMagnetMachines([] {
    content::RegisterMachineTemplates("MagnetMachine", BuildMagnetMachine);
});
}  // namespace
