#pragma once
// The small per-frame mover soldiers walk with: it follows a transform, follows a point, or
// glides straight to a transform. On reaching a followed target (or when the target is gone or
// is a dead enemy) it stops following and calls the one arrival behaviour its owner registered.
// Enemies carry one too: guns and pickups reset its walkSpeed, and an enemy's death stops it.

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class Enemy;

class AIMoving : public engine::Component {
public:
    std::function<void()> followingPos;      ///< the point-following action, if any
    std::function<void()> followingTr;       ///< the transform-following action, if any
    std::function<void()> followingCasePos;  ///< the direct-glide action, if any
    std::function<void()> targetArrivedBehaviour;  ///< called once on arrival
    engine::Handle<engine::Animator> animator;     ///< bool "walk" for the glide, float "walkspeed"
    engine::Handle<Enemy> enemy;             ///< not read
    float walkSpeed = 0.0f;                  ///< units per second before the move-speed factor
    float runSpeed = 0.0f;                   ///< not read
    float arrivedDistance_Offset = 1.0f;     ///< 2D distance at which a target counts as reached

    /// From the next frame on, follows `targetPosTR` (replacing any transform-following action).
    void GoTargetStart(engine::Transform* targetPosTR);
    /// From the next frame on, follows the point `targetPos`.
    void GoTargetStartPos(glm::vec2 targetPos);
    /// Glides in x and z to `targetPosTR` (no arrival behaviour).
    void DirektGoTarget(engine::Transform* targetPosTR);
    /// The arrival behaviour becomes `fnct` alone.
    void BehaviourInit(std::function<void()> fnct);
    /// Clears the three actions; the arrival behaviour stays registered but is not called.
    void StopAllActions();
    /// Animator float "walkspeed" = walkSpeed x 1.5.
    void StateWalk();

    void Update() override;

private:
    // The three actions as the fields hold them: named, so that a frame's copy of one is a copy of
    // the struct rather than of a std::function (which would allocate for these captures).
    struct FollowAction {
        AIMoving* self;
        bool given;
        engine::Handle<engine::Transform> target;
        void operator()() const { self->FollowStep(given, target); }
    };
    struct PointAction {
        AIMoving* self;
        glm::vec2 point;
        void operator()() const { self->PointStep(point); }
    };
    struct GlideAction {
        AIMoving* self;
        engine::Handle<engine::Transform> target;
        void operator()() const { self->GlideStep(target); }
    };
    /// Runs a copy of `action` (an arrival may replace it while it runs).
    template <class Action> static void RunCopy(const std::function<void()>& action);
    void FollowStep(bool targetGiven, engine::Handle<engine::Transform> target);
    void PointStep(glm::vec2 point);
    void GlideStep(engine::Handle<engine::Transform> target);
    void Arrive(std::function<void()>& action);
    uint64_t trStartFrame_ = 0, posStartFrame_ = 0, glideStartFrame_ = 0;
};
