/*
 * Moves its object a little each frame through three independent slots: follow a transform, follow
 * a point, or glide. Starting one leaves the other two as they are, and Update runs whichever are
 * set in a fixed order, each working from the position the one before it left. The two follow
 * steps end in Arrive, which empties the slot and calls the owner's behaviour; the glide just
 * empties its slot.
 */
#include "units/AIMoving.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "flow/Globals.h"
#include "units/Enemy.h"

namespace {
// Moves `from` toward `to` in x and y by `step`, stopping exactly at `to`; z becomes 0.
glm::vec3 StepToward(const glm::vec3& from, glm::vec2 to, float step) {
    const glm::vec2 delta = to - glm::vec2(from);
    const float length = glm::length(delta);
    // The zero test keeps the division below from running on a zero length. From (0, 0) to (3, 4)
    // with step 1 the length is 5, so the result is (0.6, 0.8); with step 5 or more it is the
    // target itself.
    const glm::vec2 at = length <= step || length == 0.0f ? to : glm::vec2(from) + delta / length * step;
    return {at, 0.0f};
}
}  // namespace

void AIMoving::GoTargetStart(engine::Transform* targetPosTR) {
    engine::Handle<engine::Transform> target(targetPosTR);
    // A null target is stored as well and counts as reached in FollowStep, so the arrival
    // behaviour runs on a later frame and not inside this call.
    const bool given = targetPosTR != nullptr;
    followingTr = FollowAction{this, given, target};
    trStartFrame_ = world().time().frameCount;
}

void AIMoving::GoTargetStartPos(glm::vec2 targetPos) {
    followingPos = PointAction{this, targetPos};
    posStartFrame_ = world().time().frameCount;
}

void AIMoving::DirektGoTarget(engine::Transform* targetPosTR) {
    engine::Handle<engine::Transform> target(targetPosTR);
    followingCasePos = GlideAction{this, target};
    glideStartFrame_ = world().time().frameCount;
}

void AIMoving::BehaviourInit(std::function<void()> fnct) { targetArrivedBehaviour = std::move(fnct); }

void AIMoving::StopAllActions() {
    followingPos = nullptr;
    followingTr = nullptr;
    followingCasePos = nullptr;
}

void AIMoving::StateWalk() {
    if (animator) animator->SetFloat("walkspeed", walkSpeed * 1.5f);
}

template <class Action> void AIMoving::RunCopy(const std::function<void()>& action) {
    // The slots are public, so one may hold a callable of another type; target() then returns null
    // and the whole std::function is copied instead.
    if (const Action* own = action.target<Action>()) {
        const Action step = *own;
        step();
        return;
    }
    const std::function<void()> step = action;
    step();
}

void AIMoving::Update() {
    // Each action runs from the frame after it was started; a copy is run so that an arrival
    // behaviour may start a new action of the same kind.
    const uint64_t frame = world().time().frameCount;
    if (followingTr && trStartFrame_ != frame) RunCopy<FollowAction>(followingTr);
    if (followingPos && posStartFrame_ != frame) RunCopy<PointAction>(followingPos);
    if (followingCasePos && glideStartFrame_ != frame) RunCopy<GlideAction>(followingCasePos);
}

void AIMoving::Arrive(std::function<void()>& action) {
    // The slot is emptied before the behaviour runs; doing it afterwards would wipe out an action
    // the behaviour had just started. The behaviour is copied because it may call BehaviourInit
    // and replace itself.
    action = nullptr;
    if (targetArrivedBehaviour) {
        auto behaviour = targetArrivedBehaviour;
        behaviour();
    }
}

void AIMoving::FollowStep(bool targetGiven, engine::Handle<engine::Transform> target) {
    engine::Transform* goal = target.Get();
    bool reached = !targetGiven || !goal;
    if (goal) {
        const Enemy* enemy = goal->gameObject().GetComponent<Enemy>();
        if (enemy && !enemy->enemyAlive) reached = true;
    }
    if (!reached) {
        const glm::vec3 here = transform().position();
        const glm::vec2 there(goal->position());
        if (glm::length(there - glm::vec2(here)) > arrivedDistance_Offset) {
            const float step = Globals::defaultMoveSpeedFactor * world().deltaTime() * walkSpeed;
            transform().SetPosition(StepToward(here, there, step));
            return;
        }
    }
    Arrive(followingTr);
}

void AIMoving::PointStep(glm::vec2 point) {
    const glm::vec3 here = transform().position();
    if (glm::length(point - glm::vec2(here)) > arrivedDistance_Offset) {
        const float step = Globals::defaultMoveSpeedFactor * world().deltaTime() * walkSpeed;
        transform().SetPosition(StepToward(here, point, step));
        return;
    }
    Arrive(followingPos);
}

void AIMoving::GlideStep(engine::Handle<engine::Transform> target) {
    engine::Transform* goal = target.Get();
    if (!goal) {
        followingCasePos = nullptr;
        return;
    }
    const glm::vec3 here = transform().position();
    const glm::vec3 there = goal->position();
    if (glm::length(glm::vec2(there.x - here.x, there.z - here.z)) > 0.35f) {
        if (animator) animator->SetBool("walk", true);
        // Here the speed product is the fraction of the remaining gap covered this frame, so the
        // glide slows as it nears: with k = 0.1 a gap of 2 shrinks by 0.2, then by 0.18. The clamp
        // keeps a long frame from overshooting.
        const float k = std::clamp(Globals::defaultMoveSpeedFactor * world().deltaTime() * walkSpeed, 0.0f, 1.0f);
        transform().SetPosition(glm::mix(here, glm::vec3(there.x, here.y, there.z), k));
        return;
    }
    if (animator) animator->SetBool("walk", false);
    followingCasePos = nullptr;
}
