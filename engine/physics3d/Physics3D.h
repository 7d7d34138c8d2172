#pragma once
// The 3D physics world (Bullet): rigid bodies, their collisions, and trigger contacts between
// any two colliders. Made on first use by the colliders and bodies of a world.
// docs/CONTACT-TIMING.md sets its contact timing beside the 2D layer's.
//
// Each fixed step: colliders without a body and kinematic bodies are placed at their transforms,
// the world steps once by dt, dynamic bodies write their poses back, then every pair of colliders
// with at least one trigger is tested for overlap (true shapes, touching is not overlap).
// DeliverContacts then raises OnTriggerEnter for the pairs that started to overlap, then
// OnTriggerExit for those that stopped, on every enabled component of both objects (and of each
// side's Rigidbody object when that is another object). Pairs go in the creation order of their
// colliders, the older collider's side first. Colliders on one object, or on one Rigidbody,
// never report each other; the named-layer matrix applies to contacts and to collisions.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
struct btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

class Collider3D;
class Rigidbody;
class GameObject;
struct BodyState;

class Physics3D : public System {
public:
    explicit Physics3D(World& world);
    ~Physics3D() override;

    int Order() const override { return 200; }  // after the 2D physics
    void FixedStep(float dt) override;
    void DeliverContacts() override;

    glm::vec3 gravity() const { return gravity_; }  ///< m/s², (0, -9.81, 0) by default
    void SetGravity(const glm::vec3& gravity) { gravity_ = gravity; }

private:
    friend class Collider3D;
    friend class Rigidbody;

    struct Contact {
        uint64_t firstOrder;   // creation orders of the two, kept here to sort and search by
        uint64_t secondOrder;
        Collider3D* first;     // the lower creation order
        Collider3D* second;
        bool announced;        // its enter was delivered, so its exit is owed
    };
    struct ContactEvent {
        Collider3D* first;   // nulled if the collider is freed before delivery
        Collider3D* second;
        bool enter;
    };
    struct Candidate;  // a collider taking part in this step's overlap search
    struct Box {       // a candidate's world box
        float minX, maxX, minY, maxY, minZ, maxZ;
        uint64_t key;  // the box's start along x, then the candidate's index (low half): the pair order
    };
    struct Group {     // candidates of one layer, triggers or solids, in creation order
        int layer;
        bool trigger;
        std::vector<Box> members;
    };
    struct Bounds;     // a world-space box
    struct PairTest {  // the answer of Bullet's pair test for two colliders at their stamps
        uint64_t firstStamp, secondStamp;
        bool overlapping;
    };

    void Register(Collider3D& collider);
    void Unregister(Collider3D& collider);
    void Forget(Collider3D& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Forget(Rigidbody& body);

    Rigidbody* BodyOf(const Collider3D& collider) const;
    void Disturb(const btCollisionObject& object);
    void TakeOut(btCollisionObject& object);
    void TakeOut(BodyState& state);
    void WakeDisturbed();
    void PlaceColliders();
    void PrepareBody(Rigidbody& body, float dt);
    void RebuildShape(Rigidbody& body);
    void WriteBack(Rigidbody& body);
    void FindContacts();
    /// Tests every pair of a box of `query` and one of `indexed` (each pair once when they are one
    /// list) whose boxes overlap or touch.
    void SearchPairs(const std::vector<Box>& query, const std::vector<Box>& indexed, bool same);
    /// Tests one pair whose boxes overlap: the earlier along x goes first, as a sweep would take it.
    void Consider(const Box& a, const Box& b);
    bool Touching(Collider3D& a, Collider3D& b);
    Contact* FindContact(const Collider3D& a, const Collider3D& b);
    uint32_t GroupOf(int layer, bool trigger);
    /// Raises enter or exit for `self`'s side of a pair.
    void Raise(Collider3D& self, Collider3D& other, bool enter);
    static void Send(GameObject& object, Collider3D& other, bool enter);

    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<Collider3D*> colliders_;  // every collider that ever registered and lives, by creation order
    std::vector<Collider3D*> registered_; // those of them registered now (the steps walk only these)
    std::vector<Rigidbody*> bodies_;      // likewise for bodies
    // Registered bodies per object, by the object's handle slot (a filter for BodyOf: an object
    // with none is passed over without looking at its components).
    std::vector<uint32_t> bodiesAt_;
    size_t registeredBodies_ = 0;
    uint64_t bodyEpoch_ = 0;  // moves on whenever a body registers or leaves (BodyOf's answers kept till then)
    std::vector<Contact> contacts_;       // overlapping pairs, by (first, second) creation order
    std::vector<ContactEvent> events_;    // found by the last step, waiting for DeliverContacts
    std::vector<Candidate> candidates_;   // scratch
    std::vector<uint32_t> cellStart_;     // scratch: where each grid cell's boxes start in cellOrder_
    std::vector<uint32_t> cellOrder_;     // scratch: indexed boxes by grid cell
    std::vector<uint32_t> cellItems_;     // scratch: the grid cell of each indexed box
    std::vector<uint32_t> spans_;         // scratch: fill cursors per cell
    std::vector<uint32_t> wide_;          // scratch: indexed boxes too large for the grid
    std::vector<Group> groups_;           // scratch, kept with their lists between steps
    std::vector<int32_t> groupAt_;        // index in groups_ by layer and trigger, -1 for none yet
    std::vector<Contact> found_;          // scratch
    std::vector<uint64_t> foundKeys_;     // scratch: pairs found, as first * candidates + second
    std::vector<uint64_t> sortScratch_;   // scratch
    std::vector<Contact> merged_;         // scratch
    std::vector<PairTest> pairTests_;     // Bullet's pair tests of the last step, by stamps
    std::vector<PairTest> nextPairTests_; // those of this step
    uint64_t stamps_ = 0;                 // the last stamp handed out
    std::vector<ContactEvent> exits_;     // scratch
    std::vector<std::pair<int, Rigidbody*>> writeOrder_;  // scratch: dynamic bodies by depth
    std::vector<Bounds> disturbed_;       // where static solids moved or bodies left since the last step
    bool sleepers_ = false;               // a dynamic body was asleep after the last step (else nothing is kept in disturbed_)
    Collider3D* enteringFirst_ = nullptr;  // the pair whose enter is being delivered
    Collider3D* enteringSecond_ = nullptr;
    bool exitAfterEnter_ = false;          // that pair ended during its own enter

    // Declared in construction order: destroyed world first.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace engine
