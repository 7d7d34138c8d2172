/*
 * Builds a unit's health slider, health number and armour panel on one world-space canvas, then
 * adds the two bar components to the canvas object and hands them the widgets they drive. The
 * widgets come first because the components store pointers to them. The last step stores both
 * components in the unit's health controller, and the returned record lets the caller adjust
 * single parts.
 */
#include "content/units/UnitBars.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "units/ArmorBar.h"
#include "units/HealthBar.h"
#include "units/HealthController.h"

UnitBars BuildUnitBars(engine::World& world, const std::string& name, engine::Transform* parent, glm::vec3 localPosition,
                       const UnitBarsLook& look, HealthController& unit) {
    UnitBars made;
    made.root = engine::CreateUIObject(world, name, parent);
    engine::RectTransform* rect = ui::RectOf(made.root);
    rect->SetSizeDelta(look.size);
    rect->SetLocalPosition(localPosition);
    // With the default look, 96 canvas units times 0.0058 make a bar about 0.56 world units wide.
    rect->SetLocalScale(glm::vec3(look.worldScale));
    auto* canvas = made.root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::WorldSpace;
    canvas->sortingOrder = look.sortingOrder;
    engine::Transform* at = &made.root->transform();

    engine::Image* back = ui::Panel(world, "Slider", at, ui::Fill(), look.background, look.shape, look.cornerRadius);
    back->raycastTarget = false;
    engine::Image* fill = ui::Panel(world, "Fill", &back->transform(), ui::Fill(look.fillMargin), glm::vec4(1.0f),
                                    look.shape, look.fillCornerRadius);
    fill->raycastTarget = false;
    fill->fillMethod = engine::Image::Horizontal;
    made.slider = back->gameObject().AddComponent<engine::Slider>();
    made.slider->interactable = false;
    made.slider->fillImage = fill;
    // Starts the bar full without raising a change event.
    made.slider->SetValueWithoutNotify(1.0f);
    made.number = ui::Label(world, "HealthText", at, ui::Fill(), look.number, look.numberSize);

    made.health = made.root->AddComponent<HealthBar>();
    made.health->healthBar_Type = HealthBarType::Visible;
    made.health->slider = made.slider;
    made.health->sliderImage = fill;
    made.health->healthTextActive = look.numberShown;
    made.health->currentHealthText = made.number;
    // The fill was made white; its starting colour belongs to the HealthBar component and can be
    // read only once that exists.
    fill->color = made.health->maxHealthColor;

    engine::Image* panel = ui::Panel(world, "ArmorPanel", at, look.armourPlace, look.armourColor,
                                     engine::Image::RoundedRectangle, look.armourCornerRadius);
    panel->raycastTarget = false;
    made.armourPanel = &panel->gameObject();
    made.armourText = ui::Label(world, "ArmorText", &panel->transform(), ui::Fill(), look.armourText, look.armourTextSize);
    // Hidden after its text is made, so a unit without armour shows no counter while ArmorBar
    // still holds both objects.
    made.armourPanel->SetActive(false);
    made.armor = made.root->AddComponent<ArmorBar>();
    made.armor->armorPanel_GO = made.armourPanel;
    made.armor->armorAmountText = made.armourText;

    // Replaces the bars the unit pointed at before, without destroying them.
    unit._healthBar = made.health;
    unit._armorBar = made.armor;
    return made;
}
