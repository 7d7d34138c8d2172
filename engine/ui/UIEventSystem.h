#pragma once
// Pointer dispatch to UI controls, run at the start of each frame after input is sampled, for
// each pointer event of the frame in order, at its own position. A press goes to the topmost UI
// element under the pointer: screen-space canvases first, then world-space canvases (through
// their camera, else the main camera); higher canvas sortingOrder first, then later in drawing
// order (hierarchy order) first. Elements are graphics with raycastTarget set and objects
// holding a Button or Slider. The press reaches the nearest Button or Slider at or above the
// element hit; an element without one swallows it. Made with the first canvas enabled in a world.

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace engine {

class Button;
class Slider;
class GameObject;

class UIEventSystem : public System {
public:
    explicit UIEventSystem(World& world) : System(world) {}
    /// After the other systems: it may be made mid-frame (with the first canvas), and then
    /// joins the end of the list instead of shifting the systems already stepping.
    int Order() const override { return 1 << 29; }
    void OnInput() override;
    void OnSceneUnload() override;

    /// Whether a UI element is under the pointer (or a given screen point, pixels).
    bool IsPointerOverUI() const;
    bool IsPointerOverUI(glm::vec2 screen) const;
    /// The topmost UI element object under a screen point, or nullptr.
    GameObject* Raycast(glm::vec2 screen) const;
    /// The button a press at a screen point would reach (interactable or not), or nullptr.
    Button* ButtonAt(glm::vec2 screen) const;

    /// The button held down by the pointer, if any.
    Button* pressedButton() const;

private:
    void Press(glm::vec2 pointer);
    void Drag(glm::vec2 pointer);
    void Release(glm::vec2 pointer);

    Handle<Button> pressed_;
    Handle<Slider> dragged_;
};

}  // namespace engine
