#pragma once
// Base of the 2D colliders: an outline on the x-y plane of its object, scaled by the object's
// world scale (lossyScale). A collider moves with the nearest enabled Rigidbody2D on its object or
// an ancestor; without one it is static and follows its own transform. Its layer is its object's
// layer, filtered by the named-layer matrix of Layers.
//
// A collider takes part in the physics while it is enabled and its object is active. Turning it
// off (SetEnabled(false), hiding the object, destroying it) ends its contacts with exit hooks on
// both sides; turning it on again reports entry for whatever it already overlaps.
// Subclasses that override OnEnable, OnDisable or OnDestroy must call these versions.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics2d/Pose2D.h"

class b2Body;
class b2Fixture;
struct b2FixtureProxy;

namespace engine {

class Physics2D;
class Rigidbody2D;
class ContactTracker;
struct ContactPair;

/// One convex piece of a collider's outline, in its object's space before scale.
struct ColliderShape2D {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    glm::vec2 center{0.0f};         ///< circle centre, object units
    float radius = 0.0f;            ///< circle radius, object units
    std::vector<glm::vec2> points;  ///< convex polygon, object units, 3 to 8 points
};

class Collider2D : public Component {
public:
    Collider2D() = default;
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }     ///< true: reports overlaps, never pushes
    void SetIsTrigger(bool trigger);
    glm::vec2 offset() const { return offset_; }      ///< object units, before scale
    void SetOffset(const glm::vec2& offset);
    float friction() const { return friction_; }      ///< Coulomb coefficient, combined as sqrt(a * b)
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }  ///< restitution 0..1, the larger of a pair wins
    void SetBounciness(float bounciness);

    /// The body this collider moves with; nullptr when it is static.
    Rigidbody2D* attachedRigidbody() const;
    /// True while a contact hook pair with `other` is open (entered and not yet exited).
    bool IsTouching(const Collider2D& other) const;

    /// The outline as convex pieces, in object space before scale, offset included.
    virtual void GetShapes(std::vector<ColliderShape2D>& out) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Subclasses call this whenever their outline changes; the physics rebuilds it before the
    /// next step or query.
    void ShapeChanged() { ++revision_; }

private:
    friend class Physics2D;
    friend class ContactTracker;

    // Maps outline points into the frame of the Box2D body the collider is on.
    struct Frame {
        glm::vec2 column0{1.0f, 0.0f};
        glm::vec2 column1{0.0f, 1.0f};
        glm::vec2 origin{0.0f};
        float radiusScale = 1.0f;
        bool operator==(const Frame& other) const = default;
    };

    // Engine state; a copy of the component starts without any.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        // What every step reads of every collider first, within a cache line or two.
        Physics2D* system = nullptr;          // set while registered
        bool sensor = false;                  // trigger flag the fixtures were made with
        bool ownDirty = false;                // queued for the engine's overlap pass
        bool built = false;                   // fixtures made for `builtRevision` and `frame`
        int layer = 0;
        uint32_t builtRevision = 0;
        uint64_t version = ~uint64_t(0);      // transform version last looked at
        Rigidbody2D* rigidbody = nullptr;     // attached body, or nullptr
        b2Body* proxy = nullptr;              // own static body when there is no rigidbody
        b2Body* body = nullptr;               // the Box2D body carrying the fixtures
        std::vector<ContactPair*> pairs;      // contact records naming this collider
        // The rest.
        size_t index = 0;                     // in the system's list
        std::vector<b2Fixture*> fixtures;
        std::vector<const b2FixtureProxy*> proxies;  // Box2D's broad-phase proxy of each fixture (one child each)
        Frame frame;
        TransformSnapshot match;              // transform pose the proxy last matched
        std::vector<Component*> receivers;    // who hears its hooks in the running contact phase
        std::vector<Component*> stayReceivers;  // those of them whose class hears trigger stays
        uint64_t receiversPhase = 0;
        uint64_t staysPhase = 0;              // contact phase `stayReceivers` was gathered in
    };

    bool isTrigger_ = false;
    glm::vec2 offset_{0.0f};
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    uint32_t revision_ = 1;
    Runtime rt_;
};

}  // namespace engine
