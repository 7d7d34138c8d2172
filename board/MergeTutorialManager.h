#pragma once
// The first-run board tutorial's hand prompts. Each of the five prompts shows the tutorial hand
// and its dimming panel and moves the hand back and forth between two points (prompts 1 and 2
// also pulse their target cell toward white) until it is ended; the ends show the hand pointing
// at the Battle button and hand the ROLL and Fight buttons back. A create-soldier prompt pauses
// the run 5 s after it is asked for, once per player. The tutorial's steps themselves (the
// stored "itemdroptutorial") are advanced by the Start button, the board drops and the shop
// rolls; during the drop steps the board lets only the named cells take an item.
//
// A point of a prompt that no longer exists holds the hand still until the prompt ends.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace engine

class MergeTutorialManager : public Singleton<MergeTutorialManager> {
public:
    /// Scaled seconds from asking for the create-soldier prompt to its showing.
    static constexpr float kCreateSoldierDelay = 5.0f;

    engine::Handle<engine::Transform> handTR;       ///< the hand of prompts 1 to 5
    engine::Handle<engine::GameObject> handTR_2;    ///< the hand of the create-soldier prompt
    engine::Handle<engine::GameObject> mergePanelBG, mergePanel_2_BG, mergePanel_3_BG, mergePanel_4_BG,
        mergePanel_5_BG;  ///< dimming panel of prompt 1 to 5 (the third also of the create-soldier prompt)
    bool handAnimActive = false, handAnimActive2 = false, handAnimActive3 = false, handAnimActive4 = false,
         handAnimActive5 = false;  ///< prompt 1 to 5 is running
    engine::Handle<engine::Transform> first_Slot_TR;  ///< target cell of prompt 1 (the only cell of steps 1 and 6)
    engine::Handle<engine::Transform> sec_Slot_TR;    ///< target cell of prompt 2 (the only cell of step 3)
    engine::Handle<engine::ShapeRenderer> firstSlot_Sprite, secSlot_Sprite;  ///< pulsing backgrounds of those cells
    engine::Handle<engine::Transform> firstItem_TR;   ///< the first starter item (set by the shop)
    engine::Handle<engine::Transform> secItem_TR;     ///< the booster of scripted roll A (set by the shop)
    engine::Handle<engine::Transform> thirdItem_TR;   ///< the soldier of scripted roll B (set by the shop)
    engine::Handle<engine::Transform> fouthItem_TR, fivethItem_TR;  ///< targets of prompts 4 and 5
    engine::Handle<engine::GameObject> battleButton_Hand_GO;  ///< hand pointing at the Battle button

    /// Prompt 1: the free soldier item onto the first cell; hides ROLL.
    void HandTutorialStart_1();
    /// Ends prompt 1 and points at the Battle button.
    void HandTutorialEnd();
    /// Prompt 2: the booster onto the second cell; locks Fight.
    void HandTutorialStart_2();
    /// Ends prompt 2, points at the Battle button and unlocks Fight.
    void HandTutorialEnd_2();
    /// Prompt 3: the new soldier item onto the first one; locks ROLL and Fight.
    void HandTutorialStart_3();
    /// Ends prompt 3, finishes the tutorial ("tutorialsequence" 1), shows and unlocks ROLL and Fight.
    void HandTutorialEnd_3();
    /// Prompt 4 (scene-bindable): the first item toward the fourth point.
    void HandTutorialStart_4();
    void HandTutorialEnd_4();
    /// Prompt 5 (scene-bindable): the soldier of roll B toward the fifth point.
    void HandTutorialStart_5();
    void HandTutorialEnd5();
    /// After 5 s, once per player ("createsoldiertutorial"): pauses the run and shows its hand.
    void CreateSoldierTutorialStart();
    /// Hides the create-soldier prompt and resumes the run.
    void CreateSoldierTutorial_End();

    void Start() override;

private:
    /// Shows the hand and the panel and runs the motion (and the pulse) while `flag` is true.
    void StartPrompt(bool& flag, const engine::Handle<engine::GameObject>& panel,
                     const engine::Handle<engine::Transform>& from, const engine::Handle<engine::Transform>& to,
                     const engine::Handle<engine::ShapeRenderer>& pulse, engine::RoutineHandle& motion,
                     engine::RoutineHandle& pulseRoutine);
    void EndPrompt(bool& flag, const engine::Handle<engine::GameObject>& panel);
    engine::Routine HandMove(const bool& flag, engine::Handle<engine::Transform> from,
                             engine::Handle<engine::Transform> to);
    engine::Routine CellPulse(const bool& flag, engine::Handle<engine::ShapeRenderer> sprite);
    engine::Routine CreateSoldierDelay();

    engine::RoutineHandle motion_[5];
    engine::RoutineHandle pulse_[5];
};
