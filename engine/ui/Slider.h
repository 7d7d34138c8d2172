#pragma once
// A value between minValue and maxValue, shown as a fill: the fill image's fillAmount (and,
// when set, the fill rectangle's right anchor) follows the normalised value. A press on an
// interactable slider sets the value from the pointer's position along it, and dragging
// moves it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class Image;
class RectTransform;

class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Round the value to whole numbers.
    bool wholeNumbers = false;
    bool interactable = true;
    /// Raised with the new value when SetValue (or the pointer) changes it.
    Event<float> onValueChanged;
    /// Image filled to the normalised value (empty: a descendant named "Fill" with an Image,
    /// else the Image on this object).
    Handle<Image> fillImage;
    /// Optional rectangle whose anchorMax.x follows the normalised value.
    Handle<RectTransform> fillRect;

    /// The value, clamped to [minValue, maxValue].
    float value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    bool IsInteractable() const;
    /// Sets the value from a screen point along the slider's rectangle (pointer dispatch).
    void SetFromScreenPoint(glm::vec2 screen);

    void OnEnable() override;
    void LateUpdate() override;
    /// Writes the fill for the current value.
    void UpdateVisuals();

private:
    float Clamp(float value) const;
    Image* FillTarget() const;
    float value_ = 0.0f;
};

}  // namespace engine
