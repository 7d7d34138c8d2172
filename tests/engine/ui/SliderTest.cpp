/*
 * Checks a slider from two sides: through its setters, and through a pointer pressed and dragged
 * along the bar. The fixture builds a bar with a background image and a child image, and collects
 * each reported value in a list, so a test can tell a silent call from one that raised the event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {
class SliderValue : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetScreenSize({1080, 1920});
        GameObject* root = CreateUIObject(world, "Canvas");
        root->AddComponent<Canvas>();
        GameObject* object = CreateUIObject(world, "Bar", &root->transform());
        static_cast<RectTransform&>(object->transform()).SetSizeDelta({800, 60});  // x 140..940 on screen
        background = object->AddComponent<Image>();
        // This image is never handed to the slider, which has to pick it out from the background
        // by itself.
        fill = CreateUIObject(world, "Fill", &object->transform())->AddComponent<Image>();
        slider = object->AddComponent<Slider>();
        slider->onValueChanged.Add([this](float value) { changes.push_back(value); });
    }
    void TearDown() override { Input::Reset(); }
    World world;
    Image* background = nullptr;
    Image* fill = nullptr;
    Slider* slider = nullptr;
    std::vector<float> changes;
};
}  // namespace

TEST_F(SliderValue, ValueIsClampedToTheRangeAndDrivesTheFill) {
    // Writing the range raises no event: the list of changes checked below begins with 15.
    slider->minValue = 10.0f;
    slider->maxValue = 20.0f;
    struct Case {
        float set, value, normalized;
    };
    // 15 lies at (15 - 10) / (20 - 10) = 0.5; 25 and -3 are pulled to the ends of the range.
    for (const Case& c : {Case{15.0f, 15.0f, 0.5f}, Case{25.0f, 20.0f, 1.0f}, Case{-3.0f, 10.0f, 0.0f}}) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
        EXPECT_FLOAT_EQ(fill->fillAmount, c.normalized);
    }
    EXPECT_FLOAT_EQ(background->fillAmount, 1.0f);  // the child named Fill is the fill
    // The event carries the clamped value, not the one passed in.
    EXPECT_EQ(changes, std::vector<float>({15.0f, 20.0f, 10.0f}));
    slider->SetValue(10.0f);  // unchanged: no event
    EXPECT_EQ(changes.size(), 3u);
    // 10 + 0.25 * (20 - 10) = 12.5.
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 12.5f);
    // A range narrowed afterwards clamps on read.
    slider->maxValue = 11.0f;
    EXPECT_FLOAT_EQ(slider->value(), 11.0f);
}

TEST_F(SliderValue, PressingAndDraggingSetsTheValueAlongTheBar) {
    // (340 - 140) / 800 = 0.25 of the bar.
    Input::QueuePointerDown({340, 960});  // a quarter along
    world.Frame(1.0f / 60.0f);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // There was no release, so the move continues the drag, here to the bar's right end.
    Input::QueuePointerMove({940, 960});
    world.Frame(1.0f / 60.0f);
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    Input::QueuePointerUp({940, 960});
    world.Frame(1.0f / 60.0f);
    slider->interactable = false;
    // A press at the left end would bring the value to 0 if the slider still listened.
    Input::QueuePointerDown({140, 960});
    world.Frame(1.0f / 60.0f);
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
}
