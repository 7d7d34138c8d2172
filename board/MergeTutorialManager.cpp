/*
 * Runs hand-guided prompts as coroutines controlled by one bool each. StartPrompt raises the flag,
 * shows the shared hand and a panel, and launches the motion and, if a cell is given, its pulse;
 * EndPrompt lowers the flag, and the coroutines finish by themselves when they next resume. The
 * numbered start and end methods add what differs: end points, panel, and which of the ROLL and
 * Fight buttons are hidden or locked. The create-soldier prompt stands apart, with its own hand
 * and a delay, and stops play through Globals::gameActive.
 */
#include "board/MergeTutorialManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "flow/Globals.h"
#include "uikit/Display.h"
#include "upgrades/UpgradeManager.h"

namespace {

using ui::Show;

// Null when there is no UpgradeManager or its button is gone, so callers check the result.
engine::Button* RollButton() {
    return UpgradeManager::Instance ? UpgradeManager::Instance->reRollButton.Get() : nullptr;
}

engine::Button* FightButton() {
    return UpgradeManager::Instance ? UpgradeManager::Instance->fightButton.Get() : nullptr;
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

/// How far along its way the hand or the pulse is at counter c: there and back once a second.
float Swing(float c) { return std::min(std::abs(std::sin(float(M_PI) * c)), 1.0f); }

}  // namespace

void MergeTutorialManager::Start() {
    // firstItem_TR, secItem_TR and thirdItem_TR are left out of this check because the shop sets
    // them during play.
    engine::CheckRequired(*this, "MergeTutorialManager",
                          {{"handTR", handTR}, {"handTR_2", handTR_2}, {"mergePanelBG", mergePanelBG},
                           {"mergePanel_2_BG", mergePanel_2_BG}, {"mergePanel_3_BG", mergePanel_3_BG},
                           {"mergePanel_4_BG", mergePanel_4_BG}, {"mergePanel_5_BG", mergePanel_5_BG},
                           {"first_Slot_TR", first_Slot_TR}, {"sec_Slot_TR", sec_Slot_TR},
                           {"firstSlot_Sprite", firstSlot_Sprite}, {"secSlot_Sprite", secSlot_Sprite},
                           {"fouthItem_TR", fouthItem_TR}, {"fivethItem_TR", fivethItem_TR},
                           {"battleButton_Hand_GO", battleButton_Hand_GO}});
}

// ---- prompts ----

void MergeTutorialManager::StartPrompt(bool& flag, const engine::Handle<engine::GameObject>& panel,
                                       const engine::Handle<engine::Transform>& from,
                                       const engine::Handle<engine::Transform>& to,
                                       const engine::Handle<engine::ShapeRenderer>& pulse,
                                       engine::RoutineHandle& motion, engine::RoutineHandle& pulseRoutine) {
    // Must be true before the coroutines start, since each loops only while it reads true.
    flag = true;
    if (engine::Transform* hand = handTR.Get()) hand->gameObject().SetActive(true);
    Show(panel, true);
    // A prompt asked for again while its motion still runs keeps that motion (and the colour
    // its pulse remembered).
    if (!motion.Running()) motion = StartRoutine(HandMove(flag, from, to));
    if (pulse && !pulseRoutine.Running()) pulseRoutine = StartRoutine(CellPulse(flag, pulse));
}

// The five prompts share one hand, so ending one hides it for all. If a prompt is ended and
// restarted before its coroutine resumes, that coroutine sees the flag true again and carries on
// with its old end points.
void MergeTutorialManager::EndPrompt(bool& flag, const engine::Handle<engine::GameObject>& panel) {
    flag = false;
    if (engine::Transform* hand = handTR.Get()) hand->gameObject().SetActive(false);
    Show(panel, false);
}

void MergeTutorialManager::HandTutorialStart_1() {
    if (Globals::winFailActive) return;
    // ROLL stays hidden after this prompt ends; in this class only HandTutorialEnd_3 shows it
    // again.
    if (engine::Button* roll = RollButton()) roll->gameObject().SetActive(false);
    StartPrompt(handAnimActive, mergePanelBG, firstItem_TR, first_Slot_TR, firstSlot_Sprite, motion_[0], pulse_[0]);
}

void MergeTutorialManager::HandTutorialEnd() {
    EndPrompt(handAnimActive, mergePanelBG);
    Show(battleButton_Hand_GO, true);
}

void MergeTutorialManager::HandTutorialStart_2() {
    if (Globals::winFailActive) return;
    SetInteractable(FightButton(), false);
    StartPrompt(handAnimActive2, mergePanel_2_BG, secItem_TR, sec_Slot_TR, secSlot_Sprite, motion_[1], pulse_[1]);
}

void MergeTutorialManager::HandTutorialEnd_2() {
    EndPrompt(handAnimActive2, mergePanel_2_BG);
    Show(battleButton_Hand_GO, true);
    SetInteractable(FightButton(), true);
}

void MergeTutorialManager::HandTutorialStart_3() {
    if (Globals::winFailActive) return;
    SetInteractable(RollButton(), false);
    SetInteractable(FightButton(), false);
    // The empty handle means no pulse: StartPrompt then starts only the hand's motion.
    StartPrompt(handAnimActive3, mergePanel_3_BG, firstItem_TR, thirdItem_TR, {}, motion_[2], pulse_[2]);
}

void MergeTutorialManager::HandTutorialEnd_3() {
    EndPrompt(handAnimActive3, mergePanel_3_BG);
    Show(battleButton_Hand_GO, true);
    engine::Settings::SetInt("tutorialsequence", 1);
    // Both the active state and the lock are restored, because prompt 1 hides ROLL while prompt 3
    // locks both buttons.
    for (engine::Button* button : {RollButton(), FightButton()})
        if (button) {
            button->gameObject().SetActive(true);
            button->interactable = true;
        }
}

void MergeTutorialManager::HandTutorialStart_4() {
    if (Globals::winFailActive) return;
    StartPrompt(handAnimActive4, mergePanel_4_BG, firstItem_TR, fouthItem_TR, {}, motion_[3], pulse_[3]);
}

void MergeTutorialManager::HandTutorialEnd_4() { EndPrompt(handAnimActive4, mergePanel_4_BG); }

void MergeTutorialManager::HandTutorialStart_5() {
    // Without the soldier there is nothing to drag from, so neither hand nor panel appears.
    if (Globals::winFailActive || !thirdItem_TR) return;
    StartPrompt(handAnimActive5, mergePanel_5_BG, thirdItem_TR, fivethItem_TR, {}, motion_[4], pulse_[4]);
}

void MergeTutorialManager::HandTutorialEnd5() { EndPrompt(handAnimActive5, mergePanel_5_BG); }

// The end points are handles held by value, so they outlast the call and can be tested each frame.
// The flag is a reference and must be a member, as a copy would never see EndPrompt.
engine::Routine MergeTutorialManager::HandMove(const bool& flag, engine::Handle<engine::Transform> from,
                                               engine::Handle<engine::Transform> to) {
    float c = 0.0f;
    while (flag) {
        engine::Transform* hand = handTR.Get();
        if (hand && from && to) {
            // Positions are read anew each frame, so the hand follows moving end points. At c =
            // 0.25 it is about 0.71 of the way, at 0.5 on the target, at 1 back at the start.
            const glm::vec3 f = from->position();
            hand->SetPosition(f + (to->position() - f) * Swing(c));
        }
        co_await engine::NextFrame{};
        c += world().deltaTime();
    }
}

engine::Routine MergeTutorialManager::CellPulse(const bool& flag, engine::Handle<engine::ShapeRenderer> sprite) {
    // Remembers the cell's own colour; a second pulse started midway would take a whitened colour
    // for it.
    const glm::vec4 k = sprite ? sprite->color : glm::vec4(1.0f);
    const glm::vec4 white(1.0f);
    float c = 0.0f;
    while (flag) {
        if (sprite) sprite->color = k + (white - k) * Swing(c);
        co_await engine::NextFrame{};
        c += world().deltaTime();
    }
    // The flag can drop at any point of the swing: stopped at c = 0.5, the cell would stay white
    // without this.
    if (sprite) sprite->color = k;
}

// ---- create-soldier prompt ----

void MergeTutorialManager::CreateSoldierTutorialStart() {
    if (engine::Settings::GetInt("createsoldiertutorial", 0) != 0) return;
    StartRoutine(CreateSoldierDelay());
}

engine::Routine MergeTutorialManager::CreateSoldierDelay() {
    co_await engine::WaitForSeconds(kCreateSoldierDelay);
    // Stored only after the wait, so a delay cut short leaves the prompt available for a later
    // request.
    engine::Settings::SetInt("createsoldiertutorial", 1);
    Show(mergePanel_3_BG, true);
    Globals::gameActive = false;
    Show(handTR_2, true);
}

// Sets gameActive whatever its value was, and hides the panel that prompt 3 also uses.
void MergeTutorialManager::CreateSoldierTutorial_End() {
    Show(mergePanel_3_BG, false);
    Globals::gameActive = true;
    Show(handTR_2, false);
}
