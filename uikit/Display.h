#pragma once
// Null-safe showing, hiding and labelling of scene objects, for the managers that drive a scene's
// panels: an unset or destroyed object is skipped.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace ui {

/// Shows or hides `object` when it is set.
inline void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void Show(const engine::Handle<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }

/// Sets the text of `label` when it is set.
inline void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}
inline void SetText(const engine::Handle<engine::Text>& label, const std::string& text) { SetText(label.Get(), text); }

}  // namespace ui
