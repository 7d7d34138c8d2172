/*
 * Assembles the hand board in dependency order: the registry and hands, the statistics strip, the
 * item creator with its parking cells, then the buy buttons. The hands are built before the
 * creator exists, so a later loop goes back and gives each hand's panel its creator. World pieces
 * hang under one holder object, while texts and buttons go on the HUD canvas. The four helpers
 * make one hand, the hero, one statistic and the lookup of a button's label. The result gathers
 * the pointers a scene needs to wire the board further.
 */
#include "scenes/HandBoardPanel.h"

#include <string>

#include "content/handboard/HandItems.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "handboard/ItemSubSlot.h"
#include "handboard/Slot.h"
#include "handboard/SlotBuyButton.h"
#include "handboard/SlotBuyManager.h"
#include "handboard/SlotManager.h"
#include "handboard/SlotPanel.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using glm::vec4;

constexpr float kCellSide = 1.1f;
// Indexed by hand number and relative to the board's root. Even hands are on the left and odd ones
// on the right, mirrored about x 0; the arms are derived from the same points.
constexpr glm::vec3 kHandAt[kHandCount] = {{-1.9f, 2.7f, 0.0f}, {1.9f, 2.7f, 0.0f}, {-1.9f, 1.0f, 0.0f}, {1.9f, 1.0f, 0.0f}};
constexpr float kCreateY = -1.3f;
constexpr float kRowY = -3.0f;
constexpr float kRowStep = 1.6f;

// Makes one hand as a panel holding a single cell and enters its background in the registry. Panel
// and cell both carry the hand number as their ID. Only the cell object is moved; the panel object
// stays at its parent's origin, so kHandAt applies directly.
Slot* BuildHand(engine::World& world, engine::Transform* parent, int hand, SlotManager& registry) {
    GameObject* object = world.CreateObject("Hand" + std::to_string(hand), parent);
    auto* panel = object->AddComponent<SlotPanel>();
    panel->slotPanelId = hand;
    GameObject* cellObject = world.CreateObject("HandCell" + std::to_string(hand), &object->transform());
    cellObject->transform().SetLocalPosition(kHandAt[hand]);
    auto* cell = cellObject->AddComponent<Slot>();
    auto* box = cellObject->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kCellSide, kCellSide});
    // Overlaps are to be detected, not resolved: a solid box would push against the items brought
    // to it.
    box->SetIsTrigger(true);
    ShapeRenderer* bg = ui::WorldShape(world, "Background", &cellObject->transform(), ShapeRenderer::RoundedRectangle,
                                       glm::vec2(kCellSide), {0.0f, 0.0f, 0.0f}, vec4(1.0f), 2);
    bg->cornerRadius = 0.16f;
    cell->slotID = hand;
    cell->slotPanel = panel;
    cell->spriteBG = bg;
    cell->normalColor = {0.22f, 0.26f, 0.36f, 0.9f};
    // "Transparent" is the cell with no feedback on it: a released item sets it on its cells, and
    // nothing sets another colour until the next drag.
    cell->transparentColor = cell->normalColor;
    cell->selectableColor = {0.35f, 0.80f, 0.40f, 0.95f};
    cell->noneSelectableColor = {0.55f, 0.30f, 0.28f, 0.95f};
    cell->fullColor = {0.90f, 0.35f, 0.25f, 0.95f};
    bg->color = cell->normalColor;
    panel->allSlots.push_back(cell);
    // Hands are built in rising order, so the position in this list equals the hand number.
    registry.handSlotSpriteList_GO.push_back(&bg->gameObject());
    return cell;
}

/// The hero between his hands: a body, a head and four arms reaching for the cells.
engine::Transform* BuildHero(engine::World& world, engine::Transform* parent) {
    GameObject* hero = world.CreateObject("Hero", parent);
    hero->transform().SetLocalPosition({0.0f, 1.85f, 0.0f});
    const vec4 skin{0.96f, 0.78f, 0.62f, 1.0f};
    ui::RoundedShape(world, "Body", &hero->transform(), ShapeRenderer::RoundedRectangle, {1.2f, 1.7f}, {0.0f, -0.3f, 0.0f},
                     {0.35f, 0.45f, 0.70f, 1.0f}, 0);
    ui::WorldShape(world, "Head", &hero->transform(), ShapeRenderer::Circle, {0.9f, 0.9f}, {0.0f, 1.0f, 0.0f}, skin, 1);
    for (int hand = 0; hand < kHandCount; ++hand) {
        // kHandAt is relative to the root, so the hero's own offset is taken off to get
        // hero-relative coordinates. Hand 0 becomes (-1.9, 0.85) and hand 2 (-1.9, -0.85).
        const glm::vec3 to = kHandAt[hand] - glm::vec3(0.0f, 1.85f, 0.0f);
        // Arms are level bars without rotation. For hand 0 the bar is 1.9 - 0.4 = 1.5 wide and
        // centred at (-0.95, 0.51), so it runs from x -1.7, inside the cell, to -0.2, inside the
        // body.
        ui::RoundedShape(world, "Arm" + std::to_string(hand), &hero->transform(), ShapeRenderer::RoundedRectangle,
                         {std::abs(to.x) - 0.4f, 0.22f}, {to.x * 0.5f, to.y * 0.6f, 0.0f}, skin, 0);
    }
    return &hero->transform();
}

// Builds one column of the strip, centred on x: caption above, value below, and a rise marker to
// the right of the value. The value text is the return value and the marker comes back through
// risePanel, which must not be null because it is written unconditionally.
engine::Text* Statistic(engine::World& world, engine::Transform* strip, const std::string& name,
                        const std::string& caption, float x, engine::GameObject** risePanel) {
    ui::Label(world, name + "Caption", strip, ui::At({0.5f, 0.5f}, {x, 40.0f}, {300.0f, 60.0f}), caption,
              ui::theme::kFontSmall, ui::theme::kCream);
    engine::Text* value = ui::Label(world, name + "Text", strip, ui::At({0.5f, 0.5f}, {x, -25.0f}, {300.0f, 70.0f}), "0",
                                    ui::theme::kFontRow);
    engine::Image* rise = ui::Panel(world, name + "RisePanel", strip, ui::At({0.5f, 0.5f}, {x + 110.0f, -25.0f}, {90.0f, 60.0f}),
                                    ui::theme::kGood);
    // The marker starts hidden.
    rise->gameObject().SetActive(false);
    *risePanel = &rise->gameObject();
    return value;
}

/// The caption inside a button made by ui::Button.
engine::Text* LabelOf(const engine::Button& button) {
    // Depends on the child's name, "Label". If there is no such child the result is null, and the
    // caller stores that null as the button's text.
    engine::Transform* label = button.transform().Find("Label");
    return label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

HandBoardPanel BuildHandBoardPanel(engine::World& world, engine::Transform* hud) {
    HandBoardPanel built;
    GameObject* holder = world.CreateObject("HandBoardArea");
    GameObject* root = world.CreateObject("HandBoard", &holder->transform());
    SlotManager* registry = root->AddComponent<SlotManager>();
    built.hero = BuildHero(world, &root->transform());
    // built.cells is filled in hand order, so a hand number is also an index into it.
    for (int hand = 0; hand < kHandCount; ++hand) built.cells.push_back(BuildHand(world, &root->transform(), hand, *registry));

    GameObject* target = world.CreateObject("Target", &root->transform());
    target->transform().SetLocalPosition({0.0f, 4.05f, 0.0f});
    ui::WorldShape(world, "Bullseye", &target->transform(), ShapeRenderer::Ring, {0.8f, 0.8f}, {0.0f, 0.0f, 0.0f},
                   ui::theme::kBad, 1)
        ->ringThickness = 0.12f;
    built.target = &target->transform();

    // The statistics strip.
    engine::Image* strip = ui::Panel(world, "StatsPanel", hud, ui::At({0.5f, 1.0f}, {0.0f, -120.0f}, {1000.0f, 170.0f}),
                                     ui::theme::kChip);
    // One slot per statistic, filled by the calls below and then copied to the registry's matching
    // fields. Their order must agree: attack, health, armor.
    engine::GameObject* rises[3] = {};
    registry->attackText = Statistic(world, &strip->transform(), "Attack", "ATTACK/S", -330.0f, &rises[0]);
    registry->healthText = Statistic(world, &strip->transform(), "Health", "HEALTH/S", 0.0f, &rises[1]);
    // The columns are 330 apart and the captions 300 wide, which leaves 30 units between
    // neighbours.
    registry->armorText = Statistic(world, &strip->transform(), "Armor", "ARMOR/S", 330.0f, &rises[2]);
    registry->attackRisePanelGO = rises[0];
    registry->healthRisePanelGO = rises[1];
    registry->armorRisePanelGO = rises[2];

    // The creator, its row and its parking cells.
    GameObject* creatorObject = world.CreateObject("ItemCreator", &holder->transform());
    auto* creator = creatorObject->AddComponent<ItemCreatorSubPanel>();
    creator->itemPoolSetting = content::HandItemPools();
    creator->itemSubSlotPrefab = content::kParkingCellTemplate;
    GameObject* createPos = world.CreateObject("CreatePos", &creatorObject->transform());
    // The creator's object is not moved, so this height and the row's are measured from the same
    // origin as the board's root.
    createPos->transform().SetLocalPosition({0.0f, kCreateY, 0.0f});
    ui::WorldShape(world, "Mark", &createPos->transform(), ShapeRenderer::Circle, {0.3f, 0.3f}, {0.0f, 0.0f, 0.0f},
                   {1.0f, 1.0f, 1.0f, 0.3f}, 1);
    creator->itemCreatePos = &createPos->transform();
    ui::WorldShape(world, "Tray", &creatorObject->transform(), ShapeRenderer::RoundedRectangle, {5.4f, 1.3f},
                   {0.0f, kRowY, 0.0f}, {0.18f, 0.13f, 0.10f, 0.95f}, 0)
        ->cornerRadius = 0.2f;
    // Centres the three cells on x 0: i of 0, 1 and 2 gives -1.6, 0 and 1.6. The tray behind them
    // is 5.4 wide, reaching 2.7 to each side, so cells, tray and step should be changed together.
    for (int i = 0; i < 3; ++i) {
        GameObject* cell = world.Instantiate(content::kParkingCellTemplate, &creatorObject->transform());
        cell->transform().SetLocalPosition({(float(i) - 1.0f) * kRowStep, kRowY, 0.0f});
        auto* parking = cell->GetComponent<ItemSubSlot>();
        parking->itemCreatorSubPanel = creator;
        creator->itemSubSlotList.push_back(parking);
        // Runs parallel to itemSubSlotList: the same index means the same cell in both lists.
        creator->itemSubSlotPosListTR.push_back(&cell->transform());
    }
    // Completes the link that BuildHand could not make, as the creator did not exist then. A cell
    // whose panel handle is empty is passed over.
    for (Slot* cell : built.cells)
        if (SlotPanel* panel = cell->slotPanel.Get()) panel->itemCreatorSubPanel = creator;

    // The buy buttons.
    GameObject* buyObject = world.CreateObject("HandBuy", &holder->transform());
    auto* buy = buyObject->AddComponent<SlotBuyManager>();
    // Two prices, as many as the money buttons made by the loop below.
    buy->cannonCost = {50, 100};
    // Object names count from 1 but list positions from 0, so "BuyButton1" is entry 0. The centres
    // are -340 and 0, and the energy button at 340 completes an evenly spaced row with gaps of 40.
    for (int i = 0; i < 2; ++i) {
        engine::Button* button = ui::Button(world, "BuyButton" + std::to_string(i + 1), hud,
                                            ui::At({0.5f, 0.0f}, {-340.0f + 340.0f * float(i), 150.0f}, {300.0f, 140.0f}),
                                            "0", ui::theme::kMoney, ui::theme::kFontButton);
        buy->buyButtonList.push_back(button);
        // Added in the same pass as the button, so both lists share one index.
        buy->buyTextList.push_back(LabelOf(*button));
    }
    engine::Button* energyButton = ui::Button(world, "EnergyBuyButton", hud,
                                              ui::At({0.5f, 0.0f}, {340.0f, 150.0f}, {300.0f, 140.0f}), "0",
                                              ui::theme::kSky, ui::theme::kFontButton);
    auto* energyBuy = energyButton->gameObject().AddComponent<SlotBuyButton>();
    energyBuy->button = energyButton;
    energyBuy->costText = LabelOf(*energyButton);
    energyBuy->costList = {10, 15, 20, 25, 30};
    // This press is bound here directly, whereas the money buttons are handed to SlotBuyManager
    // through its lists.
    energyButton->onClick.Add(energyBuy, &SlotBuyButton::BuyClick);

    built.registry = registry;
    built.creator = creator;
    built.buy = buy;
    built.energyBuy = energyBuy;
    return built;
}

}  // namespace scenes
