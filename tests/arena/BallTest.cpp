/*
 * Checks how a ball rolls, bounces and frees itself inside the walled arena of ArenaTestWorld.
 * PlaceBall waits out the start sequence with the battle gate closed and only then sets the
 * direction, so a test knows the course from its first frame. Ball turns that direction into a
 * body velocity, contacts change it, and a timer of standing still triggers new directions and a
 * swelling pulse circle. The expected times follow from 60 frames a second and a base speed of 5
 * units a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/arena/ArenaTemplates.h"
#include "engine/core/Mathf.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "tests/arena/ArenaTestWorld.h"

using arenatest::ArenaTestWorld;
using arenatest::kBall;

namespace {

// Measured on the physics body, not taken from the ball's own calculatedSpeed, so it shows what
// the simulation is really given.
float Speed(const Ball* ball) { return glm::length(ball->rb->velocity()); }

}  // namespace

TEST_F(ArenaTestWorld, ABallInPlayMovesAtTheSpeedOfItsPercentagesAndTheGameSpeedFactor) {
    struct Case {
        float card, skill, factor, expected;
    };
    // The two percentages are added before they apply: 5 x (1 + 0.20 + 0.10) = 6.5, where
    // multiplying them one after the other would give 6.6. The game speed factor then scales the
    // result, 6.5 x 0.25 = 1.625.
    for (const Case& c : {Case{0, 0, 1, 5.0f}, Case{20, 10, 1, 6.5f}, Case{20, 10, 0.25f, 1.625f}}) {
        Globals::ballMoveSpeedValue = c.card;
        Globals::ballMoveSpeedAbility = c.skill;
        Globals::gameSpeedFactor = c.factor;
        Ball* ball = PlaceBall({0.0f, 0.0f, 0.0f}, {0.6f, 0.8f});
        Frames(3);
        EXPECT_NEAR(Speed(ball), c.expected, 1e-4f) << c.card << "% / " << c.skill << "% at factor " << c.factor;
        EXPECT_NEAR(ball->rb->velocity().x / Speed(ball), 0.6f, 1e-4f);
        // The next case starts at the same spot, so this ball has to be gone first or the two
        // would collide.
        world->Destroy(&ball->gameObject());
        Frames(1);
    }
}

TEST_F(ArenaTestWorld, ABallStandsStillWhileTheBattleGateIsClosedOrItIsNotInPlay) {
    Ball* ball = PlaceBall({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f});
    Frames(3);
    // The ball has touched nothing yet, so it is given a spin by hand; otherwise the zero below
    // would not show that the closed gate stops rotation too.
    ball->rb->SetAngularVelocity(90.0f);
    Globals::gameActive2 = false;
    Frames(3);
    EXPECT_EQ(ball->rb->velocity(), glm::vec2(0.0f));
    EXPECT_EQ(ball->rb->angularVelocity(), 0.0f);

    Globals::gameActive2 = true;
    // Made without PlaceBall, which would set itemActive. With the gate open again, that flag is
    // what keeps the offer still, and it stands well off the first ball's path along y = 0.
    auto* offer = world->Instantiate(kBall, glm::vec3(-1.5f, 2.0f, 0.0f))->GetComponent<Ball>();
    Run(0.5f);
    EXPECT_EQ(offer->rb->velocity(), glm::vec2(0.0f)) << "an offer not bought does not roll";
    EXPECT_FLOAT_EQ(offer->transform().position().x, -1.5f);
}

TEST_F(ArenaTestWorld, ABallBouncesOffTheBorderKeepingItsSpeedAndPicksUpSpin) {
    Ball* ball = PlaceBall({-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f});
    // The centre touches at x = 2.5 - 0.2 = 2.3, which is 3.3 units or 0.66 s away. The remaining
    // 0.34 s bring the ball back about 1.7 units, too short for a second wall.
    Run(1.0f);  // reaches the right wall after about 0.66 s
    EXPECT_LT(ball->direction.x, -0.7f) << "reflected back, give or take the normal's jitter";
    EXPECT_NEAR(glm::length(ball->direction), 1.0f, 1e-4f);
    EXPECT_NEAR(Speed(ball), 5.0f, 1e-3f) << "the speed is imposed again after the contact";
    EXPECT_GT(std::abs(ball->rb->angularVelocity()), 1.0f);
    EXPECT_LT(ball->transform().position().x, arenatest::kHalfWidth);
}

TEST_F(ArenaTestWorld, AContactWithSomethingThatIsNeitherBorderBlockNorBallLeavesTheDirectionAlone) {
    engine::GameObject* crate = world->CreateObject("Crate");
    crate->transform().SetPosition({1.0f, 0.0f, 0.0f});
    crate->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 2.0f});
    Ball* ball = PlaceBall({-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f});
    // The run ends about 0.2 s after the contact, before the half second of standing still after
    // which a stuck ball would draw a new direction.
    Run(0.5f);  // touches the crate after about 0.3 s
    EXPECT_EQ(ball->direction, glm::vec2(1.0f, 0.0f));
    EXPECT_LT(ball->transform().position().x, 0.8f) << "held up by the crate";
}

TEST_F(ArenaTestWorld, AStuckBallDrawsANewDirectionEveryFrameAndPulsesAtMostOncePerSecond) {
    Ball* ball = PlaceBall({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f});
    ball->rb->SetBodyType(engine::BodyType2D::Static);  // pinned: it cannot move
    int redirects = 0;
    int firstPulse = -1;
    glm::vec2 last = ball->direction;
    for (int frame = 1; frame <= 150; ++frame) {  // 2.5 s
        Frames(1);
        if (ball->direction != last) ++redirects;
        last = ball->direction;
        // posSetActive turns false when a pulse starts and stays false until another may start, so
        // its first false frame dates the pulse.
        if (firstPulse < 0 && !ball->posSetActive) {
            firstPulse = frame;
            EXPECT_TRUE(ball->triggerCollider->isTrigger());
        }
        if (firstPulse > 0 && frame == firstPulse + 1) {
            // The test template gives the circle a radius of 0.2, so it has more than doubled
            // within one frame.
            EXPECT_GT(ball->triggerCollider->radius(), 0.4f) << "it swells to push itself free";
        }
        if (frame == 28) {
            EXPECT_EQ(redirects, 0) << "still within the first half second";
        }
        // The next pulse may start only a second after the first one.
        if (firstPulse > 0 && frame < firstPulse + 59) {
            EXPECT_FALSE(ball->posSetActive) << frame;
        }
    }
    EXPECT_NEAR(firstPulse, 30, 1);
    // Frames 30 to 150 make 121 possible redraws; the bound leaves a few frames of slack.
    EXPECT_GE(redirects, 115) << "every frame from 0.5 s on";

    // While a block is held (game speed below 1) a stuck ball keeps its direction.
    Globals::gameSpeedFactor = 0.25f;
    // The ball is long past the stuck limit, so at full speed the direction would change again at
    // once.
    last = ball->direction;
    Run(0.5f);
    EXPECT_EQ(ball->direction, last);
}

TEST_F(ArenaTestWorld, AMovingBallNeverCountsAsStuck) {
    Ball* ball = PlaceBall({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f});
    float fastest = 0.0f, longestSlow = 0.0f;
    // At 5 units a second the ball meets the top wall after 2.8 units, or 0.56 s, so these 40
    // frames (0.67 s) include the turn at a bounce.
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        fastest = std::max(fastest, ball->calculatedSpeed);
        longestSlow = std::max(longestSlow, ball->speedCheckTimer);
    }
    EXPECT_GT(fastest, 3.0f);
    // Frames without a physics step see no motion; the next step resets the timer.
    EXPECT_LT(longestSlow, 0.05f);
    EXPECT_TRUE(ball->posSetActive);
}

TEST_F(ArenaTestWorld, TheGamesBallNeverWedgesItselfInACorner) {
    // The game's own ball (content), placed like the arena places one: started near each corner
    // at a spread of angles, after two seconds it is still on its way. A ball wedged between two
    // walls shakes on the spot faster than the stuck check looks for, and never comes free.
    std::vector<std::string> wedged;
    // Four corners, ten angles from 10 to 82 degrees and four insets from 0.3 to 1.5 make 160
    // launches.
    for (int corner = 0; corner < 4; ++corner)
        for (int degrees = 10; degrees < 90; degrees += 8)
            for (float inset = 0.3f; inset < 1.6f; inset += 0.4f) {
                // Bit 0 of the corner picks right over left and bit 1 top over bottom: corner 2
                // gives (-1, 1), the top left. The same signs later turn the launch direction
                // towards that corner.
                const glm::vec2 side{(corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f};
                const glm::vec3 start{side.x * (arenatest::kHalfWidth - inset), side.y * (arenatest::kHalfHeight - 0.5f),
                                      0.0f};
                engine::GameObject* made = world->Instantiate(content::kIronBallTemplate, start);
                auto* ball = made->GetComponent<Ball>();
                ball->itemActive = true;
                made->GetComponent<SelectableItem>()->itemActive = true;
                // The same wait as in PlaceBall, repeated here because that helper makes the test
                // ball. With the gate open, the ball would roll off in its random first direction
                // before the launch.
                Globals::gameActive2 = false;
                Run(0.6f);
                Globals::gameActive2 = true;
                ball->speedCheckTimer = 0.0f;
                const float angle = float(degrees) * engine::mathf::kDegToRad;
                ball->direction = side * glm::vec2(std::cos(angle), std::sin(angle));
                Run(2.0f);
                const glm::vec3 before = ball->transform().position();
                Run(0.5f);
                // Compares positions, not speed, because a wedged ball shakes fast yet gets
                // nowhere. Failures are collected so that one run lists all the bad launches.
                if (glm::distance(before, ball->transform().position()) < 0.3f)
                    wedged.push_back(std::to_string(corner) + "/" + std::to_string(degrees) + "/" + std::to_string(inset));
                world->Destroy(made);
                Frames(1);
            }
    EXPECT_TRUE(wedged.empty()) << "wedged (corner/degrees/inset): " << ::testing::PrintToString(wedged);
}
