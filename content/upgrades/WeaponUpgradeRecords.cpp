#include "content/upgrades/WeaponUpgradeRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/PointText.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace content {

namespace {

// Every weapon climbs the same eight levels: the steps grow longer as the bonus grows.
WeaponUpgradeSettings Build() {
    const WeaponUpgradeSettings::Ints exp = {0, 5, 10, 15, 25, 40, 60, 85, 120};
    const WeaponUpgradeSettings::Ints bonus = {0, 20, 40, 60, 80, 100, 125, 150, 200};
    WeaponUpgradeSettings s;
    s.boomerangExp = s.bombExp = s.cannonBallExp = s.pistolExp = s.crossbowExp = exp;
    s.boomerangUpgradeValue = s.bombUpgradeValue = s.cannonBallUpgradeValue = s.pistolUpgradeValue =
        s.crossbowUpgradeValue = bonus;
    return s;
}

// The "Level Up" text: a label on the screen's canvas that rises a little and fades. On a
// screen canvas a unit is a reference pixel, so it rises at the fastest a step allows.
engine::GameObject* BuildLevelUpText(engine::World& world) {
    engine::GameObject* root = engine::CreateUIObject(world, kLevelUpTextTemplate);
    ui::RectOf(root)->SetSize({360.0f, 90.0f});
    engine::Text* label = ui::Label(world, "Label", &root->transform(), ui::Fill(), "", ui::theme::kFontBanner,
                                    ui::theme::kStar);
    label->raycastTarget = false;
    auto* point = root->AddComponent<PointText>();
    point->_color = ui::theme::kStar;
    point->pointText = label;
    point->pointCanvas = root;
    point->UpwardSpeed = 200.0f;
    return root;
}

const engine::Registration kRegister([] { engine::Templates::Register(kLevelUpTextTemplate, BuildLevelUpText); });

}  // namespace

const WeaponUpgradeSettings& WeaponUpgradeRecords() {
    static const WeaponUpgradeSettings records = Build();
    return records;
}

}  // namespace content
