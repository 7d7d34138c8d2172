/*
 * Finds the objects a player could see or touch and works out where they are on screen. List and
 * Find share the Shows test and skip inactive objects. List and ReferencePoint go through
 * ScreenPoint, which takes one way for UI and another for world objects, and then through
 * ToReference, which turns window pixels into script pixels. Results depend on the current Input
 * screen size and camera setup, so they hold for the moment of the call.
 */
#include "engine/runtime/ScreenObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/runtime/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Looks at every component of the type, as a disabled one may sit beside an enabled one.
template <class T>
bool HasEnabled(const GameObject& object) {
    for (T* component : object.GetComponents<T>())
        if (component->enabled()) return true;
    return false;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* at = object.transform().parent(); at; at = at->parent())
        path = at->gameObject().name() + "/" + path;
    return path;
}

// Scales each axis by itself: on a 540 x 960 screen, (270, 480) becomes (540, 960). The lower
// bound of 1 avoids dividing by zero before a screen size is known.
glm::vec2 ToReference(glm::vec2 screen) {
    const glm::vec2 size = glm::max(glm::vec2(Input::screenSize()), glm::vec2(1.0f));
    return screen * glm::vec2(InputScript::kReferenceWidth, InputScript::kReferenceHeight) / size;
}

std::optional<glm::vec2> ScreenPoint(World& world, const GameObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    // Takes the UI way only with both a canvas above and a RectTransform; anything else is placed
    // through the cameras.
    if (canvas && rect) {
        Canvas* root = canvas->rootCanvas();
        // The rectangle is read right after this, so changes made since the last layout must be
        // worked in first.
        root->UpdateLayout();
        if (root->renderMode == Canvas::WorldSpace && !root->eventCamera()) return std::nullopt;
        return rect->screenRect().center();
    }
    const glm::vec3 position = object.transform().position();
    // Layer 5 gives bit 32. A layer outside 0..31 gives no bit, which no mask matches, and avoids
    // a shift wider than the type.
    const uint32_t layerBit = object.layer() >= 0 && object.layer() < 32 ? 1u << object.layer() : 0u;
    const std::vector<Camera::Pass> passes = Camera::DrawOrder(world);
    // Walks from the camera drawn last, whose picture lies on top, and falls back to earlier ones.
    // Only depth is tested, so the point may lie beyond the screen's edges.
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        const Camera& camera = *pass->camera;
        if (!(camera.cullingMask & layerBit)) continue;
        const glm::vec3 screen = camera.WorldToScreenPoint(position);
        if (screen.z >= camera.nearClip && screen.z <= camera.farClip) return glm::vec2(screen);
    }
    return std::nullopt;
}

}  // namespace

bool ScreenObjects::Shows(const GameObject& object) {
    return HasEnabled<ShapeRenderer>(object) || HasEnabled<TextRenderer>(object) ||
           HasEnabled<ParticleSystem>(object) || HasEnabled<Graphic>(object) || HasEnabled<Button>(object) ||
           HasEnabled<Slider>(object) || HasEnabled<Collider2D>(object);
}

std::optional<glm::vec2> ScreenObjects::ReferencePoint(World& world, const GameObject& object) {
    const std::optional<glm::vec2> screen = ScreenPoint(world, object);
    if (!screen) return std::nullopt;
    return ToReference(*screen);
}

// Inactive or invisible objects with the same name are passed over, so a later match can still be
// found.
GameObject* ScreenObjects::Find(World& world, const std::string& name) {
    for (GameObject* object : world.Objects())
        if (object->name() == name && object->activeInHierarchy() && Shows(*object)) return object;
    return nullptr;
}

std::vector<ScreenObject> ScreenObjects::List(World& world) {
    std::vector<ScreenObject> list;
    for (GameObject* object : world.Objects()) {
        if (!object->activeInHierarchy() || !Shows(*object)) continue;
        ScreenObject entry;
        entry.object = object;
        entry.path = PathOf(*object);
        entry.point = ReferencePoint(world, *object);
        // UI text wins over world text when an object has both.
        if (const Text* text = object->GetComponent<Text>())
            entry.text = text->text;
        else if (const TextRenderer* label = object->GetComponent<TextRenderer>())
            entry.text = label->text;
        if (const Button* button = object->GetComponent<Button>()) {
            entry.interactable = button->IsInteractable();
            // The label below is used only when the button's own object gave no text.
            if (!entry.text)
                if (const Text* label = object->GetComponentInChildren<Text>()) entry.text = label->text;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace engine
