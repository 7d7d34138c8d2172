/*
 * Assembles the base as one object carrying the controller, player, health and targeting
 * components, then dresses it with a wall face and a health bar. The logic object keeps the
 * field's axes, while the face is a child turned upright to the screen, so collider and look are
 * measured differently. The components are linked to each other by pointer, and the registry
 * learns of the base here. The stage and the registry must exist beforehand.
 */
#include "scenes/BaseWall.h"

#include "content/units/PlayersSettingsValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "scenes/BattleLayout.h"
#include "scenes/BattleManagers.h"
#include "scenes/BattleStage.h"
#include "uikit/Theme.h"
#include "units/Player.h"
#include "units/PlayerController.h"
#include "units/PlayerHealthController.h"
#include "units/PlayerManager.h"
#include "units/PlayerParent.h"
#include "units/Target.h"
#include "units/Targeter.h"

namespace scenes {

namespace {

using namespace battle;
using engine::GameObject;
using engine::ShapeRenderer;
using glm::vec4;

// The wall's bar: larger than a unit's, with the health number and the armour counter on its left.
UnitBarsLook WallBarsLook() {
    UnitBarsLook look;
    look.size = {360.0f, 34.0f};
    look.worldScale = 0.0062f;
    // 2010 puts the bar over the stones and merlons (2000 and 2001) and still under the hero's
    // order, 2100.
    look.sortingOrder = kWallOrder + 10;
    look.background = {0.08f, 0.08f, 0.1f, 0.9f};
    look.shape = engine::Image::RoundedRectangle;
    look.cornerRadius = 12.0f;
    look.fillCornerRadius = 10.0f;
    look.fillMargin = 3.0f;
    look.numberSize = 28.0f;
    // Starting text, equal to the maxHealth of 100 given in BuildBaseWall; change the two
    // together.
    look.number = "100";
    look.numberShown = true;
    look.armourPlace = ui::At({0.0f, 0.5f}, {-60.0f, 0.0f}, {96.0f, 50.0f});
    look.armourColor = ui::theme::kSky;
    look.armourCornerRadius = 16.0f;
    look.armourTextSize = 32.0f;
    look.armourText = "0";
    return look;
}

}  // namespace

BaseWall BuildBaseWall(engine::World& world, const BattleStage& stage, const BattleManagers& managers) {
    BaseWall made;
    made.base = Node(world, "Base", stage.rootTR, FieldPoint(0.0f, kWallUp));
    made.controller = made.base->AddComponent<PlayerController>();
    made.player = made.base->AddComponent<Player>();
    // The wall's health answers the damage interface: it comes before the target marker.
    made.wall = made.base->AddComponent<PlayerHealthController>();
    made.base->AddComponent<Target>();
    auto* targeter = made.base->AddComponent<Targeter>();
    made.base->AddComponent<PlayerParent>();
    auto* wallBox = made.base->AddComponent<engine::BoxCollider>();
    // In field axes, where x is up the screen: 0.3 deep and 7 across, as wide as the stones.
    wallBox->size = {0.3f, 7.0f, 1.0f};
    PlayerHealthController& wall = *made.wall;
    wall.maxHealth = 100.0f;
    wall.regenPeriod = 1.0f;
    wall.regenReactiveTime = 2.0f;
    // The health and the player refer to each other, and the controller refers to this same
    // health, so replacing the component means updating each link.
    wall.player = made.player;
    made.controller->playerHealthController = made.wall;
    made.controller->_playerSettings = &GamePlayersSettings();
    made.player->_playerSettings = &GamePlayersSettings();
    made.player->playerHealthController = made.wall;
    made.player->playerTargeter = targeter;
    made.player->attackCooldown = 0.5f;
    managers.registry->playerGO = made.base;

    // Node takes a world position, so the wall point is given again although the parent already
    // stands there; a zero here would leave the face far from the field.
    made.face = Upright(world, "Wall", &made.base->transform(), FieldPoint(0.0f, kWallUp));
    engine::Transform* face = &made.face->transform();
    // The wall's tint is white (its flash blends from white to red); its stones give it its look.
    wall.wallSprite = ui::RoundedShape(world, "Stones", face, ShapeRenderer::Rectangle, {7.0f, 0.24f}, {0, 0, 0},
                                       vec4(1.0f), kWallOrder);
    // Twelve merlons 0.3 wide at a 0.6 step run from -3.3 to 3.3, so the outer edges at 3.45 stay
    // within the stones' half width of 3.5.
    for (int i = 0; i < 12; ++i)
        ui::RoundedShape(world, "Merlon", face, ShapeRenderer::Rectangle, {0.3f, 0.14f}, {-3.3f + 0.6f * float(i), 0.17f, 0.0f},
                         vec4(0.58f, 0.53f, 0.47f, 1.0f), kWallOrder + 1);
    ui::RoundedShape(world, "Mortar", face, ShapeRenderer::Rectangle, {7.0f, 0.1f}, {0.0f, -0.05f, 0.0f},
                     vec4(0.62f, 0.57f, 0.5f, 1.0f), kWallOrder + 1);

    made.bars = BuildUnitBars(world, "WallHealthBar", face, {0.0f, 0.0f, 0.0f}, WallBarsLook(), wall);
    made.bars.root->SetActive(false);
    // The controller gets the bar's root, the object just switched off, so showing the bar means
    // activating this one.
    made.controller->healthBarGO = made.bars.root;
    return made;
}

}  // namespace scenes
