/*
 * Checks how anchors, pivot, size and offsets become rectangles, and how the canvas scale carries
 * them to screen pixels. The fixture keeps one canvas on a 1080 x 1920 screen, hangs elements
 * under it and resizes the screen without running a frame. For elements, rect() is in canvas units
 * measured from the parent's pivot, while screenRect() is in pixels from the lower-left corner of
 * the screen. Expected values are written as sums so that each margin and size stays visible.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class RectLayout : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetScreenSize({1080, 1920});
        GameObject* root = CreateUIObject(world, "Canvas");
        canvas = root->AddComponent<Canvas>();
        canvasRect = static_cast<RectTransform*>(&root->transform());
    }
    void TearDown() override { Input::Reset(); }
    RectTransform* Make(const std::string& name, Transform* parent = nullptr) {
        // Without a parent the element goes under the canvas, so SetUp must have filled canvasRect
        // first.
        return static_cast<RectTransform*>(&CreateUIObject(world, name, parent ? parent : canvasRect)->transform());
    }
    void Resize(glm::ivec2 size) {
        Input::SetScreenSize(size);
        // No frame runs here, so the canvas is told to take up the new screen size directly.
        canvas->UpdateLayout();
    }
    World world;
    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

TEST_F(RectLayout, ScreenCanvasScalesTheReferenceLayoutByWidth) {
    struct Case {
        glm::ivec2 screen;
        float scale;
        glm::vec2 canvasSize;
    };
    // The scale is screen width over 1080, and the canvas height is screen height over scale: 540
    // x 960 gives 0.5 and 1920, while 1080 x 2400 keeps scale 1 and grows the canvas to 2400.
    for (const Case& c : {Case{{1080, 1920}, 1.0f, {1080, 1920}}, Case{{540, 960}, 0.5f, {1080, 1920}},
                          Case{{1080, 2400}, 1.0f, {1080, 2400}}}) {
        Resize(c.screen);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // The canvas rectangle is centred on the screen in pixels but sized in canvas units: at
        // 540 x 960 it starts at (270 - 540, 480 - 960) = (-270, -480).
        ExpectRect(canvasRect->rect(), {float(c.screen.x) * 0.5f - c.canvasSize.x * 0.5f,
                                        float(c.screen.y) * 0.5f - c.canvasSize.y * 0.5f, c.canvasSize.x,
                                        c.canvasSize.y});
        const Rect screen = canvasRect->screenRect();
        ExpectRect(screen, {0, 0, float(c.screen.x), float(c.screen.y)});
    }
    // At 1 the height alone decides the scale: 2400 / 1920 = 1.25.
    canvas->matchWidthOrHeight = 1.0f;
    Resize({1080, 2400});
    EXPECT_NEAR(canvas->scaleFactor(), 2400.0f / 1920.0f, 1e-5f);
}

TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheRectangleAtEveryScreenSize) {
    // A 200 x 100 button pinned 40 units in from the top-right corner.
    RectTransform* button = Make("Button");
    button->SetAnchorMin({1, 1});
    button->SetAnchorMax({1, 1});
    // With the pivot at the top-right, the anchored position places the button's own top-right
    // corner, so (-40, -40) is exactly the margin.
    button->SetPivot({1, 1});
    button->SetSizeDelta({200, 100});
    button->SetAnchoredPosition({-40, -40});
    // A bar stretched across the bottom with 10-unit margins, 80 high.
    RectTransform* bar = Make("Bar");
    bar->SetAnchorMin({0, 0});
    bar->SetAnchorMax({1, 0});
    bar->SetPivot({0.5f, 0});
    // Between spread anchors the size delta is added to the anchor span: 1080 - 20 = 1060 wide.
    // The centred pivot splits the 20 into 10 on each side.
    bar->SetSizeDelta({-20, 80});
    bar->SetAnchoredPosition({0, 10});

    // Canvas space has its origin at the canvas centre.
    ExpectRect(button->rect(), {540 - 40 - 200, 960 - 40 - 100, 200, 100});
    ExpectRect(bar->rect(), {-540 + 10, -960 + 10, 1060, 80});
    // The canvas centre lies at pixel (540, 960), so (300, 820) becomes (840, 1780).
    ExpectRect(button->screenRect(), {840, 1780, 200, 100});

    Resize({540, 1200});  // canvas 1080 x 2400 at half scale
    ExpectRect(button->rect(), {540 - 240, 1200 - 140, 200, 100});
    EXPECT_EQ(button->anchoredPosition(), glm::vec2(-40, -40));
    // The corner (300, 1060) plus half the canvas, (540, 1200), times 0.5 gives (420, 1130).
    ExpectRect(button->screenRect(), {420, 1130, 100, 50});
    ExpectRect(bar->screenRect(), {5, 5, 530, 40});
    // Offsets run from the anchors to the corners, so the left one is positive and the right one
    // negative.
    EXPECT_NEAR(bar->offsetMin().x, 10.0f, 1e-4f);
    EXPECT_NEAR(bar->offsetMax().x, -10.0f, 1e-4f);
}

TEST_F(RectLayout, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
    RectTransform* panel = Make("Panel");
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetOffsetMin({20, 30});
    panel->SetOffsetMax({-40, -50});
    ExpectRect(panel->rect(), {-540 + 20, -960 + 30, 1080 - 60, 1920 - 80});
    // The size delta is the upper offset minus the lower: -40 - 20 = -60 and -50 - 30 = -80.
    EXPECT_EQ(panel->sizeDelta(), glm::vec2(-60, -80));
    // A child anchored to its parent's lower-left corner follows the parent's rectangle.
    RectTransform* badge = Make("Badge", panel);
    badge->SetAnchorMin({0, 0});
    badge->SetAnchorMax({0, 0});
    badge->SetPivot({0, 0});
    badge->SetSizeDelta({50, 50});
    badge->SetAnchoredPosition({0, 0});
    glm::vec3 corners[4];
    badge->GetWorldCorners(corners);
    // Corner 0 is the lower-left and corner 2 the upper-right. At scale 1 world units are pixels
    // from the screen corner, so the badge starts at the panel's offset (20, 30) and ends 50
    // further on.
    EXPECT_NEAR(corners[0].x, 20.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 30.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 70.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 80.0f, 1e-3f);
}

TEST_F(RectLayout, LocalPositionAndAnchoredPositionMoveTogether) {
    RectTransform* label = Make("Label");
    label->SetAnchorMin({0, 0});
    label->SetAnchorMax({0, 0});
    label->SetAnchoredPosition({100, 200});
    // The anchor is the canvas corner at x = -540, so 100 from it is -440.
    EXPECT_NEAR(label->localPosition().x, -440.0f, 1e-4f);
    label->SetLocalPosition({-1.25f, 0.0f, 0.0f});
    // The way back: -1.25 + 540 = 538.75, and 0 + 960 for y.
    EXPECT_NEAR(label->anchoredPosition().x, 538.75f, 1e-4f);
    EXPECT_NEAR(label->anchoredPosition().y, 960.0f, 1e-4f);
}

TEST_F(RectLayout, ReparentingKeepsTheWorldPositionOrTheAnchoredPosition) {
    RectTransform* left = Make("Left");
    left->SetAnchorMin({0, 0.5f});
    left->SetAnchorMax({0, 0.5f});
    left->SetAnchoredPosition({100, 0});
    RectTransform* right = Make("Right");
    right->SetAnchorMin({1, 0.5f});
    right->SetAnchorMax({1, 0.5f});
    right->SetAnchoredPosition({-100, 0});

    RectTransform* icon = Make("Icon", left);
    icon->SetAnchorMin({0, 0});
    icon->SetAnchorMax({0, 0});
    icon->SetAnchoredPosition({10, 10});
    // The layout is synced first so that the position read reflects the setters above.
    const glm::vec3 before = (icon->SyncLayout(), icon->position());
    // With true the icon stays where it is in the world, and its anchored position has to be
    // worked out anew for the other parent.
    icon->SetParent(right, true);
    EXPECT_NEAR(glm::distance(icon->position(), before), 0.0f, 1e-3f);
    icon->anchoredPosition();  // reading the layout must not move it
    EXPECT_NEAR(glm::distance(icon->position(), before), 0.0f, 1e-3f);

    RectTransform* tag = Make("Tag", left);
    tag->SetAnchorMin({0, 0});
    tag->SetAnchorMax({0, 0});
    tag->SetAnchoredPosition({10, 10});
    // With false the offset from the anchors is kept instead, so the tag moves along with its new
    // parent.
    tag->SetParent(canvasRect, false);
    EXPECT_EQ(tag->anchoredPosition(), glm::vec2(10, 10));
}

TEST_F(RectLayout, ANewChildStartsAtItsAnchorsWhateverTheParentPivot) {
    RectTransform* button = Make("Button");
    button->SetPivot({0.5f, 0.0f});
    button->SetSizeDelta({500, 160});
    RectTransform* label = Make("Label", button);
    label->SetAnchorMin({0, 0});
    label->SetAnchorMax({1, 1});
    label->SetSizeDelta({0, 0});
    EXPECT_EQ(label->anchoredPosition(), glm::vec2(0, 0));
    // The parent's pivot is the middle of its bottom edge, so its rectangle runs from x = -250 and
    // y = 0, and the stretched label fills it exactly.
    ExpectRect(label->rect(), {-250, 0, 500, 160});
}
