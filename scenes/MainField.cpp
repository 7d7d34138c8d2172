/*
 * Creates the main camera and the coloured rectangles that stand for the battlefield and the board
 * area. The field fills the space above y = 0 and the board the space below it, so the two meet at
 * that line. Both grounds are built by one helper at the same place and differ only in colour,
 * which is why one of them must be hidden. The returned handles let the managers switch grounds
 * later.
 */
#include "scenes/MainField.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::World;
using glm::vec4;

// Fixes the shape kind so that the calls below give just size, centre, colour and order.
void Rectangle(World& world, const std::string& name, engine::Transform* parent, glm::vec2 size, glm::vec3 position,
               const vec4& color, int order) {
    ui::WorldShape(world, name, parent, engine::ShapeRenderer::Rectangle, size, position, color, order);
}

/// The field's ground: a base, three lanes and the far edge.
GameObject* BuildGround(World& world, const std::string& name, const vec4& ground, const vec4& lane, const vec4& edge) {
    GameObject* root = world.CreateObject(name);
    root->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    // Shapes are placed by their centre: 4.6 high at y = 2.3 covers 0 to 4.6. Changing a height
    // means moving the centre by half as much.
    Rectangle(world, "Ground", &root->transform(), {9.0f, 4.6f}, {0.0f, 2.3f, 0.0f}, ground, -200);
    // The lanes are centred at x = -1.9, 0 and 1.9. With a width of 1.3 they leave strips of 0.6
    // between them and reach out to 2.55 on either side.
    for (int i = 0; i < 3; ++i)
        Rectangle(world, "Lane" + std::to_string(i), &root->transform(), {1.3f, 4.4f},
                  {-1.9f + 1.9f * float(i), 2.3f, 0.0f}, lane, -199);
    // Covers about 4.475 to 4.725, so with its higher order it hides the lanes' far ends at 4.5.
    Rectangle(world, "Edge", &root->transform(), {9.0f, 0.25f}, {0.0f, 4.6f, 0.0f}, edge, -198);
    return root;
}

}  // namespace

MainField BuildMainField(World& world) {
    MainField field;
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    field.camera = cameraObject->AddComponent<engine::Camera>();
    field.camera->fieldOfView = 60.0f;
    field.camera->backgroundColor = vec4(0.10f, 0.11f, 0.16f, 1.0f);

    field.tutorialGround = BuildGround(world, "TutorialGround", {0.47f, 0.72f, 0.35f, 1.0f},
                                       {0.55f, 0.78f, 0.42f, 1.0f}, {0.36f, 0.58f, 0.27f, 1.0f});
    field.levelGround = BuildGround(world, "LevelGround", {0.56f, 0.50f, 0.40f, 1.0f}, {0.63f, 0.57f, 0.46f, 1.0f},
                                    {0.42f, 0.37f, 0.30f, 1.0f});
    // Both grounds use the same depth and the same orders, so with both active they would compete
    // for the same pixels.
    field.levelGround->SetActive(false);

    field.boardArea = world.CreateObject("BoardArea");
    field.boardArea->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    // Mirrors the ground: 7 high, centred at -3.5, it runs from 0 down to -7.
    Rectangle(world, "Board", &field.boardArea->transform(), {9.0f, 7.0f}, {0.0f, -3.5f, 0.0f},
              {0.24f, 0.17f, 0.12f, 1.0f}, -200);
    // Spans 0 to -0.2, a dark strip on the board's side of the border.
    Rectangle(world, "BoardRim", &field.boardArea->transform(), {9.0f, 0.2f}, {0.0f, -0.1f, 0.0f},
              {0.15f, 0.10f, 0.07f, 1.0f}, -198);
    return field;
}

}  // namespace scenes
