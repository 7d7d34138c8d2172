#include "scenes/BattleBase.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "board/Conveyor.h"
#include "content/units/EnemyRecords.h"
#include "content/units/PlayersSettingsValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/MenuManager.h"
#include "scenes/UiFactory.h"
#include "units/ArmorBar.h"
#include "units/EnemySpawners.h"
#include "units/HandAttackAnimation.h"
#include "units/HealthBar.h"
#include "units/Player.h"
#include "units/PlayerController.h"
#include "units/PlayerHealthController.h"
#include "units/PlayerManager.h"
#include "units/PlayerParent.h"
#include "units/SpawnPoint.h"
#include "units/Target.h"
#include "units/Targeter.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Transform;
using engine::World;
using glm::vec2;
using glm::vec3;
using glm::vec4;
using ui::At;
using ui::Fill;

// The battlefield lies away from the main camera's view and is drawn by its own camera, turned a
// quarter about z so that the enemies' walk toward lower x runs down the screen. A field point is
// given as it appears on screen, in the main camera's units at the ground's depth: `across` to the
// right, `up` toward the top; the field's x is `up` and its y is minus `across`.
constexpr float kFieldX = 60.0f;
constexpr float kFieldDepth = 11.0f;  // the ground of the main camera lies at this distance too

vec3 FieldPoint(float across, float up) { return {kFieldX + up, -across, 0.0f}; }

// Lanes as they appear on screen, matching the three lanes of the ground.
constexpr float kLaneAcross[3] = {-1.9f, 0.0f, 1.9f};
constexpr float kWallUp = 0.55f;     // the wall line
constexpr float kFollowUp = 0.45f;   // follow positions: enemies stop 0.5 before them, at the wall
constexpr float kSpawnUp = 5.0f;     // spawn points, just under the top bar
constexpr float kHeroUp = 0.1f;      // the hero behind the wall

// Sorting: enemies sort around start order - (50 x + 150 y) + 1000, about -2000 on this field.
constexpr int kWallOrder = 2000;
constexpr int kHeroOrder = 2100;

const vec4 kInk{0.07f, 0.08f, 0.13f, 1.0f};
const vec4 kChip{0.08f, 0.10f, 0.18f, 0.78f};
const vec4 kCard{0.15f, 0.19f, 0.31f, 0.98f};
const vec4 kDim{0.0f, 0.0f, 0.0f, 0.62f};
const vec4 kGood{0.27f, 0.72f, 0.35f, 1.0f};
const vec4 kWarm{0.95f, 0.55f, 0.16f, 1.0f};
const vec4 kSky{0.36f, 0.6f, 0.95f, 1.0f};
const vec4 kSkin{1.0f, 0.82f, 0.64f, 1.0f};

GameObject* Node(World& world, const std::string& name, Transform* parent, vec3 position) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetPosition(position);
    return object;
}

// A screen-upright frame on the field: its local x points right and y up on screen.
GameObject* Upright(World& world, const std::string& name, Transform* parent, vec3 position) {
    GameObject* object = Node(world, name, parent, position);
    object->transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), vec3(0, 0, 1)));
    return object;
}

ShapeRenderer* Shape(World& world, const std::string& name, Transform* parent, ShapeRenderer::Shape kind, vec2 size,
                     vec4 color, vec2 local, int order) {
    ShapeRenderer* shape = ui::WorldShape(world, name, parent, kind, size, {local, 0.0f}, color, order);
    shape->cornerRadius = std::min(size.x, size.y) * 0.3f;
    return shape;
}

engine::TextRenderer* WorldLabel(World& world, const std::string& name, Transform* parent, vec2 local,
                                 const std::string& text, float size, vec4 color, int order) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition({local, 0.0f});
    auto* label = object->AddComponent<engine::TextRenderer>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->sortingOrder = order;
    label->bold = true;
    return label;
}

// The wall's bar: a world-space canvas on the wall with the health number and the armour counter.
GameObject* BuildWallBar(World& world, Transform* upright, PlayerHealthController& wall) {
    GameObject* barObject = engine::CreateUIObject(world, "WallHealthBar", upright);
    auto* rect = ui::RectOf(barObject);
    rect->SetSizeDelta({360.0f, 34.0f});
    rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
    rect->SetLocalScale(vec3(0.0062f));
    auto* canvas = barObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::WorldSpace;
    canvas->sortingOrder = kWallOrder + 10;

    engine::Image* back = ui::Panel(world, "Slider", &barObject->transform(), Fill(), vec4(0.08f, 0.08f, 0.1f, 0.9f),
                                    engine::Image::RoundedRectangle, 12.0f);
    back->raycastTarget = false;
    engine::Image* fill = ui::Panel(world, "Fill", &back->transform(), Fill(3.0f), vec4(1.0f),
                                    engine::Image::RoundedRectangle, 10.0f);
    fill->raycastTarget = false;
    fill->fillMethod = engine::Image::Horizontal;
    auto* slider = back->gameObject().AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->fillImage = fill;
    slider->SetValueWithoutNotify(1.0f);
    engine::Text* number = ui::Label(world, "HealthText", &barObject->transform(), Fill(), "100", 28.0f, vec4(1.0f));

    auto* bar = barObject->AddComponent<HealthBar>();
    bar->healthBar_Type = HealthBarType::Visible;
    bar->slider = slider;
    bar->sliderImage = fill;
    bar->healthTextActive = true;
    bar->currentHealthText = number;
    fill->color = bar->maxHealthColor;

    engine::Image* panel = ui::Panel(world, "ArmorPanel", &barObject->transform(),
                                     At({0.0f, 0.5f}, {-60.0f, 0.0f}, {96.0f, 50.0f}), kSky,
                                     engine::Image::RoundedRectangle, 16.0f);
    panel->raycastTarget = false;
    engine::Text* armorText = ui::Label(world, "ArmorText", &panel->transform(), Fill(), "0", 32.0f, vec4(1.0f));
    panel->gameObject().SetActive(false);
    auto* armor = barObject->AddComponent<ArmorBar>();
    armor->armorPanel_GO = &panel->gameObject();
    armor->armorAmountText = armorText;

    wall._healthBar = bar;
    wall._armorBar = armor;
    barObject->SetActive(false);
    return barObject;
}

// The hero behind the wall: a body, a face showing one of six gestures, and four hands.
void BuildHero(World& world, Transform* base, Player& player) {
    GameObject* figure = Upright(world, "Hero", base, FieldPoint(0.0f, kHeroUp));
    auto* animator = figure->AddComponent<engine::Animator>();
    player.characterAnim = animator;
    player.characterTR = &figure->transform();
    Shape(world, "Body", &figure->transform(), ShapeRenderer::RoundedRectangle, {0.62f, 0.34f},
          {0.25f, 0.4f, 0.75f, 1.0f}, {0.0f, -0.12f}, kHeroOrder);
    Shape(world, "Head", &figure->transform(), ShapeRenderer::Circle, {0.4f, 0.4f}, kSkin, {0.0f, 0.12f},
          kHeroOrder + 1);
    static const char* const kFaces[6] = {"^_^", "o_o", "-_-", ">_<", "x_x", "T_T"};
    for (int i = 0; i < 6; ++i) {
        engine::TextRenderer* face = WorldLabel(world, std::string("Gesture") + std::to_string(i), &figure->transform(),
                                                {0.0f, 0.12f}, kFaces[i], 0.15f, kInk, kHeroOrder + 2);
        face->gameObject().SetActive(i == 0);
        player.gestureList_GO.emplace_back(&face->gameObject());
    }
    // Hands 0 and 2 on the left, 1 and 3 on the right; 0 and 1 the upper pair.
    const vec2 handAt[4] = {{-0.264f, 0.05f}, {0.264f, 0.05f}, {-0.287f, -0.2f}, {0.287f, -0.2f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* hand = world.CreateObject("Hand" + std::to_string(i), &figure->transform());
        hand->transform().SetLocalPosition({handAt[i], 0.0f});
        GameObject* moving = world.CreateObject("Anim", &hand->transform());
        Shape(world, "Palm", &moving->transform(), ShapeRenderer::Circle, {0.15f, 0.15f}, kSkin, {0, 0},
              kHeroOrder + 3);
        Shape(world, "Gun", &moving->transform(), ShapeRenderer::Rectangle, {0.06f, 0.16f},
              {0.22f, 0.22f, 0.26f, 1.0f}, {0.0f, 0.09f}, kHeroOrder + 4);
        auto* swing = hand->AddComponent<HandAttackAnimation>();
        swing->handID = i;
        swing->animTR = &moving->transform();
        player.handListGO.emplace_back(hand);
    }
    player.hand_1_PosTR = &player.handListGO[0]->transform();
    player.hand_2_PosTR = &player.handListGO[1]->transform();
    player.hand_3_PosTR = &player.handListGO[2]->transform();
    player.hand_4_PosTR = &player.handListGO[3]->transform();
}

void BuildField(World& world, Transform* root) {
    // Faint lane marks over the ground, the spawn gates at the top end of each lane.
    for (int lane = 0; lane < 3; ++lane) {
        GameObject* mark = Upright(world, "LaneMark" + std::to_string(lane), root,
                                   FieldPoint(kLaneAcross[lane], (kSpawnUp + kWallUp) * 0.5f));
        Shape(world, "Stripe", &mark->transform(), ShapeRenderer::Rectangle, {0.08f, kSpawnUp - kWallUp - 0.4f},
              {1.0f, 1.0f, 1.0f, 0.12f}, {0, 0}, -5000);
        GameObject* gate = Upright(world, "Gate" + std::to_string(lane), root, FieldPoint(kLaneAcross[lane], kSpawnUp - 0.3f));
        Shape(world, "GateArch", &gate->transform(), ShapeRenderer::Ring, {1.1f, 0.5f}, {0.2f, 0.12f, 0.1f, 0.55f},
              {0, 0}, -4990)->ringThickness = 0.08f;
    }
}

// The first object of that name in a tree (objects of a scene being built are not live yet, so
// the world's name search does not see them).
GameObject* FindUnder(Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject().name() == name) return &root->gameObject();
    for (Transform* child : root->children())
        if (GameObject* found = FindUnder(child, name)) return found;
    return nullptr;
}

void BuildMenus(World& world, Transform* hud, MenuManager& menu) {
    // Main menu: title, Start button with its first-launch hint, bottom bar with the skill menu.
    GameObject* mainMenu = ui::Node(world, "MainMenu", hud, Fill());
    Transform* mainTR = &mainMenu->transform();
    ui::Label(world, "Title", mainTR, At({0.5f, 0.5f}, {0.0f, 260.0f}, {1000.0f, 200.0f}), "MERGE GUARD", 130.0f,
              vec4(1.0f, 0.93f, 0.75f, 1.0f));
    ui::Label(world, "Subtitle", mainTR, At({0.5f, 0.5f}, {0.0f, 130.0f}, {1000.0f, 80.0f}),
              "Hold the wall!", 56.0f, vec4(1.0f, 1.0f, 1.0f, 0.85f));
    engine::Button* start = ui::Button(world, "StartButton", mainTR, At({0.5f, 0.0f}, {0.0f, 560.0f}, {620.0f, 190.0f}),
                                       "START", kGood, 96.0f);
    start->onClick.Add(&menu, &MenuManager::Start_Button);
    GameObject* startTap = &ui::Label(world, "StartTap", mainTR, At({0.5f, 0.0f}, {0.0f, 730.0f}, {700.0f, 90.0f}),
                                      "Tap START to begin!", 54.0f, kWarm)->gameObject();
    startTap->SetActive(false);

    engine::Image* bottom = ui::Panel(world, "BottomMenu", mainTR,
                                      ui::Place{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {-40.0f, 220.0f}, {0.5f, 0.0f}},
                                      kChip, engine::Image::RoundedRectangle, 48.0f);
    engine::Button* skills = ui::Button(world, "SkillMenuButton", &bottom->transform(),
                                        At({0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 150.0f}), "SKILLS", kSky, 64.0f);
    skills->onClick.Add(&menu, &MenuManager::Open_SkillMenu);
    GameObject* skillTap = &ui::Label(world, "SkillMenuTap", mainTR, At({0.5f, 0.0f}, {0.0f, 290.0f}, {600.0f, 80.0f}),
                                      "New: skills!", 50.0f, kWarm)->gameObject();
    skillTap->SetActive(false);

    // Skill menu: the skill track comes with the upgrades; here its panel and the way back.
    engine::Image* skillMenu = ui::Panel(world, "SkillMenu", hud, Fill(), vec4(0.05f, 0.06f, 0.11f, 0.9f),
                                         engine::Image::Rectangle);
    Transform* skillTR = &skillMenu->transform();
    ui::Label(world, "SkillTitle", skillTR, At({0.5f, 1.0f}, {0.0f, -420.0f}, {900.0f, 140.0f}), "SKILLS", 110.0f);
    ui::Label(world, "SkillHint", skillTR, At({0.5f, 0.5f}, {0.0f, 80.0f}, {900.0f, 200.0f}),
              "Spend stars on lasting skills.", 54.0f, vec4(1.0f, 1.0f, 1.0f, 0.8f));
    GameObject* upgradeTap = &ui::Label(world, "SkillUpgradeTap", skillTR, At({0.5f, 0.5f}, {0.0f, -80.0f}, {700.0f, 80.0f}),
                                        "Tap a skill to buy it", 48.0f, kWarm)->gameObject();
    upgradeTap->SetActive(false);
    engine::Button* back = ui::Button(world, "SkillBackButton", skillTR, At({0.5f, 0.0f}, {0.0f, 200.0f}, {420.0f, 150.0f}),
                                      "BACK", kWarm, 64.0f);
    back->onClick.Add(&menu, &MenuManager::Open_MainMenu);
    skillMenu->gameObject().SetActive(false);

    // Unlock popups: one entry per unlock of a level, appearing one after another.
    engine::Image* popups = ui::Panel(world, "ItemPopUps", hud, Fill(), kDim, engine::Image::Rectangle);
    Transform* popupTR = &popups->transform();
    engine::Image* card = ui::Panel(world, "Card", popupTR, At({0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 1180.0f}), kCard,
                                    engine::Image::RoundedRectangle, 56.0f);
    GameObject* cong = &ui::Label(world, "Congratulations", &card->transform(),
                                  At({0.5f, 1.0f}, {0.0f, -100.0f}, {820.0f, 120.0f}), "NEW ITEM UNLOCKED!", 70.0f,
                                  vec4(1.0f, 0.85f, 0.25f, 1.0f))->gameObject();
    cong->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        engine::Image* entryFace = ui::Panel(world, "ItemPopUp" + std::to_string(i), &card->transform(),
                                             At({0.5f, 1.0f}, {0.0f, -330.0f - 260.0f * float(i)}, {800.0f, 230.0f}),
                                             vec4(0.22f, 0.27f, 0.42f, 1.0f), engine::Image::RoundedRectangle, 36.0f);
        auto* entry = entryFace->gameObject().AddComponent<ItemPopUp>();
        entry->itemIcon = ui::Panel(world, "Icon", &entryFace->transform(), At({0.0f, 0.5f}, {120.0f, 0.0f}, {170.0f, 170.0f}),
                                    vec4(0.3f, 0.36f, 0.55f, 1.0f), engine::Image::RoundedRectangle, 30.0f);
        entry->explainText = ui::Label(world, "Explain", &entryFace->transform(),
                                       ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {110.0f, 0.0f}, {-260.0f, -20.0f}}, "", 44.0f,
                                       vec4(1.0f), engine::TextAnchor::MiddleLeft, false);
        entry->textRatio = ui::Label(world, "Ratio", &entryFace->transform(), At({1.0f, 0.0f}, {-90.0f, 40.0f}, {160.0f, 60.0f}),
                                     "", 40.0f);
        entryFace->gameObject().SetActive(false);
        menu.itemPopUpList.emplace_back(entry);
    }
    engine::Button* yey = ui::Button(world, "YeyButton", &card->transform(), At({0.5f, 0.0f}, {0.0f, 120.0f}, {460.0f, 150.0f}),
                                     "YEY!", kGood, 72.0f);
    yey->onClick.Add(&menu, &MenuManager::ClosePopups);
    yey->gameObject().SetActive(false);
    popups->gameObject().SetActive(false);

    // The single ratio popup: how far the player is toward an item.
    engine::Image* ratioParent = ui::Panel(world, "ItemRatioPopUp", hud, At({0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 420.0f}),
                                           kCard, engine::Image::RoundedRectangle, 48.0f);
    GameObject* ratioEntryObject = ui::Node(world, "RatioEntry", &ratioParent->transform(), Fill());
    auto* ratioEntry = ratioEntryObject->AddComponent<ItemPopUp>();
    ratioEntry->explainText = ui::Label(world, "Explain", &ratioEntryObject->transform(),
                                        At({0.5f, 1.0f}, {0.0f, -100.0f}, {780.0f, 120.0f}), "", 48.0f);
    engine::Image* ratioBack = ui::Panel(world, "RatioBack", &ratioEntryObject->transform(),
                                         At({0.5f, 0.0f}, {0.0f, 130.0f}, {700.0f, 70.0f}), vec4(0.05f, 0.06f, 0.1f, 1.0f),
                                         engine::Image::RoundedRectangle, 20.0f);
    ratioEntry->fillRatio = ui::Panel(world, "RatioFill", &ratioBack->transform(), Fill(5.0f), kWarm,
                                      engine::Image::RoundedRectangle, 16.0f);
    ratioEntry->fillRatio->fillMethod = engine::Image::Horizontal;
    ratioEntry->textRatio = ui::Label(world, "RatioText", &ratioBack->transform(), Fill(), "", 44.0f);
    ratioParent->gameObject().SetActive(false);

    menu.mainMenuGO = mainMenu;
    menu.skillMenuGO = &skillMenu->gameObject();
    menu.startButtonGO = &start->gameObject();
    menu.startTapGO = startTap;
    menu.upgradeMenuTapGO = skillTap;
    menu.upgradeButtonTapGO = upgradeTap;
    menu.bottomButtonMenuGO = &bottom->gameObject();
    menu.buttonYeyGO = &yey->gameObject();
    menu.congTextGO = cong;
    menu.itemPopUpParentGO = &popups->gameObject();
    menu.itemPopUpParentGO2 = &ratioParent->gameObject();
    menu.itemPopUp = ratioEntry;
    menu.moneyPanel = FindUnder(hud, "MoneyPanel");
    menu.starPanel = FindUnder(hud, "StarPanel");
}

void BuildEnemyCounter(World& world, Transform* hud, PlayerManager& registry) {
    engine::Image* chip = ui::Panel(world, "EnemyCountPanel", hud, At({1.0f, 1.0f}, {-258.0f, -195.0f}, {200.0f, 76.0f}),
                                    kChip, engine::Image::RoundedRectangle, 40.0f);
    engine::Image* icon = ui::Panel(world, "EnemyCountIcon", &chip->transform(), At({0.0f, 0.5f}, {42.0f, 0.0f}, {62.0f, 62.0f}),
                                    vec4(0.86f, 0.27f, 0.23f, 1.0f), engine::Image::Circle);
    ui::Label(world, "Glyph", &icon->transform(), Fill(), "\u2694", 40.0f, kInk);
    registry.enemyCountText = ui::Label(world, "EnemyCountText", &chip->transform(),
                                        ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {36.0f, 0.0f}, {-90.0f, 0.0f}}, "0", 48.0f);
    registry.enemyCountPanelGO = &chip->gameObject();
    chip->gameObject().SetActive(false);
}

}  // namespace

void BuildBattleBase(World& world, Transform* hudCanvas) {
    GameObject* root = world.CreateObject("BattleField");
    root->transform().SetPosition({kFieldX, 0.0f, 0.0f});
    Transform* rootTR = &root->transform();

    // The field's camera, drawn over the main camera without clearing.
    GameObject* cameraObject = world.CreateObject("Battle Camera", rootTR);
    cameraObject->transform().SetPosition({kFieldX, 0.0f, -kFieldDepth});
    cameraObject->transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), vec3(0, 0, 1)));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->depth = 1.0f;
    camera->clearFlags = engine::Camera::Nothing;

    BuildField(world, rootTR);

    // ---- managers of the battle ----
    GameObject* managers = world.CreateObject("BattleManagers");
    auto* registry = managers->AddComponent<PlayerManager>();
    auto* spawner = managers->AddComponent<EnemySpawners>();
    auto* menu = managers->AddComponent<MenuManager>();
    for (const EnemiesSettings& record : LevelEnemyRecords()) spawner->enemySettingsList.push_back(&record);
    spawner->enemySettingsByBoss = &BossMinionRecord();
    spawner->cam = camera;

    // Spawn points: the left and right lanes first, the centre third, where the boss comes from.
    const int spawnLanes[3] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        const int lane = spawnLanes[i];
        GameObject* point = Node(world, "SpawnPoint" + std::to_string(i), rootTR, FieldPoint(kLaneAcross[lane], kSpawnUp));
        point->AddComponent<SpawnPoint>()->pointID = lane;
        spawner->spawnPoint_Tr_List.emplace_back(&point->transform());
    }

    // ---- the base: wall, hero, anchors ----
    GameObject* baseObject = Node(world, "Base", rootTR, FieldPoint(0.0f, kWallUp));
    auto* base = baseObject->AddComponent<PlayerController>();
    auto* player = baseObject->AddComponent<Player>();
    // The wall's health answers the damage interface: it comes before the target marker.
    auto* wall = baseObject->AddComponent<PlayerHealthController>();
    baseObject->AddComponent<Target>();
    baseObject->AddComponent<Targeter>();
    baseObject->AddComponent<PlayerParent>();
    auto* wallBox = baseObject->AddComponent<engine::BoxCollider>();
    wallBox->size = {0.3f, 7.0f, 1.0f};
    wall->maxHealth = 100.0f;
    wall->regenPeriod = 1.0f;
    wall->regenReactiveTime = 2.0f;
    wall->player = player;
    base->playerHealthController = wall;
    base->_playerSettings = &GamePlayersSettings();
    player->_playerSettings = &GamePlayersSettings();
    player->playerHealthController = wall;
    player->playerTargeter = baseObject->GetComponent<Targeter>();
    player->attackCooldown = 0.5f;

    GameObject* wallFace = Upright(world, "Wall", &baseObject->transform(), FieldPoint(0.0f, kWallUp));
    wall->wallSprite = Shape(world, "Stones", &wallFace->transform(), ShapeRenderer::Rectangle, {7.0f, 0.24f},
                             vec4(1.0f), {0, 0}, kWallOrder);
    // The wall's tint is white (its flash blends from white to red); its stones give it its look.
    wall->wallSprite->color = vec4(1.0f);
    for (int i = 0; i < 12; ++i) {
        Shape(world, "Merlon", &wallFace->transform(), ShapeRenderer::Rectangle, {0.3f, 0.14f},
              vec4(0.58f, 0.53f, 0.47f, 1.0f), {-3.3f + 0.6f * float(i), 0.17f}, kWallOrder + 1);
    }
    Shape(world, "Mortar", &wallFace->transform(), ShapeRenderer::Rectangle, {7.0f, 0.1f},
          vec4(0.62f, 0.57f, 0.5f, 1.0f), {0.0f, -0.05f}, kWallOrder + 1);
    base->healthBarGO = BuildWallBar(world, &wallFace->transform(), *wall);

    BuildHero(world, &baseObject->transform(), *player);

    for (int lane = 0; lane < 3; ++lane) {
        GameObject* follow = Node(world, "FollowPos" + std::to_string(lane), rootTR, FieldPoint(kLaneAcross[lane], kFollowUp));
        base->followPosParentList.emplace_back(&follow->transform());
        player->followPosParentList.emplace_back(&follow->transform());
        GameObject* first = Node(world, "SoldierFirstTarget" + std::to_string(lane), rootTR,
                                 FieldPoint(kLaneAcross[lane], 1.5f));
        base->soldierFirstTargetListTR.emplace_back(&first->transform());
        GameObject* spawnAnchor = Node(world, "SoldierSpawn" + std::to_string(lane), rootTR,
                                       FieldPoint(kLaneAcross[lane], 1.1f));
        base->soldierSpawnList.emplace_back(&spawnAnchor->transform());
    }
    auto anchor = [&](const char* name, float across, float up) {
        return &Node(world, name, rootTR, FieldPoint(across, up))->transform();
    };
    base->followBossPos = anchor("FollowBossPos", 0.0f, kFollowUp + 0.2f);
    base->soldierFirstTargetTR = anchor("SoldierFirstTarget", 0.0f, 1.5f);
    base->soldierLastTargetTR = anchor("SoldierLastTarget", 0.0f, 3.0f);
    base->soldierShamanTargetTR = anchor("SoldierShamanTarget", 0.0f, 1.0f);
    base->projectileTargetTR = anchor("WallAimPoint", 0.0f, kWallUp);
    base->gunRangeStartPosTR = anchor("GunRangeStart", 0.0f, kHeroUp);
    base->gunPosTR = anchor("GunPos", 0.0f, kHeroUp);
    base->collectGoPos_TR = anchor("CollectGoPos", 0.0f, kHeroUp);
    base->collectAbilityPos_TR = anchor("CollectAbilityPos", -1.0f, kHeroUp);
    base->collectAbilityLigthingPos_TR = anchor("CollectAbilityLightingPos", 1.0f, kHeroUp);
    base->soldierPosTR = anchor("SoldierPos", 0.0f, 1.1f);
    base->gurzTR = anchor("GurzPos", 0.0f, kHeroUp);
    base->fireProjectileTR = anchor("FireProjectilePos", 0.0f, kHeroUp);
    registry->crushingDropPosTR = anchor("CrushingDropPos", 0.0f, 1.2f);
    registry->crushingTargetTR = anchor("CrushingTarget", 0.0f, kSpawnUp);
    registry->playerGO = baseObject;
    player->gunPos_1_PosTR = base->gunPosTR;
    player->gunPos_2_PosTR = base->gunPosTR;
    player->gunPos_3_PosTR = base->gunPosTR;
    player->gunPos_4_PosTR = base->gunPosTR;
    player->enemyFollowPosTR = base->followBossPos;
    if (Conveyor* conveyor = world.FindObjectOfType<Conveyor>(true)) base->_conveyor = conveyor;

    // ---- HUD: enemy counter, menus and popups ----
    if (hudCanvas) {
        BuildEnemyCounter(world, hudCanvas, *registry);
        BuildMenus(world, hudCanvas, *menu);
    }
}

}  // namespace scenes
