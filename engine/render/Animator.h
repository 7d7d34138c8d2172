#pragma once
// Cosmetic animation driven by named parameters, as game code sets them: no clips ship, so a
// trigger plays a short pose (a scale pulse, a tint flash, or both) and some bools keep a
// motion going while true ("walk": a bob whose rate follows the float "walkspeed"; "shake": a
// wobble; "active", "attack": a gentle pulse). Drawing applies the pose to the shapes, text and
// UI graphics of the object and its descendants, about the object's own origin.
//
// Parameters update in LateUpdate (after the game's updates, before drawing). A trigger counts
// as consumed once its pose starts; firedTriggers() lists every trigger that started, in order.

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// What a trigger plays.
struct AnimatorPose {
    float duration = 0.25f;            ///< seconds
    float scale = 1.15f;               ///< peak scale at mid-pose (1: none)
    glm::vec4 flash{1.0f};             ///< tint at mid-pose (white: none)
};

/// What a bool keeps doing while true.
struct AnimatorMotion {
    float bob = 0.0f;                  ///< vertical bob amplitude, local units
    float wobble = 0.0f;               ///< rotation amplitude, degrees
    float pulse = 0.0f;                ///< scale amplitude, fraction
    float frequency = 2.0f;            ///< cycles per second (times "walkspeed" for a bob)
};

class Animator : public Component {
public:
    /// Playback rate multiplier.
    float speed = 1.0f;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// A trigger set and not yet consumed.
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    /// Triggers whose pose started, in order (for tests and logs).
    const std::vector<std::string>& firedTriggers() const { return fired_; }
    /// Name of the trigger pose playing, or "" when none.
    const std::string& currentPose() const { return pose_.name; }

    /// Replaces what a trigger or bool name plays.
    void SetPose(const std::string& trigger, const AnimatorPose& pose);
    void SetMotion(const std::string& boolName, const AnimatorMotion& motion);

    // ---- read by drawing (identity while disabled) ----
    /// Scale about the object's origin, local axes.
    glm::vec2 GetPoseScale() const;
    /// Rotation about the object's local z axis, degrees.
    float GetPoseAngle() const;
    /// Offset, local units.
    glm::vec2 GetPoseOffset() const;
    /// Multiplies the colours of what the object draws.
    glm::vec4 GetPoseTint() const;
    /// The pose as a matrix in the object's local space.
    glm::mat4 GetPoseMatrix() const;

    /// Advances by `dt` seconds (LateUpdate does it with the frame's scaled time).
    void Advance(float dt);
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        std::string name;
        AnimatorPose pose;
        float elapsed = 0.0f;
    };
    AnimatorPose PoseFor(const std::string& trigger) const;
    AnimatorMotion MotionFor(const std::string& boolName) const;
    /// 0 -> 1 -> 0 over the playing pose.
    float PoseWeight() const;

    std::vector<std::string> pendingTriggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> integers_;
    std::map<std::string, AnimatorPose> poses_;
    std::map<std::string, AnimatorMotion> motions_;
    std::vector<std::string> fired_;
    Playing pose_;
    float clock_ = 0.0f;
};

}  // namespace engine
