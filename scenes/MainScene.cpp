#include "scenes/MainScene.h"

#include <string>

#include "board/ItemsCreatorSubPanels.h"
#include "board/SlotsManagement.h"
#include "content/LevelRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/FlowTestHook.h"
#include "flow/GameEventSystem.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/MoneyManager.h"
#include "flow/OpenElasticManuel.h"
#include "flow/SelfClose.h"
#include "flow/SettingsManager.h"
#include "flow/UIManager.h"
#include "flow/VibratoManager.h"
#include "flow/WaveLevel.h"
#include "flow/WaveProgressManager.h"
#include "handboard/SlotBuyManager.h"
#include "scenes/BattleBase.h"
#include "scenes/SpawnService.h"
#include "scenes/UiFactory.h"
#include "upgrades/UpgradeManager.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::World;
using glm::vec2;
using glm::vec4;
using ui::At;
using ui::Fill;

// HUD palette.
const vec4 kInk{0.07f, 0.08f, 0.13f, 1.0f};
const vec4 kChip{0.08f, 0.10f, 0.18f, 0.78f};
const vec4 kCard{0.15f, 0.19f, 0.31f, 0.98f};
const vec4 kDim{0.0f, 0.0f, 0.0f, 0.62f};
const vec4 kMoney{0.36f, 0.80f, 0.38f, 1.0f};
const vec4 kStar{1.0f, 0.82f, 0.18f, 1.0f};
const vec4 kSoul{0.68f, 0.48f, 0.95f, 1.0f};
const vec4 kGood{0.27f, 0.72f, 0.35f, 1.0f};
const vec4 kBad{0.86f, 0.27f, 0.23f, 1.0f};
const vec4 kWarm{0.95f, 0.55f, 0.16f, 1.0f};
const vec4 kMuted{0.42f, 0.45f, 0.55f, 1.0f};

// Seconds a short wave text stays up before it hides itself.
constexpr float kWaveTextSeconds = 1.6f;

struct Hud {
    GameObject* hudCanvas = nullptr;
    GameObject* overlayCanvas = nullptr;
};

GameObject* MakeCanvas(World& world, const std::string& name, int order) {
    GameObject* object = engine::CreateUIObject(world, name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    return object;
}

void AddWorldShape(World& world, const std::string& name, Transform* parent, vec2 size, glm::vec3 position,
                   const vec4& color, int order, engine::ShapeRenderer::Shape shape = engine::ShapeRenderer::Rectangle) {
    ui::WorldShape(world, name, parent, shape, size, position, color, order);
}

/// The field's ground: one look for the first level, one for the others.
GameObject* BuildGround(World& world, const std::string& name, const vec4& ground, const vec4& lane, const vec4& edge) {
    GameObject* root = world.CreateObject(name);
    root->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    AddWorldShape(world, "Ground", &root->transform(), {9.0f, 4.6f}, {0.0f, 2.3f, 0.0f}, ground, -200);
    for (int i = 0; i < 3; ++i)
        AddWorldShape(world, "Lane" + std::to_string(i), &root->transform(), {1.3f, 4.4f},
                      {-1.9f + 1.9f * float(i), 2.3f, 0.0f}, lane, -199);
    AddWorldShape(world, "Edge", &root->transform(), {9.0f, 0.25f}, {0.0f, 4.6f, 0.0f}, edge, -198);
    return root;
}

engine::Text* CounterChip(World& world, const std::string& name, Transform* parent, const ui::Place& place,
                          const vec4& iconColor, const std::string& glyph, engine::Image::Shape iconShape,
                          Transform** iconOut) {
    engine::Image* chip = ui::Panel(world, name, parent, place, kChip, engine::Image::RoundedRectangle, 48.0f);
    const float h = place.size.y;
    engine::Image* icon = ui::Panel(world, name + "Icon", &chip->transform(),
                                    At({0.0f, 0.5f}, {h * 0.55f, 0.0f}, {h * 0.82f, h * 0.82f}), iconColor,
                                    iconShape, 14.0f);
    ui::Label(world, "Glyph", &icon->transform(), Fill(), glyph, h * 0.5f, kInk);
    if (iconOut) *iconOut = &icon->transform();
    return ui::Label(world, name + "Text", &chip->transform(),
                     ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {h * 0.5f, 0.0f}, {-h * 1.2f, 0.0f}}, "0", h * 0.56f,
                     vec4(1.0f), engine::TextAnchor::MiddleRight);
}

GameObject* WaveText(World& world, const std::string& name, Transform* parent, const std::string& text,
                     const vec4& color) {
    engine::Image* ribbon = ui::Panel(world, name, parent, At({0.5f, 0.74f}, {-20.0f, 0.0f}, {840.0f, 150.0f}),
                                      vec4(0.05f, 0.06f, 0.1f, 0.72f), engine::Image::RoundedRectangle, 40.0f);
    ribbon->raycastTarget = false;
    ui::Label(world, "Label", &ribbon->transform(), Fill(), text, 80.0f, color);
    ribbon->gameObject().AddComponent<SelfClose>()->closeDelay = kWaveTextSeconds;
    auto* pop = ribbon->gameObject().AddComponent<OpenElasticManuel>();
    pop->firstSize = 0.6f;
    pop->lastSize = 1.0f;
    pop->duration = 0.7f;
    ribbon->gameObject().SetActive(false);
    return &ribbon->gameObject();
}

struct EndPanel {
    GameObject* root = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* waveText = nullptr;
    engine::Slider* bar = nullptr;
    engine::Text* reward = nullptr;
    engine::Button* button = nullptr;
};

EndPanel BuildEndPanel(World& world, const std::string& name, Transform* parent, const std::string& title,
                       const vec4& accent, const std::string& buttonName, const std::string& caption) {
    EndPanel panel;
    engine::Image* dim = ui::Panel(world, name, parent, Fill(), kDim, engine::Image::Rectangle);
    panel.root = &dim->gameObject();
    engine::Image* card = ui::Panel(world, "Card", &dim->transform(), At({0.5f, 0.5f}, {0.0f, 60.0f}, {880.0f, 1040.0f}),
                                    kCard, engine::Image::RoundedRectangle, 56.0f);
    Transform* at = &card->transform();
    engine::Image* header = ui::Panel(world, "Header", at, At({0.5f, 1.0f}, {0.0f, 0.0f}, {760.0f, 150.0f}), accent,
                                      engine::Image::RoundedRectangle, 50.0f);
    ui::Label(world, "Title", &header->transform(), Fill(), title, 76.0f);
    panel.levelText = ui::Label(world, name + "LevelText", at, At({0.5f, 1.0f}, {0.0f, -200.0f}, {700.0f, 120.0f}),
                                "LV1", 110.0f, kStar);
    panel.waveText = ui::Label(world, name + "WaveText", at, At({0.5f, 1.0f}, {0.0f, -320.0f}, {700.0f, 80.0f}),
                               "Wave 1/1", 60.0f);
    panel.bar = ui::Bar(world, name + "Progress", at, At({0.5f, 1.0f}, {0.0f, -420.0f}, {700.0f, 60.0f}),
                        vec4(0.05f, 0.06f, 0.1f, 1.0f), accent);
    engine::Image* reward = ui::Panel(world, "Reward", at, At({0.5f, 1.0f}, {0.0f, -580.0f}, {460.0f, 140.0f}),
                                      kChip, engine::Image::RoundedRectangle, 60.0f);
    engine::Image* star = ui::Panel(world, "RewardStar", &reward->transform(), At({0.0f, 0.5f}, {80.0f, 0.0f}, {104.0f, 104.0f}),
                                    kStar, engine::Image::Circle);
    ui::Label(world, "Glyph", &star->transform(), Fill(), "\u2605", 64.0f, kInk);
    panel.reward = ui::Label(world, name + "RewardText", &reward->transform(),
                             ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 0.0f}, {-160.0f, 0.0f}}, "0", 84.0f,
                             vec4(1.0f), engine::TextAnchor::MiddleCenter);
    panel.button = ui::Button(world, buttonName, at, At({0.5f, 0.0f}, {0.0f, 150.0f}, {560.0f, 170.0f}), caption,
                              accent, 72.0f);
    dim->gameObject().SetActive(false);
    return panel;
}

struct TogglePair {
    GameObject* opener = nullptr;
    GameObject* closer = nullptr;
};

TogglePair BuildToggleRow(World& world, Transform* card, const std::string& feature, float y, SettingsManager* settings,
                          void (SettingsManager::*open)(), void (SettingsManager::*close)()) {
    ui::Label(world, feature + "Label", card, At({0.0f, 1.0f}, {250.0f, y}, {380.0f, 110.0f}), feature, 62.0f,
              vec4(1.0f), engine::TextAnchor::MiddleLeft);
    // The "turn on" button shows while the feature is off, the "turn off" button while it is on.
    engine::Button* opener = ui::Button(world, feature + "OnButton", card, At({1.0f, 1.0f}, {-190.0f, y}, {240.0f, 110.0f}),
                                        "OFF", kMuted, 54.0f);
    engine::Button* closer = ui::Button(world, feature + "OffButton", card, At({1.0f, 1.0f}, {-190.0f, y}, {240.0f, 110.0f}),
                                        "ON", kGood, 54.0f);
    opener->onClick.Add(settings, open);
    closer->onClick.Add(settings, close);
    return {&opener->gameObject(), &closer->gameObject()};
}

}  // namespace

void BuildMainScene(World& world) {
    // ---- cameras and the field's look ----
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->backgroundColor = vec4(0.10f, 0.11f, 0.16f, 1.0f);

    GameObject* tutorialGround = BuildGround(world, "TutorialGround", {0.47f, 0.72f, 0.35f, 1.0f},
                                             {0.55f, 0.78f, 0.42f, 1.0f}, {0.36f, 0.58f, 0.27f, 1.0f});
    GameObject* levelGround = BuildGround(world, "LevelGround", {0.56f, 0.50f, 0.40f, 1.0f},
                                          {0.63f, 0.57f, 0.46f, 1.0f}, {0.42f, 0.37f, 0.30f, 1.0f});
    levelGround->SetActive(false);
    GameObject* boardArea = world.CreateObject("BoardArea");
    boardArea->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    AddWorldShape(world, "Board", &boardArea->transform(), {9.0f, 7.0f}, {0.0f, -3.5f, 0.0f},
                  {0.24f, 0.17f, 0.12f, 1.0f}, -200);
    AddWorldShape(world, "BoardRim", &boardArea->transform(), {9.0f, 0.2f}, {0.0f, -0.1f, 0.0f},
                  {0.15f, 0.10f, 0.07f, 1.0f}, -198);

    // ---- managers ----
    GameObject* managers = world.CreateObject("GameManagers");
    managers->AddComponent<GameEventSystem>();
    auto* levelManager = managers->AddComponent<LevelManager>();
    auto* gameManager = managers->AddComponent<GameManager>();
    auto* uiManager = managers->AddComponent<UIManager>();
    auto* waveProgress = managers->AddComponent<WaveProgressManager>();
    managers->AddComponent<VibratoManager>();
    auto* settings = managers->AddComponent<SettingsManager>();
    managers->AddComponent<MoneyManager>();
    managers->AddComponent<SlotsManagement>();
    managers->AddComponent<ItemsCreatorSubPanels>();
    managers->AddComponent<SlotBuyManager>();
    managers->AddComponent<UpgradeManager>();
    managers->AddComponent<FlowTestHook>();
    (void)gameManager;

    levelManager->level_set = content::LevelRecords();
    levelManager->newItemList = content::NewItemRecords();
    levelManager->tutorialLevelBG = tutorialGround;
    levelManager->levelBG = levelGround;

    // ---- HUD canvas ----
    GameObject* hud = MakeCanvas(world, "HUDCanvas", 10);
    Transform* hudTR = &hud->transform();

    GameObject* topBar = ui::Node(world, "TopBar", hudTR,
                                  ui::Place{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 250.0f}, {0.5f, 1.0f}});
    Transform* topTR = &topBar->transform();

    Transform* moneyIcon = nullptr;
    Transform* starIcon = nullptr;
    engine::Text* moneyText = CounterChip(world, "MoneyPanel", topTR, At({0.0f, 1.0f}, {205.0f, -80.0f}, {350.0f, 104.0f}),
                                          kMoney, "$", engine::Image::RoundedRectangle, &moneyIcon);
    engine::Text* starText = CounterChip(world, "StarPanel", topTR, At({1.0f, 1.0f}, {-205.0f, -80.0f}, {350.0f, 104.0f}),
                                         kStar, "\u2605", engine::Image::Circle, &starIcon);
    engine::Text* soulText = CounterChip(world, "SoulPanel", topTR, At({0.0f, 1.0f}, {155.0f, -195.0f}, {250.0f, 76.0f}),
                                         kSoul, "\u2620", engine::Image::Circle, nullptr);
    engine::Text* levelText = ui::Label(world, "LevelText", topTR, At({0.5f, 1.0f}, {0.0f, -80.0f}, {420.0f, 104.0f}),
                                        "Level 1", 70.0f);
    engine::Image* wavePanel = ui::Panel(world, "WavePanel", topTR, At({0.5f, 1.0f}, {0.0f, -190.0f}, {340.0f, 84.0f}),
                                         kChip, engine::Image::RoundedRectangle, 42.0f);
    engine::Text* waveText = ui::Label(world, "WaveText", &wavePanel->transform(), Fill(), "", 54.0f);
    engine::Button* settingsButton = ui::Button(world, "SettingsButton", topTR,
                                                At({1.0f, 1.0f}, {-85.0f, -195.0f}, {110.0f, 110.0f}), "\u2699",
                                                kChip, 76.0f);

    // Wave progress bar: a vertical bar (the slider turned a quarter) that scrolls down inside a
    // masked window on the right as the level advances, with a marker at each wave boundary.
    // It belongs to the wave panel, so it shows only during a run; the canvas is always 1080 wide,
    // which puts it at the screen's right edge.
    engine::Image* window = ui::Panel(world, "WaveBarWindow", &wavePanel->transform(),
                                      At({0.5f, 0.5f}, {476.0f, -420.0f}, {72.0f, 330.0f}),
                                      vec4(0.05f, 0.06f, 0.1f, 0.55f), engine::Image::RoundedRectangle, 30.0f);
    window->gameObject().AddComponent<engine::Mask>();
    // Anchored 40 units above the window's bottom: the tip climbs 0..250 above it as the level runs.
    engine::Slider* bar = ui::Bar(world, "WaveProgress", &window->transform(),
                                  At({0.5f, 40.0f / 330.0f}, {0.0f, 0.0f}, {765.0f, 40.0f}),
                                  vec4(0.16f, 0.18f, 0.26f, 1.0f), kWarm);
    bar->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    waveProgress->waveProgress = bar;
    for (int i = 0; i < kWaveMarkerCount; ++i) {
        GameObject* marker = ui::Node(world, "WaveMarker" + std::to_string(i), &bar->transform(),
                                      At({0.0f, 0.5f}, {float(i * waveProgress->sliderHeightStep), 0.0f}, {58.0f, 58.0f}));
        marker->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
        engine::Image* next = ui::Panel(world, "Next", &marker->transform(), Fill(), vec4(0.30f, 0.33f, 0.45f, 1.0f),
                                        engine::Image::Circle);
        engine::Image* current = ui::Panel(world, "Current", &marker->transform(), Fill(), kStar, engine::Image::Circle);
        engine::Text* number = ui::Label(world, "Number", &marker->transform(), Fill(), std::to_string(i + 1), 34.0f, kInk);
        next->gameObject().SetActive(false);
        auto* wave = marker->AddComponent<WaveLevel>();
        wave->parentTR = &marker->transform();
        wave->current_BG = &current->gameObject();
        wave->nextLV_BG = &next->gameObject();
        wave->lvText = number;
        waveProgress->waveLevelList.push_back(wave);
        marker->SetActive(false);
    }

    // Lower HUD: everything in it follows the stats panel's bottom offset on tall screens.
    GameObject* statsPanel = ui::Node(world, "StatsPanel", hudTR, Fill());
    engine::Image* shop = ui::Panel(world, "ItemSelectPanel", &statsPanel->transform(),
                                    ui::Place{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {-40.0f, 330.0f}, {0.5f, 0.0f}},
                                    vec4(0.12f, 0.09f, 0.07f, 0.92f), engine::Image::RoundedRectangle, 48.0f);
    ui::Label(world, "ShopHint", &shop->transform(), At({0.5f, 1.0f}, {0.0f, -50.0f}, {900.0f, 70.0f}),
              "Place your guards, then battle!", 44.0f, vec4(0.95f, 0.90f, 0.80f, 1.0f));
    engine::Button* battleButton = ui::Button(world, "BattleButton", &shop->transform(),
                                              At({0.5f, 0.0f}, {0.0f, 120.0f}, {560.0f, 160.0f}), "BATTLE", kBad, 76.0f);
    shop->gameObject().SetActive(false);

    // ---- overlay canvas: short wave texts, end panels and settings, above the menus ----
    GameObject* overlay = MakeCanvas(world, "OverlayCanvas", 30);
    Transform* overlayTR = &overlay->transform();
    GameObject* waveStart = WaveText(world, "WaveStartText", overlayTR, "WAVE START!", vec4(1.0f));
    GameObject* waveComplete = WaveText(world, "WaveCompleteText", overlayTR, "WAVE COMPLETE!", kMoney);
    GameObject* bossComing = WaveText(world, "BossComingText", overlayTR, "BOSS IS COMING!", kBad);

    EndPanel win = BuildEndPanel(world, "CompletePanel", overlayTR, "LEVEL COMPLETE", kGood, "NextButton", "NEXT");
    EndPanel fail = BuildEndPanel(world, "FailPanel", overlayTR, "LEVEL FAILED", kBad, "RestartButton", "RESTART");
    engine::Text* failReward = fail.reward;

    engine::Image* settingsDim = ui::Panel(world, "SettingsPanel", overlayTR, Fill(), kDim, engine::Image::Rectangle);
    engine::Image* settingsCard = ui::Panel(world, "Card", &settingsDim->transform(),
                                            At({0.5f, 0.5f}, {0.0f, 80.0f}, {800.0f, 820.0f}), kCard,
                                            engine::Image::RoundedRectangle, 56.0f);
    auto* settingsAnimator = settingsCard->gameObject().AddComponent<engine::Animator>();
    settingsAnimator->SetPose("close", engine::AnimatorPose{0.5f, 0.7f, vec4(1.0f)});
    Transform* cardTR = &settingsCard->transform();
    ui::Label(world, "Title", cardTR, At({0.5f, 1.0f}, {0.0f, -90.0f}, {700.0f, 110.0f}), "SETTINGS", 80.0f);
    const TogglePair vibration = BuildToggleRow(world, cardTR, "Vibration", -250.0f, settings,
                                                &SettingsManager::VibrationOpener_Click,
                                                &SettingsManager::VibrationCloser_Click);
    const TogglePair sound = BuildToggleRow(world, cardTR, "Sound", -400.0f, settings, &SettingsManager::SoundOpener_Click,
                                            &SettingsManager::SoundCloser_Click);
    const TogglePair music = BuildToggleRow(world, cardTR, "Music", -550.0f, settings, &SettingsManager::MusicOpener_Click,
                                            &SettingsManager::MusicCloser_Click);
    engine::Button* closeButton = ui::Button(world, "SettingsCloseButton", cardTR,
                                             At({0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 130.0f}), "CLOSE", kWarm, 62.0f);
    settingsDim->gameObject().SetActive(false);

    // ---- wiring ----
    levelManager->levelText = levelText;
    levelManager->waveText = waveText;
    levelManager->wavePanelGO = &wavePanel->gameObject();

    uiManager->completeButton = win.button;
    uiManager->failButton = fail.button;
    uiManager->completePanelGO = win.root;
    uiManager->failPanelGO = fail.root;
    uiManager->moneyImg_TR = moneyIcon;
    uiManager->starImg_TR = starIcon;
    uiManager->soulText = soulText;
    uiManager->moneyText = moneyText;
    uiManager->starText = starText;
    uiManager->earnedMoney_inLevelText = win.reward;
    uiManager->earnedMoney_inLevelText_2 = failReward;
    uiManager->failWaveProgress = fail.bar;
    uiManager->fail_waveText = fail.waveText;
    uiManager->fail_LevelText = fail.levelText;
    uiManager->completeWaveProgress = win.bar;
    uiManager->complete_waveText = win.waveText;
    uiManager->complete_LevelText = win.levelText;
    uiManager->waveCompleteTextGO = waveComplete;
    uiManager->waveStartTextGO = waveStart;
    uiManager->bossComingTextGO = bossComing;
    uiManager->statsPanel = ui::RectOf(statsPanel);
    uiManager->itemSelectPanelGO = &shop->gameObject();

    settings->panelAnimator = settingsAnimator;
    settings->settingsButtonGO = &settingsButton->gameObject();
    settings->settingsPanelGO = &settingsDim->gameObject();
    settings->vibButtonOpener = vibration.opener;
    settings->vibButtonCloser = vibration.closer;
    settings->soundButtonOpener = sound.opener;
    settings->soundButtonCloser = sound.closer;
    settings->musicButtonOpener = music.opener;
    settings->musicButtonCloser = music.closer;

    battleButton->onClick.Add(uiManager, &UIManager::BattleButtonClick);
    win.button->onClick.Add(uiManager, &UIManager::NextLevelButton);
    fail.button->onClick.Add(uiManager, &UIManager::RestartLevelButton);
    settingsButton->onClick.Add(settings, &SettingsManager::SettingsOpen_Click);
    closeButton->onClick.Add(settings, &SettingsManager::SettingsClose_Click);

    BuildBattleBase(world, hudTR);
    BuildSpawnService(world, hudTR);
}

namespace {
const engine::Registration registerMainScene([] { engine::Scenes::Register(kMainSceneName, BuildMainScene); });
}  // namespace

}  // namespace scenes
