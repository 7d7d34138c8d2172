#pragma once
// The 2D physics system: owns the Box2D world, keeps it in step with the scene's transforms and
// calls the contact hooks. Reach it with world().GetSystem<Physics2D>(). docs/CONTACT-TIMING.md
// sets its contact timing beside the 3D layer's.
//
// Each fixed step:
//   1. Sync: destroyed parts leave; bodies and colliders are made or rebuilt (new shape, scale,
//      trigger flag, body type, parent); a body (or a static collider) whose transform was written
//      since the physics last matched it is teleported there, keeping its velocity.
//   2. Forces added since the last step are applied.
//   3. The trigger pass: Box2D keeps no contacts for triggers, so pairs where one collider is a
//      trigger and a body is dynamic are tested here (b2TestOverlap on the poses as the step
//      begins) while one of the two bodies is awake and not static, or when the engine moved or
//      rebuilt one of them; else a pair keeps what it had.
//   4. Box2D steps. Its continuous pass (which keeps a fast body from passing through a static or
//      kinematic one) leaves out, for that step, the pairs already touching whose relative travel
//      in the step is within 5 mm: the ordinary solver separates those, as it does every touching
//      pair.
//   5. Dynamic and moving kinematic bodies write their pose back to their transforms, parents
//      before children.
//   6. The engine's overlap pass: Box2D makes no contact unless a body is dynamic, so pairs of
//      static or kinematic colliders where one is a trigger are tested here (b2TestOverlap),
//      whenever one of the two moved or changed.
// Then, in the contact phase, the hooks of every pair that changed, to every component of both
// objects (and of the object of the collider's body when the collider sits on a child of it):
//   exits first, then enters, then stays (every step, for every open trigger pair, including the
//   step it entered). Within each group pairs go in the creation order of their colliders.
// Enter and stay go to components that are enabled on active objects (components added during
// a contact phase hear from the next one); exit goes to every enabled component that is not
// destroyed, also on an object that was just hidden.
//
// Who meets whom: every solid pair where Box2D touches and every trigger pair the trigger pass
// finds (one body dynamic), plus the overlap pass above.
// Two solid colliders that are both static or kinematic never report (walls do not touch walls);
// colliders of one object, or of one body, never meet; the layer matrix of Layers filters pairs
// (an object's new layer applies from the next step; a change of the matrix to pairs that begin
// after it). A collider smaller than 0.1 mm (say at scale 0) touches nothing.
//
// Turning a collider off (disabled, object hidden, destroyed) ends its pairs at once; their exits
// are delivered at the next contact phase (at the end of the running one when a contact hook did
// it). A destroyed collider's pending exits go out at the latest from its disabled or destroyed
// hook at the end of the frame, before its memory is freed. Destroyed components never receive
// hooks; a destroyed collider is still named as `other`. A scene load ends everything silently.
//
// Queries sync the transforms first, see triggers unless told otherwise, and pick one collider by
// this rule: the lowest world z of the collider's transform, then the most recently created.

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/System.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactTracker.h"
#include "engine/physics2d/Pose2D.h"
#include "engine/physics2d/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Contact;
class b2Fixture;

namespace engine {

class Component;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class Transform;

class Physics2D : public System {
public:
    explicit Physics2D(World& world);
    ~Physics2D() override;

    int Order() const override { return 100; }
    void FixedStep(float dt) override;
    void DeliverContacts() override;
    void OnSceneUnload() override;

    // ---- settings ----
    glm::vec2 gravity() const { return gravity_; }  ///< m/s², (0, -9.81) at first
    void SetGravity(const glm::vec2& gravity);
    int velocityIterations() const { return velocityIterations_; }  ///< solver passes per step (8)
    int positionIterations() const { return positionIterations_; }  ///< (3)
    void SetIterations(int velocity, int position);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }  ///< true at first
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // ---- queries (world units; masks of layer bits, see Layers) ----
    /// The collider containing `point`, chosen by the rule above; nullptr when none.
    Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask = Layers::kAll);
    /// Every collider containing `point`, in the order of the rule above.
    std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point, uint32_t layerMask = Layers::kAll);
    /// The collider overlapping the circle, chosen by the rule above; nullptr when none.
    Collider2D* OverlapCircle(const glm::vec2& center, float radius, uint32_t layerMask = Layers::kAll);
    std::vector<Collider2D*> OverlapCircleAll(const glm::vec2& center, float radius,
                                              uint32_t layerMask = Layers::kAll);
    /// The first collider along the ray. A collider containing the origin is hit at distance 0
    /// (normal opposite to the ray); a zero direction is a point query at the origin.
    RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction,
                         float distance = std::numeric_limits<float>::infinity(),
                         uint32_t layerMask = Layers::kAll);

    /// Brings the physics world in line with the transforms now (done before every step and
    /// query; game code rarely needs it).
    void SyncTransforms();

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class HingeJoint2D;
    class Callbacks;  // Box2D's contact listener and filter

    // An ended pair waiting for its exit hooks.
    struct PendingExit {
        PairKey key;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        ContactKind kind = ContactKind::None;
        Handle<Rigidbody2D> aBody;                    // the bodies they were attached to
        Handle<Rigidbody2D> bBody;
        glm::vec2 relativeVelocity{0.0f};             // b's minus a's
    };

    // registration (from the components' hooks)
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider, bool deliverNow);
    void Forget(Collider2D& collider);  // destroyed hook: leave and deliver what names it
    void Drop(Collider2D& collider);    // destructor: leave without hooks
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(HingeJoint2D& hinge);
    void Unregister(HingeJoint2D& hinge);

    // sync
    void MakeWorld();
    void ResetAll();
    void CreateBody(Rigidbody2D& body);
    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider, bool rescan);
    void Build(Collider2D& collider, Rigidbody2D* body);
    void DestroyFixtures(Collider2D& collider, bool keepProxy);
    void ApplyMass(Rigidbody2D& body);
    void ApplyBodyType(Rigidbody2D& body);
    void BuildJoint(HingeJoint2D& hinge);
    void DestroyJoint(HingeJoint2D& hinge);
    void DestroyJointsOf(b2Body* body);
    b2Body* Ground();
    Rigidbody2D* FindRigidbody(const Collider2D& collider) const;
    /// Moves a body to a transform written since `match`; updates `match`. False if it had not moved.
    bool Follow(b2Body* body, const Transform& transform, TransformSnapshot& match);
    void WriteBack(Rigidbody2D& body);
    void LeaveOutOfContinuous(b2Contact* contact);
    void QuietDynamicPairs();
    void MarkOwnDirty(Collider2D& collider);
    void MarkBodyCollidersOwnDirty(Rigidbody2D& body);
    void AddTriggerContact(Collider2D& a, const b2Fixture& fixtureA, Collider2D& b, const b2Fixture& fixtureB);
    void TriggerPass();
    void EndSensing(Collider2D& collider);
    static bool TriggerOverlap(const TriggerContact& contact);
    void OwnPass();
    static bool OwnEligible(const Collider2D& a, const Collider2D& b);
    static Collider2D::Frame FrameOf(const Collider2D& collider, const Rigidbody2D* body);
    static bool Overlap(const Collider2D& a, const Collider2D& b);

    // contacts
    void BeginContact(b2Contact* contact);
    void EndContact(b2Contact* contact);
    bool ShouldCollide(const b2Fixture* fixtureA, const b2Fixture* fixtureB);  // also keeps trigger pairs
    static bool ShouldCollide(const Collider2D& a, const Collider2D& b);
    PendingExit MakeExit(const ContactPair& pair) const;
    void ForgetPairs(Collider2D& collider);
    void FlushExits(const Collider2D& collider);
    void DeliverEnter(const ContactPair& pair);  // a copy: hooks may end the pair
    void DeliverStay(Collider2D& a, Collider2D& b);
    const std::vector<Component*>& Receivers(Collider2D& collider);
    const std::vector<Component*>& StayReceivers(Collider2D& collider);  // those of Receivers that hear stays
    void DeliverExit(const PendingExit& exit);
    static ContactKind KindOf(const ContactPair& pair);

    // queries
    bool Accepts(const Collider2D& collider, uint32_t layerMask) const;
    static void SortByRule(std::vector<Collider2D*>& colliders);

    glm::vec2 gravity_{0.0f, -9.81f};
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    bool queriesHitTriggers_ = true;

    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;  // fixed end of hinges joined to the world
    ContactTracker contacts_;
    std::vector<Collider2D*> colliders_;       // registered, swap-removed
    std::vector<Rigidbody2D*> bodies_;
    std::vector<HingeJoint2D*> hinges_;
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject_;  // looked up only
    std::vector<Collider2D*> ownDirty_;
    std::vector<PendingExit> pendingExits_;
    std::vector<Rigidbody2D*> moved_;          // scratch for the write-back
    enum class SolvePhase { Idle, Collide, Solve, Continuous };
    SolvePhase solvePhase_ = SolvePhase::Idle;  // where Box2D's step is
    float stepSeconds_ = 0.0f;
    std::vector<b2Contact*> keptOut_;          // left out of this step's continuous pass
    bool quietDone_ = false;                   // this step's dynamic pairs are turned off
    bool attachmentsDirty_ = false;
    bool delivering_ = false;
    uint64_t phase_ = 0;                        // contact phases so far
    uint64_t triggerPasses_ = 0;                // trigger passes so far
    uint64_t epoch_ = 0;                        // scene unloads so far
};

}  // namespace engine
