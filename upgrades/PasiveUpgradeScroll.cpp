/*
 * Places the skill list at once when the view is enabled and glides it there over several frames
 * after a purchase.
 */
#include "upgrades/PasiveUpgradeScroll.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "flow/Globals.h"

// Maximum 1000, step 100 and 50 per node give 750 at level 3.
float PasiveUpgradeScroll::TargetY() const {
    return float(offsetMax - offsetStep - stepValue * Globals::skillLevel);
}

void PasiveUpgradeScroll::OnEnable() {
    if (engine::RectTransform* list = content.Get())
        list->SetAnchoredPosition({list->anchoredPosition().x, TargetY()});
}

void PasiveUpgradeScroll::SmoothDownMove_AfterUpgrade() { StartRoutine(Glide()); }

engine::Routine PasiveUpgradeScroll::Glide() {
    engine::RectTransform* list = content.Get();
    if (!list) co_return;
    const glm::vec2 start = list->anchoredPosition();
    float c = 0.0f;
    while (true) {
        list = content.Get();
        if (!list) co_return;
        c += kGlideRate * world().deltaTime();
        const float p = std::clamp(c, 0.0f, 1.0f);
        const glm::vec2 now = list->anchoredPosition();
        // The target is worked out anew each frame, so a level change during the glide is followed
        // without a jump at the end.
        list->SetAnchoredPosition({start.x + (now.x - start.x) * p, start.y + (TargetY() - start.y) * p});
        co_await engine::NextFrame{};
        if (c >= 1.0f) co_return;
    }
}
