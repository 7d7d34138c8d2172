/*
 * Keeps targets in an active list and a waiting list, and answers nearest-in-cone searches from
 * the active one. AddTarget fills a list according to the room left, and RemoveTarget moves the
 * longest-waiting entry across when an active one goes. Both refresh the shared count and its
 * label.
 */
#include "units/TargetDetectManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "units/Player.h"
#include "units/Target.h"

void TargetDetectManager::Start() { StartRoutine(DevelopmentLog()); }

// The wait hands control back on each pass; without it the endless loop would block the frame.
engine::Routine TargetDetectManager::DevelopmentLog() {
    while (true) {
        engine::Log::Debug("semi update");
        co_await engine::WaitForSeconds(1.0);
    }
}

// The subtracted one stands for the player's own entry: a player, four active and two waiting
// targets give 6. With both lists empty the result is -1, which is why RemoveTarget clamps the
// label.
int TargetDetectManager::LiveCount() const {
    const auto live = [](const std::vector<engine::Handle<Target>>& list) {
        return int(std::count_if(list.begin(), list.end(), [](const auto& entry) { return bool(entry); }));
    };
    return live(allTargets_ai) + live(targets) - 1;
}

void TargetDetectManager::ShowCount(int count) {
    if (engine::Text* label = carCountText.Get()) label->text = std::to_string(count);
}

void TargetDetectManager::AddTarget(Target* target) {
    if (!target) return;
    const auto activeCount = std::count_if(targets.begin(), targets.end(), [](const auto& t) { return bool(t); });
    // The player's target is active even when the slots are full; anything else beyond the limit
    // is parked and hidden.
    if (target->GetComponent<Player>() || activeCount < kActiveTargets) {
        targets.emplace_back(target);
    } else {
        allTargets_ai.emplace_back(target);
        target->gameObject().SetActive(false);
    }
    aiCount = LiveCount();
    ShowCount(aiCount);
}

void TargetDetectManager::RemoveTarget(Target* target, Targeter* targeter, int weaponID) {
    if (!target) return;
    deadCars.emplace_back(&target->gameObject());
    // Entries whose object is gone are dropped in the same pass as the removed target.
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [&](const auto& entry) { return !entry || entry.Get() == target; }),
                  targets.end());
    // Counting before the promotion below is fine, since a promotion only moves an entry between
    // the two lists and leaves the sum unchanged.
    aiCount = LiveCount();
    ShowCount(std::max(0, aiCount));
    // A negative weaponID ends the removal here: nothing is hidden and no waiting target takes the
    // free place.
    if (weaponID < 0) return;
    // Stale handles must go first, because front() is dereferenced below and the size should count
    // existing objects only. With a fourth object in the list, the oldest is hidden and three
    // stay.
    deadCars.erase(std::remove_if(deadCars.begin(), deadCars.end(), [](const auto& entry) { return !entry; }),
                   deadCars.end());
    if (int(deadCars.size()) > kDeadKept) {
        deadCars.front()->SetActive(false);
        deadCars.erase(deadCars.begin());
    }
    allTargets_ai.erase(std::remove_if(allTargets_ai.begin(), allTargets_ai.end(),
                                       [](const auto& entry) { return !entry; }),
                        allTargets_ai.end());
    // This purge likewise ensures that the front entry is live. Removing the player's target
    // promotes nobody.
    if (&target->transform() == playerTr.Get() || allTargets_ai.empty()) return;
    Target* promoted = allTargets_ai.front().Get();
    targets.emplace_back(promoted);
    promoted->gameObject().SetActive(true);
    engine::Transform& moved = promoted->transform();
    moved.SetPosition(moved.position() + glm::vec3(0.0f, kPromoteRise, 0.0f));
    allTargets_ai.erase(allTargets_ai.begin());
}

// The limit is measured from the forward axis to one side, so 5 degrees means a cone 10 degrees
// wide. The comparison is strict: a target exactly at the limit fails, and so does a null
// transform.
bool TargetDetectManager::InAngle(engine::Transform* currentTargetTr, engine::Transform* targetTr, float limit) {
    if (!currentTargetTr || !targetTr) return false;
    // A zero direction gives an angle of 0, which passes exactly when the limit is above 0.
    const glm::vec3 toTarget = targetTr->position() - currentTargetTr->position();
    return engine::mathf::Angle(currentTargetTr->forward(), toTarget) < limit;
}

bool TargetDetectManager::IsInAttackableAngleRocket(engine::Transform* current, engine::Transform* target) const {
    return InAngle(current, target, attackableAngleRocket);
}

bool TargetDetectManager::IsInAttackableAngleMachinegun(engine::Transform* current, engine::Transform* target) const {
    return InAngle(current, target, attackableAngleMachinegun);
}

bool TargetDetectManager::IsInFollowableAngle(engine::Transform* current, engine::Transform* target) const {
    return InAngle(current, target, followableAngle);
}

// The best distance starts at the search limit and shrinks with each hit. With a limit of 50 and
// targets in the cone at 30 and 20, the one at 20 wins; one at exactly 50 is not taken. On a tie
// the earlier entry stays. Returns null when nothing qualifies.
engine::Transform* TargetDetectManager::FindNearest(engine::Transform* current, float distance, float angle) const {
    if (!current) return nullptr;
    engine::Transform* best = nullptr;
    float bestDistance = distance;
    for (const auto& entry : targets) {
        Target* candidate = entry.Get();
        if (!candidate || &candidate->transform() == current) continue;
        engine::Transform* at = &candidate->transform();
        const float d = glm::distance(current->position(), at->position());
        if (d < bestDistance && InAngle(current, at, angle)) {
            best = at;
            bestDistance = d;
        }
    }
    return best;
}

engine::Transform* TargetDetectManager::FindAttackableTargetRocket(engine::Transform* current) const {
    return FindNearest(current, maxAttackableDistanceRocket, attackableAngleRocket);
}

engine::Transform* TargetDetectManager::FindAttackableTargetMachinegun(engine::Transform* current) const {
    return FindNearest(current, maxAttackableDistanceMachinegun, attackableAngleMachinegun);
}

engine::Transform* TargetDetectManager::FindFollowTargetForAIs(engine::Transform*) const { return playerTr.Get(); }
