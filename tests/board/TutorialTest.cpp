// The board tutorial in the main scene: its hand prompts, the buttons they lock and hand back,
// and a first run led through the tutorial's drops, rolls and merge.

#include <gtest/gtest.h>

#include <string>

#include "board/Items.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/ItemSubSlots.h"
#include "board/MergeTutorialManager.h"
#include "board/Slots.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "flow/Globals.h"
#include "tests/support/GameTestWorld.h"

namespace {

using gametest::kFrame;

// Plays the board tutorial through buttons, drags and direct calls. Progress is read from saved
// settings: `itemdroptutorial` counts the steps from 0 to 7 and `tutorialsequence` becomes 1 when
// the last one is done. `tutorial` belongs to the scene loaded in SetUp, so a test that loads the
// scene again must fetch the instance anew.
class Tutorial : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        ASSERT_TRUE(world->LoadSceneNow("MainScene"));
        Run(1.5f);  // the free soldier item has landed in its shop cell
        tutorial = MergeTutorialManager::Instance;
        ASSERT_NE(tutorial, nullptr);
    }

    // Null stands for a hidden object as well as for a missing one; hidden includes an object
    // whose own flag is on but whose parent is off.
    engine::GameObject* Active(const std::string& name) const {
        engine::GameObject* object = world->Find(name);
        return object && object->activeInHierarchy() ? object : nullptr;
    }
    // Finds the button even while it is hidden, which lets a test read `interactable` without the
    // button being on screen.
    engine::Button* ButtonNamed(const std::string& name) const {
        engine::GameObject* object = world->Find(name);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
    // True requires the button to be active and Click to accept the press, so asserting it also
    // checks that a player could use the button.
    bool Press(const std::string& name) {
        engine::Button* button = Active(name) ? ButtonNamed(name) : nullptr;
        return button && button->Click();
    }
    int Step() const { return engine::Settings::GetInt("itemdroptutorial"); }
    glm::vec3 At(const std::string& name) const { return world->Find(name)->transform().position(); }
    glm::vec3 Hand() const { return tutorial->handTR->position(); }
    // Cell indices start at 0, and an empty shop cell gives null. The panel instance is read on
    // each call, so this also works after another scene load.
    Items* Offer(int cell) const { return ItemsCreatorSubPanels::Instance->itemSubSlotList[size_t(cell)]->currentItem.Get(); }

    /// Press at `from`, move to `to`, release there, as the player drags.
    void Drag(glm::vec3 from, glm::vec3 to) {
        const engine::Camera* camera = engine::Camera::main();
        auto screen = [&](glm::vec3 at) {
            const glm::vec3 point = camera->WorldToScreenPoint(at);
            return glm::vec2(point.x, point.y);
        };
        engine::Input::QueuePointerDown(screen(from));
        Frames(1);
        // The pointer travels in 20 steps of one frame, then rests 15 frames before the release;
        // at 60 frames a second a drag takes 0.6 s, plus the 0.5 s run that lets the drop take
        // effect.
        for (int i = 1; i <= 20; ++i) {
            engine::Input::QueuePointerMove(screen(from + (to - from) * (float(i) / 20.0f)));
            Frames(1);
        }
        Frames(15);
        engine::Input::QueuePointerUp(screen(to));
        Run(0.5f);
    }

    MergeTutorialManager* tutorial = nullptr;
};

// Depth is left out: a difference in z passes.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace

TEST_F(Tutorial, TheFirstHandSwingsFromTheFreeSoldierToItsCellTwiceASecondAndPulsesTheCell) {
    ASSERT_TRUE(Press("StartButton"));
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(tutorial->handAnimActive);
    EXPECT_NE(Active("TutorialHand"), nullptr);
    EXPECT_NE(Active("TutorialDim1"), nullptr);
    EXPECT_EQ(Active("RollButton"), nullptr) << "prompt 1 hides ROLL";

    const glm::vec3 item = tutorial->firstItem_TR->position();
    const glm::vec3 cell = At("Cell02");
    engine::ShapeRenderer* sprite = tutorial->firstSlot_Sprite.Get();
    ASSERT_NE(sprite, nullptr);
    const glm::vec4 before = sprite->color;
    // The hand covers the fraction sin(pi * t) of the way: 0 at the start, 0.7071 after 15 frames
    // (0.25 s), 1 at 0.5 s and 0 again at 1 s.
    ExpectNear(Hand(), item);
    Frames(15);  // 0.25 s: sin(pi / 4) of the way
    ExpectNear(Hand(), item + (cell - item) * 0.70710678f);
    Frames(15);  // 0.5 s: at the cell, and the cell at white
    ExpectNear(Hand(), cell);
    EXPECT_NEAR(sprite->color.r, 1.0f, 1e-3f);
    EXPECT_NEAR(sprite->color.g, 1.0f, 1e-3f);
    Frames(30);  // 1 s: back at the item
    ExpectNear(Hand(), item);

    tutorial->HandTutorialEnd();
    Frames(1);
    EXPECT_EQ(sprite->color, before) << "the pulse gives the cell its colour back";
    const glm::vec3 stopped = Hand();
    Frames(10);
    EXPECT_EQ(Hand(), stopped) << "an ended motion leaves the hand where it was";
    EXPECT_EQ(world->Find("TutorialHand")->activeSelf(), false);
    EXPECT_NE(Active("BattleButtonHand"), nullptr);
    ASSERT_TRUE(tutorial->firstItem_TR);
    Drag(tutorial->firstItem_TR->position(), At("Cell02"));
    ASSERT_TRUE(Press("BattleButton"));
    EXPECT_EQ(Active("BattleButtonHand"), nullptr) << "the Battle press hides the hand pointing at it";
}

// The step counter tells the order: the free soldier's drop takes it from 1 to 2, the first roll
// to 3, the booster's drop to 4, the second roll to 5, the ROLL press to 6 and the merge to 7.
// Each part relies on the one before, so the blocks cannot be reordered.
TEST_F(Tutorial, AFirstRunIsLedThroughTheDropsRollsAndTheMergeToTheEnd) {
    Globals::moneyAmount = 100;
    ASSERT_TRUE(Press("StartButton"));
    Drag(tutorial->firstItem_TR->position(), At("Cell02"));
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(tutorial->handAnimActive);
    EXPECT_EQ(Active("TutorialHand"), nullptr);
    EXPECT_EQ(Active("TutorialDim1"), nullptr);
    EXPECT_NE(Active("BattleButtonHand"), nullptr);
    engine::Button* fight = ButtonNamed("BattleButton");
    engine::Button* roll = ButtonNamed("RollButton");
    EXPECT_TRUE(fight->interactable);

    // The free roll after the wave (the waves themselves are played in the binary's run):
    // scripted roll A offers a priced booster in cell 1.
    ItemsCreatorSubPanels::Instance->OpenItemSelectPanel();
    Run(3.0f);
    EXPECT_EQ(Step(), 3);
    Items* booster = Offer(1);
    ASSERT_NE(booster, nullptr);
    EXPECT_FALSE(booster->isSoldierItem);
    EXPECT_TRUE(tutorial->handAnimActive2);
    EXPECT_NE(Active("TutorialDim2"), nullptr);
    EXPECT_FALSE(fight->interactable) << "prompt 2 locks Fight";
    Drag(booster->transform().position(), At("Cell12"));
    EXPECT_EQ(Step(), 4);
    EXPECT_FALSE(tutorial->handAnimActive2);
    EXPECT_TRUE(fight->interactable);

    // The roll after the second wave fills the shop but points at ROLL and locks the rest.
    ItemsCreatorSubPanels::Instance->OpenItemSelectPanel();
    Run(3.0f);
    EXPECT_EQ(Step(), 5);
    // The lock on items is a global flag rather than a button state; it has to be set back after
    // the ROLL press, or the merge drag below could not begin.
    EXPECT_FALSE(Globals::itemClickActive);
    EXPECT_NE(Active("RollButton"), nullptr);
    EXPECT_NE(Active("RollTapHint"), nullptr);
    EXPECT_FALSE(fight->interactable);
    ASSERT_TRUE(Press("RollButton"));
    EXPECT_EQ(Active("RollTapHint"), nullptr) << "the ROLL press hides its hint";
    Run(1.5f);

    // Scripted roll B: the tutorial's soldier again in cell 0, to merge into the first one.
    EXPECT_EQ(Step(), 6);
    EXPECT_TRUE(Globals::itemClickActive);
    EXPECT_TRUE(tutorial->handAnimActive3);
    EXPECT_FALSE(roll->interactable);
    EXPECT_FALSE(fight->interactable);
    Items* second = Offer(0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tutorial->thirdItem_TR.Get(), &second->transform());
    // Looked up before the drag because the item already in the cell is the one that survives the
    // merge and carries the new level.
    Items* first = world->Find("Cell02")->GetComponent<Slots>()->occupant();
    ASSERT_NE(first, nullptr);
    Drag(second->transform().position(), At("Cell02"));
    EXPECT_EQ(Step(), 7);
    EXPECT_EQ(engine::Settings::GetInt("tutorialsequence"), 1);
    EXPECT_EQ(first->itemMergeLevel, 1) << "the new soldier item merged into the first";
    EXPECT_FALSE(tutorial->handAnimActive3);
    EXPECT_NE(Active("RollButton"), nullptr);
    EXPECT_TRUE(roll->interactable);
    EXPECT_TRUE(fight->interactable);
}

TEST_F(Tutorial, PromptsStayHiddenOnceTheLevelIsOverAndTheFifthNeedsItsItem) {
    Globals::winFailActive = true;
    tutorial->HandTutorialStart_1();
    tutorial->HandTutorialStart_2();
    tutorial->HandTutorialStart_3();
    tutorial->HandTutorialStart_4();
    EXPECT_FALSE(tutorial->handAnimActive || tutorial->handAnimActive2 || tutorial->handAnimActive3 ||
                 tutorial->handAnimActive4);
    EXPECT_EQ(Active("TutorialHand"), nullptr);
    for (const char* dim : {"TutorialDim1", "TutorialDim2", "TutorialDim3", "TutorialDim4"})
        EXPECT_EQ(Active(dim), nullptr) << dim;
    EXPECT_TRUE(world->Find("RollButton")->activeSelf()) << "ROLL is not hidden by a prompt that did not start";

    // With the gate open again, the missing thirdItem_TR is the reason left for prompt 5 not to
    // start.
    Globals::winFailActive = false;
    ASSERT_FALSE(tutorial->thirdItem_TR);
    tutorial->HandTutorialStart_5();
    EXPECT_FALSE(tutorial->handAnimActive5);
    EXPECT_EQ(Active("TutorialDim5"), nullptr);
}

TEST_F(Tutorial, AFinishedTutorialStartsNoPromptAtStart) {
    // Both settings are written before the load, since the new scene's manager decides from them.
    // After the load `tutorial` still refers to the old scene, so the checks go through Instance.
    engine::Settings::SetInt("tutorialsequence", 1);
    engine::Settings::SetInt("itemdroptutorial", 7);
    ASSERT_TRUE(world->LoadSceneNow("MainScene"));
    Run(1.5f);
    ASSERT_TRUE(Press("StartButton"));
    Frames(2);
    EXPECT_EQ(Step(), 7);
    EXPECT_FALSE(MergeTutorialManager::Instance->handAnimActive);
    EXPECT_EQ(Active("TutorialHand"), nullptr);
    EXPECT_NE(Active("RollButton"), nullptr);
}

TEST_F(Tutorial, WhileTheHandPointsAtACellNoOtherCellTakesTheItem) {
    ASSERT_TRUE(Press("StartButton"));
    Items* soldier = Offer(1);
    ASSERT_NE(soldier, nullptr);
    for (const char* other : {"Cell01", "Cell22"}) {  // a spawner cell and a cell of the claw row
        // A refused item returns to its shop cell, so the next pass can drag the same soldier from
        // its current position.
        Drag(soldier->transform().position(), At(other));
        EXPECT_EQ(Step(), 1) << other;
        EXPECT_EQ(Offer(1), soldier) << other << ": back in its shop cell";
        EXPECT_TRUE(tutorial->handAnimActive) << other;
    }
    Drag(soldier->transform().position(), At("Cell02"));
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(world->Find("Cell02")->GetComponent<Slots>()->occupant(), soldier);

    // Past the tutorial's steps every cell takes items again.
    Drag(At("Cell02"), At("Cell22"));
    EXPECT_EQ(world->Find("Cell22")->GetComponent<Slots>()->occupant(), soldier);
}

TEST_F(Tutorial, AnUnfinishedTutorialStartsAgainFromItsFirstStepAtTheNextSceneLoad) {
    // Step 4 with `tutorialsequence` still 0 means unfinished. The load does not resume there: it
    // sets the counter back to 0 and offers the free soldier in cell 1, with cells 0 and 2 empty.
    engine::Settings::SetInt("itemdroptutorial", 4);  // left after the booster was placed
    ASSERT_TRUE(world->LoadSceneNow("MainScene"));
    Run(1.5f);
    tutorial = MergeTutorialManager::Instance;
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(engine::Settings::GetInt("tutorialsequence"), 0);
    EXPECT_EQ(Offer(0), nullptr);
    Items* soldier = Offer(1);
    ASSERT_NE(soldier, nullptr);
    EXPECT_TRUE(soldier->isSoldierItem);
    EXPECT_TRUE(soldier->isFree);
    EXPECT_EQ(Offer(2), nullptr);

    ASSERT_TRUE(Press("StartButton"));
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(tutorial->handAnimActive);
    EXPECT_EQ(tutorial->firstItem_TR.Get(), &soldier->transform()) << "the hand points at the new scene's item";
}

TEST_F(Tutorial, AHandWhosePointIsGoneHoldsStillUntilThePromptEnds) {
    ASSERT_TRUE(Press("StartButton"));
    Frames(10);
    // The target is destroyed ten frames into the swing. One more frame passes before the hand is
    // sampled, and 20 frames later it must be in the very same place; losing the target does not
    // end the prompt, which stays active until HandTutorialEnd.
    world->Destroy(&tutorial->firstItem_TR->gameObject());
    Frames(1);
    const glm::vec3 held = Hand();
    Frames(20);
    EXPECT_EQ(Hand(), held);
    EXPECT_TRUE(tutorial->handAnimActive);
    tutorial->HandTutorialEnd();
    Frames(1);
    EXPECT_EQ(Active("TutorialHand"), nullptr);
}

TEST_F(Tutorial, TheCreateSoldierPromptPausesTheRunFiveSecondsLaterOncePerPlayer) {
    ASSERT_TRUE(Press("StartButton"));
    tutorial->CreateSoldierTutorialStart();
    // 4.9 s is just short of the 5 s delay and the further 0.2 s pass it. The setting is 0 before
    // and 1 after, so it is stored when the prompt appears, not when it is closed.
    Run(4.9f);
    EXPECT_TRUE(Globals::gameActive);
    EXPECT_EQ(engine::Settings::GetInt("createsoldiertutorial"), 0);
    Run(0.2f);
    EXPECT_FALSE(Globals::gameActive);
    EXPECT_EQ(engine::Settings::GetInt("createsoldiertutorial"), 1);
    EXPECT_NE(Active("TutorialDim3"), nullptr);
    EXPECT_NE(Active("CreateSoldierHand"), nullptr);

    tutorial->CreateSoldierTutorial_End();
    EXPECT_TRUE(Globals::gameActive);
    EXPECT_EQ(Active("TutorialDim3"), nullptr);
    EXPECT_EQ(Active("CreateSoldierHand"), nullptr);
    // The stored setting keeps this second start from showing the prompt: 5.5 s is longer than the
    // delay, yet the run is not paused.
    tutorial->CreateSoldierTutorialStart();
    Run(5.5f);
    EXPECT_TRUE(Globals::gameActive) << "shown once";
}
