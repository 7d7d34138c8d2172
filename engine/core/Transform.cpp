/*
 * Stores each transform's pose in its parent's space and derives the world pose from it on demand.
 * Local setters stamp the transform through Touch, and world-space setters first convert into the
 * parent's space and then call the local ones. Readers compare version() with the stamp kept
 * beside the cached matrix, rotation or inverse and recompute on a mismatch, walking up through
 * the parents. SetParent keeps parent_ and children_ in step, and must stamp as well, since a new
 * parent changes the world pose.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// fmod keeps the sign, so -90 stays -90 and then becomes 270.
float Normalise360(float degrees) {
    float value = std::fmod(degrees, 360.0f);
    if (value < 0.0f) value += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in float; this brings it
    // back to 0.
    if (value >= 360.0f) value -= 360.0f;
    // Round-off just below a full turn reads as 0, as a player would expect.
    if (value > 359.9999f) value = 0.0f;
    return value;
}
}  // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(degrees.y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(degrees.z * kDegToRad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first on a vector. QuatToEuler's matrix reads hold only for this
    // product.
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; R = Ry * Rx * Rz.
    const float r12 = m[2][1];
    float x, y, z;
    // Round-off can push the value just past 1, where asin would return NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    x = std::asin(sx);
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or 270 degrees, y and z turn about the same axis and can't be told apart,
        // so z is set to 0 and y takes the whole turn: (90, 30, 10) reads back as (90, 20, 0).
        z = 0.0f;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Normalise360(x * kRadToDeg), Normalise360(y * kRadToDeg), Normalise360(z * kRadToDeg)};
}

// Keep the threshold and both branches equal to QuatToEuler's, or the two will disagree.
float QuatToEulerY(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float y = std::fabs(sx) < 0.9999f ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]);
    return Normalise360(y * kRadToDeg);
}

// Parent, children, stamp and caches keep their defaults, so a copy starts as a root and computes
// its own matrices on first read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

std::unique_ptr<Transform> Transform::Copy() const { return std::make_unique<Transform>(*this); }

namespace {
// One counter serves all transforms because version() takes a maximum: a new stamp must exceed
// every ancestor's, or the write would go unnoticed.
uint64_t g_stamp = 0;  // shared clock of pose writes
}  // namespace

// A write stamps only this transform; a descendant sees it through version(), which takes the
// newest stamp up its parents, so a write costs the same however many children hang below.
void Transform::Touch() { version_ = ++g_stamp; }

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    Touch();
}
void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    Touch();
}
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    Touch();
}

const glm::mat4& Transform::WorldMatrix() const {
    const uint64_t now = version();
    if (matrixVersion_ != now) ComputeWorldMatrix(now);
    return worldMatrix_;
}

void Transform::ComputeWorldMatrix(uint64_t now) const {
    // Scale acts first, then rotation, then translation.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    matrixVersion_ = now;
}

const glm::quat& Transform::WorldRotation() const {
    const uint64_t now = version();
    if (rotationVersion_ != now) ComputeWorldRotation(now);
    return worldRotation_;
}

void Transform::ComputeWorldRotation(uint64_t now) const {
    // Needs a parent; rotation() tests for one before coming here. Normalising stops round-off
    // growing down a deep chain.
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    rotationVersion_ = now;
}

const glm::mat4& Transform::InverseWorldMatrix() const {
    const uint64_t now = version();
    if (inverseVersion_ != now) {
        inverseMatrix_ = glm::inverse(WorldMatrix());
        inverseVersion_ = now;
    }
    return inverseMatrix_;
}

glm::mat4 Transform::localToWorldMatrix() const { return WorldMatrix(); }
glm::mat4 Transform::worldToLocalMatrix() const { return InverseWorldMatrix(); }

glm::vec3 Transform::PositionUnderParent() const {
    // A transform's own rotation and scale don't move its origin, so the parent's matrix is
    // enough.
    return glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition_, 1.0f));
}
void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->InverseWorldMatrix() * glm::vec4(position, 1.0f)) : position);
}
void Transform::SetRotation(const glm::quat& rotation) {
    // Undoes the parent's turn: under a parent at 30 degrees about y, a world rotation of 90 is
    // stored as 60.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}
glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
void Transform::SetUp(const glm::vec3& up) {
    const glm::vec3 from(0, 1, 0);
    const float length = glm::length(up);
    if (length <= 1e-5f) return;
    // Takes the shortest turn from world +y, replacing the old rotation along with any heading it
    // had.
    SetRotation(glm::rotation(from, up / length));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(InverseWorldMatrix() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

void Transform::Rotate(const glm::vec3& degrees, bool world) {
    // Multiplying on the left applies the turn after the current rotation, in world axes; on the
    // right, before it, in local axes.
    const glm::quat delta = EulerToQuat(degrees);
    if (world)
        SetRotation(delta * rotation());
    else
        SetLocalRotation(localRotation_ * delta);
}
void Transform::Translate(const glm::vec3& delta, bool world) {
    SetPosition(position() + (world ? delta : rotation() * delta));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 forward = target - position();
    if (glm::length(forward) <= 1e-5f) return;
    forward = glm::normalize(forward);
    glm::vec3 right = glm::cross(worldUp, forward);
    // Looking along worldUp leaves no sideways direction, so world +z stands in: for a target
    // straight above, right becomes (-1, 0, 0) and up (0, 0, 1).
    if (glm::length(right) <= 1e-5f) right = glm::cross(glm::vec3(0, 0, 1), forward);
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // Read before parent_ changes, since these getters go through it.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    const bool hasOwner = attached();
    const bool wasActive = hasOwner ? gameObject().activeInHierarchy() : true;
    parent_ = parent;
    ++hierarchyVersion_;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 is stored as 3. An axis where the parent's scale
        // is 0 takes the world value, avoiding a division by zero.
        SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z));
    } else {
        // Without a stamp, a transform stamped 9 that moves between parents stamped 5 and 7 would
        // still read 9 and keep its old world matrix.
        Touch();
    }
    if (hasOwner) gameObject().HierarchyActiveChanged(wasActive);
}

Transform* Transform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->IsDestroyed() || child->gameObject().name() != head) continue;
        if (slash == std::string::npos) return child;
        // A failed branch doesn't end the search: for "a/b", a later sibling also named "a" is
        // tried.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* at = this;
    while (at->parent_) at = at->parent_;
    return at;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as its own child; a null ancestor gives false.
    for (const Transform* at = this; at; at = at->parent_)
        if (at == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after removal: moving A to 2 in A, B, C gives B, C, A.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// The count still includes this transform, so it is one too high and the clamp brings it to the
// end.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? int(parent_->children_.size()) : 0); }

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent erases from children_.
    const auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
