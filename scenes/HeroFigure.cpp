/*
 * Assembles the hero from simple world shapes and text under one root object and hands the parts
 * to the Player reached through the wall. The body, head, faces and hands all hang from that root,
 * so moving it carries them along. The gesture and hand lists are filled in index order, and the
 * code that follows relies on those indices. BuildHeroGuns later walks the hand list and finds the
 * plain guns by object name.
 */
#include "scenes/HeroFigure.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "scenes/BaseWall.h"
#include "scenes/BattleLayout.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"
#include "units/HandAttackAnimation.h"
#include "units/Player.h"

namespace scenes {

using namespace battle;
using engine::GameObject;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec4;

namespace {
const vec4 kSkin{1.0f, 0.82f, 0.64f, 1.0f};
}  // namespace

// Both base.player and base.base are dereferenced unchecked, so the wall must be complete before
// this runs.
HeroFigure BuildHeroFigure(engine::World& world, const BaseWall& base) {
    Player& player = *base.player;
    HeroFigure hero;
    hero.figure = Upright(world, "Hero", &base.base->transform(), FieldPoint(0.0f, kHeroUp));
    engine::Transform* at = &hero.figure->transform();
    player.characterAnim = hero.figure->AddComponent<engine::Animator>();
    player.characterTR = at;
    ui::RoundedShape(world, "Body", at, ShapeRenderer::RoundedRectangle, {0.62f, 0.34f}, {0.0f, -0.12f, 0.0f},
                     {0.25f, 0.4f, 0.75f, 1.0f}, kHeroOrder);
    // Each layer gets its own order: body +0, head +1, faces +2, palms +3, guns +4. The head and
    // the faces share one position, so the order is what tells them apart.
    ui::RoundedShape(world, "Head", at, ShapeRenderer::Circle, {0.4f, 0.4f}, {0.0f, 0.12f, 0.0f}, kSkin, kHeroOrder + 1);
    static const char* const kFaces[6] = {"^_^", "o_o", "-_-", ">_<", "x_x", "T_T"};
    // Face i lands at index i of gestureList_GO. All six sit on the same spot, so only face 0
    // starts active; two active faces would overlap.
    for (int i = 0; i < 6; ++i) {
        engine::TextRenderer* face = ui::WorldLabel(world, "Gesture" + std::to_string(i), at, {0.0f, 0.12f, 0.0f},
                                                    kFaces[i], 0.15f, ui::theme::kInk, kHeroOrder + 2);
        face->gameObject().SetActive(i == 0);
        player.gestureList_GO.emplace_back(&face->gameObject());
    }
    // Hands 0 and 2 on the left, 1 and 3 on the right; 0 and 1 the upper pair.
    const vec2 handAt[4] = {{-0.264f, 0.05f}, {0.264f, 0.05f}, {-0.287f, -0.2f}, {0.287f, -0.2f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* hand = world.CreateObject("Hand" + std::to_string(i), at);
        hand->transform().SetLocalPosition({handAt[i], 0.0f});
        // The outer object keeps the hand's resting place and the inner one carries the palm and
        // gun, so a swing can move the inner one from zero without losing the place. BuildHeroGuns
        // looks up the path "Anim/Gun", so renaming either object would leave the plain gun
        // visible.
        GameObject* moving = world.CreateObject("Anim", &hand->transform());
        ui::RoundedShape(world, "Palm", &moving->transform(), ShapeRenderer::Circle, {0.15f, 0.15f}, {0, 0, 0}, kSkin,
                         kHeroOrder + 3);
        ui::RoundedShape(world, "Gun", &moving->transform(), ShapeRenderer::Rectangle, {0.06f, 0.16f}, {0.0f, 0.09f, 0.0f},
                         {0.22f, 0.22f, 0.26f, 1.0f}, kHeroOrder + 4);
        auto* swing = hand->AddComponent<HandAttackAnimation>();
        swing->handID = i;
        swing->animTR = &moving->transform();
        player.handListGO.emplace_back(hand);
    }
    // The named positions count from 1 and the list from 0: hand_3 is index 2, the lower left hand
    // at (-0.287, -0.2). The indices hold only if handListGO was empty before the loop above
    // filled it.
    player.hand_1_PosTR = &player.handListGO[0]->transform();
    player.hand_2_PosTR = &player.handListGO[1]->transform();
    player.hand_3_PosTR = &player.handListGO[2]->transform();
    player.hand_4_PosTR = &player.handListGO[3]->transform();
    return hero;
}

}  // namespace scenes
