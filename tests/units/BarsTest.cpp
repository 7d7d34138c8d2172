/*
 * Builds health and armour bars by hand from UI objects, feeds them hits and gains, steps frames
 * and checks the number, slider, colour and panel they show. A call passes the amount before the
 * change together with the change, and the bar animates towards the result over the following
 * frames. The last test plays overlapping animations on one bar and compares it with a reference
 * whose animations each have a HealthBar of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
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
    // The parts are wired before the frame is run, so a HalfVisible bar has already hidden its
    // slider when it is returned. The slider and the bar get the same fill image, so both act on
    // one picture. The fixture's pointers are overwritten by each call and refer to the bar made
    // last.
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
    // The panel starts switched off, so a test that finds it active knows the ArmorBar switched it
    // on.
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
    // Health before the hit is 20 and the hit is 7.7, which leaves 12.3: the number rounds up to
    // 13 and the slider ends at 12.3 / 100 = 0.123.
    bar->HealthBarActive(100.0f, 20.0f, 7.7f, false);
    Run(0.25f);
    EXPECT_EQ(text->text, "13");
    EXPECT_NEAR(slider->value(), 0.123f, 1e-5f);
}

TEST_F(Bars, AKillPassingTheWholeHealthEndsTheBarAtZero) {
    HealthBar* bar = MakeHealthBar(HealthBarType::Visible, true);
    // The hit takes all 35 that are left, so the slider runs from 35 / 50 = 0.7 to 0 and is still
    // above zero after one frame.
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
    // A negative damage is a heal, here from 50 to 70, and does not reveal the bar. The hit of 5
    // further down reveals it within the call, before another frame runs.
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
    // Below one half the blend runs from the minimum to the middle colour, so 0.25 lies halfway
    // between them, at 0.25 / 0.5 = 0.5.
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
    // This call comes while the bar is hidden, and its result of 60 - 10 = 50 is checked right
    // after the bar is switched on, with no frame in between. The bar therefore has to catch up as
    // it appears and cannot wait for an animation.
    bar->HealthBarActive(100.0f, 60.0f, 10.0f, false);
    bar->gameObject().SetActive(true);
    EXPECT_EQ(text->text, "50");
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(fill->color, bar->FillColor(0.5f));
}

TEST_F(Bars, ArmourIsCountedDownTruncatedAndItsPanelHiddenAtZero) {
    ArmorBar* armor = MakeArmorBar();
    // The second argument is a change added to the first: 0 + 12.7 shows as 12, where a health
    // number would round up to 13. The later call with -12.7 brings the armour back to exactly 0.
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

namespace {

// What a health bar shows: its slider, fill and number.
struct BarParts {
    engine::GameObject* root = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* text = nullptr;
};

// Builds the same tree as MakeHealthBar but adds no HealthBar, so that one set of parts can be
// given several of them.
BarParts MakeParts(engine::World& world, const std::string& name) {
    BarParts parts;
    parts.root = engine::CreateUIObject(world, name);
    engine::GameObject* sliderObject = engine::CreateUIObject(world, "Slider", &parts.root->transform());
    parts.slider = sliderObject->AddComponent<engine::Slider>();
    parts.fill = engine::CreateUIObject(world, "Fill", &sliderObject->transform())->AddComponent<engine::Image>();
    parts.slider->fillImage = parts.fill;
    parts.text = engine::CreateUIObject(world, "Text", &parts.root->transform())->AddComponent<engine::Text>();
    return parts;
}

// May be called repeatedly on the same parts: each call adds another HealthBar to the root, and
// all of them write to one slider, fill and number. It runs no frame, so a hit can follow at once.
HealthBar* AddBar(const BarParts& parts) {
    HealthBar* bar = parts.root->AddComponent<HealthBar>();
    bar->slider = parts.slider;
    bar->sliderImage = parts.fill;
    bar->healthTextActive = true;
    bar->currentHealthText = parts.text;
    return bar;
}

// Damage counts only for the two hit kinds; the others leave it at 0.
struct BarEvent {
    enum Kind { Hit, TintedHit, Hide, Show, Stop };
    int frame;       // world frame it happens in
    bool inRoutine;  // in the routine phase (after the first hits' animations), else in Update
    Kind kind;
    float damage = 0.0f;
};

// Plays a script of events in Update and in a routine.
class BarScript : public engine::Component {
public:
    std::vector<BarEvent> events;
    // Has to be set before an event comes due, since calling an empty std::function throws.
    std::function<void(const BarEvent&)> apply;
    void Update() override { Play(false); }
    engine::Routine EveryFrame() {
        for (;;) {
            Play(true);
            co_await engine::NextFrame{};
        }
    }

private:
    // An event is picked by its frame and phase together, so the order in the list decides only
    // between events of the same frame and phase. Update and the routine both come through here,
    // and the flag keeps an event from being applied in both.
    void Play(bool inRoutine) {
        for (const BarEvent& event : events)
            if (event.frame == int(world().time().frameCount) && event.inRoutine == inRoutine) apply(event);
    }
};

}  // namespace

// Older animations of a bar leave out the writes a newer one makes after them in the same frame.
// The reference is a bar whose every animation runs on its own HealthBar over the same slider,
// fill and number, so that each one writes every frame: both must show the same at every frame
// end, also when the animations are stopped between an older one and a newer one.
TEST_F(Bars, OverlappingAnimationsShowWhatEveryWriteWouldHaveShown) {
    using E = BarEvent;
    const struct {
        const char* name;
        std::vector<BarEvent> events;
    } scripts[] = {
        {"rapid hits", {{2, false, E::Hit, 4}, {3, false, E::Hit, 6}, {4, true, E::Hit, 3}, {6, false, E::Hit, 9},
                        {9, true, E::Hit, 2}, {10, false, E::Hit, 5}}},
        {"two hits in a frame", {{2, false, E::Hit, 7}, {2, true, E::Hit, 5}, {3, true, E::Hit, 1}, {3, false, E::Hit, 2}}},
        {"tinted and plain", {{2, false, E::TintedHit, 8}, {3, false, E::Hit, 4}, {4, true, E::TintedHit, 6},
                              {5, false, E::Hit, 3}}},
        {"hidden between", {{2, false, E::Hit, 6}, {3, false, E::Hit, 5}, {5, true, E::Hide}, {8, false, E::Show}}},
        {"stopped between", {{2, false, E::Hit, 6}, {4, false, E::Hit, 5}, {6, true, E::Stop}, {9, true, E::Hit, 3}}},
        {"hidden as the first ends", {{2, false, E::Hit, 6}, {6, false, E::Hit, 5}, {14, true, E::Hide}, {15, false, E::Show}}},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.name);
        const BarParts real = MakeParts(*world, "Bar");
        const BarParts reference = MakeParts(*world, "Reference");
        HealthBar* bar = AddBar(real);
        std::vector<HealthBar*> everyWrite;
        float health = 100.0f;
        // Sends one hit to both sides: the tested bar gets it on its single HealthBar, the
        // reference on a newly added one, so its earlier animations go on undisturbed. Health is
        // lowered only after both calls, because each needs the value before the hit: the first
        // hit of 10 passes 100 and leaves 90 for the next.
        auto hit = [&](float damage, bool tint) {
            bar->HealthBarActive(100.0f, health, damage, tint);
            everyWrite.push_back(AddBar(reference));
            everyWrite.back()->HealthBarActive(100.0f, health, damage, tint);
            health -= damage;
        };
        hit(10.0f, false);  // the first animation: before the script's routine in the resume order
        auto* player = world->CreateObject("Script")->AddComponent<BarScript>();
        player->events = script.events;
        player->apply = [&](const BarEvent& event) {
            switch (event.kind) {
                case E::Hit: hit(event.damage, false); break;
                case E::TintedHit: hit(event.damage, true); break;
                case E::Hide:
                case E::Show:
                    // Hide and Show share this branch; the comparison gives false for Hide and
                    // true for Show.
                    real.root->SetActive(event.kind == E::Show);
                    reference.root->SetActive(event.kind == E::Show);
                    break;
                case E::Stop:
                    bar->StopCoroutine();
                    // Each reference animation belongs to a different HealthBar, so all of them
                    // have to be stopped to match the one call on the tested bar.
                    for (HealthBar* each : everyWrite) each->StopCoroutine();
                    break;
            }
        };
        player->StartRoutine(player->EveryFrame());
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            SCOPED_TRACE(frame);
            // Exact equality is meant, even for floats: the newest animation does the same
            // arithmetic on both sides, so a difference means that a write was lost or added.
            EXPECT_EQ(real.slider->value(), reference.slider->value());
            EXPECT_EQ(real.fill->color, reference.fill->color);
            EXPECT_EQ(real.fill->fillAmount, reference.fill->fillAmount);
            EXPECT_EQ(real.text->text, reference.text->text);
            EXPECT_EQ(real.text->color, reference.text->color);
        }
        world->Destroy(real.root);
        world->Destroy(reference.root);
        world->Destroy(&player->gameObject());
        // The event handler holds references to locals of this loop pass, so the script object is
        // destroyed and a frame is run while they are still in scope.
        Frames(1);
    }
}
