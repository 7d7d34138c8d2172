/*
 * Runs the small animation components frame by frame and checks the scale, position, rotation or
 * colour they leave on their object. Build sets the starting transform and the component's fields
 * while the object is inactive, so that activation starts the component with everything in place.
 * Run then moves time on in whole frames of a sixtieth of a second. Most expected values are a
 * factor or offset applied to the transform the component started from, and the waits are chosen
 * to end just before or after a turning point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "flow/ElasticManuel.h"
#include "flow/OpenElasticManuel.h"
#include "flow/PositionSetter.h"
#include "flow/RandomScale.h"
#include "flow/RotateAnimation.h"
#include "flow/ScaleAnimation.h"
#include "flow/SelfClose.h"
#include "flow/SelfSmoothClose.h"
#include "flow/UpDownAnimManuel.h"
#include "flow/UpDownAnimation.h"

using engine::GameObject;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct AnimationTest : ::testing::Test {
    World world;

    /// An object whose component is filled in before the object goes live, as a scene builder does.
    template <class T, class Fill>
    T* Build(const glm::vec3& scale, Fill fill, const glm::vec3& position = glm::vec3(0.0f)) {
        GameObject* object = world.CreateObject("animated");
        object->SetActive(false);
        object->transform().SetLocalScale(scale);
        object->transform().SetLocalPosition(position);
        // Added while the object is inactive, so nothing starts before the fields are filled in;
        // the scale and position set above are what the component later finds.
        T* component = object->AddComponent<T>();
        fill(*component);
        object->SetActive(true);
        return component;
    }
    void Run(float seconds) {
        // Rounds to the nearest frame, since a quotient a hair under a whole number would lose a
        // frame if truncated. Run(0.55f) is 33 frames.
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) world.Frame(kFrame);
    }
    static float ScaleX(const engine::Component& c) { return c.transform().localScale().x; }
};

}  // namespace

TEST_F(AnimationTest, OpenElasticPopsEveryTimeItsObjectIsEnabled) {
    auto* pop = Build<OpenElasticManuel>(glm::vec3(2.0f), [](OpenElasticManuel& p) {
        p.firstSize = 0.5f, p.lastSize = 1.0f, p.duration = 0.5f;
    });
    for (int showing = 0; showing < 2; ++showing) {
        // 0.5 * 2 = 1, already in place before a frame has run. The second round must give 1
        // again, so the scale it builds on does not drift between showings.
        EXPECT_FLOAT_EQ(ScaleX(*pop), 1.0f) << "starts at firstSize times the remembered scale";
        float peak = 0.0f;
        // 40 frames are about 0.67 s, enough to outlast the 0.5 s pop. The peak is sampled on
        // every frame because the overshoot is gone by the end.
        for (int i = 0; i < 40; ++i) {
            world.Frame(kFrame);
            peak = std::max(peak, ScaleX(*pop));
        }
        // The final scale is 2, and an easing without overshoot would never pass it.
        EXPECT_GT(peak, 2.05f) << "elastic overshoot";
        EXPECT_FLOAT_EQ(ScaleX(*pop), 2.0f);
        EXPECT_EQ(pop->transform().localScale(), glm::vec3(2.0f));
        pop->gameObject().SetActive(false);
        Run(0.1f);
        pop->gameObject().SetActive(true);
    }
}

TEST_F(AnimationTest, ElasticManuelNeverPopsByItself) {
    auto* pop = Build<ElasticManuel>(glm::vec3(2.0f), [](ElasticManuel& p) {
        p.firstSize = 0.5f, p.lastSize = 1.0f, p.duration = 0.5f;
    });
    Run(0.5f);
    pop->gameObject().SetActive(false);
    pop->gameObject().SetActive(true);
    Run(0.5f);
    EXPECT_FLOAT_EQ(ScaleX(*pop), 2.0f);

    pop->ScaleAnimation();
    // The call puts the first size on at once: 0.5 * 2.
    EXPECT_FLOAT_EQ(ScaleX(*pop), 1.0f);
    Run(0.55f);
    EXPECT_FLOAT_EQ(ScaleX(*pop), 2.0f);

    pop->ScaleAnimationManuel(0.0f, 1.5f, 0.3f);
    Run(0.35f);
    // The arguments take the place of the fields, and the end size multiplies the remembered
    // scale: 1.5 * 2 = 3.
    EXPECT_FLOAT_EQ(ScaleX(*pop), 3.0f);
}

TEST_F(AnimationTest, StaggeredPopStaysHiddenUntilItsFrameThenRunsBothStages) {
    // Slot n waits n frames of the calling frame's length; a wait never ends in its own frame,
    // so slots 0 and 1 both show on the next frame.
    struct Case {
        float slotNo;
        int hiddenFrames;  // whole frames after the call that end with the scale still zero
    };
    for (const Case& c : {Case{0.0f, 0}, Case{1.0f, 0}, Case{3.0f, 2}, Case{5.0f, 4}}) {
        auto* pop = Build<OpenElasticManuel>(glm::vec3(2.0f), [](OpenElasticManuel& p) {
            // Equal sizes and a tiny duration make the pop on enable invisible, and the short run
            // below lets it finish before the staggered call.
            p.firstSize = 1.0f, p.lastSize = 1.0f, p.duration = 0.01f;
        });
        Run(0.1f);
        // The first three numbers are stage 1 (first size, last size, duration), the next three
        // are stage 2, and the last is the slot.
        pop->ScaleAnimation2_Manuel(0.25f, 1.0f, 0.2f, 0.6f, 1.0f, 0.8f, c.slotNo);
        EXPECT_EQ(pop->transform().localScale(), glm::vec3(0.0f)) << "hidden at once";
        for (int i = 0; i < c.hiddenFrames; ++i) {
            world.Frame(kFrame);
            EXPECT_EQ(pop->transform().localScale(), glm::vec3(0.0f)) << "slot " << c.slotNo << " frame " << i;
        }
        world.Frame(kFrame);
        // 0.25 * 2 = 0.5 exactly: the frame that ends the wait shows the first size and does not
        // yet move on from it.
        EXPECT_FLOAT_EQ(ScaleX(*pop), 0.5f) << "stage 1 starts from its first size, slot " << c.slotNo;
        // As long as stage 1 lasts, so the frames sampled next fall around the change of stage.
        Run(0.2f);
        // Stage 2 starts again from its own first size (0.6 of the remembered scale).
        float low = ScaleX(*pop);
        for (int i = 0; i < 3; ++i) world.Frame(kFrame), low = std::min(low, ScaleX(*pop));
        // Stage 2 starts at 0.6 * 2 = 1.2. Stage 1 ends at 2, so a value under 1.5 can only come
        // from the restart.
        EXPECT_GE(low, 1.2f - 1e-4f) << "slot " << c.slotNo;
        EXPECT_LT(low, 1.5f) << "stage 2 restarts the pop, slot " << c.slotNo;
        Run(0.85f);
        EXPECT_FLOAT_EQ(ScaleX(*pop), 2.0f);
        // Each slot gets a fresh object, so no scale or tween carries over into the next case.
        world.Destroy(&pop->gameObject());
    }
}

TEST_F(AnimationTest, UpDownAnimationBobsFromItsRememberedPositionAndLoopsUntilDisabled) {
    auto* bob = Build<UpDownAnimation>(glm::vec3(1.0f), [](UpDownAnimation& b) {
        b.loop = true, b.firstPos = 0.0f, b.lastPos = 0.5f, b.duration = 0.5f, b.loopPeriod = 1.0f;
    }, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(bob->transform().localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    // The bob takes 0.5 s of its 1 s period, so at 0.6 s the object rests at 2 + 0.5 until the
    // next one.
    Run(0.6f);
    EXPECT_EQ(bob->transform().localPosition(), glm::vec3(1.0f, 2.5f, 3.0f));
    Run(0.4f);  // 1 s: the next bob starts from the remembered position
    EXPECT_FLOAT_EQ(bob->transform().localPosition().y, 2.0f);
    Run(0.6f);
    // At 1.6 s the second bob is done, so the disable finds the object resting at 2.5.
    bob->SetEnabled(false);
    Run(2.0f);
    EXPECT_FLOAT_EQ(bob->transform().localPosition().y, 2.5f) << "no bob after the disable";
}

TEST_F(AnimationTest, UpDownAnimManuelBobsOnlyWhenStarted) {
    auto* bob = Build<UpDownAnimManuel>(glm::vec3(1.0f), [](UpDownAnimManuel& b) {
        b.loop = false, b.firstPos = 0.2f, b.lastPos = -0.3f, b.duration = 0.5f, b.loopPeriod = 1.0f;
    }, glm::vec3(0.0f, 1.0f, 0.0f));
    Run(1.0f);
    EXPECT_FLOAT_EQ(bob->transform().localPosition().y, 1.0f);
    bob->AnimationStart();
    // Starting writes the first offset at once: 1 + 0.2.
    EXPECT_FLOAT_EQ(bob->transform().localPosition().y, 1.2f);
    Run(0.6f);
    // The last offset also counts from the remembered 1, not from the 1.2 it began at: 1 - 0.3 =
    // 0.7.
    EXPECT_FLOAT_EQ(bob->transform().localPosition().y, 0.7f);
    // Moved by hand far from the bob's range, so another bob within the next two seconds would
    // show by pulling it back.
    bob->transform().SetLocalPosition(glm::vec3(0.0f, 5.0f, 0.0f));
    Run(2.0f);
    EXPECT_FLOAT_EQ(bob->transform().localPosition().y, 5.0f) << "without loop there is one bob";
}

TEST_F(AnimationTest, RotateAnimationAddsItsAngleToTheRotationItStartedWith) {
    GameObject* object = world.CreateObject("wobble");
    object->SetActive(false);
    // Set before the object goes live, so this is the rotation the animation starts from.
    object->transform().SetEulerAngles(glm::vec3(10.0f, 0.0f, 30.0f));
    auto* wobble = object->AddComponent<RotateAnimation>();
    wobble->loop = false, wobble->firstPos = 0.0f, wobble->lastPos = 20.0f, wobble->duration = 0.5f;
    object->SetActive(true);
    Run(0.6f);
    const glm::vec3 euler = object->transform().eulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
    // Only z turns, from 30 by 20 to 50; the tilt of 10 about x has to survive.
    EXPECT_NEAR(euler.z, 50.0f, 1e-3f);
}

TEST_F(AnimationTest, ScaleAnimationWithoutLoopPulsesOnceForHalfASecondAfterItsDelay) {
    auto* pulse = Build<ScaleAnimation>(glm::vec3(2.0f), [](ScaleAnimation& s) {
        s.loop = false, s.scaleFactor = 1.5f, s.scaleSpeed = 2.0f;
    });
    // Run works in whole frames, so the four waits here are 11, 3, 13 and 16 frames and end at
    // about 0.18, 0.23, 0.45 and 0.72 s.
    Run(0.18f);
    EXPECT_FLOAT_EQ(ScaleX(*pulse), 2.0f) << "waits 0.2 s";
    Run(0.05f);
    EXPECT_GT(ScaleX(*pulse), 2.0f);
    Run(0.22f);  // 0.45 s: the peak, 0.25 s into the pulse
    // The peak is 1.5 * 2 = 3, with a tolerance because frames only sample the curve.
    EXPECT_NEAR(ScaleX(*pulse), 3.0f, 0.01f);
    Run(0.27f);  // 0.72 s: the pulse is over
    EXPECT_NEAR(ScaleX(*pulse), 2.0f, 0.01f);
    // A scale the pulse could not produce, so any later write would show.
    pulse->transform().SetLocalScale(glm::vec3(5.0f));
    Run(1.0f);
    EXPECT_FLOAT_EQ(ScaleX(*pulse), 5.0f) << "nothing writes the scale after the one pulse";
}

TEST_F(AnimationTest, ScaleAnimationWithLoopPulsesUntilDisabledAndDisablingRestoresTheScale) {
    auto* pulse = Build<ScaleAnimation>(glm::vec3(2.0f), [](ScaleAnimation& s) {
        s.loop = true, s.scaleFactor = 1.5f, s.scaleSpeed = 2.0f;
    });
    Run(0.8f);  // a quarter into the second pulse
    EXPECT_GT(ScaleX(*pulse), 2.5f);
    Run(2.0f);
    float low = 10.0f, high = 0.0f;
    // 30 frames are half a second, one full pulse, so the window meets both the trough near 2 and
    // the peak near 3 wherever it begins.
    for (int i = 0; i < 30; ++i) {
        world.Frame(kFrame);
        low = std::min(low, ScaleX(*pulse)), high = std::max(high, ScaleX(*pulse));
    }
    EXPECT_LT(low, 2.1f) << "still pulsing after several pulses";
    EXPECT_GT(high, 2.9f);
    pulse->gameObject().SetActive(false);
    // The pulse is cut off partway, and the scale is back at once without waiting for a frame.
    EXPECT_EQ(pulse->transform().localScale(), glm::vec3(2.0f));
    pulse->gameObject().SetActive(true);
    // Here the object stays active and only the component goes off, which has to stop the pulse
    // just the same.
    pulse->SetEnabled(false);
    EXPECT_EQ(pulse->transform().localScale(), glm::vec3(2.0f));
    Run(1.0f);
    EXPECT_EQ(pulse->transform().localScale(), glm::vec3(2.0f)) << "disabling the component alone stops it too";
}

TEST_F(AnimationTest, SelfCloseHidesItsObjectAfterEveryEnable) {
    auto* close = Build<SelfClose>(glm::vec3(1.0f), [](SelfClose&) {});
    EXPECT_FLOAT_EQ(close->closeDelay, 1.0f);
    for (int showing = 0; showing < 2; ++showing) {
        // 57 frames fall just short of the 1 s delay, and the 6 frames after them pass it.
        Run(0.95f);
        EXPECT_TRUE(close->gameObject().activeSelf());
        Run(0.1f);
        EXPECT_FALSE(close->gameObject().activeSelf());
        // Showing the object again must start the full delay anew, which the second round checks.
        close->gameObject().SetActive(true);
    }
}

TEST_F(AnimationTest, SelfSmoothCloseFadesItsTextsInHoldsThemAndHides) {
    GameObject* root = world.CreateObject("wave text");
    // Kept inactive until the child text exists, so both texts are there when the fade begins.
    root->SetActive(false);
    auto* own = root->AddComponent<engine::Text>();
    auto* child = world.CreateObject("line", &root->transform())->AddComponent<engine::Text>();
    auto* fade = root->AddComponent<SelfSmoothClose>();
    // The fade in takes 0.25 s, the hold 0.5 s and the fade out another 0.25 s, so everything ends
    // at 1 s.
    fade->waitingTime = 0.5f;
    fade->opaqueColor = {1.0f, 0.5f, 0.0f, 1.0f};
    fade->transparentColor = {1.0f, 0.5f, 0.0f, 0.0f};
    root->SetActive(true);
    // One text on the object itself and one on its child. The assert stops the test here, since
    // the colour checks below mean little without both.
    ASSERT_EQ(fade->allChildText.size(), 2u);

    // 0.1 s is 0.4 of the fade in, and the bounds leave room around that for frame steps.
    Run(0.1f);
    EXPECT_GT(child->color.a, 0.2f);
    EXPECT_LT(child->color.a, 0.6f);
    Run(0.2f);  // faded in after 0.25 s
    EXPECT_EQ(own->color, fade->opaqueColor);
    EXPECT_EQ(child->color, fade->opaqueColor);
    Run(0.4f);  // held until 0.75 s
    EXPECT_EQ(child->color, fade->opaqueColor);
    // At 0.9 s the fade out is a little over half done, and the object must still be showing.
    Run(0.2f);
    EXPECT_LT(child->color.a, 0.5f);
    EXPECT_GT(child->color.a, 0.0f);
    EXPECT_TRUE(root->activeSelf());
    Run(0.15f);  // faded out by 1 s, then hidden
    // The last colour is still written before the object is hidden.
    EXPECT_EQ(child->color, fade->transparentColor);
    EXPECT_EQ(own->color, fade->transparentColor);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(AnimationTest, PositionSetterFollowsItsParentWithoutTurning) {
    GameObject* parent = world.CreateObject("unit");
    parent->transform().SetPosition({1.0f, 2.0f, 3.0f});
    parent->transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    GameObject* bar = world.CreateObject("bar", &parent->transform());
    auto* setter = bar->AddComponent<PositionSetter>();
    setter->offsetPos = {0.0f, 1.0f, 0.0f};
    world.Frame(kFrame);
    // The offset is added along the world axes: (1, 2, 3) + (0, 1, 0). Turned with the parent's 90
    // degrees it would have gone sideways along x instead.
    EXPECT_NEAR(glm::distance(bar->transform().position(), glm::vec3(1.0f, 3.0f, 3.0f)), 0.0f, 1e-5f);
    parent->transform().SetPosition({-4.0f, 0.0f, 0.0f});
    parent->transform().SetEulerAngles({0.0f, 0.0f, 200.0f});
    world.Frame(kFrame);
    EXPECT_NEAR(glm::distance(bar->transform().position(), glm::vec3(-4.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, so the dot product with identity is
    // compared without its sign.
    EXPECT_NEAR(std::fabs(glm::dot(bar->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
    EXPECT_EQ(setter->parentPos, glm::vec3(-4.0f, 0.0f, 0.0f));
}

TEST_F(AnimationTest, RandomScaleDrawsAFlatScaleInItsRangeOnEveryEnable) {
    // The lower bound is given as -0.8, yet the scales are expected between 0.8 and 1.2, so its
    // sign does not reach the scale.
    auto* random = Build<RandomScale>(glm::vec3(1.0f), [](RandomScale& r) { r.scaleDistance = {-0.8f, 1.2f}; });
    float low = 10.0f, high = -10.0f;
    // Each pass reads one draw and then toggles the object to cause the next.
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 scale = random->transform().localScale();
        EXPECT_EQ(scale.x, scale.y);
        EXPECT_EQ(scale.z, 0.0f);
        low = std::min(low, scale.x), high = std::max(high, scale.x);
        random->gameObject().SetActive(false);
        random->gameObject().SetActive(true);
    }
    EXPECT_GE(low, 0.8f);
    EXPECT_LE(high, 1.2f);
    // The outer 0.05 at each end is an eighth of the range, so 200 evenly spread draws all but
    // surely reach both ends.
    EXPECT_LT(low, 0.85f);
    EXPECT_GT(high, 1.15f);
}

TEST_F(AnimationTest, TweensAndLoopsStopWritingOnceTheirComponentIsDestroyed) {
    auto* pop = Build<OpenElasticManuel>(glm::vec3(1.0f), [](OpenElasticManuel& p) { p.duration = 1.0f; });
    auto* bob = Build<UpDownAnimation>(glm::vec3(1.0f), [](UpDownAnimation& b) { b.duration = 1.0f; });
    auto* wobble = Build<RotateAnimation>(glm::vec3(1.0f), [](RotateAnimation& r) { r.duration = 1.0f; });
    auto* pulse = Build<ScaleAnimation>(glm::vec3(1.0f), [](ScaleAnimation&) {});
    // Well inside the 1 s durations, so the components are destroyed with their animations still
    // under way.
    Run(0.3f);
    // The objects are collected first, because the component pointers must not be used once they
    // are destroyed.
    GameObject* objects[] = {&pop->gameObject(), &bob->gameObject(), &wobble->gameObject(), &pulse->gameObject()};
    world.Destroy(pop);
    world.Destroy(bob);
    world.Destroy(wobble);
    world.Destroy(pulse);
    // Lets the destruction run its course before the marker values go in, so that anything written
    // on the way out cannot disturb them.
    world.Frame(kFrame);
    for (GameObject* object : objects) {
        // 7 is far from anything these animations would write, so a leftover tween or loop would
        // show.
        object->transform().SetLocalScale(glm::vec3(7.0f));
        object->transform().SetLocalPosition(glm::vec3(7.0f));
        object->transform().SetEulerAngles(glm::vec3(0.0f));
    }
    Run(2.0f);
    for (GameObject* object : objects) {
        EXPECT_EQ(object->transform().localScale(), glm::vec3(7.0f)) << object->name();
        EXPECT_EQ(object->transform().localPosition(), glm::vec3(7.0f)) << object->name();
        EXPECT_NEAR(object->transform().eulerAngles().z, 0.0f, 1e-4f) << object->name();
    }
    // Whole objects destroyed mid-tween: the tweens end with them (the sanitizer build checks
    // that nothing touches the freed memory).
    auto* pop2 = Build<OpenElasticManuel>(glm::vec3(1.0f), [](OpenElasticManuel& p) { p.duration = 1.0f; });
    auto* bob2 = Build<UpDownAnimManuel>(glm::vec3(1.0f), [](UpDownAnimManuel& b) { b.duration = 1.0f; });
    // This one does not start by itself, and without the call there would be no tween to cut off.
    bob2->AnimationStart();
    Run(0.2f);
    world.Destroy(&pop2->gameObject());
    world.Destroy(&bob2->gameObject());
    Run(1.0f);
    // The tweens must be gone from the world's list, not merely idle.
    EXPECT_EQ(world.tweens().count(), 0u);
}
