/*
 * Creates the hands, captions and dimming panels that the merge tutorial shows, leaves them
 * inactive, and stores them for the tutorial manager and the shop. It runs after the board, shop
 * and upgrade panels are built, because it reads their cells, transforms and buttons. Two hints
 * also hook a click handler onto the button they belong to, so pressing it hides them without the
 * manager's help; hints whose panel or button is absent are skipped and stay null in the result.
 */
#include "scenes/BoardTutorial.h"

#include <string>

#include "board/Items.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/MergeTutorialManager.h"
#include "board/Slots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/UpDownAnimation.h"
#include "scenes/BoardPanel.h"
#include "scenes/ShopPanel.h"
#include "scenes/UpgradePanel.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec4;
using ui::At;
using namespace ui::theme;

// The hand draws above every board item, a dragged one included.
constexpr int kHandOrder = 60;
const vec4 kHandShadow{0.0f, 0.0f, 0.0f, 0.45f};

/// A pointing hand on the board whose fingertip is at its origin.
Transform* BoardHand(engine::World& world, Transform* parent) {
    // Four layers make up the hand: a ring marking the fingertip at order 60, then shadow, dark
    // glyph and white glyph at 61 to 63. The white one is smaller (0.8 against 0.9), which leaves
    // a dark rim around it.
    GameObject* hand = world.CreateObject("TutorialHand", parent);
    engine::ShapeRenderer* tip = ui::WorldShape(world, "Tip", &hand->transform(), engine::ShapeRenderer::Ring,
                                                {0.34f, 0.34f}, {0.0f, 0.0f, 0.0f}, kWarm, kHandOrder);
    tip->ringThickness = 0.05f;
    ui::WorldLabel(world, "Shadow", &hand->transform(), {0.2f, -0.42f, 0.0f}, "\u261D", 0.9f, kHandShadow,
                   kHandOrder + 1);
    ui::WorldLabel(world, "Glyph", &hand->transform(), {0.16f, -0.38f, 0.0f}, "\u261D", 0.9f, kInk, kHandOrder + 2);
    ui::WorldLabel(world, "Face", &hand->transform(), {0.16f, -0.38f, 0.0f}, "\u261D", 0.8f, vec4(1.0f),
                   kHandOrder + 3);
    // The board's own layer pass has already run by now, so the hand sets its layer itself; the
    // battle camera leaves this layer out.
    hand->SetLayerRecursively(engine::Layers::NameToLayer("Board"));
    hand->SetActive(false);
    return &hand->transform();
}

/// A hand with a caption that bobs over a control, hidden until the tutorial shows it.
GameObject* PointingHint(engine::World& world, const std::string& name, Transform* parent, glm::vec2 at,
                         const std::string& glyph, const std::string& caption) {
    // The position counts from the parent's bottom-left corner, and an empty caption creates no
    // label.
    GameObject* hint = ui::Node(world, name, parent, At({0.0f, 0.0f}, at, {260.0f, 200.0f}));
    ui::Label(world, "Hand", &hint->transform(), At({0.5f, 0.5f}, {0.0f, -10.0f}, {200.0f, 150.0f}), glyph, 130.0f,
              vec4(1.0f));
    if (!caption.empty())
        ui::Label(world, "Caption", &hint->transform(), At({0.5f, 1.0f}, {0.0f, 0.0f}, {300.0f, 60.0f}), caption,
                  kFontCaption, kWarm);
    auto* bob = hint->AddComponent<UpDownAnimation>();
    bob->firstPos = 0.0f;
    bob->lastPos = 24.0f;
    bob->duration = 0.8f;
    bob->loopPeriod = 1.0f;
    hint->SetActive(false);
    return hint;
}

/// The dimming panel of one prompt: the field above the board, which takes no touches.
GameObject* FieldDim(engine::World& world, int prompt, Transform* canvas) {
    // Anchored from half height to the top across the full width, the panel follows the canvas at
    // whatever size it has.
    engine::Image* dim =
        ui::Panel(world, "TutorialDim" + std::to_string(prompt), canvas,
                  ui::Place{{0.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}},
                  vec4(0.0f, 0.0f, 0.0f, 0.45f), engine::Image::Rectangle);
    dim->raycastTarget = false;
    dim->gameObject().SetActive(false);
    return &dim->gameObject();
}

}  // namespace

BoardTutorial BuildBoardTutorial(engine::World& world, const BoardPanel& board, const ShopPanel& shop,
                                 const UpgradePanel& upgrades) {
    BoardTutorial built;
    MergeTutorialManager* tutorial = board.tutorial;
    // Without a tutorial manager there is nothing to wire, so the caller gets a result with null
    // pointers.
    if (!tutorial) return built;

    // The hand hangs from the holder above the board root, beside the tutorial object, so the
    // board's slide does not carry it along.
    built.hand = BoardHand(world, tutorial->transform().parent());
    tutorial->handTR = built.hand;

    // Over the HUD, under the upgrade cards.
    Transform* canvas = &ui::ScreenCanvas(world, "TutorialCanvas", 15)->transform();
    tutorial->mergePanelBG = FieldDim(world, 1, canvas);
    tutorial->mergePanel_2_BG = FieldDim(world, 2, canvas);
    tutorial->mergePanel_3_BG = FieldDim(world, 3, canvas);
    tutorial->mergePanel_4_BG = FieldDim(world, 4, canvas);
    tutorial->mergePanel_5_BG = FieldDim(world, 5, canvas);
    built.createSoldierHand = PointingHint(world, "CreateSoldierHand", canvas, {540.0f, 900.0f}, "\u261F", "");
    tutorial->handTR_2 = built.createSoldierHand;

    // The target cells the board named pulse; prompts 4 and 5 point at the middle claw cell and
    // at the second prompt's cell.
    auto sprite = [](const engine::Handle<Transform>& cell) {
        // An unset cell, or one without a Slots component, yields an empty handle instead of a
        // null dereference.
        const Slots* slot = cell ? cell->gameObject().GetComponent<Slots>() : nullptr;
        return slot ? slot->spriteBG : engine::Handle<engine::ShapeRenderer>();
    };
    tutorial->firstSlot_Sprite = sprite(tutorial->first_Slot_TR);
    tutorial->secSlot_Sprite = sprite(tutorial->sec_Slot_TR);
    // For 15 cells the index is 15 - 5 / 2 - 1 = 12, with integer division giving 2: row 2, column
    // 2. The empty check keeps the unsigned subtraction from wrapping.
    if (!board.cells.empty()) tutorial->fouthItem_TR = &board.cells[board.cells.size() - kBoardColumns / 2 - 1]->transform();
    tutorial->fivethItem_TR = tutorial->sec_Slot_TR;

    // In the shop panel, above its buttons: they hide with it while a battle runs.
    if (shop.shop && shop.battleButton) {
        Transform* panel = &shop.shop->transform();
        built.battleHand = PointingHint(world, "BattleButtonHand", panel, {740.0f, 190.0f}, "\u261F", "");
        tutorial->battleButton_Hand_GO = built.battleHand;
        // The handler captures a handle, not the raw pointer, and asks it again at each press, so
        // a hand destroyed in the meantime is skipped.
        const engine::Handle<GameObject> battleHand(built.battleHand);
        shop.battleButton->onClick.Add([battleHand] {
            if (GameObject* hand = battleHand.Get()) hand->SetActive(false);
        });
    }
    if (shop.shop && upgrades.reRollButton) {
        built.rollTap = PointingHint(world, "RollTapHint", &shop.shop->transform(), {130.0f, 205.0f}, "\u261F", "Tap!");
        if (board.shop) board.shop->reRollTapGO = built.rollTap;
        const engine::Handle<GameObject> rollTap(built.rollTap);
        upgrades.reRollButton->onClick.Add([rollTap] {
            if (GameObject* hint = rollTap.Get()) hint->SetActive(false);
        });
    }
    return built;
}

}  // namespace scenes
