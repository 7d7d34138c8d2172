/*
 * Turns named parameters into a small procedural pose that drawing reads back as scale, angle,
 * offset, tint or one matrix. The setters just store values; Advance, called from LateUpdate,
 * moves the clock, ends a finished pose and starts the queued triggers. The pose getters compute
 * from that state on demand, blending the one trigger pose with the motions of the bools that are
 * true. OnEnable and OnDisable keep the per-world list through which drawing finds animators.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/ui/EnabledList.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.283185307179586f;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// A trigger set twice before the next Advance is queued once and keeps its first place in the
// order.
void Animator::SetTrigger(const std::string& name) {
    if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), name) == pendingTriggers_.end())
        pendingTriggers_.push_back(name);
}
void Animator::ResetTrigger(const std::string& name) {
    pendingTriggers_.erase(std::remove(pendingTriggers_.begin(), pendingTriggers_.end(), name), pendingTriggers_.end());
}
bool Animator::GetTrigger(const std::string& name) const {
    return std::find(pendingTriggers_.begin(), pendingTriggers_.end(), name) != pendingTriggers_.end();
}
void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }
bool Animator::GetBool(const std::string& name) const {
    auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}
void Animator::SetFloat(const std::string& name, float value) { floats_[name] = value; }
float Animator::GetFloat(const std::string& name) const {
    auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
}
void Animator::SetInteger(const std::string& name, int value) { integers_[name] = value; }
int Animator::GetInteger(const std::string& name) const {
    auto found = integers_.find(name);
    return found == integers_.end() ? 0 : found->second;
}

void Animator::SetPose(const std::string& trigger, const AnimatorPose& pose) { poses_[trigger] = pose; }
void Animator::SetMotion(const std::string& boolName, const AnimatorMotion& motion) { motions_[boolName] = motion; }

// A pose registered under the exact, case-sensitive name wins. Otherwise the first matching
// substring decides, so "HitLight" flashes red and never reaches the "light" case. A name that
// matches nothing keeps the default AnimatorPose, a plain scale pulse.
AnimatorPose Animator::PoseFor(const std::string& trigger) const {
    if (auto found = poses_.find(trigger); found != poses_.end()) return found->second;
    // Recognisable defaults by name: hurt and loss flash red, healing green, light bright.
    const std::string name = Lower(trigger);
    AnimatorPose pose;
    if (Contains(name, "die") || Contains(name, "fail") || Contains(name, "hit") || Contains(name, "damage")) {
        pose.flash = {1.0f, 0.35f, 0.35f, 1.0f};
        pose.scale = 0.9f;
    } else if (Contains(name, "heal")) {
        pose.flash = {0.45f, 1.0f, 0.45f, 1.0f};
        pose.scale = 1.1f;
    } else if (Contains(name, "light")) {
        pose.flash = {1.0f, 1.0f, 0.6f, 1.0f};
        pose.scale = 1.05f;
    } else if (Contains(name, "attack")) {
        pose.scale = 1.2f;
        pose.duration = 0.2f;
    } else if (Contains(name, "close")) {
        pose.scale = 0.85f;
    }
    return pose;
}

// Unlike PoseFor, the defaults need the whole name to match: "Walk" bobs, while "walking" gets
// zero amplitudes and stays still.
AnimatorMotion Animator::MotionFor(const std::string& boolName) const {
    if (auto found = motions_.find(boolName); found != motions_.end()) return found->second;
    const std::string name = Lower(boolName);
    AnimatorMotion motion;
    if (name == "walk" || name == "run" || name == "move") {
        motion.bob = 0.06f;
        motion.frequency = 2.0f;
    } else if (name == "shake") {
        motion.wobble = 7.0f;
        motion.frequency = 9.0f;
    } else if (name == "active" || name == "attack") {
        motion.pulse = 0.05f;
        motion.frequency = 3.0f;
    }
    return motion;
}

// The running pose is aged and expired before queued triggers start, so a new pose begins at
// elapsed 0 and shows its first moment. With several triggers queued the last one ends up playing,
// yet each is added to fired_.
void Animator::Advance(float dt) {
    dt *= speed;
    clock_ += dt;
    if (!pose_.name.empty()) {
        pose_.elapsed += dt;
        // An empty name is what marks "no pose" for PoseWeight and currentPose.
        if (pose_.elapsed >= pose_.pose.duration) pose_ = Playing{};
    }
    // Pending triggers start in the order set; a later one replaces the pose of an earlier.
    for (const std::string& trigger : pendingTriggers_) {
        pose_ = Playing{trigger, PoseFor(trigger), 0.0f};
        fired_.push_back(trigger);
    }
    pendingTriggers_.clear();
}

void Animator::LateUpdate() { Advance(world().deltaTime()); }
void Animator::OnEnable() { EnabledList<Animator>::Enlist(this); }
void Animator::OnDisable() { EnabledList<Animator>::Delist(this); }

// Half a sine wave over the pose: with a duration of 0.25 s the weight is 0 at the start, 1 at
// 0.125 s and 0 again at the end. The duration test also keeps the division away from zero.
float Animator::PoseWeight() const {
    if (pose_.name.empty() || pose_.pose.duration <= 0.0f) return 0.0f;
    return std::sin(std::clamp(pose_.elapsed / pose_.pose.duration, 0.0f, 1.0f) * kTwoPi * 0.5f);
}

glm::vec2 Animator::GetPoseScale() const {
    if (!isActiveAndEnabled()) return glm::vec2(1.0f);
    // Weight blends from 1 toward the peak: a peak of 0.9 at weight 0.5 gives 0.95. Pulses of true
    // bools then multiply in, all on the shared clock_, so a motion switched on late joins at the
    // current phase.
    float scale = 1.0f + (pose_.pose.scale - 1.0f) * PoseWeight();
    for (const auto& [name, on] : bools_)
        if (on) scale *= 1.0f + MotionFor(name).pulse * std::sin(clock_ * kTwoPi * MotionFor(name).frequency);
    return glm::vec2(scale);
}

float Animator::GetPoseAngle() const {
    if (!isActiveAndEnabled()) return 0.0f;
    float angle = 0.0f;
    for (const auto& [name, on] : bools_)
        if (on) {
            const AnimatorMotion motion = MotionFor(name);
            angle += motion.wobble * std::sin(clock_ * kTwoPi * motion.frequency);
        }
    return angle;
}

glm::vec2 Animator::GetPoseOffset() const {
    if (!isActiveAndEnabled()) return glm::vec2(0.0f);
    glm::vec2 offset(0.0f);
    // GetFloat returns 0 for an unset name, which would freeze the bob, so an absent "walkspeed"
    // has to be told apart and counts as 1. Negative values stop the bob.
    const float walkSpeed = floats_.count("walkspeed") ? std::max(0.0f, GetFloat("walkspeed")) : 1.0f;
    for (const auto& [name, on] : bools_)
        if (on) {
            const AnimatorMotion motion = MotionFor(name);
            // The absolute value turns each sine cycle into two upward hops, and the factor 0.5
            // makes up for that: frequency 2 gives one sine cycle and two hops a second.
            if (motion.bob != 0.0f)
                offset.y += motion.bob * std::fabs(std::sin(clock_ * kTwoPi * motion.frequency * 0.5f * walkSpeed));
        }
    return offset;
}

glm::vec4 Animator::GetPoseTint() const {
    if (!isActiveAndEnabled()) return glm::vec4(1.0f);
    return glm::vec4(1.0f) + (pose_.pose.flash - glm::vec4(1.0f)) * PoseWeight();
}

// Points are scaled first, then rotated, then moved, so the offset is neither scaled nor turned by
// the pose.
glm::mat4 Animator::GetPoseMatrix() const {
    const glm::vec2 offset = GetPoseOffset();
    const glm::vec2 scale = GetPoseScale();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), glm::vec3(offset, 0.0f));
    pose = glm::rotate(pose, glm::radians(GetPoseAngle()), glm::vec3(0, 0, 1));
    return glm::scale(pose, glm::vec3(scale, 1.0f));
}

}  // namespace engine
