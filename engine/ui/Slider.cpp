/*
 * Holds a raw number, passes it through Clamp on both write and read, and mirrors it into a fill
 * image and an optional anchor. Pointer and fraction input end in SetValue, which raises the
 * event; SetValueWithoutNotify skips it. UpdateVisuals runs after each write, on enable and in
 * every late update, so fields changed directly show up too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Searches depth-first. A name match without an Image does not end the search; its own descendants
// are tried next.
Image* FindNamedImage(const Transform& transform, const std::string& name) {
    for (const Transform* child : transform.children()) {
        if (child->IsDestroyed()) continue;
        if (child->gameObject().name() == name)
            if (Image* image = child->gameObject().GetComponent<Image>()) return image;
        if (Image* found = FindNamedImage(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

// Sorting the bounds lets a reversed range work, since std::clamp requires lo <= hi.
float Slider::Clamp(float value) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::value() const { return Clamp(value_); }

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

// Compares clamped values, so pushing past a bound already reached raises nothing.
void Slider::SetValue(float value) {
    const float before = this->value();
    SetValueWithoutNotify(value);
    if (this->value() != before) onValueChanged.Raise(this->value());
}

// A reversed range works: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

bool Slider::IsInteractable() const { return interactable && isActiveAndEnabled(); }

void Slider::SetFromScreenPoint(glm::vec2 screen) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    glm::vec2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(screen, &local)) return;
    const Rect area = rect->localRect();
    if (area.width <= 0.0f) return;
    // At width 200 and pivot 0.5 the area starts at -100, so local x 50 gives 150 / 200 = 0.75.
    SetNormalizedValue((local.x - area.x) / area.width);
}

Image* Slider::FillTarget() const {
    if (Image* image = fillImage.Get()) return image;
    if (!attached()) return nullptr;
    if (Image* named = FindNamedImage(transform(), "Fill")) return named;
    return GetComponent<Image>();
}

void Slider::UpdateVisuals() {
    if (!attached()) return;
    const float fraction = normalizedValue();
    if (Image* image = FillTarget()) image->fillAmount = fraction;
    if (RectTransform* rect = fillRect.Get()) {
        const glm::vec2 anchor = rect->anchorMax();
        if (anchor.x != fraction) rect->SetAnchorMax({fraction, anchor.y});
    }
}

void Slider::OnEnable() { UpdateVisuals(); }
void Slider::LateUpdate() { UpdateVisuals(); }

}  // namespace engine
