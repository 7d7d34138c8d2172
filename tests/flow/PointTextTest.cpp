/*
 * Tests the floating number text frame by frame: which canvas, wording and colour each initialiser
 * selects, how the text rises and fades, and how it goes back to the pool. A registered template
 * builds the object and Spawn takes it from the pool. A test sets pointValue or pointString before
 * it calls an initialiser, because that call writes the label, and then steps the world at 60
 * frames per second until the object turns inactive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Pool.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/PointText.h"

using engine::GameObject;
using engine::Pool;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* const kTemplate = "test.flow.PointText";

// The pooled floating text: two canvases with a label each, and a backing image faded along.
const engine::Registration kPointTextTemplate([] {
    // Registration happens in the constructor of a namespace-scope object, so the template is
    // known before the tests run.
    engine::Templates::Register(kTemplate, [](World& world) {
        GameObject* root = world.CreateObject("PointText");
        GameObject* canvas = world.CreateObject("Canvas", &root->transform());
        GameObject* critical = world.CreateObject("CriticalCanvas", &root->transform());
        auto* text = world.CreateObject("Text", &canvas->transform())->AddComponent<engine::Text>();
        auto* criticalText = world.CreateObject("Text", &critical->transform())->AddComponent<engine::Text>();
        auto* image = world.CreateObject("Back", &canvas->transform())->AddComponent<engine::Image>();
        auto* point = root->AddComponent<PointText>();
        point->_color = {1.0f, 1.0f, 1.0f, 1.0f};
        point->_criticalColor = {1.0f, 0.8f, 0.0f, 1.0f};
        point->pointText = text;
        point->pointCriticalText = criticalText;
        point->pointCanvas = canvas;
        point->criticalCanvas = critical;
        point->imageList.emplace_back(image);
        point->UpwardSpeed = 2.0f;
        // Equal bounds make the drawn speed exactly 2, which lets the tests below work out their
        // times in advance.
        point->randomSpeed = {2.0f, 2.0f};
        return root;
    });
});

struct PointTextTest : ::testing::Test {
    void SetUp() override { world.Frame(kFrame); }  // a spawn comes from inside a running frame
    PointText* Spawn(glm::vec3 at = glm::vec3(0.0f)) {
        GameObject* object = Pool::Get().Spawn(kTemplate, at);
        return object ? object->GetComponent<PointText>() : nullptr;
    }
    // A returned text is recognised by its inactive object. The pointer can still be read because
    // the pool keeps the object for the next spawn.
    bool Returned(const PointText* point) const { return !point->gameObject().activeSelf(); }
    static engine::Text& Label(const PointText* p) { return *p->pointText.Get(); }
    static engine::Text& Critical(const PointText* p) { return *p->pointCriticalText.Get(); }
    World world;
};

}  // namespace

TEST_F(PointTextTest, CriticalHitShowsItsNumberWithABangOnTheCriticalCanvas) {
    PointText* point = Spawn();
    point->pointValue = 120;
    point->PointInit(true, false);
    EXPECT_EQ(Critical(point).text, "120!");
    EXPECT_EQ(Critical(point).color, point->_criticalColor);
    EXPECT_TRUE(point->criticalCanvas->activeSelf());
    EXPECT_FALSE(point->pointCanvas->activeSelf());
}

TEST_F(PointTextTest, EnemyAndNormalNumbersShowOnTheNormalCanvas) {
    PointText* point = Spawn();
    point->pointValue = 37;
    point->PointInit(true, true);  // an enemy's number wins over the critical look
    EXPECT_EQ(Label(point).text, "37");
    EXPECT_EQ(Label(point).color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(point->pointCanvas->activeSelf());
    EXPECT_FALSE(point->criticalCanvas->activeSelf());
    point->pointValue = 8;
    point->PointInit(false, false);
    EXPECT_EQ(Label(point).text, "8");
    EXPECT_EQ(Label(point).color, point->_color);
}

TEST_F(PointTextTest, LabelsAndHealsAfterACriticalHitAreShownOnTheVisibleCanvas) {
    PointText* point = Spawn();
    point->pointValue = 99;
    point->PointInit(true, false);
    point->pointString = "Lvl 3";
    point->_color = {0.2f, 0.6f, 1.0f, 1.0f};
    point->PointInitString();
    EXPECT_EQ(Label(point).text, "Lvl 3");
    EXPECT_EQ(Label(point).color, point->_color);
    EXPECT_TRUE(point->pointCanvas->activeSelf());
    EXPECT_FALSE(point->criticalCanvas->activeSelf());

    // Switches to the critical canvas again, so the heal that follows has to bring the normal one
    // back by itself.
    point->PointInit(true, false);
    point->pointValue = 15;
    point->PointInitHealth();
    EXPECT_EQ(Label(point).text, "+15");
    EXPECT_EQ(Label(point).color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(point->pointCanvas->activeSelf());
    EXPECT_FALSE(point->criticalCanvas->activeSelf());
}

TEST_F(PointTextTest, HealKeepsTheSpeedTheTextAlreadyHas) {
    // A fresh text has speed 0: its heal climbs at the full upward speed and the life timer ends it.
    PointText* point = Spawn({0.0f, 0.0f, 0.0f});
    ASSERT_EQ(point->simulationSpeed, 0.0f);
    point->pointValue = 15;
    point->PointInitHealth();
    EXPECT_EQ(point->simulationSpeed, 0.0f) << "no new draw";
    // 30 frames are 0.5 s, and a steady climb at 2 units per second reaches y = 1.
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    EXPECT_NEAR(point->transform().position().y, 1.0f, 0.05f);
    // Counting goes on from the 30 frames already run. The limit of 120 ends the loop even if the
    // text never returns.
    int frame = 30;
    while (!Returned(point) && frame < 120) world.Frame(kFrame), ++frame;
    EXPECT_NEAR(frame * kFrame, 1.0f, 1.5f * kFrame);
    EXPECT_EQ(Label(point).color.a, 1.0f);

    // Taken again after a number drawn at speed 2, a heal rises and fades at that speed.
    PointText* again = Spawn({0.0f, 0.0f, 0.0f});
    ASSERT_EQ(again, point);
    again->pointValue = 3;
    again->PointInit(false, false);
    // The speed drawn by PointInit stays on the pooled component, so the heal after the next spawn
    // finds 2 there instead of 0.
    again->Despawn();
    again = Spawn({0.0f, 0.0f, 0.0f});
    again->pointValue = 15;
    again->PointInitHealth();
    EXPECT_FLOAT_EQ(again->simulationSpeed, 2.0f);
    frame = 0;
    while (!Returned(again) && frame < 120) world.Frame(kFrame), ++frame;
    EXPECT_NEAR(frame * kFrame, 0.98f, 1.5f * kFrame) << "ended by its own fade";
}

TEST_F(PointTextTest, AtSpeedTwoItRisesFadesAndReturnsJustBeforeTheLifeTimer) {
    PointText* point = Spawn({0.0f, 3.0f, 0.0f});
    point->pointValue = 5;
    point->PointInit(false, false);
    double fadeStart = -1.0, returned = -1.0;
    float alphaAtReturn = -1.0f;
    // 70 frames are about 1.17 s, beyond the one-second life timer. If the text has not returned
    // by then, returned stays at -1 and the check on it fails.
    for (int frame = 1; frame <= 70 && returned < 0.0; ++frame) {
        world.Frame(kFrame);
        const double t = frame * double(kFrame);
        // The first frame with alpha below 1 marks the end of the rise and the start of the fade.
        if (fadeStart < 0.0 && Label(point).color.a < 1.0f) fadeStart = t;
        if (Returned(point)) returned = t, alphaAtReturn = Label(point).color.a;
    }
    // At speed 2 the rise takes 0.785 s and the fade 0.196 s, together 0.981 s, which is little
    // more than one frame ahead of the timer. The tolerance of 1.5 frames covers the rounding of
    // both moments to whole frames.
    EXPECT_NEAR(fadeStart, 0.785, 1.5 * kFrame) << "rise of pi/2 / 2 s";
    EXPECT_NEAR(returned, 0.785 + 0.196, 1.5 * kFrame) << "fade of pi/2 / 8 s";
    EXPECT_LT(returned, 1.0);
    // A frame need not land exactly on zero alpha, so nearly transparent is enough.
    EXPECT_LT(alphaAtReturn, 0.1f);
    // The rise covers UpwardSpeed / speed = 1 unit, slowing to a stop.
    EXPECT_NEAR(point->transform().position().y, 4.0f, 0.05f);
    EXPECT_EQ(point->imageList[0]->color.a, 1.0f) << "images are opaque again for the next use";
    EXPECT_EQ(Pool::Get().IdleCount(kTemplate), 1);
}

TEST_F(PointTextTest, SlowTextIsReturnedByTheLifeTimerAtOneSecond) {
    PointText* point = Spawn();
    // At speed 1 the rise alone would last pi/2, or 1.57 s, so the timer at 1 s comes first and
    // the fade never starts.
    point->randomSpeed = {1.0f, 1.0f};
    point->pointValue = 5;
    point->PointInit(false, false);
    int frame = 0;
    while (!Returned(point) && frame < 120) world.Frame(kFrame), ++frame;
    EXPECT_NEAR(frame * kFrame, 1.0f, 1.5f * kFrame);
    EXPECT_EQ(Label(point).color.a, 1.0f) << "cut while still rising";
    EXPECT_EQ(point->_counter, 0.0f);
}

TEST_F(PointTextTest, ReinitialisingRestartsTheLifeTimer) {
    PointText* point = Spawn();
    point->randomSpeed = {1.0f, 1.0f};  // slow: the life timer, not the fade, ends it
    point->pointValue = 1;
    point->PointInit(false, false);
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    point->PointInit(false, false);
    EXPECT_EQ(point->_counter, 0.0f);
    // 35 frames are 0.58 s after the second initialisation but 65 frames, or 1.08 s, after the
    // first, so a timer that had not restarted would already have ended the text.
    for (int i = 0; i < 35; ++i) world.Frame(kFrame);  // 65 frames after the first initialisation
    EXPECT_FALSE(Returned(point)) << "the life timer restarted at the second initialisation";
    // Makes 62 frames, or 1.03 s, since the second initialisation.
    for (int i = 0; i < 27; ++i) world.Frame(kFrame);  // just past 1 s after the second
    EXPECT_TRUE(Returned(point));
}

TEST_F(PointTextTest, ReturnedTextIsTakenAgainFromThePool) {
    PointText* first = Spawn();
    first->pointValue = 1;
    first->PointInit(false, false);
    first->Despawn();
    EXPECT_TRUE(Returned(first));
    PointText* second = Spawn({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(second, first);
    second->pointValue = 2;
    second->PointInit(false, false);
    EXPECT_EQ(Label(second).text, "2");
}

TEST_F(PointTextTest, TextMadeOutsideThePoolIsDestroyedWhenItEnds) {
    GameObject* object = world.Instantiate(kTemplate);
    // The handle turns false once the object is destroyed, where the raw pointer would be left
    // dangling.
    engine::Handle<GameObject> handle(object);
    auto* point = object->GetComponent<PointText>();
    point->pointString = "Level Up";
    point->PointInitString();
    point->SelfDestroy();
    for (int i = 0; i < 70; ++i) world.Frame(kFrame);
    EXPECT_FALSE(handle) << "its return to a pool that never had it destroys it";
}
