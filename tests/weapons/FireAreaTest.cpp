#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/PointText.h"
#include "tests/weapons/VolleyTestWorld.h"
#include "units/IDamageable.h"
#include "weapons/FireArea.h"

using namespace volleytest;

namespace {

/// Anything that takes hits (a soldier, the wall): records each one.
class Dummy : public engine::Component, public IDamageable {
public:
    // Only the amount is kept. There is no health to run out, so the length of the list is the
    // number of burns taken.
    void GetDamage(float damage, engine::Transform*, int, int) override { hits.push_back(damage); }
    void HealthRegen(float) override {}
    void ArmorRegen(float) override {}
    std::vector<float> hits;
};

class FireAreas : public VolleyTestWorld {
protected:
    /// A damageable object with a small 2D collider at `position`.
    Dummy* MakeDummy(glm::vec3 position) {
        engine::GameObject* object = world->CreateObject("Dummy");
        object->transform().SetPosition(position);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
        return object->AddComponent<Dummy>();
    }
    // The damage argument of 99 is deliberately far from the area's own 10, so a burn that used it
    // would show at once.
    FireArea* Ignite(glm::vec3 at) {
        spawner->FireAreaSpawn(kFireArea, at, glm::quat(1, 0, 0, 0), 99.0f);
        return LastTaken<FireArea>();
    }
};

}  // namespace

TEST_F(FireAreas, AFireGrowsBurnsInFourWindowsASecondApartShrinksAndGoesBackAfterAboutFourPointFourSeconds) {
    Dummy* friendly = MakeDummy({0.2f, 0.0f, 0.0f});
    Dummy* outside = MakeDummy({2.0f, 0.0f, 0.0f});
    FireArea* fire = Ignite(glm::vec3(0.0f));
    ASSERT_NE(fire, nullptr);
    std::vector<int> burnFrames;
    int frame = 0;
    size_t seen = 0;
    // The limit of 600 frames, 10 s, ends the loop even if the fire never goes out.
    while (fire->gameObject().activeSelf() && frame < 600) {
        Frames(1);
        ++frame;
        if (frame == 5) {  // the first step is taken in the spawn
            // Five frames and the step in the spawn make six: 6 x 5 / 60 = 0.5.
            EXPECT_NEAR(fire->transform().localScale().x, 0.5f, 0.01f) << "growing at 5 per second";
        }
        // `seen` carries over between frames, so a hit is filed once, under the frame in which it
        // arrived.
        for (; seen < friendly->hits.size(); ++seen) burnFrames.push_back(frame);
    }
    EXPECT_NEAR(frame * weaponstest::kFrame, 4.4f, 0.1f);
    EXPECT_TRUE(outside->hits.empty());
    ASSERT_FALSE(burnFrames.empty());
    // A window is open for one frame and burns in that frame's physics steps: at 60 frames a
    // second (steps of 0.02 s) that is one step, or none in one frame of six.
    EXPECT_LE(burnFrames.size(), 4u) << "at most one burn per window at 60 frames a second";
    EXPECT_GE(burnFrames.size(), 3u);
    // Windows open 61 frames apart. The remainder is tested, not the gap, because a window may
    // pass without a burn: 61 and 122 are both right.
    for (size_t i = 1; i < burnFrames.size(); ++i) EXPECT_EQ((burnFrames[i] - burnFrames[0]) % 61, 0) << i;
    EXPECT_GE(burnFrames.front(), 12);
    EXPECT_LE(burnFrames.back(), 12 + 3 * 61 + 1);
}

TEST_F(FireAreas, ABurnIsTheAreasDamageRaisedByTheFireBallCardShownInTheCriticalStyleOnFriendAndFoe) {
    Globals::fireBallValue = 50.0f;
    Globals::criticalChanceLevel = 0;
    Dummy* friendly = MakeDummy({0.2f, 0.0f, 0.0f});
    Enemy* enemy = Standing({-0.2f, 0.0f, 0.0f}, 1000.0f);
    // Has a collider within the fire but nothing that takes damage; the burn has to pass over it
    // and still reach the others.
    engine::GameObject* plain = world->CreateObject("NoDamageInterface");
    plain->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    FireArea* fire = Ignite(glm::vec3(0.0f));
    while (friendly->hits.empty() && fire->gameObject().activeSelf()) Frames(1);
    ASSERT_FALSE(friendly->hits.empty());
    EXPECT_FLOAT_EQ(friendly->hits[0], 15.0f) << "10 + 50 x 10 / 100; the spawn's damage argument is not used";
    EXPECT_FLOAT_EQ(HealthOf(enemy), 985.0f) << "in the same window";
    const PointText* number = LastTaken<PointText>();
    ASSERT_NE(number, nullptr);
    ASSERT_TRUE(number->criticalCanvas && number->criticalCanvas->activeSelf());
    EXPECT_EQ(number->pointCriticalText->text, "15!");
}

TEST_F(FireAreas, AFireWithoutItsTemplateIsLeftOutQuietlyAndOneWithoutTheComponentIsReported) {
    spawner->FireAreaSpawn("", glm::vec3(0.0f), glm::quat(1, 0, 0, 0), 1.0f);
    EXPECT_EQ(LiveCount<FireArea>(), 0);
    // Announced before the spawn that causes the report. The count afterwards shows that the
    // unsuitable object leaves no live fire.
    ExpectError("lacks the component its operation fills");
    spawner->FireAreaSpawn(weaponstest::kNotAProjectile, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), 1.0f);
    EXPECT_EQ(LiveCount<FireArea>(), 0);
}
