/*
 * Assembles UI and world objects in layers. Node creates a UI object and applies a Place to its
 * rectangle; Panel and Label add a graphic to a Node, and Button, Bar and Popup combine those into
 * small trees. WorldShape and WorldLabel bypass that chain and create world objects with a local
 * position. The builders keep no state of their own, and the component pointers they return belong
 * to objects created through the given World.
 */
#include "uikit/UiFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "uikit/Theme.h"

namespace ui {

Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
    return Place{anchor, anchor, position, size, pivot};
}

// The anchors span the parent, so the size delta is added to the parent's size and must be
// negative to inset. Fill(4) in a 300 x 40 parent gives -8 on both axes, a 292 x 32 rectangle; the
// centred pivot and zero position split that evenly into 4 units per side.
Place Fill(float margin) {
    return Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-2.0f * margin, -2.0f * margin}, {0.5f, 0.5f}};
}

// The result is null for a null object and for one whose transform is not a RectTransform, so a
// caller that may hold either must check it.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(&object->transform()) : nullptr;
}

engine::GameObject* ScreenCanvas(engine::World& world, const std::string& name, int sortingOrder) {
    engine::GameObject* object = engine::CreateUIObject(world, name);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

engine::GameObject* Node(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place) {
    engine::GameObject* object = engine::CreateUIObject(world, name, parent);
    // Used unchecked below: CreateUIObject has to give the object a RectTransform.
    engine::RectTransform* rect = RectOf(object);
    rect->SetAnchorMin(place.anchorMin);
    rect->SetAnchorMax(place.anchorMax);
    rect->SetPivot(place.pivot);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return object;
}

engine::Image* Panel(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place,
                     const glm::vec4& color, engine::Image::Shape shape, float cornerRadius) {
    engine::GameObject* object = Node(world, name, parent, place);
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->shape = shape;
    image->cornerRadius = cornerRadius;
    return image;
}

engine::Text* Label(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place,
                    const std::string& text, float fontSize, const glm::vec4& color, engine::TextAnchor alignment,
                    bool bold) {
    engine::GameObject* object = Node(world, name, parent, place);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->bold = bold;
    return label;
}

engine::Button* Button(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place,
                       const std::string& caption, const glm::vec4& color, float fontSize) {
    engine::Image* face = Panel(world, name, parent, place, color, engine::Image::RoundedRectangle, 36.0f);
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    // An empty caption creates no "Label" child, so code that looks the child up must allow for
    // its absence.
    if (!caption.empty())
        Label(world, "Label", &face->transform(), Fill(), caption, fontSize, glm::vec4(1.0f));
    return button;
}

engine::Slider* Bar(engine::World& world, const std::string& name, engine::Transform* parent, const Place& place,
                    const glm::vec4& background, const glm::vec4& fill) {
    engine::Image* back = Panel(world, name, parent, place, background, engine::Image::RoundedRectangle, 18.0f);
    // Both images opt out of raycasts, so the bar does not catch pointer input meant for what lies
    // behind it.
    back->raycastTarget = false;
    // The radius of 14 is the background's 18 less the 4 unit inset, which keeps the two outlines
    // parallel at the corners.
    engine::Image* filling = Panel(world, "Fill", &back->transform(), Fill(4.0f), fill,
                                   engine::Image::RoundedRectangle, 14.0f);
    filling->raycastTarget = false;
    filling->fillMethod = engine::Image::Horizontal;
    filling->fillOrigin = engine::Image::Left;
    auto* slider = back->gameObject().AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->fillImage = filling;
    // Starts the bar empty without raising the slider's value-changed notification.
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

DimmedCard Popup(engine::World& world, const std::string& name, engine::Transform* parent, glm::vec2 offset,
                 glm::vec2 size) {
    DimmedCard popup;
    popup.dim = Panel(world, name, parent, Fill(), theme::kDim, engine::Image::Rectangle);
    // The card is a child of the dim, so deactivating the dim's object hides both together.
    popup.card = Panel(world, "Card", &popup.dim->transform(), At({0.5f, 0.5f}, offset, size), theme::kCard,
                       engine::Image::RoundedRectangle, 56.0f);
    return popup;
}

engine::ShapeRenderer* WorldShape(engine::World& world, const std::string& name, engine::Transform* parent,
                                  engine::ShapeRenderer::Shape shape, glm::vec2 size, glm::vec3 localPosition,
                                  const glm::vec4& color, int sortingOrder) {
    engine::GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(localPosition);
    auto* renderer = object->AddComponent<engine::ShapeRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->color = color;
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

engine::ShapeRenderer* RoundedShape(engine::World& world, const std::string& name, engine::Transform* parent,
                                    engine::ShapeRenderer::Shape shape, glm::vec2 size, glm::vec3 localPosition,
                                    const glm::vec4& color, int sortingOrder) {
    engine::ShapeRenderer* renderer = WorldShape(world, name, parent, shape, size, localPosition, color, sortingOrder);
    // Worked out once from the given size: 2 x 1 gives a shorter side of 1 and a radius of 0.3.
    // Changing the renderer's size later leaves this radius as it was, so it must be set again to
    // keep the proportion.
    renderer->cornerRadius = std::min(size.x, size.y) * 0.3f;
    return renderer;
}

engine::TextRenderer* WorldLabel(engine::World& world, const std::string& name, engine::Transform* parent,
                                 glm::vec3 localPosition, const std::string& text, float fontSize,
                                 const glm::vec4& color, int sortingOrder, bool bold) {
    engine::GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(localPosition);
    auto* label = object->AddComponent<engine::TextRenderer>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->sortingOrder = sortingOrder;
    label->bold = bold;
    return label;
}

}  // namespace ui
