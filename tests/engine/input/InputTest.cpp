/*
 * Checks that queued input waits until Input::Sample, which delivers all of it as one frame's
 * ordered events and derives the polled state from them. Down and up queries hold for that frame
 * alone, whereas held keys and the pointer carry over to the next. The state is static, so the
 * fixture resets it before and after each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"

using engine::Input;
using engine::InputEvent;

namespace {

class InputFrames : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

}  // namespace

TEST_F(InputFrames, EveryEventQueuedBeforeAFrameIsDeliveredInThatFrameInOrder) {
    Input::QueuePointerDown({1, 1});
    Input::QueuePointerUp({1, 1});
    Input::QueueKeyDown("a");
    Input::QueueKeyUp("a");
    Input::QueuePointerDown({2, 2});
    Input::QueuePointerMove({3, 3});
    Input::QueueKeyDown("b");
    Input::Sample();
    // Key events carry a default position and pointer events an empty key, since the comparison
    // covers all three fields.
    const std::vector<InputEvent> expected{
        {InputEvent::PointerDown, {1, 1}, ""}, {InputEvent::PointerUp, {1, 1}, ""}, {InputEvent::KeyDown, {}, "a"},
        {InputEvent::KeyUp, {}, "a"},          {InputEvent::PointerDown, {2, 2}, ""}, {InputEvent::PointerMove, {3, 3}, ""},
        {InputEvent::KeyDown, {}, "b"}};
    EXPECT_EQ(Input::events(), expected);
    // The polled state sums the frame up.
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_TRUE(Input::GetPointer()) << "pressed again after the tap";
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(3, 3));
    EXPECT_TRUE(Input::GetKeyDown("a"));
    // Pressed and released within one frame, so the press is reported although the key is no
    // longer held.
    EXPECT_FALSE(Input::GetKey("a"));
    EXPECT_TRUE(Input::GetKeyDown("b"));
    EXPECT_TRUE(Input::GetKey("b"));

    Input::QueuePointerUp({4, 4});
    Input::Sample();
    EXPECT_EQ(Input::events().size(), 1u);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetKeyDown("b"));
    // No event for "b" came in this frame: the press is over, but the key stays held until its
    // release is queued.
    EXPECT_TRUE(Input::GetKey("b"));
    // Sampling with nothing queued gives an empty frame, which also ends the pointer release seen
    // just before.
    Input::Sample();
    EXPECT_TRUE(Input::events().empty());
    EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(InputFrames, AKeyBehindAHundredThousandTapsIsSeenInTheNextFrame) {
    for (int i = 0; i < 100000; ++i) {
        Input::QueuePointerDown({float(i % 500), 10});
        Input::QueuePointerUp({float(i % 500), 10});
    }
    Input::QueueKeyDown("space");
    Input::Sample();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    // 100000 taps of two events each plus the one key press, all within a single frame: nothing is
    // capped or put off.
    EXPECT_EQ(Input::events().size(), 200001u);
    Input::Sample();
    EXPECT_TRUE(Input::events().empty()) << "nothing was left waiting";
    EXPECT_FALSE(Input::GetPointerDown());
}
