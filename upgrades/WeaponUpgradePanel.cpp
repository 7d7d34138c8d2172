/*
 * Writes a weapon's level and experience into its panel and plays the feedback around them. Each
 * refresh also pops the icon through OpenScale, while a level-up spawns a text and hands the timed
 * effect to a routine. The UI parts are reached through handles.
 */
#include "upgrades/WeaponUpgradePanel.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/PointText.h"
#include "uikit/Display.h"

void WeaponUpgradePanel::PanelValueInitialize(int upgradeLevel, int currentExp, int targetExp) {
    ui::SetText(upgradeLevelText, "Level " + std::to_string(upgradeLevel));
    // With level 3, experience 5 and target 20 the panel reads "Level 3" and "5 / 20", and the bar
    // fills to 0.25.
    ui::SetText(expValueText, std::to_string(currentExp) + " / " + std::to_string(targetExp));
    // A table without a positive target has nothing to fill toward: the bar shows full.
    if (engine::Image* fill = expFill.Get()) fill->fillAmount = targetExp > 0 ? float(currentExp) / float(targetExp) : 1.0f;
    OpenScale(0.6f, 1.0f, 0.8f, engine::Ease::OutElastic);
}

engine::TweenHandle WeaponUpgradePanel::OpenScale(float value, float lastValue, float duration, engine::Ease ease) {
    // The callback outlives this call, so it keeps a copy of the handle and looks the icon up at
    // each step, skipping it once gone.
    const engine::Handle<engine::Transform> icon = iconTR;
    return engine::TweenFloat(this, value, lastValue, duration, ease, [icon](float scale) {
        if (engine::Transform* tr = icon.Get()) tr->SetLocalScale(glm::vec3(scale));
    });
}

void WeaponUpgradePanel::UpgradeLevelUP() {
    const glm::quat tilt = glm::angleAxis(glm::radians(kLevelUpTilt), glm::vec3(1.0f, 0.0f, 0.0f));
    if (engine::GameObject* made = world().Instantiate(pointTextPrefab, transform().position(), tilt, &transform()))
        if (auto* text = made->GetComponent<PointText>()) {
            text->pointString = "Level Up";
            text->PointInitString();
            text->SelfDestroy();
        }
    StartRoutine(ShowParticle());
}

engine::Routine WeaponUpgradePanel::ShowParticle() {
    ui::Show(levelUpParticle, true);
    co_await engine::WaitForSeconds(kParticleSeconds);
    ui::Show(levelUpParticle, false);
}
