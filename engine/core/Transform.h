#pragma once
// Position, rotation and scale of a scene object, local to its parent. Every object has one, as
// its first component. Angles are in degrees; Euler angles apply z, then x, then y, and read back
// normalised to [0, 360).

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;
    /// A copy of the local pose (hierarchy not included); UI transforms copy their layout too.
    virtual std::unique_ptr<Transform> Copy() const;

    // ---- local pose ----
    glm::vec3 localPosition() const { return localPosition_; }   ///< world units, parent space
    void SetLocalPosition(const glm::vec3& position);
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 localEulerAngles() const;                          ///< degrees in [0, 360)
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);

    // ---- world pose ----
    /// World units. Inline: most objects are roots, whose world pose is their local one.
    glm::vec3 position() const { return parent_ ? PositionUnderParent() : localPosition_; }
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const { return parent_ ? WorldRotation() : localRotation_; }
    void SetRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;                               ///< degrees in [0, 360)
    void SetEulerAngles(const glm::vec3& degrees);
    /// Product of the scales up the tree. Inline, as position() is.
    glm::vec3 lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    glm::vec3 right() const;    ///< world +x of this transform
    glm::vec3 up() const;       ///< world +y
    glm::vec3 forward() const;  ///< world +z
    void SetUp(const glm::vec3& up);

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    /// Rotates by Euler degrees about local axes (`world` false) or world axes.
    void Rotate(const glm::vec3& degrees, bool world = false);
    void Translate(const glm::vec3& delta, bool world = true);
    /// Turns +z toward `target`, with +y toward `worldUp`.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Moves on whenever any transform of any world changes parent: a lookup up the hierarchy
    /// holds while it reads the same.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(size_t(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    /// Direct child by name, or a path "a/b/c"; nullptr when missing.
    Transform* Find(const std::string& path) const;
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void DetachChildren();

    /// Changes whenever this transform's world pose may have changed: a write of its own local
    /// pose, of an ancestor's, or a re-parent (physics uses it to spot teleports).
    uint64_t version() const {
        uint64_t newest = version_;
        for (const Transform* at = parent_; at; at = at->parent_) newest = newest < at->version_ ? at->version_ : newest;
        return newest;
    }

private:
    friend class GameObject;
    friend class World;
    void Touch();
    // The world matrix and rotation as last computed, each valid while version() still reads the
    // value it was computed at (the same arithmetic as computing them afresh, only not repeated).
    const glm::mat4& WorldMatrix() const;
    const glm::quat& WorldRotation() const;  // of a transform with a parent
    const glm::mat4& InverseWorldMatrix() const;
    // The arithmetic behind the first two, out of their short paths that find the cache current.
    void ComputeWorldMatrix(uint64_t now) const;
    void ComputeWorldRotation(uint64_t now) const;
    glm::vec3 PositionUnderParent() const;  // position() of a transform with a parent
    static constexpr uint64_t kStale = ~uint64_t(0);  // version() never reaches it
    // What most reads and writes of a pose touch comes first, the cached matrices after it.
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    uint64_t version_ = 0;
    mutable uint64_t matrixVersion_ = kStale;
    mutable uint64_t rotationVersion_ = kStale;
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::mat4 worldMatrix_{1.0f};
    mutable uint64_t inverseVersion_ = kStale;
    mutable glm::mat4 inverseMatrix_{1.0f};
    std::vector<Transform*> children_;
    static inline uint64_t hierarchyVersion_ = 0;
};

/// Euler helpers with the engine's conventions (degrees; z, then x, then y).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);  ///< each angle in [0, 360)
/// QuatToEuler(rotation).y alone, by the same arithmetic, for code that turns about y only.
float QuatToEulerY(const glm::quat& rotation);

}  // namespace engine
