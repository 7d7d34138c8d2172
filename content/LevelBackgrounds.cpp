// Level background templates: a wide backdrop (sky, far hills, trees) behind the battlefield that
// slides sideways by wave. The root carries the LevelBGSlide; its child "Slide" is what moves.

#include <string>

#include "content/LevelRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/LevelBGSlide.h"
#include "uikit/UiFactory.h"

namespace {

// The three palettes below are filled by position, so a colour inserted or moved here shifts the
// meaning of their values without a compile error.
struct Palette {
    glm::vec4 skyTop, skyBottom, farHills, nearHills, trunk, crown, sun;
};

// The root stays where it is placed and only "Slide" is handed to the slider, so the whole
// backdrop moves as one. `seed` varies the layout without randomness: the same seed gives the same
// hills and trees on every build.
engine::GameObject* BuildBackground(engine::World& world, const std::string& name, const Palette& colors,
                                    float slideFrom, float slideTo, float steps, int seed) {
    using Shape = engine::ShapeRenderer::Shape;
    engine::GameObject* root = world.CreateObject(name);
    engine::GameObject* slide = world.CreateObject("Slide", &root->transform());
    // Far behind the field: at 14 units from the camera the backdrop spans about 9 x 16 units.
    engine::GameObject* backdrop = world.CreateObject("Backdrop", &slide->transform());
    backdrop->transform().SetLocalPosition({0.0f, 0.0f, 4.0f});
    engine::Transform* at = &backdrop->transform();

    // The top band covers y 4 to 9 and the bottom one 1 to 5; the higher order lets the bottom
    // band win the shared strip, so no gap shows. Being 16 wide against a view of about 9, the sky
    // has 3.5 units to spare on each side, more than the 2 units of the widest slide below.
    ui::WorldShape(world, "SkyTop", at, Shape::Rectangle, {16.0f, 5.0f}, {0.0f, 6.5f, 0.0f}, colors.skyTop, -300);
    ui::WorldShape(world, "SkyBottom", at, Shape::Rectangle, {16.0f, 4.0f}, {0.0f, 3.0f, 0.0f}, colors.skyBottom, -299);
    ui::WorldShape(world, "Sun", at, Shape::Circle, {1.6f, 1.6f}, {2.6f, 6.4f, 0.0f}, colors.sun, -298);
    // The remainder nudges each hill off its even 3-unit spacing. With seed 1, hill 0 lands at
    // -7.5 + 0.4 = -7.1 and hill 2 gets no nudge, at -1.5.
    for (int i = 0; i < 6; ++i) {
        const float x = -7.5f + float(i) * 3.0f + float((seed + i) % 3) * 0.4f;
        ui::WorldShape(world, "FarHill" + std::to_string(i), at, Shape::Circle, {4.2f, 3.2f}, {x, 2.3f, 0.0f},
                       colors.farHills, -297);
    }
    for (int i = 0; i < 8; ++i) {
        const float x = -7.0f + float(i) * 2.0f + float((seed * 3 + i) % 4) * 0.25f;
        ui::WorldShape(world, "NearHill" + std::to_string(i), at, Shape::Circle, {2.8f, 1.8f}, {x, 1.6f, 0.0f},
                       colors.nearHills, -296);
    }
    for (int i = 0; i < 9; ++i) {
        const float x = -7.2f + float(i) * 1.8f + float((seed + 2 * i) % 3) * 0.3f;
        // The trunk stands on y = 1.4 and the crown is centred on its top. With seed 1, tree 0 has
        // h = 1.15, so the trunk centre is 1.975 and the crown sits at 2.55.
        const float h = 0.9f + float((seed + i) % 3) * 0.25f;
        ui::WorldShape(world, "Trunk" + std::to_string(i), at, Shape::Rectangle, {0.16f, h}, {x, 1.4f + h * 0.5f, 0.0f},
                       colors.trunk, -295);
        ui::WorldShape(world, "Crown" + std::to_string(i), at, Shape::Circle, {0.8f, 0.8f}, {x, 1.4f + h, 0.0f},
                       colors.crown, -294);
    }

    auto* slider = root->AddComponent<LevelBGSlide>();
    slider->levelBG_TR = &slide->transform();
    slider->axisBounding = {slideFrom, slideTo};
    slider->stepCount = steps;
    return root;
}

const engine::Registration registerBackgrounds([] {
    // Registered under the same constants that LevelRecords() stores as levelPrefab, so a record
    // finds its background by name. Later levels get more slide steps: 2, 3, then 4.
    engine::Templates::Register(content::kTutorialLevelTemplate, [](engine::World& world) {
        const Palette meadow{{0.42f, 0.71f, 0.95f, 1}, {0.70f, 0.87f, 0.98f, 1}, {0.55f, 0.78f, 0.52f, 1},
                             {0.40f, 0.68f, 0.36f, 1}, {0.45f, 0.30f, 0.18f, 1}, {0.26f, 0.56f, 0.25f, 1},
                             {1.00f, 0.93f, 0.55f, 1}};
        return BuildBackground(world, content::kTutorialLevelTemplate, meadow, 1.5f, -1.5f, 2.0f, 1);
    });
    engine::Templates::Register(content::kSecondLevelTemplate, [](engine::World& world) {
        const Palette forest{{0.36f, 0.45f, 0.72f, 1}, {0.93f, 0.66f, 0.50f, 1}, {0.33f, 0.47f, 0.45f, 1},
                             {0.22f, 0.38f, 0.28f, 1}, {0.30f, 0.20f, 0.14f, 1}, {0.14f, 0.33f, 0.20f, 1},
                             {1.00f, 0.75f, 0.45f, 1}};
        return BuildBackground(world, content::kSecondLevelTemplate, forest, 1.5f, -1.5f, 3.0f, 2);
    });
    engine::Templates::Register(content::kLaterLevelTemplate, [](engine::World& world) {
        const Palette canyon{{0.30f, 0.22f, 0.45f, 1}, {0.85f, 0.50f, 0.42f, 1}, {0.66f, 0.38f, 0.30f, 1},
                             {0.78f, 0.55f, 0.34f, 1}, {0.40f, 0.26f, 0.16f, 1}, {0.50f, 0.55f, 0.25f, 1},
                             {1.00f, 0.85f, 0.60f, 1}};
        return BuildBackground(world, content::kLaterLevelTemplate, canyon, 2.0f, -2.0f, 4.0f, 3);
    });
});

}  // namespace
