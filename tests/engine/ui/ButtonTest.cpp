/*
 * Feeds queued pointer input to buttons and checks which events come out, and in what order. Every
 * button made by the fixture appends "name kind" to one shared log, so a single comparison covers
 * several buttons at once. Queued input takes effect when the world runs a frame, which is why
 * Press and Release each queue one event and then run one. The input state is static and outlives
 * a test, so it is reset on both sides of each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ButtonPresses : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // At this size a canvas has scale 1, which MakeButton's conversion from pixels relies on.
        Input::SetScreenSize({1080, 1920});
    }
    void TearDown() override { Input::Reset(); }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* object = CreateUIObject(world, name);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    /// A 200 x 100 button centred at a screen point (canvas at scale 1: canvas space = pixels - centre).
    Button* MakeButton(const std::string& name, Transform* parent, glm::vec2 screen) {
        GameObject* object = CreateUIObject(world, name, parent);
        // CreateUIObject gives the object a RectTransform, which this unchecked cast depends on.
        auto& rect = static_cast<RectTransform&>(object->transform());
        rect.SetSizeDelta({200, 100});
        // Screen point (540, 400) becomes (0, -560). This holds only under a parent that is
        // centred on the screen.
        rect.SetAnchoredPosition(screen - glm::vec2(540, 960));
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        for (const char* kind : {"down", "up", "click"}) {
            const std::string entry = name + " " + kind;
            // The kind is wrapped in a std::string because == on two const char* would compare
            // addresses, not text.
            Event<>& event = std::string(kind) == "down" ? button->onPointerDown
                             : std::string(kind) == "up" ? button->onPointerUp
                                                         : button->onClick;
            // The entry is captured by value: it dies at the end of this iteration, while the
            // handler runs much later.
            event.Add([this, entry] { log.push_back(entry); });
        }
        return button;
    }
    void Press(glm::vec2 at) {
        Input::QueuePointerDown(at);
        world.Frame(kFrame);
    }
    void Release(glm::vec2 at) {
        Input::QueuePointerUp(at);
        world.Frame(kFrame);
    }
    // The down and the up land in separate frames here; several events within one frame have their
    // own test below.
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }

    World world;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(ButtonPresses, PressThenReleaseOverTheButtonRaisesDownUpAndClick) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    MakeButton("Play", &canvas->transform(), {540, 400});
    // 20 pixels off the centre on both axes, still inside the button's 440..640 by 350..450.
    Press({560, 420});
    EXPECT_EQ(log, Log({"Play down"}));
    // The system remembers the pressed button between frames, and the release clears it.
    EXPECT_TRUE(world.GetSystem<UIEventSystem>().pressedButton());
    Release({560, 420});
    EXPECT_EQ(log, Log({"Play down", "Play up", "Play click"}));
    EXPECT_FALSE(world.GetSystem<UIEventSystem>().pressedButton());
}

TEST_F(ButtonPresses, ReleasingAwayFromTheButtonRaisesUpWithoutClick) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    MakeButton("Play", &canvas->transform(), {540, 400});
    MakeButton("Shop", &canvas->transform(), {540, 1400});
    Press({540, 400});
    // The release lands on Shop, but the up goes to Play, which took the press. Shop logs nothing
    // because it was never pressed.
    Release({540, 1400});
    EXPECT_EQ(log, Log({"Play down", "Play up"}));
    Tap({100, 100});  // nothing there
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ButtonPresses, TheTopmostElementTakesThePress) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    MakeButton("UnderHigh", &low->transform(), {540, 960});
    MakeButton("OnHigh", &high->transform(), {540, 960});
    Tap({540, 960});
    EXPECT_EQ(log, Log({"OnHigh down", "OnHigh up", "OnHigh click"}));

    // Within one canvas, the later sibling draws on top and is hit first.
    log.clear();
    // Drops High below Low, so the two buttons on Low now compete for the point. The new order
    // counts without rebuilding anything.
    high->sortingOrder = -1;
    MakeButton("Later", &low->transform(), {540, 960});
    Tap({540, 960});
    EXPECT_EQ(log, Log({"Later down", "Later up", "Later click"}));

    // A plain image on top swallows the press; one that is not a raycast target lets it through.
    log.clear();
    GameObject* panel = CreateUIObject(world, "Panel", &low->transform());
    // The panel covers the whole screen and is the last sibling, so it lies above both buttons on
    // this canvas.
    static_cast<RectTransform&>(panel->transform()).SetSizeDelta({1080, 1920});
    auto* image = panel->AddComponent<Image>();
    Tap({540, 960});
    // The panel has no button on itself or above it, so the press ends there instead of falling
    // through to what lies beneath.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(world.GetSystem<UIEventSystem>().IsPointerOverUI({540, 960}));
    image->raycastTarget = false;
    Tap({540, 960});
    EXPECT_EQ(log, Log({"Later down", "Later up", "Later click"}));
}

TEST_F(ButtonPresses, APressOnAChildGraphicReachesTheButtonAbove) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Button* button = MakeButton("Buy", &canvas->transform(), {540, 960});
    GameObject* label = CreateUIObject(world, "Label", &button->transform());
    // The label has to take the hit itself; the press then reaches the button through the label's
    // parent.
    label->AddComponent<Text>()->raycastTarget = true;
    Tap({540, 960});
    EXPECT_EQ(log, Log({"Buy down", "Buy up", "Buy click"}));
}

TEST_F(ButtonPresses, NonInteractableHiddenAndDisabledButtonsNeverFire) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Button* button = MakeButton("Next", &canvas->transform(), {540, 960});
    button->interactable = false;
    Tap({540, 960});
    EXPECT_FALSE(button->Click());
    world.Frame(kFrame);
    EXPECT_EQ(button->targetGraphic.Get(), nullptr);
    // With no targetGraphic set, the tint still goes to the Image on the button's own object.
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->disabledTint);

    button->interactable = true;
    // Each block restores the previous condition before breaking the next, so every cause is
    // tested alone.
    button->gameObject().SetActive(false);
    Tap({540, 960});
    EXPECT_FALSE(button->Click());

    button->gameObject().SetActive(true);
    // The button's own active flag stays set here; it is hidden only through its parent.
    canvas->gameObject().SetActive(false);
    Tap({540, 960});
    EXPECT_FALSE(button->Click());

    canvas->gameObject().SetActive(true);
    button->SetEnabled(false);
    Tap({540, 960});
    EXPECT_FALSE(button->Click());
    EXPECT_TRUE(log.empty());

    button->SetEnabled(true);
    // Click() raises the click alone, without a down or an up around it.
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(log, Log({"Next click"}));
}

TEST_F(ButtonPresses, ABecomingNonInteractableWhileHeldDoesNotClick) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Button* button = MakeButton("Fight", &canvas->transform(), {540, 960});
    Press({540, 960});
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->pressedTint);
    button->interactable = false;
    Release({540, 960});
    // Once the button stops being interactable, the release brings neither an up nor a click.
    EXPECT_EQ(log, Log({"Fight down"}));
}

TEST_F(ButtonPresses, EveryTapOfAFrameReachesTheButtonUnderItsOwnPoint) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    MakeButton("Play", &canvas->transform(), {540, 400});
    MakeButton("Shop", &canvas->transform(), {540, 1400});
    // Two taps on Play, then a press on Shop released over Play, all before one frame.
    for (glm::vec2 at : {glm::vec2(540, 400), glm::vec2(540, 400)}) {
        Input::QueuePointerDown(at);
        Input::QueuePointerUp(at);
    }
    Input::QueuePointerDown({540, 1400});
    Input::QueuePointerUp({540, 400});
    world.Frame(kFrame);
    // Each event is judged at its own point, not at the last pointer position of the frame. The
    // two taps on Play stay separate, and the press on Shop ends with an up but no click.
    EXPECT_EQ(log, Log({"Play down", "Play up", "Play click", "Play down", "Play up", "Play click", "Shop down",
                        "Shop up"}));
}
