/*
 * Puts the background at its first x on start, then on request runs a routine that moves it from
 * where it stands to an x computed once from Globals::chapterLevel.
 */
#include "flow/LevelBGSlide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/Globals.h"

void LevelBGSlide::Start() {
    if (engine::Transform* background = levelBG_TR.Get()) {
        glm::vec3 p = background->localPosition();
        p.x = axisBounding.x;
        background->SetLocalPosition(p);
    }
}

void LevelBGSlide::LevelBG_Slide() { StartRoutine(Slide()); }

engine::Routine LevelBGSlide::Slide() {
    engine::Transform* background = levelBG_TR.Get();
    if (!background) co_return;
    const glm::vec3 from = background->localPosition();
    // A record without steps reaches its end at the first wave end; wave 0 over 0 steps (not a
    // number) stays at the start.
    const float ratio = float(Globals::chapterLevel) / stepCount;
    // With stepCount 4, wave 1 gives 0.25, so bounds 0 and -8 lead to x = -2. Waves past stepCount
    // stay at the far bound.
    const float fraction = std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
    const glm::vec3 target{axisBounding.x + (axisBounding.y - axisBounding.x) * fraction, from.y, from.z};
    float counter = 0.0f;
    while (counter < 1.0f) {
        counter = std::min(counter + world().deltaTime(), 1.0f);
        // The background can disappear between frames, so the handle is tested again on each pass.
        if (!levelBG_TR) co_return;
        glm::vec3 p = glm::mix(from, target, counter);
        p.z = 0.0f;
        levelBG_TR->SetLocalPosition(p);
        co_await engine::NextFrame{};
    }
}
