/*
 * Runs one routine per enable in which each step starts when the one before it ends, with the
 * object deactivated last. A fade repaints the labels found at creation on each frame, so labels
 * added later keep their own colour.
 */
#include "flow/SelfSmoothClose.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {
constexpr float kFadeSpeed = 4.0f;  // fade progress per scaled second: 0.25 s a fade
}  // namespace

void SelfSmoothClose::OnCreate() {
    for (engine::Text* text : gameObject().GetComponentsInChildren<engine::Text>(true)) allChildText.emplace_back(text);
}

void SelfSmoothClose::OnEnable() { StartRoutine(ShowAndClose()); }

engine::Routine SelfSmoothClose::ShowAndClose() {
    co_await Fade(transparentColor, opaqueColor);
    co_await engine::WaitForSeconds(waitingTime);
    co_await Fade(opaqueColor, transparentColor);
    gameObject().SetActive(false);
}

engine::Routine SelfSmoothClose::Fade(glm::vec4 from, glm::vec4 to) {
    float counter = 0.0f;
    while (counter < 1.0f) {
        counter += kFadeSpeed * world().deltaTime();
        // The cap makes the last step paint exactly the end colour, even when the counter jumps
        // from 0.9 to 1.1.
        Paint(glm::mix(from, to, std::min(counter, 1.0f)));
        co_await engine::NextFrame{};
    }
}

void SelfSmoothClose::Paint(const glm::vec4& color) {
    // Handles skip labels destroyed since creation.
    for (const auto& text : allChildText)
        if (engine::Text* label = text.Get()) label->color = color;
}
