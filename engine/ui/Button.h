#pragma once
// A pressable UI control. The UI event system raises onPointerDown when a press starts over it,
// onPointerUp when that press ends, and onClick when it ends over the same button. A button
// that is not interactable, disabled, or on a hidden object raises nothing; its target graphic
// is tinted while pressed and while not interactable.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;
    /// The graphic tinted by state (empty: the first Graphic on this object).
    Handle<Graphic> targetGraphic;
    glm::vec4 normalTint{1.0f};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    /// Interactable, enabled and active in the hierarchy.
    bool IsInteractable() const;
    /// Raises onClick when interactable; returns whether it did. Scripts press buttons by name with it.
    bool Click();
    /// True between a press on this button and its release.
    bool pressed() const { return pressed_; }

    // Called by the UI event system.
    void PointerDown();
    void PointerUp(bool stillOver);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Applies the tint for the current state to the target graphic.
    void RefreshTint();

private:
    Graphic* Target() const;
    bool pressed_ = false;
};

}  // namespace engine
