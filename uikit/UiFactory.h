#pragma once
// Small builders for the game's object trees, used by the scenes and the templates alike: UI
// rectangles placed by anchors, canvases, images, labels, buttons and bars, in canvas units of the
// 1080 x 1920 reference layout; and world shapes and labels, in world units.

#include <string>

#include <glm/glm.hpp>

#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
class Transform;
class World;
}  // namespace engine

namespace ui {

/// Where a rectangle sits in its parent.
struct Place {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 position{0.0f};         ///< anchored position, canvas units
    glm::vec2 size{100.0f, 100.0f};   ///< size delta (the size itself when the anchors meet)
    glm::vec2 pivot{0.5f, 0.5f};
};

/// A place at one anchor point with a fixed size.
Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
/// A place filling the parent, inset by `margin` on every side.
Place Fill(float margin = 0.0f);

engine::RectTransform* RectOf(engine::GameObject* object);
/// A screen-space canvas at the root, drawn by `sortingOrder` among the canvases.
engine::GameObject* ScreenCanvas(engine::World& world, const std::string& name, int sortingOrder);
/// An empty UI object.
engine::GameObject* Node(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place);
/// A UI object drawing a shape.
engine::Image* Panel(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place,
                     const glm::vec4& color, engine::Image::Shape shape = engine::Image::RoundedRectangle,
                     float cornerRadius = 24.0f);
engine::Text* Label(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place,
                    const std::string& text, float fontSize, const glm::vec4& color = glm::vec4(1.0f),
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
/// A rounded button with a centred caption (child "Label").
engine::Button* Button(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place,
                       const std::string& caption, const glm::vec4& color, float fontSize = 56.0f);
/// A non-interactive bar: a background with a child "Fill" that grows from the left.
engine::Slider* Bar(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place,
                    const glm::vec4& background, const glm::vec4& fill);

/// A popup: a screen-filling dim named `name` (the object to show and hide) and on it a rounded
/// card "Card" of `size`, `offset` from the centre.
struct DimmedCard {
    engine::Image* dim = nullptr;
    engine::Image* card = nullptr;
};
DimmedCard Popup(engine::World& world, const std::string& name, engine::Transform* parent, glm::vec2 offset,
                 glm::vec2 size);

/// A world object at `localPosition` under `parent` drawn as one shape (size in local units).
engine::ShapeRenderer* WorldShape(engine::World& world, const std::string& name, engine::Transform* parent,
                                  engine::ShapeRenderer::Shape shape, glm::vec2 size, glm::vec3 localPosition,
                                  const glm::vec4& color, int sortingOrder);
/// A world shape whose rounded corners take 30% of its shorter side (the look of units and walls).
engine::ShapeRenderer* RoundedShape(engine::World& world, const std::string& name, engine::Transform* parent,
                                    engine::ShapeRenderer::Shape shape, glm::vec2 size, glm::vec3 localPosition,
                                    const glm::vec4& color, int sortingOrder);
/// A world object at `localPosition` under `parent` drawing a text (`fontSize` in world units).
engine::TextRenderer* WorldLabel(engine::World& world, const std::string& name, engine::Transform* parent,
                                 glm::vec3 localPosition, const std::string& text, float fontSize,
                                 const glm::vec4& color, int sortingOrder, bool bold = true);

}  // namespace ui
