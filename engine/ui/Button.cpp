/*
 * Turns presses, releases and scripted clicks into events, gated by IsInteractable(), with
 * pressed_ tying a release to an earlier press. RefreshTint() works the tint out from current
 * state alone, so LateUpdate() can repeat it to pick up fields that were written directly.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && isActiveAndEnabled(); }

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

void Button::PointerDown() {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
    onPointerDown.Raise();
}

void Button::PointerUp(bool stillOver) {
    if (!pressed_) return;
    // Cleared before the interactable check, so a button made non-interactable during a press
    // still ends that press, without raising events.
    pressed_ = false;
    RefreshTint();
    if (!IsInteractable()) return;
    onPointerUp.Raise();
    // Asked again because an onPointerUp handler may have just switched the button off.
    if (stillOver && IsInteractable()) onClick.Raise();
}

Graphic* Button::Target() const {
    if (Graphic* graphic = targetGraphic.Get()) return graphic;
    return attached() ? GetComponent<Graphic>() : nullptr;
}

void Button::RefreshTint() {
    Graphic* graphic = Target();
    if (!graphic) return;
    if (!isActiveAndEnabled())
        graphic->tint = normalTint;
    else if (!interactable)
        graphic->tint = disabledTint;
    else
        graphic->tint = pressed_ ? pressedTint : normalTint;
}

void Button::OnEnable() { RefreshTint(); }

void Button::OnDisable() {
    pressed_ = false;
    if (Graphic* graphic = Target()) graphic->tint = glm::vec4(1.0f);
}

void Button::LateUpdate() { RefreshTint(); }

}  // namespace engine
