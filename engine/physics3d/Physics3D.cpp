#include "engine/physics3d/Physics3D.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics3d/BodyState.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/BulletWorld.h"
#include "engine/physics3d/ColliderOrigin.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/ColliderState.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

namespace {

constexpr float kPoseTolerance = 1e-5f;  // m and quaternion units: body parts that moved less keep the shape
constexpr float kSleepSpeed = 0.1f;      // m/s: slower than this for 2 s, a body sleeps until disturbed
constexpr float kSleepSpin = 0.1f;       // rad/s, likewise
constexpr float kWakeReach = 0.05f;      // m: bodies this close to a solid that moved or went are woken
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kDegToRad = 0.017453292519943295f;

// Broadphase groups: static and kinematic objects never pair with each other in the dynamics world
// (triggers are searched separately, so nothing is lost).
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

const Component* OwnerOf(const btCollisionObject* object) {
    return static_cast<const Component*>(object->getUserPointer());
}

bool LayersCollide(const Component* a, const Component* b) {
    return !a || !b || Layers::Collide(a->gameObject().layer(), b->gameObject().layer());
}

// Collisions between bodies follow the layer matrix, read every step (layers may change).
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!LayersCollide(OwnerOf(a), OwnerOf(b))) {
        if (pair.m_algorithm) {  // drop contacts kept from before the layers changed
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool Close(const btTransform& a, const btTransform& b) {
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    const float dot = std::fabs(qa.dot(qb));
    return (a.getOrigin() - b.getOrigin()).length2() <= kPoseTolerance * kPoseTolerance &&
           dot >= 1.0f - kPoseTolerance;
}

bool SameParts(const std::vector<BodyState::Part>& a, const std::vector<BodyState::Part>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].collider != b[i].collider || a[i].shape != b[i].shape || !Close(a[i].local, b[i].local))
            return false;
    return true;
}

btTransform ColliderPose(const Collider3D& collider) {
    const Transform& transform = collider.transform();
    return MakePose(ColliderOrigin(transform, collider.center), transform.rotation());
}

// Whether the collider's kept pose no longer holds: its transform or centre changed since it was
// taken. `version` gets the transform's version.
bool PoseStale(const Collider3D& collider, const ColliderState& state, uint64_t& version) {
    version = collider.transform().version();
    return version != state.poseVersion || collider.center != state.poseCenter;
}

// Keeps `pose` as the collider's pose for `version`, under a new `stamp`; its box is worked out
// again when next asked.
void KeepPose(const Collider3D& collider, ColliderState& state, uint64_t version, const btTransform& pose,
              uint64_t stamp) {
    state.object.setWorldTransform(pose);
    state.poseVersion = version;
    state.poseCenter = collider.center;
    state.boxValid = false;
    state.stamp = stamp;
}

// An unsigned key that sorts as the float does (-0 and +0 alike); NaN sorts somewhere, consistently.
uint32_t SortKey(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value + 0.0f);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

btTransform BodyPose(const Rigidbody& body) {
    return MakePose(body.transform().position(), body.transform().rotation());
}

// Records whether two shapes overlap (a contact with negative distance); touching is not overlap.
struct OverlapResult : btCollisionWorld::ContactResultCallback {
    bool overlapping = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() < 0.0f) overlapping = true;
        return 0.0f;
    }
};

template <class T>
void InsertByOrder(std::vector<T*>& list, T& item) {
    auto at = std::lower_bound(list.begin(), list.end(), &item, [](const T* a, const T* b) {
        return a->creationOrder() < b->creationOrder();
    });
    if (at == list.end() || *at != &item) list.insert(at, &item);
}

template <class T>
void EraseByOrder(std::vector<T*>& list, T& item) {
    auto at = std::lower_bound(list.begin(), list.end(), &item, [](const T* a, const T* b) {
        return a->creationOrder() < b->creationOrder();
    });
    if (at != list.end() && *at == &item) list.erase(at);
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.parent(); at; at = at->parent()) ++depth;
    return depth;
}

bool PairLess(uint64_t a1, uint64_t a2, uint64_t b1, uint64_t b2) { return a1 != b1 ? a1 < b1 : a2 < b2; }

// Orders kept pair tests by their stamps.
constexpr auto kStampLess = [](const auto& x, const auto& y) {
    return PairLess(x.firstStamp, x.secondStamp, y.firstStamp, y.secondStamp);
};

constexpr int kLayerCount = 32;  // layers 0-31; others are looked up by a search

// Sorts distinct keys below `limit`: a radix sort, 11 bits a pass, for long lists.
void SortKeys(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch, uint64_t limit) {
    constexpr int kBits = 11;
    constexpr uint64_t kMask = (uint64_t(1) << kBits) - 1;
    if (keys.size() < 512) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    std::array<uint32_t, size_t(kMask) + 1> counts;
    scratch.resize(keys.size());
    for (int shift = 0; shift < 64 && (limit - 1) >> shift != 0; shift += kBits) {
        std::fill(counts.begin(), counts.end(), 0u);
        for (const uint64_t key : keys) ++counts[(key >> shift) & kMask];
        uint32_t sum = 0;
        for (uint32_t& count : counts) sum += std::exchange(count, sum);
        for (const uint64_t key : keys) scratch[counts[(key >> shift) & kMask]++] = key;
        keys.swap(scratch);
    }
}

}  // namespace

struct Physics3D::Candidate {
    Collider3D* collider;
    const Rigidbody* body;
    const GameObject* object;
    uint32_t group;  // index in groups_
};

struct Physics3D::Bounds {
    btVector3 min, max;
};

Physics3D::Physics3D(World& world)
    : System(world),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())) {
    dispatcher_->setNearCallback(&NearCallback);
}

Physics3D::~Physics3D() {
    // Colliders and bodies may outlive the system: detach them and take their objects out of the
    // world before it goes.
    for (Collider3D* collider : colliders_) {
        ColliderState& state = *collider->state_;
        if (state.inWorld) world_->removeCollisionObject(&state.object);
        state.inWorld = false;
        state.registered = false;
        collider->system_ = nullptr;
    }
    for (Rigidbody* body : bodies_) {
        BodyState& state = *body->state_;
        if (state.added) world_->removeRigidBody(state.body.get());
        state.inWorld = state.added = false;
        state.registered = false;
        body->system_ = nullptr;
    }
}

// ---------------------------------------------------------------- registration

void Physics3D::Register(Collider3D& collider) {
    collider.system_ = this;
    collider.state_->registered = true;
    InsertByOrder(colliders_, collider);
    InsertByOrder(registered_, collider);
}

void Physics3D::Unregister(Collider3D& collider) {
    ColliderState& state = *collider.state_;
    if (!state.registered) return;
    state.registered = false;
    EraseByOrder(registered_, collider);  // pooled objects at rest keep many disabled colliders
    if (state.inWorld) TakeOut(state.object);
    state.inWorld = false;
    // Exit for every pair whose enter was delivered, at once: the collider may be freed at the
    // end of this frame.
    std::vector<Contact> ended;
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& contact) {
                                       if (contact.first != &collider && contact.second != &collider) return false;
                                       if (contact.announced) ended.push_back(contact);
                                       return true;
                                   }),
                    contacts_.end());
    for (const Contact& contact : ended) {
        if (contact.first == enteringFirst_ && contact.second == enteringSecond_) {
            exitAfterEnter_ = true;  // its enter is still being delivered: the exit follows it
            continue;
        }
        Raise(*contact.first, *contact.second, false);
        Raise(*contact.second, *contact.first, false);
    }
}

void Physics3D::Forget(Collider3D& collider) {
    ColliderState& state = *collider.state_;
    if (state.inWorld) TakeOut(state.object);
    state.inWorld = false;
    state.registered = false;
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& contact) {
                                       return contact.first == &collider || contact.second == &collider;
                                   }),
                    contacts_.end());
    for (ContactEvent& event : events_)
        if (event.first == &collider || event.second == &collider) event.first = event.second = nullptr;
    if (enteringFirst_ == &collider || enteringSecond_ == &collider) {
        enteringFirst_ = enteringSecond_ = nullptr;
        exitAfterEnter_ = false;
    }
    EraseByOrder(colliders_, collider);
    EraseByOrder(registered_, collider);
    collider.system_ = nullptr;
}

void Physics3D::Register(Rigidbody& body) {
    ++bodyEpoch_;
    body.system_ = this;
    if (!body.state_->registered) {
        const uint32_t slot = body.gameObject().SlotIndex();
        if (slot >= bodiesAt_.size()) bodiesAt_.resize(size_t(slot) + 1, 0);
        ++bodiesAt_[slot];
        ++registeredBodies_;
    }
    body.state_->registered = true;
    InsertByOrder(bodies_, body);
}

void Physics3D::Unregister(Rigidbody& body) {
    ++bodyEpoch_;
    BodyState& state = *body.state_;
    if (state.registered) {
        const uint32_t slot = body.gameObject().SlotIndex();
        if (slot < bodiesAt_.size() && bodiesAt_[slot] > 0) --bodiesAt_[slot];
        --registeredBodies_;
    }
    state.registered = false;
    if (state.inWorld) TakeOut(state);
}

void Physics3D::Forget(Rigidbody& body) {
    Unregister(body);  // moves the epoch on: no collider keeps it as its body
    EraseByOrder(bodies_, body);
    body.system_ = nullptr;
}

// The collider's attached body, when it is one of this world's. Objects without a registered body
// are passed over unasked: between steps, a body enabled on an active object is registered.
// The body found on the same object last time is the answer again while no body registered or
// left since and it is still enabled: the object's first live Rigidbody cannot have changed.
Rigidbody* Physics3D::BodyOf(const Collider3D& collider) const {
    if (registeredBodies_ == 0) return nullptr;
    ColliderState& state = *collider.state_;
    // Bodies register and leave as they are enabled and disabled, and a hierarchy that reads the
    // same version has the same ancestors: the answer holds, unless the body found was since
    // turned off along with its object's tree (then the walk looks further up).
    const uint64_t hierarchy = Transform::hierarchyVersion();
    const bool known = state.bodyEpoch == bodyEpoch_ && state.hierarchyVersion == hierarchy;
    if (known && (!state.bodyFound || state.bodyFound->isActiveAndEnabled())) return state.bodyFound;
    state.bodyEpoch = bodyEpoch_;
    state.hierarchyVersion = hierarchy;
    for (const Transform* at = &collider.transform(); at; at = at->parent()) {
        const uint32_t slot = at->gameObject().SlotIndex();
        if (slot >= bodiesAt_.size() || bodiesAt_[slot] == 0) continue;
        Rigidbody* body = at->gameObject().GetComponent<Rigidbody>();
        if (!body || !body->isActiveAndEnabled()) continue;
        Rigidbody* found = body->system_ == this && body->state_->registered ? body : nullptr;
        state.bodyFrom = found ? at : nullptr;
        state.bodyFound = found;
        return found;
    }
    state.bodyFrom = nullptr;
    state.bodyFound = nullptr;
    return nullptr;
}

// ---------------------------------------------------------------- stepping

void Physics3D::Disturb(const btCollisionObject& object) {
    if (!sleepers_) return;  // nothing to wake: only a step puts bodies to sleep
    Bounds bounds;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), bounds.min, bounds.max);
    const btVector3 reach(kWakeReach, kWakeReach, kWakeReach);  // resting bodies may sit just apart
    disturbed_.push_back({bounds.min - reach, bounds.max + reach});
}

void Physics3D::TakeOut(BodyState& state) {
    Disturb(*state.body);
    if (state.added) world_->removeRigidBody(state.body.get());
    state.added = false;
    state.inWorld = false;
}

void Physics3D::TakeOut(btCollisionObject& object) {
    Disturb(object);
    if (btRigidBody* rigid = btRigidBody::upcast(&object))
        world_->removeRigidBody(rigid);
    else
        world_->removeCollisionObject(&object);
}

// Bullet leaves resting bodies asleep when what holds them moves or goes; wake those near it.
void Physics3D::WakeDisturbed() {
    if (disturbed_.empty()) return;
    for (Rigidbody* body : bodies_) {
        const BodyState& state = *body->state_;
        if (!state.inWorld || state.kinematic || state.body->isActive()) continue;
        btVector3 min, max;
        state.body->getCollisionShape()->getAabb(state.body->getWorldTransform(), min, max);
        for (const Bounds& bounds : disturbed_)
            if (TestAabbAgainstAabb2(min, max, bounds.min, bounds.max)) {
                state.body->activate(true);
                break;
            }
    }
    disturbed_.clear();
}

void Physics3D::FixedStep(float dt) {
    PlaceColliders();
    for (Rigidbody* body : bodies_) PrepareBody(*body, dt);
    WakeDisturbed();
    world_->stepSimulation(dt, 0);  // no substeps: exactly one step of dt
    sleepers_ = std::any_of(bodies_.begin(), bodies_.end(), [](const Rigidbody* body) {
        const BodyState& state = *body->state_;
        return state.inWorld && !state.kinematic && !state.body->isActive();
    });
    // Parents before children, so that a child body's world pose is written last.
    writeOrder_.clear();
    for (Rigidbody* body : bodies_)
        if (body->state_->inWorld && !body->state_->kinematic) writeOrder_.push_back({Depth(body->transform()), body});
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : writeOrder_) WriteBack(*entry.second);
    FindContacts();
}

// Shapes at their current sizes; static solids placed in the world; the solid parts of each body.
void Physics3D::PlaceColliders() {
    for (Rigidbody* body : bodies_) body->state_->wanted.clear();
    for (Collider3D* collider : registered_) {
        ColliderState& state = *collider->state_;
        const bool live = state.registered && !collider->IsDestroyed();
        Rigidbody* body = live ? BodyOf(*collider) : nullptr;
        state.body = body;
        uint64_t version = state.poseVersion;
        const bool moved = live && PoseStale(*collider, state, version);
        if (moved && version != state.poseVersion) state.scale = glm::abs(collider->transform().lossyScale());
        const glm::vec4 dimensions = live ? collider->ScaledDimensions(state.scale) : state.dimensions;
        const bool resized = !state.shape || dimensions != state.dimensions;
        const bool staticSolid = live && !collider->isTrigger && !body;
        if (state.inWorld && (!staticSolid || resized)) {
            TakeOut(state.object);
            state.inWorld = false;
        }
        if (!live) continue;
        if (resized) {
            state.shape = std::shared_ptr<btCollisionShape>(collider->CreateShape(dimensions));
            state.dimensions = dimensions;
            state.object.setCollisionShape(state.shape.get());
            state.boxValid = false;
            state.stamp = ++stamps_;
        }
        if (moved) {
            const btTransform pose = ColliderPose(*collider);
            if (state.inWorld && sleepers_ && !(pose == state.object.getWorldTransform())) {
                Disturb(state.object);  // moved: wake what it left and what it reaches
                state.object.setWorldTransform(pose);
                Disturb(state.object);
            }
            KeepPose(*collider, state, version, pose, ++stamps_);
        }
        if (staticSolid && !state.inWorld) {
            Disturb(state.object);
            world_->addCollisionObject(&state.object, kStaticGroup, kStaticMask);
            state.inWorld = true;
        }
        if (body && !collider->isTrigger)
            body->state_->wanted.push_back(
                {collider->creationOrder(), state.shape, BodyPose(*body).inverseTimes(state.object.getWorldTransform())});
    }
}

void Physics3D::RebuildShape(Rigidbody& body) {
    BodyState& state = *body.state_;
    state.parts.swap(state.wanted);
    std::unique_ptr<btCollisionShape> made;
    btCollisionShape* shape = nullptr;
    if (state.parts.empty()) {
        made = std::make_unique<btEmptyShape>();
    } else if (state.parts.size() == 1 && Close(state.parts[0].local, btTransform::getIdentity())) {
        shape = state.parts[0].shape.get();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, int(state.parts.size()));
        for (const BodyState::Part& part : state.parts) compound->addChildShape(part.local, part.shape.get());
        made = std::move(compound);
    }
    if (made) shape = made.get();
    state.body->setCollisionShape(shape);
    state.ownShape = std::move(made);
}

void Physics3D::PrepareBody(Rigidbody& body, float dt) {
    BodyState& state = *body.state_;
    if (!state.registered || body.IsDestroyed()) {
        if (state.inWorld) TakeOut(state);
        return;
    }
    const btTransform pose = BodyPose(body);
    if (!state.body) {
        state.ownShape = std::make_unique<btEmptyShape>();
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, state.ownShape.get());
        info.m_linearDamping = 0.0f;  // drag is applied here, in its own units
        info.m_angularDamping = 0.0f;
        state.body = std::make_unique<btRigidBody>(info);
        state.body->setUserPointer(static_cast<Component*>(&body));
        state.body->setFlags(state.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        state.body->setSleepingThresholds(kSleepSpeed, kSleepSpin);
        state.body->setWorldTransform(pose);
        state.body->setInterpolationWorldTransform(pose);
        state.writtenPosition = body.transform().position();
        state.writtenRotation = body.transform().rotation();
        state.writtenVelocity = glm::vec3(std::nanf(""));  // apply the fields as they stand
        state.writtenAngularVelocity = glm::vec3(std::nanf(""));
    }
    btRigidBody& rigid = *state.body;

    const bool rebuild = !SameParts(state.parts, state.wanted);
    const bool kinematic = body.isKinematic;
    const bool collides = body.detectCollisions && !state.wanted.empty();
    const bool switched = state.configured && kinematic != state.kinematic;
    if (state.inWorld && (rebuild || switched || collides != state.collides)) TakeOut(state);
    if (rebuild) RebuildShape(body);

    const float mass = std::max(body.mass, 1e-4f);
    if (!state.configured || switched || rebuild || mass != state.mass) {
        if (kinematic) {
            rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid.setMassProps(0.0f, btVector3(0, 0, 0));
            rigid.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a 0.5 m ball when shapeless
            if (!state.parts.empty()) rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
            rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid.setMassProps(mass, inertia);
            if (!state.configured || switched) rigid.forceActivationState(ACTIVE_TAG);
        }
        rigid.updateInertiaTensor();
        if (switched) {
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            if (kinematic) body.velocity = body.angularVelocity = glm::vec3(0.0f);
            state.writtenVelocity = glm::vec3(std::nanf(""));
            state.writtenAngularVelocity = glm::vec3(std::nanf(""));
            rigid.setInterpolationWorldTransform(pose);
        }
        state.kinematic = kinematic;
        state.mass = mass;
        state.configured = true;
    }
    rigid.setAngularFactor(body.freezeRotation ? 0.0f : 1.0f);

    if (kinematic) {
        // Bullet derives the velocity that pushes dynamic bodies from the previous pose.
        rigid.setWorldTransform(pose);
    } else {
        const Transform& transform = body.transform();
        const bool moved =
            transform.position() != state.writtenPosition || transform.rotation() != state.writtenRotation;
        if (switched || moved) {
            rigid.setWorldTransform(pose);  // game code moved it: teleport
            rigid.setInterpolationWorldTransform(pose);
            rigid.activate(true);
        }
        if (body.velocity != state.writtenVelocity) {
            rigid.setLinearVelocity(ToBullet(body.velocity));
            rigid.activate(true);
        }
        if (body.angularVelocity != state.writtenAngularVelocity) {
            rigid.setAngularVelocity(ToBullet(body.angularVelocity * kDegToRad));
            rigid.activate(true);
        }
        const btVector3 gravity = body.useGravity ? ToBullet(gravity_) : btVector3(0, 0, 0);
        if (gravity != rigid.getGravity()) rigid.activate(true);
        rigid.setGravity(gravity);
        const glm::vec3 force = state.force + state.acceleration * mass;
        const glm::vec3 impulse = state.impulse + state.velocityChange * mass;
        const btVector3 angularFactor = rigid.getAngularFactor();
        if (force != glm::vec3(0.0f)) rigid.applyCentralForce(ToBullet(force));
        if (impulse != glm::vec3(0.0f)) rigid.applyCentralImpulse(ToBullet(impulse));
        if (state.torque != glm::vec3(0.0f)) rigid.applyTorque(ToBullet(state.torque));
        if (state.torqueImpulse != glm::vec3(0.0f)) rigid.applyTorqueImpulse(ToBullet(state.torqueImpulse));
        const glm::vec3 spin = state.angularAcceleration * dt + state.angularVelocityChange;
        if (spin != glm::vec3(0.0f))
            rigid.setAngularVelocity(rigid.getAngularVelocity() + ToBullet(spin) * angularFactor);
        if (force != glm::vec3(0.0f) || impulse != glm::vec3(0.0f) || state.torque != glm::vec3(0.0f) ||
            state.torqueImpulse != glm::vec3(0.0f) || spin != glm::vec3(0.0f))
            rigid.activate(true);
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + std::max(body.drag, 0.0f) * dt));
        rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + std::max(body.angularDrag, 0.0f) * dt));
    }
    state.force = state.acceleration = state.impulse = state.velocityChange = glm::vec3(0.0f);
    state.torque = state.angularAcceleration = state.torqueImpulse = state.angularVelocityChange = glm::vec3(0.0f);

    if (!state.inWorld) {
        if (!collides && !kinematic)
            world_->addRigidBody(&rigid, 0, 0);  // integrated, never paired
        else if (collides && kinematic)
            world_->addRigidBody(&rigid, kStaticGroup, kStaticMask);
        else if (collides)
            world_->addRigidBody(&rigid, kDynamicGroup, btBroadphaseProxy::AllFilter);
        state.added = collides || !kinematic;
        if (!kinematic) rigid.activate(true);  // re-added after a change: take part at once
        Disturb(rigid);
        state.collides = collides;
        state.inWorld = true;
    }
}

void Physics3D::WriteBack(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (!state.inWorld || state.kinematic) return;
    const btRigidBody& rigid = *state.body;
    const btTransform& pose = rigid.getWorldTransform();
    Transform& transform = body.transform();
    transform.SetPosition(ToGlm(pose.getOrigin()));
    transform.SetRotation(ToGlm(pose.getRotation()));
    state.writtenPosition = transform.position();
    state.writtenRotation = transform.rotation();
    body.velocity = state.writtenVelocity = ToGlm(rigid.getLinearVelocity());
    body.angularVelocity = state.writtenAngularVelocity = ToGlm(rigid.getAngularVelocity()) * kRadToDeg;
}

// ---------------------------------------------------------------- trigger contacts

// Two spheres are Bullet's own sphere pair test done in place: overlap when the centres are closer
// than the sum of the radii (the same float arithmetic, so the same answer), without making and
// freeing a collision algorithm and a contact manifold for every pair in every step. Other shapes
// go to Bullet's pair test, whose answer depends on the two shapes and poses alone: it is kept by
// their stamps, and a pair tested in the last step with neither changed has the same answer.
bool Physics3D::Touching(Collider3D& a, Collider3D& b) {
    const btCollisionObject& objectA = a.state_->object;
    const btCollisionObject& objectB = b.state_->object;
    const btCollisionShape* shapeA = objectA.getCollisionShape();
    const btCollisionShape* shapeB = objectB.getCollisionShape();
    if (shapeA->getShapeType() == SPHERE_SHAPE_PROXYTYPE && shapeB->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btVector3 between = objectA.getWorldTransform().getOrigin() - objectB.getWorldTransform().getOrigin();
        const btScalar reach = static_cast<const btSphereShape*>(shapeA)->getRadius() +
                               static_cast<const btSphereShape*>(shapeB)->getRadius();
        return between.length() < reach;
    }
    const PairTest test{a.state_->stamp, b.state_->stamp, false};
    auto kept = std::lower_bound(pairTests_.begin(), pairTests_.end(), test, kStampLess);
    bool overlapping;
    if (kept != pairTests_.end() && kept->firstStamp == test.firstStamp && kept->secondStamp == test.secondStamp) {
        overlapping = kept->overlapping;
    } else {
        OverlapResult result;
        world_->contactPairTest(&a.state_->object, &b.state_->object, result);
        overlapping = result.overlapping;
    }
    nextPairTests_.push_back({test.firstStamp, test.secondStamp, overlapping});
    return overlapping;
}

void Physics3D::FindContacts() {
    candidates_.clear();
    for (Group& group : groups_) group.members.clear();
    for (Collider3D* collider : registered_) {
        ColliderState& state = *collider->state_;
        if (!state.registered || collider->IsDestroyed() || !state.shape) continue;
        const Rigidbody* body = state.body;  // found by PlaceColliders this step
        if (body && !body->detectCollisions) continue;
        // After the bodies wrote their poses back: only their colliders are placed again (when no
        // dynamic body wrote, no transform moved since PlaceColliders).
        if (uint64_t version; (body || !writeOrder_.empty()) && PoseStale(*collider, state, version))
            KeepPose(*collider, state, version, ColliderPose(*collider), ++stamps_);
        if (!state.boxValid) {
            state.shape->getAabb(state.object.getWorldTransform(), state.boxMin, state.boxMax);
            state.boxValid = true;
        }
        // The list is in creation order, so the index breaks ties of the x start as a stable
        // sort along x would.
        const uint32_t index = uint32_t(candidates_.size());
        const int layer = collider->gameObject().layer();
        uint32_t group = state.group;  // groups stay where they are once made
        if (group >= groups_.size() || groups_[group].layer != layer || groups_[group].trigger != collider->isTrigger)
            group = state.group = GroupOf(layer, collider->isTrigger);
        candidates_.push_back({collider, body, &collider->gameObject(), group});
        groups_[group].members.push_back({state.boxMin.x(), state.boxMax.x(), state.boxMin.y(), state.boxMax.y(),
                                          state.boxMin.z(), state.boxMax.z(),
                                          uint64_t(SortKey(state.boxMin.x())) << 32 | index});
    }
    found_.clear();
    foundKeys_.clear();
    // The search runs per pair of groups (layer, trigger or solid) that may meet: two solids never
    // report, and layers the matrix keeps apart are never compared.
    for (size_t g = 0; g < groups_.size(); ++g)
        for (size_t h = g; h < groups_.size(); ++h) {
            const Group& x = groups_[g];
            const Group& y = groups_[h];
            if (x.members.empty() || y.members.empty() || (!x.trigger && !y.trigger)) continue;
            if (!Layers::Collide(x.layer, y.layer)) continue;
            if (g == h)
                SearchPairs(x.members, x.members, true);
            else if (x.members.size() > y.members.size())  // the smaller list goes in the grid
                SearchPairs(x.members, y.members, false);
            else
                SearchPairs(y.members, x.members, false);
        }
    // This step's pair tests are kept for the next, sorted to be looked up.
    std::sort(nextPairTests_.begin(), nextPairTests_.end(), kStampLess);
    pairTests_.swap(nextPairTests_);
    nextPairTests_.clear();
    // Candidates are in creation order, so their indices sort the pairs as their creation orders.
    SortKeys(foundKeys_, sortScratch_, uint64_t(candidates_.size()) * candidates_.size());
    for (const uint64_t key : foundKeys_) {
        Collider3D* first = candidates_[size_t(key / candidates_.size())].collider;
        Collider3D* second = candidates_[size_t(key % candidates_.size())].collider;
        found_.push_back({first->creationOrder(), second->creationOrder(), first, second, false});
    }
    auto less = [](const Contact& a, const Contact& b) {
        return PairLess(a.firstOrder, a.secondOrder, b.firstOrder, b.secondOrder);
    };

    // Merge with the pairs of the last step: new ones enter, missing ones exit.
    merged_.clear();
    exits_.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && less(contacts_[i], found_[j]))) {
            if (contacts_[i].announced) exits_.push_back({contacts_[i].first, contacts_[i].second, false});
            ++i;
        } else if (i == contacts_.size() || less(found_[j], contacts_[i])) {
            merged_.push_back(found_[j]);
            events_.push_back({found_[j].first, found_[j].second, true});
            ++j;
        } else {
            merged_.push_back(contacts_[i]);
            ++i, ++j;
        }
    }
    contacts_.swap(merged_);
    events_.insert(events_.end(), exits_.begin(), exits_.end());
}

// A uniform grid over the indexed boxes in x and y, each box listed in the cell of its near
// corner (least x and y). Cells are at least as large as those boxes, so a query box looks at
// the cells from its own near corner less one box size to its far corner, and meets each box
// there once. Boxes much larger than the others are kept out of the grid and compared with
// every query box (when both lists are one, a wide box still queries the grid: each pair is
// taken by whichever of the two comes first along x). A handful of indexed boxes are all compared
// with every query box, without a grid.
void Physics3D::SearchPairs(const std::vector<Box>& query, const std::vector<Box>& indexed, bool same) {
    constexpr int kMaxSide = 128;        // cells along x or y at most
    constexpr float kWideFactor = 4.0f;  // boxes over this many times the mean side are wide
    constexpr size_t kFewIndexed = 8;    // as few indexed boxes as this are compared with every query box
    auto overlap = [](const Box& a, const Box& b) {
        return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY && a.minZ <= b.maxZ &&
               b.minZ <= a.maxZ;
    };
    // Each unordered pair once when both come from one list.
    auto take = [&](const Box& a, const Box& b) {
        if (same && a.key >= b.key) return;
        if (overlap(a, b)) Consider(a, b);
    };
    if (indexed.size() <= kFewIndexed) {  // a grid would cost more than it spares
        for (const Box& q : query)
            for (const Box& box : indexed) take(q, box);
        return;
    }

    float minX = indexed[0].minX, maxX = indexed[0].maxX, minY = indexed[0].minY, maxY = indexed[0].maxY;
    double sides = 0.0;
    for (const Box& box : indexed) {
        minX = std::min(minX, box.minX), maxX = std::max(maxX, box.maxX);
        minY = std::min(minY, box.minY), maxY = std::max(maxY, box.maxY);
        sides += double(box.maxX - box.minX) + double(box.maxY - box.minY);
    }
    const float wideSide = float(kWideFactor * sides / (2.0 * double(indexed.size())));
    auto wide = [&](const Box& box) { return !(box.maxX - box.minX <= wideSide && box.maxY - box.minY <= wideSide); };
    float reachX = 0.0f, reachY = 0.0f;  // the largest sides of the boxes in the grid
    for (const Box& box : indexed)
        if (!wide(box)) reachX = std::max(reachX, box.maxX - box.minX), reachY = std::max(reachY, box.maxY - box.minY);
    // Widened by far more than the rounding of a near corner less a reach.
    const float slack = 1e-5f * std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY), 1.0f});
    reachX += slack + reachX * 1e-5f;
    reachY += slack + reachY * 1e-5f;
    auto side = [](float range, float cell) {
        if (!(range > 0.0f)) return 1;
        const float cells = std::ceil(range / cell);
        return cells >= 1.0f && cells <= float(kMaxSide) ? int(cells) : kMaxSide;
    };
    const int nx = side(maxX - minX, reachX), ny = side(maxY - minY, reachY);
    const float scaleX = maxX > minX ? float(nx) / (maxX - minX) : 0.0f;
    const float scaleY = maxY > minY ? float(ny) / (maxY - minY) : 0.0f;
    // The cell of a coordinate, clamped to the grid; never decreasing (a coordinate that is not a
    // number goes to the first).
    auto cellOf = [](float value, float origin, float scale, int count) {
        return uint32_t(std::min(float(count - 1), std::max(0.0f, (value - origin) * scale)));
    };
    auto cellAt = [&](float x, float y) { return cellOf(y, minY, scaleY, ny) * uint32_t(nx) + cellOf(x, minX, scaleX, nx); };

    // Counting sort of the indexed boxes into their cells.
    wide_.clear();
    cellItems_.resize(indexed.size());  // first the cell of each box, then the boxes by cell
    cellStart_.assign(size_t(nx) * size_t(ny) + 1, 0);
    for (uint32_t i = 0; i < indexed.size(); ++i) {
        if (wide(indexed[i])) {
            wide_.push_back(i);
            cellItems_[i] = ~0u;
            continue;
        }
        cellItems_[i] = cellAt(indexed[i].minX, indexed[i].minY);
        ++cellStart_[cellItems_[i] + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    spans_.assign(cellStart_.begin(), cellStart_.end() - 1);  // fill cursors
    cellOrder_.resize(cellStart_.back());
    for (uint32_t i = 0; i < indexed.size(); ++i)
        if (cellItems_[i] != ~0u) cellOrder_[spans_[cellItems_[i]]++] = i;

    for (const Box& q : query) {
        if (q.maxX < minX || maxX < q.minX || q.maxY < minY || maxY < q.minY) continue;  // misses them all
        const uint32_t x0 = cellOf(q.minX - reachX, minX, scaleX, nx), x1 = cellOf(q.maxX, minX, scaleX, nx);
        const uint32_t y0 = cellOf(q.minY - reachY, minY, scaleY, ny), y1 = cellOf(q.maxY, minY, scaleY, ny);
        for (uint32_t y = y0; y <= y1; ++y) {
            // The cells of one row are one run of the list.
            const uint32_t row = y * uint32_t(nx);
            for (uint32_t k = cellStart_[row + x0]; k < cellStart_[row + x1 + 1]; ++k) take(q, indexed[cellOrder_[k]]);
        }
        for (uint32_t i : wide_) take(q, indexed[i]);
    }
}

void Physics3D::Consider(const Box& a, const Box& b) {
    const uint32_t indexA = uint32_t(a.key < b.key ? a.key : b.key);
    const uint32_t indexB = uint32_t(a.key < b.key ? b.key : a.key);
    const Candidate& first = candidates_[indexA];
    const Candidate& second = candidates_[indexB];
    if (first.object == second.object || (first.body && first.body == second.body)) return;
    if (!Touching(*first.collider, *second.collider)) return;
    foundKeys_.push_back(uint64_t(std::min(indexA, indexB)) * candidates_.size() + std::max(indexA, indexB));
}

uint32_t Physics3D::GroupOf(int layer, bool trigger) {
    const bool tabled = layer >= 0 && layer < kLayerCount;
    const size_t slot = size_t(layer) * 2 + (trigger ? 1 : 0);
    if (tabled) {
        if (groupAt_.empty()) groupAt_.assign(size_t(kLayerCount) * 2, -1);
        if (groupAt_[slot] >= 0) return uint32_t(groupAt_[slot]);
    }
    uint32_t index = 0;
    while (index < groups_.size() && !(groups_[index].layer == layer && groups_[index].trigger == trigger)) ++index;
    if (index == groups_.size()) groups_.push_back({layer, trigger, {}});
    if (tabled) groupAt_[slot] = int32_t(index);
    return index;
}

Physics3D::Contact* Physics3D::FindContact(const Collider3D& a, const Collider3D& b) {
    const bool ordered = a.creationOrder() < b.creationOrder();
    const uint64_t first = ordered ? a.creationOrder() : b.creationOrder();
    const uint64_t second = ordered ? b.creationOrder() : a.creationOrder();
    auto at = std::lower_bound(contacts_.begin(), contacts_.end(), 0, [&](const Contact& contact, int) {
        return PairLess(contact.firstOrder, contact.secondOrder, first, second);
    });
    if (at == contacts_.end() || at->firstOrder != first || at->secondOrder != second) return nullptr;
    return &*at;
}

void Physics3D::DeliverContacts() {
    // Hooks may enable, disable or destroy colliders. Events whose pair has meanwhile been taken
    // out (its exit delivered by a disable) are skipped, and freed colliders are nulled. A pair
    // whose collider is disabled by an enter hook gets its enter on both sides, then its exit.
    for (size_t k = 0; k < events_.size(); ++k) {
        const ContactEvent event = events_[k];
        if (!event.first || !event.second) continue;
        if (!event.enter) {
            Raise(*event.first, *event.second, false);
            if (events_[k].first) Raise(*event.second, *event.first, false);
            continue;
        }
        if (event.first->IsDestroyed() || event.second->IsDestroyed()) continue;  // it never exits either
        Contact* contact = FindContact(*event.first, *event.second);
        if (!contact || contact->announced) continue;
        contact->announced = true;
        enteringFirst_ = event.first;
        enteringSecond_ = event.second;
        exitAfterEnter_ = false;
        Raise(*event.first, *event.second, true);
        if (enteringFirst_) Raise(*event.second, *event.first, true);
        const bool exit = exitAfterEnter_ && enteringFirst_;
        enteringFirst_ = enteringSecond_ = nullptr;
        exitAfterEnter_ = false;
        if (exit) {
            Raise(*event.first, *event.second, false);
            Raise(*event.second, *event.first, false);
        }
    }
    events_.clear();
}

void Physics3D::Raise(Collider3D& self, Collider3D& other, bool enter) {
    GameObject& object = self.gameObject();
    Send(object, other, enter);
    if (const Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &object)
        Send(body->gameObject(), other, enter);
}

void Physics3D::Send(GameObject& object, Collider3D& other, bool enter) {
    // The components there now: those a hook adds go at the end and hear the next contact.
    const size_t count = object.componentCount();
    for (size_t i = 0; i < count; ++i) {
        Component* component = object.componentAt(i);
        if (!component->isActiveAndEnabled()) continue;  // skips destroyed ones too
        if (enter)
            component->OnTriggerEnter(other);
        else
            component->OnTriggerExit(other);
    }
}

}  // namespace engine
