#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/ArmorBar.h"
#include "units/HealthBar.h"

using unitstest::UnitsTestWorld;

namespace {

class Bars : public UnitsTestWorld {
protected:
    HealthBar* MakeHealthBar(HealthBarType type, bool number) {
        engine::GameObject* root = engine::CreateUIObject(*world, "Bar");
        engine::GameObject* sliderObject = engine::CreateUIObject(*world, "Slider", &root->transform());
        slider = sliderObject->AddComponent<engine::Slider>();
        fill = engine::CreateUIObject(*world, "Fill", &sliderObject->transform())->AddComponent<engine::Image>();
        slider->fillImage = fill;
        text = engine::CreateUIObject(*world, "Text", &root->transform())->AddComponent<engine::Text>();
        HealthBar* bar = root->AddComponent<HealthBar>();
        bar->healthBar_Type = type;
        bar->slider = slider;
        bar->sliderImage = fill;
        bar->healthTextActive = number;
        bar->currentHealthText = text;
        Frames(1);
        return bar;
    }
    ArmorBar* MakeArmorBar() {
        engine::GameObject* root = engine::CreateUIObject(*world, "Armor");
        panel = engine::CreateUIObject(*world, "Panel", &root->transform());
        armorText = engine::CreateUIObject(*world, "Text", &panel->transform())->AddComponent<engine::Text>();
        panel->SetActive(false);
        ArmorBar* armor = root->AddComponent<ArmorBar>();
        armor->armorPanel_GO = panel;
        armor->armorAmountText = armorText;
        return armor;
    }
    engine::Slider* slider = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* text = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* armorText = nullptr;
};

}  // namespace

TEST_F(Bars, TheHealthNumberIsRoundedUpAndTheAnimationEndsOnItsTarget) {
    HealthBar* bar = MakeHealthBar(HealthBarType::Visible, true);
    bar->HealthBarActive(100.0f, 20.0f, 7.7f, false);
    Run(0.25f);
    EXPECT_EQ(text->text, "13");
    EXPECT_NEAR(slider->value(), 0.123f, 1e-5f);
}

TEST_F(Bars, AKillPassingTheWholeHealthEndsTheBarAtZero) {
    HealthBar* bar = MakeHealthBar(HealthBarType::Visible, true);
    bar->HealthBarActive(50.0f, 35.0f, 35.0f, false);
    Frames(1);
    EXPECT_GT(slider->value(), 0.0f) << "the shown value moves only part of the way each frame";
    Run(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(text->text, "0");
}

TEST_F(Bars, AHalfVisibleBarStaysHiddenThroughHealsAndShowsAtTheFirstDamage) {
    HealthBar* bar = MakeHealthBar(HealthBarType::HalfVisible, false);
    EXPECT_FALSE(slider->gameObject().activeSelf());
    EXPECT_FALSE(text->gameObject().activeSelf()) << "the number shows only when asked for";
    bar->HealthBarActive(100.0f, 50.0f, -20.0f, false);
    Run(0.3f);
    EXPECT_FALSE(slider->gameObject().activeSelf());
    bar->HealthBarActive(100.0f, 70.0f, 5.0f, false);
    EXPECT_TRUE(slider->gameObject().activeSelf());
}

TEST_F(Bars, TheFillGoesFromRedThroughYellowToGreenWithTheFraction) {
    HealthBar* bar = MakeHealthBar(HealthBarType::Visible, false);
    EXPECT_EQ(bar->FillColor(1.0f), bar->maxHealthColor);
    EXPECT_EQ(bar->FillColor(0.5f), bar->middleHealthColor);
    EXPECT_EQ(bar->FillColor(0.0f), bar->minHealthColor);
    const glm::vec4 quarter = bar->FillColor(0.25f);
    EXPECT_NEAR(quarter.r, (bar->minHealthColor.r + bar->middleHealthColor.r) * 0.5f, 1e-5f);
    bar->HealthBarActive(100.0f, 100.0f, 50.0f, false);
    Run(0.3f);
    // The colour is written during the animation from the value shown then, a little above 0.5.
    EXPECT_NEAR(fill->color.g, bar->FillColor(0.5f).g, 0.05f);
}

// A hidden bar plays no animation, yet shows the health it was given once it appears: the wall's
// bar is hidden while a skill raises its health for the run, and then read the template's number.
TEST_F(Bars, AHiddenBarSkipsItsAnimationButShowsItsTargetWhenItAppears) {
    HealthBar* bar = MakeHealthBar(HealthBarType::Visible, true);
    text->text = "100";
    bar->gameObject().SetActive(false);
    bar->HealthBarActive(110.0f, 110.0f, 0.0f, false);
    EXPECT_EQ(text->text, "110");
    bar->HealthBarActive(100.0f, 60.0f, 10.0f, false);
    bar->gameObject().SetActive(true);
    EXPECT_EQ(text->text, "50");
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(fill->color, bar->FillColor(0.5f));
}

TEST_F(Bars, ArmourIsCountedDownTruncatedAndItsPanelHiddenAtZero) {
    ArmorBar* armor = MakeArmorBar();
    armor->ArmorActivator(0.0f, 12.7f);
    EXPECT_TRUE(panel->activeSelf()) << "a gain from zero shows the panel at once";
    Run(0.3f);
    EXPECT_EQ(armorText->text, "12");
    armor->ArmorActivator(12.7f, -12.7f);
    Frames(2);
    EXPECT_TRUE(panel->activeSelf()) << "the panel stays until the count ends";
    Run(0.3f);
    EXPECT_EQ(armorText->text, "0");
    EXPECT_FALSE(panel->activeSelf());
}
