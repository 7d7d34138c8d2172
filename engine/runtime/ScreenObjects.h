#pragma once
// What a black-box test sees on screen: every active object that draws (shapes, world text,
// particles, UI graphics) or takes touches (buttons, sliders, 2D colliders), with the screen
// point a script would aim at, in the script's reference pixels (1080 x 1920, origin
// bottom-left, y up).
//
// A UI object's point is the centre of its rectangle on screen (through its canvas's camera on a
// world-space canvas). A world object's point is its position through the camera that draws it
// last (the last camera in drawing order whose culling mask has the object's layer and that
// sees the point between its clip planes); an object no camera sees has no point.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class World;

struct ScreenObject {
    const GameObject* object = nullptr;
    std::string path;                   ///< names from the root down, joined by '/'
    std::optional<glm::vec2> point;     ///< reference pixels; empty when no camera sees it
    std::optional<std::string> text;    ///< its text, or a button's label (its first text below it)
    std::optional<bool> interactable;   ///< buttons: Button::IsInteractable()
};

class ScreenObjects {
public:
    /// Every active object of `world` that draws or takes touches, in creation order.
    static std::vector<ScreenObject> List(World& world);
    /// The first active object named `name` that draws or takes touches, or nullptr.
    static GameObject* Find(World& world, const std::string& name);
    /// The object's screen point in reference pixels, as in List().
    static std::optional<glm::vec2> ReferencePoint(World& world, const GameObject& object);
    /// Whether the object draws or takes touches (it and its parents active assumed).
    static bool Shows(const GameObject& object);
};

}  // namespace engine
