// Display templates of the board items unlocked along the levels, as the unlock popups show them
// (a copy at scale 550 under a popup entry): a UI badge about 0.3 units across with the item's
// colour and glyph, the board-item component and a 2D collider the popup switches off.

#include <string>

#include "board/Items.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

struct Look {
    const char* name;
    glm::vec4 color;
    const char* glyph;
};

engine::GameObject* BuildBadge(engine::World& world, const Look& look) {
    engine::GameObject* root = engine::CreateUIObject(world, look.name);
    auto* rect = dynamic_cast<engine::RectTransform*>(&root->transform());
    rect->SetSizeDelta({0.3f, 0.3f});
    root->AddComponent<Items>();
    root->AddComponent<engine::CircleCollider2D>()->SetRadius(0.15f);

    engine::GameObject* rim = engine::CreateUIObject(world, "Rim", &root->transform());
    dynamic_cast<engine::RectTransform*>(&rim->transform())->SetSizeDelta({0.3f, 0.3f});
    auto* rimImage = rim->AddComponent<engine::Image>();
    rimImage->shape = engine::Image::RoundedRectangle;
    rimImage->cornerRadius = 0.06f;
    rimImage->color = glm::vec4(0.12f, 0.10f, 0.08f, 1.0f);

    engine::GameObject* face = engine::CreateUIObject(world, "Face", &root->transform());
    dynamic_cast<engine::RectTransform*>(&face->transform())->SetSizeDelta({0.26f, 0.26f});
    auto* faceImage = face->AddComponent<engine::Image>();
    faceImage->shape = engine::Image::RoundedRectangle;
    faceImage->cornerRadius = 0.05f;
    faceImage->color = look.color;

    engine::GameObject* glyph = engine::CreateUIObject(world, "Glyph", &root->transform());
    dynamic_cast<engine::RectTransform*>(&glyph->transform())->SetSizeDelta({0.26f, 0.26f});
    auto* text = glyph->AddComponent<engine::Text>();
    text->text = look.glyph;
    text->fontSize = 0.16f;
    text->color = glm::vec4(1.0f);
    return root;
}

const engine::Registration registerUnlockItems([] {
    static const Look looks[] = {
        {"UnlockItem_ArrowRain", {0.33f, 0.62f, 0.90f, 1.0f}, "\u2191"},
        {"UnlockItem_CrushingStone", {0.55f, 0.52f, 0.50f, 1.0f}, "\u25CF"},
        {"UnlockItem_Snowflake", {0.55f, 0.85f, 0.98f, 1.0f}, "\u2744"},
        {"UnlockItem_GoldEarner", {0.95f, 0.75f, 0.20f, 1.0f}, "$"},
    };
    for (const Look& look : looks)
        engine::Templates::Register(look.name, [&look](engine::World& world) { return BuildBadge(world, look); });
});

}  // namespace
