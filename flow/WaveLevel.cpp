#include "flow/WaveLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The size is taken when the marker first becomes active; a pop asked in that same frame,
// before any start step ran, takes it first so it never scales from a default size.
void WaveLevel::RememberSize() {
    if (sizeTaken_ || !parentTR) return;
    firstSize = parentTR->localScale();
    sizeTaken_ = true;
}

void WaveLevel::Start() { RememberSize(); }

engine::TweenHandle WaveLevel::Scale(float value, float lastValue, float duration, engine::Ease ease) {
    RememberSize();
    engine::Transform* target = parentTR;
    if (!target) return {};
    const engine::Handle<engine::Transform> handle = target;
    const glm::vec3 base = firstSize;
    return engine::TweenFloat(&target->gameObject(), value, lastValue, duration, ease, [handle, base](float v) {
        if (engine::Transform* at = handle.Get()) at->SetLocalScale(v * base);
    });
}

void WaveLevel::SizeUp() { Scale(1.0f, 1.5f, 0.8f, engine::Ease::OutElastic); }

void WaveLevel::SizeDown() { Scale(1.5f, 1.0f, 0.8f, engine::Ease::OutElastic); }

void WaveLevel::NextNextLevel() {
    if (nextLV_BG) nextLV_BG->SetActive(true);
    if (current_BG) current_BG->SetActive(false);
}

void WaveLevel::CurrentNextLevel() {
    Scale(1.0f, 1.5f, 0.8f, engine::Ease::OutElastic);
    if (nextLV_BG) nextLV_BG->SetActive(true);
    if (current_BG) current_BG->SetActive(false);
}

void WaveLevel::CurrentLevel() {
    Scale(1.5f, 1.0f, 0.8f, engine::Ease::OutElastic);
    if (nextLV_BG) nextLV_BG->SetActive(false);
    if (current_BG) current_BG->SetActive(true);
}
