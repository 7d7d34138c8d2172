/*
 * Builds a scene of five lanes, each with a spawner machine and three spawn points, and registers
 * the builder under the scene's name. The table kRows drives the work: a row's index gives the
 * lane its height and, through AddSpawner, its component and product template, while the row's
 * values set the pace. The PickupSpawnerPlay component is created first, then receives each
 * finished lane and at the end the battle button with its caption. The builder itself starts no
 * spawning; it only creates objects and connects them by raw pointers.
 */
#include "scenes/PickupSpawnerScene.h"

#include <iterator>
#include <string>

#include "board/AxeSpawner.h"
#include "board/EliteSpawner.h"
#include "board/FoodSpawner.h"
#include "board/GoldSpawner.h"
#include "board/SowrdSpawner.h"
#include "content/board/PickupSpawnerTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/PickupSpawnerPlay.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using glm::vec4;

// Rows from the top, a machine on the left and its spawn points to its right (world units).
constexpr float kTopRowY = 3.4f;
// Row i lies at 3.4 - 1.7 * i, so the five rows stand at 3.4, 1.7, 0, -1.7 and -3.4, centred on
// the origin. The step has to stay above the lane height of 1.3, or neighbouring lanes overlap.
constexpr float kRowStep = 1.7f;
constexpr float kMachineX = -2.3f;
constexpr float kFirstPointX = -0.8f;
// The points of a row stand at -0.8, 0.6 and 2.0. A ring 0.62 across ends at 2.31 there, inside a
// lane that reaches 3.1 to each side; a fourth point would land at 3.4, outside it.
constexpr float kPointStep = 1.4f;
// Below the products (2900), above the floor.
constexpr int kMachineOrder = 20;

/// One spawner kind as the scene authors it.
struct Row {
    const char* kind;
    const char* glyph;
    vec4 color;
    int perPass;     ///< spawnCountPerSpawn
    float cooldown;  ///< spawnCooldown, seconds
};

// The order counts twice: it stacks the lanes from top to bottom, and AddSpawner switches on the
// same index, so moving or inserting a row means changing the cases with it. The kind is also the
// stem of the object names, as in GoldLane, GoldSpawner and GoldPoint1.
const Row kRows[] = {
    {"Axe", "\u2692", {0.55f, 0.45f, 0.40f, 1.0f}, 1, 2.5f},
    {"Sword", "\u2694", {0.60f, 0.70f, 0.85f, 1.0f}, 1, 2.5f},
    {"Elite", "\u2605", {0.85f, 0.30f, 0.85f, 1.0f}, 1, 4.0f},
    {"Food", "\u2665", {0.90f, 0.45f, 0.30f, 1.0f}, 1, 2.0f},
    {"Gold", "$", {0.95f, 0.78f, 0.20f, 1.0f}, 2, 1.5f},
};

/// The spawner of row `index` on `machine`, holding its product's template.
ItemSpawner* AddSpawner(GameObject& machine, int index) {
    // The template field belongs to the concrete spawner class, so it is set here, before the
    // caller is left with just the common ItemSpawner pointer.
    switch (index) {
        case 0: {
            auto* spawner = machine.AddComponent<AxeSpawner>();
            spawner->axePrefab = content::kAxePickupTemplate;
            return spawner;
        }
        case 1: {
            auto* spawner = machine.AddComponent<SowrdSpawner>();
            spawner->swordPrefab = content::kSwordPickupTemplate;
            return spawner;
        }
        case 2: {
            auto* spawner = machine.AddComponent<EliteSpawner>();
            spawner->elitePrefab = content::kElitePickupTemplate;
            return spawner;
        }
        case 3: {
            auto* spawner = machine.AddComponent<FoodSpawner>();
            spawner->foodPrefab = content::kFoodPickupTemplate;
            return spawner;
        }
        // Takes index 4 and every index without a case of its own, so a row appended to the table
        // would spawn gold until it gets a case.
        default: {
            auto* spawner = machine.AddComponent<GoldSpawner>();
            // The template field of GoldSpawner is named swordPrefab too; here it holds the gold
            // template.
            spawner->swordPrefab = content::kGoldPickupTemplate;
            return spawner;
        }
    }
}

}  // namespace

// Turns the 0-based index into a 1-based number: "Axe" with 0 gives AxePoint1, "Gold" with 2 gives
// GoldPoint3. The builder names its points through this function, so a lookup that calls it too
// stays in step with the scheme.
std::string SpawnPointName(const std::string& kind, int index) { return kind + "Point" + std::to_string(index + 1); }

void BuildPickupSpawnerScene(engine::World& world) {
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Ten units away from the plane z = 0, in which the lanes, machines and points are laid out.
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->backgroundColor = {0.10f, 0.11f, 0.16f, 1.0f};

    // Made ahead of the lanes because the loop below appends each one to its rows.
    auto* play = world.CreateObject("PickupSpawnerPlay")->AddComponent<PickupSpawnerPlay>();
    GameObject* field = world.CreateObject("SpawnerField");
    const int rows = int(std::size(kRows));
    for (int i = 0; i < rows; ++i) {
        const Row& row = kRows[i];
        const float y = kTopRowY - kRowStep * float(i);
        ui::RoundedShape(world, std::string(row.kind) + "Lane", &field->transform(), ShapeRenderer::RoundedRectangle,
                         {6.2f, 1.3f}, {0.0f, y, 0.0f}, {0.15f, 0.17f, 0.24f, 1.0f}, 1);

        GameObject* machine = world.CreateObject(std::string(row.kind) + "Spawner", &field->transform());
        machine->transform().SetPosition({kMachineX, y, 0.0f});
        // The machine is layered by sorting order: body 20, window 21, mark and name 22. The lane
        // at 1 and the rings at 2 stay beneath it.
        ui::RoundedShape(world, "Body", &machine->transform(), ShapeRenderer::RoundedRectangle, {1.0f, 1.0f}, {0, 0, 0},
                         {0.24f, 0.27f, 0.36f, 1.0f}, kMachineOrder);
        ui::WorldShape(world, "Window", &machine->transform(), ShapeRenderer::Circle, {0.6f, 0.6f}, {0.0f, 0.08f, 0.0f},
                       row.color, kMachineOrder + 1);
        ui::WorldLabel(world, "Mark", &machine->transform(), {0.0f, 0.08f, 0.0f}, row.glyph, 0.3f, {1, 1, 1, 1},
                       kMachineOrder + 2, true);
        ui::WorldLabel(world, "Name", &machine->transform(), {0.0f, -0.37f, 0.0f}, row.kind, 0.17f,
                       ui::theme::kCream, kMachineOrder + 2, true);
        ItemSpawner* spawner = AddSpawner(*machine, i);
        // These settings are members of the base class, so one path serves all five kinds. The
        // limit is set per spawner, not per point: 4 * 3 = 12 products for a lane.
        spawner->spawnCountPerSpawn = row.perPass;
        spawner->spawnCooldown = row.cooldown;
        // Nothing in this scene picks the products up: a lane stops filling at four a point,
        // so a battle left running does not pile up objects without end.
        spawner->productLimit = kProductsPerPoint * kSpawnPointsPerRow;

        SpawnerRow made;
        made.spawner = spawner;
        for (int p = 0; p < kSpawnPointsPerRow; ++p) {
            GameObject* point = world.CreateObject(SpawnPointName(row.kind, p), &field->transform());
            point->transform().SetPosition({kFirstPointX + kPointStep * float(p), y, 0.0f});
            ShapeRenderer* ring = ui::WorldShape(world, "Ring", &point->transform(), ShapeRenderer::Ring, {0.62f, 0.62f},
                                                 {0, 0, 0}, {row.color.r, row.color.g, row.color.b, 0.45f}, 2);
            ring->ringThickness = 0.04f;
            made.points.push_back(point->AddComponent<SpawnPos>());
        }
        // Added only after the inner loop, since the row is stored with the points it has at this
        // moment.
        play->rows.push_back(made);
    }

    engine::Transform* hud = &ui::ScreenCanvas(world, "HUDCanvas", 10)->transform();
    ui::Label(world, "Title", hud, ui::At({0.5f, 1.0f}, {0.0f, -110.0f}, {1000.0f, 110.0f}), "PICKUP SPAWNERS",
              ui::theme::kFontBanner, ui::theme::kCream);
    engine::Button* battle = ui::Button(world, "BattleButton", hud, ui::At({0.5f, 0.0f}, {0.0f, 150.0f}, {480.0f, 140.0f}),
                                        "STOP", ui::theme::kBad, ui::theme::kFontBigButton);
    battle->onClick.Add(play, &PickupSpawnerPlay::ToggleBattle);
    play->battleButton = battle;
    // The caption is the button's child named "Label"; without such a child battleLabel keeps the
    // value it had.
    if (engine::Transform* caption = battle->transform().Find("Label"))
        play->battleLabel = caption->gameObject().GetComponent<engine::Text>();
}

namespace {
// A constant at namespace scope, constructed during static initialisation, so no code has to call
// into this scene by hand; the lambda ties the scene's name to its builder.
const engine::Registration registerPickupSpawners(
    [] { engine::Scenes::Register(kPickupSpawnerSceneName, BuildPickupSpawnerScene); });
}  // namespace

}  // namespace scenes
