/*
 * Animates the armour number towards its new total, showing the panel before the count starts and
 * hiding it after a count that ends at zero.
 */
#include "units/ArmorBar.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

void ArmorBar::ArmorActivator(float currentArmor, float addArmor) {
    if (gameObject().activeInHierarchy()) StartRoutine(ArmorAnimation(currentArmor, addArmor));
}

engine::Routine ArmorBar::ArmorAnimation(float currentArmor, float addArmor) {
    float target = currentArmor + addArmor;
    if (target <= 0.0f) {
        target = 0.0f;
    } else if (armorPanel_GO) {
        armorPanel_GO->SetActive(true);
    }
    float c = 0.0f;
    for (;;) {
        c += 5.0f * world().deltaTime();
        // Counting from 10 with 5 added, c = 0.5 gives 12.5, shown as 12. The clamp is needed
        // because c can pass 1 on the last step.
        const float shown = currentArmor + std::clamp(c, 0.0f, 1.0f) * (target - currentArmor);
        if (armorAmountText) armorAmountText->text = std::to_string(static_cast<long long>(shown));
        co_await engine::NextFrame{};
        if (c >= 1.0f) break;
    }
    if (armorAmountText) armorAmountText->text = std::to_string(static_cast<long long>(target));
    if (target <= 0.0f && armorPanel_GO) armorPanel_GO->SetActive(false);
}
