// The shop cell template: a framed window (the masked reel the offers land in), a cost ticket
// under it with the price and a coin, and a green buy marker shown while the offer is affordable.

#include "board/ItemSubSlots.h"
#include "content/board/BoardItems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Mask.h"
#include "uikit/UiFactory.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;

ShapeRenderer* Box(engine::World& world, const char* name, engine::Transform* parent, glm::vec2 size, glm::vec3 at,
                   const glm::vec4& color, int order, ShapeRenderer::Shape shape = ShapeRenderer::RoundedRectangle) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* shapeRenderer = object->AddComponent<ShapeRenderer>();
    shapeRenderer->shape = shape;
    shapeRenderer->size = size;
    shapeRenderer->color = color;
    shapeRenderer->sortingOrder = order;
    shapeRenderer->cornerRadius = 0.08f;
    return shapeRenderer;
}

engine::TextRenderer* Label(engine::World& world, const char* name, engine::Transform* parent, const char* text,
                            float fontSize, glm::vec3 at, const glm::vec4& color, int order) {
    return ui::WorldLabel(world, name, parent, at, text, fontSize, color, order, true);
}

GameObject* BuildShopCell(engine::World& world) {
    GameObject* root = world.CreateObject(kShopCellTemplate);
    auto* cell = root->AddComponent<ItemSubSlots>();
    engine::Transform* at = &root->transform();
    const float window = kCellSize + 0.04f;
    Box(world, "Frame", at, {window + 0.1f, window + 0.1f}, {0.0f, 0.0f, 0.0f}, {0.12f, 0.08f, 0.05f, 1.0f}, 2);
    Box(world, "WindowBG", at, {window, window}, {0.0f, 0.0f, 0.0f}, {0.33f, 0.24f, 0.17f, 1.0f}, 3);
    GameObject* mask = world.CreateObject("Window", at);
    mask->AddComponent<engine::Mask>()->size = {window, window};
    cell->maskTR = &mask->transform();

    // Buy marker: a green frame and tick while the offer can be paid.
    GameObject* marker = world.CreateObject("BuyMarker", at);
    ShapeRenderer* ring = Box(world, "Ring", &marker->transform(), {window + 0.1f, window + 0.1f}, {0.0f, 0.0f, 0.0f},
                              {0.35f, 0.85f, 0.40f, 1.0f}, 30, ShapeRenderer::Ring);
    ring->ringThickness = 0.05f;
    Box(world, "Tick", &marker->transform(), {0.2f, 0.2f}, {window * 0.5f, window * 0.5f, 0.0f},
        {0.35f, 0.85f, 0.40f, 1.0f}, 31, ShapeRenderer::Circle);
    Label(world, "TickGlyph", &marker->transform(), "\u2713", 0.16f, {window * 0.5f, window * 0.5f, 0.0f},
          glm::vec4(1.0f), 32);
    marker->SetActive(false);
    cell->buyAvailableGO = marker;

    // Cost ticket. The price sits under an anchor scaled 1/7 so that the item's placements of the
    // text (local x -1.25 beside the coin, -0.2 for "FREE") land left of the coin and centred.
    ShapeRenderer* ticket = Box(world, "CostTicket", at, {window + 0.02f, 0.28f}, {0.0f, -window * 0.5f - 0.2f, 0.0f},
                                {0.98f, 0.93f, 0.80f, 1.0f}, 33);
    GameObject* anchor = world.CreateObject("CostAnchor", &ticket->transform());
    anchor->transform().SetLocalPosition({0.03f, 0.0f, 0.0f});
    anchor->transform().SetLocalScale(glm::vec3(1.0f / 7.0f));
    cell->costText = Label(world, "CostText", &anchor->transform(), "0", 1.45f, {-1.25f, 0.0f, 0.0f},
                           {0.0f, 0.0f, 0.0f, 1.0f}, 34);
    ShapeRenderer* coin = Box(world, "GoldIcon", &ticket->transform(), {0.18f, 0.18f}, {0.24f, 0.0f, 0.0f},
                              {0.98f, 0.76f, 0.18f, 1.0f}, 34, ShapeRenderer::Circle);
    Label(world, "Glyph", &coin->transform(), "$", 0.13f, {0.0f, 0.0f, 0.0f}, {0.35f, 0.22f, 0.05f, 1.0f}, 35);
    cell->goldIconGO = &coin->gameObject();
    cell->costTicketGO = &ticket->gameObject();
    ticket->gameObject().SetActive(false);
    root->SetLayerRecursively(engine::Layers::NameToLayer("Board"));
    return root;
}

const engine::Registration registerShopCell([] { engine::Templates::Register(kShopCellTemplate, BuildShopCell); });

}  // namespace

}  // namespace content
