#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>

#include <box2d/box2d.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/CircleOverlap.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kMinSize = 1e-4f;       // circles and polygons smaller than this make no fixture
constexpr float kMinArea = 1e-6f;       // m²; Box2D rejects polygons near zero area
constexpr float kMaxRayLength = 1e6f;   // an "unlimited" ray, in world units
constexpr float kPointBox = 1e-4f;      // half size of the box a point query looks in

b2Vec2 ToB2(const glm::vec2& v) { return {v.x, v.y}; }
glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Dynamic: return b2_dynamicBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Rotation about z of a world rotation. Pure z rotations (the usual 2D case) read straight from
// the quaternion; others through the engine's Euler angles.
float ZAngle(const glm::quat& q) {
    if (q.x == 0.0f && q.y == 0.0f) return 2.0f * std::atan2(q.z, q.w);
    return glm::radians(QuatToEuler(q).z);
}

// What the physics compares a transform against: raw values, cheap to read for a root.
TransformSnapshot Snapshot(const Transform& transform) {
    if (!transform.parent()) return {transform.localPosition(), transform.localRotation(), false};
    return {transform.position(), transform.rotation(), true};
}

Pose2D PoseOf(const TransformSnapshot& snapshot) {
    return {{snapshot.position.x, snapshot.position.y}, ZAngle(snapshot.rotation)};
}

// The rotation about z by the angle whose cosine and sine Box2D keeps, without trigonometry:
// half-angle formulas, each taken where it is precise.
glm::quat ZRotation(const b2Rot& rotation) {
    const float c = rotation.c, s = rotation.s;
    float w, z;
    if (c > -0.5f) {
        w = std::sqrt(0.5f * (1.0f + c));
        z = s / (2.0f * w);
    } else {
        z = std::copysign(std::sqrt(0.5f * (1.0f - c)), s);
        w = s / (2.0f * z);
    }
    return glm::normalize(glm::quat(w, 0.0f, 0.0f, z));
}

// `q` with its rotation about z replaced by the body's, keeping its rotations about x and y.
glm::quat ReplaceZ(const glm::quat& q, const b2Body& body) {
    if (q.x == 0.0f && q.y == 0.0f) return ZRotation(body.GetTransform().q);
    glm::vec3 euler = QuatToEuler(q);
    euler.z = glm::degrees(body.GetAngle());
    return EulerToQuat(euler);
}

Pose2D BodyPose(const b2Body& body) { return {ToGlm(body.GetPosition()), body.GetAngle()}; }

Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.parent(); at; at = at->parent()) ++depth;
    return depth;
}

glm::mat4 LocalMatrix(const Transform& transform) {
    return glm::translate(glm::mat4(1.0f), transform.localPosition()) * glm::mat4_cast(transform.localRotation()) *
           glm::scale(glm::mat4(1.0f), transform.localScale());
}

glm::vec3 WorldScale(const Transform& transform) {
    return transform.parent() ? transform.lossyScale() : transform.localScale();
}

float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of `points` as a Box2D polygon, welding points as close as Box2D would; false
// when what is left is too small for Box2D to take (it would put a default box in its place).
bool MakePolygon(const std::vector<b2Vec2>& points, b2PolygonShape& out) {
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> unique;
    for (const b2Vec2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        bool close = false;
        for (const b2Vec2& q : unique) close = close || b2DistanceSquared(p, q) < weld * weld;
        if (!close) unique.push_back(p);
    }
    if (unique.size() < 3) return false;
    std::sort(unique.begin(), unique.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<b2Vec2> hull(2 * unique.size());
    size_t k = 0;
    for (size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.0f) --k;
        hull[k++] = unique[i];
    }
    for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.0f) --k;
        hull[k++] = unique[i];
    }
    hull.resize(k - 1);
    if (hull.size() < 3 || hull.size() > size_t(b2_maxPolygonVertices)) return false;
    float twiceArea = 0.0f;
    for (size_t i = 0; i < hull.size(); ++i) twiceArea += b2Cross(hull[i], hull[(i + 1) % hull.size()]);
    if (!(0.5f * twiceArea > kMinArea)) return false;
    out.Set(hull.data(), int32(hull.size()));
    return true;
}

template <class F>
class QueryAdapter : public b2QueryCallback {
public:
    explicit QueryAdapter(F& report) : report_(report) {}
    bool ReportFixture(b2Fixture* fixture) override { return report_(fixture); }

private:
    F& report_;
};

template <class F>
void Query(b2World& world, const b2AABB& box, F report) {
    QueryAdapter<F> adapter(report);
    world.QueryAABB(&adapter, box);
}

// Box2D's broad phase asked directly: `report` gets each fixture proxy whose box meets `box`, and
// returns false to stop.
template <class F>
class ProxyAdapter {
public:
    ProxyAdapter(const b2BroadPhase& broadPhase, F& report) : broadPhase_(broadPhase), report_(report) {}
    bool QueryCallback(int32 proxyId) {
        return report_(*static_cast<const b2FixtureProxy*>(broadPhase_.GetUserData(proxyId)));
    }

private:
    const b2BroadPhase& broadPhase_;
    F& report_;
};

template <class F>
void QueryProxies(const b2World& world, const b2AABB& box, F report) {
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    ProxyAdapter<F> adapter(broadPhase, report);
    broadPhase.Query(&adapter, box);
}

// The broad-phase proxy of a fixture's only child (circles and polygons have one).
const b2FixtureProxy* ProxyOf(const b2World& world, const b2Fixture* fixture) {
    const b2FixtureProxy* found = nullptr;
    QueryProxies(world, fixture->GetAABB(0), [&](const b2FixtureProxy& proxy) {
        if (proxy.fixture != fixture) return true;
        found = &proxy;
        return false;
    });
    return found;
}

// Whether Box2D updates the contacts of a body at a step: awake and not static.
bool Moving(const b2Body& body) { return body.IsAwake() && body.GetType() != b2_staticBody; }

// Whether Box2D makes contacts between two bodies: not the same, one dynamic, and no hinge between
// them that keeps them apart.
bool BodiesMeet(const b2Body& a, const b2Body& b) {
    if (&a == &b) return false;
    if (a.GetType() != b2_dynamicBody && b.GetType() != b2_dynamicBody) return false;
    for (const b2JointEdge* edge = b.GetJointList(); edge; edge = edge->next)
        if (edge->other == &a && !edge->joint->GetCollideConnected()) return false;
    return true;
}

template <class F>
class RayAdapter : public b2RayCastCallback {
public:
    explicit RayAdapter(F& report) : report_(report) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return report_(fixture, point, normal, fraction);
    }

private:
    F& report_;
};

// Wakes the sleeping dynamic bodies whose fixtures come near `body`'s: Box2D only updates
// contacts of awake bodies, and a static body that moves or changes shape wakes nobody.
void WakeAround(b2World& world, b2Body* body) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            Query(world, fixture->GetAABB(child), [body](b2Fixture* other) {
                b2Body* near = other->GetBody();
                if (near != body && near->GetType() == b2_dynamicBody && !near->IsAwake()) near->SetAwake(true);
                return true;
            });
}

template <class T>
void ResetRuntime(T& runtime) {
    std::destroy_at(&runtime);
    std::construct_at(&runtime);
}

// Engine parts that take no contact hooks, left out of the calls. The type test compares the
// type records' addresses only: a miss merely makes an empty call.
bool Deaf(const Component& component) {
    if (&component == &component.gameObject().transform()) return true;
    const std::type_info* type = &typeid(component);
    return type == &typeid(Rigidbody2D) || type == &typeid(CircleCollider2D) || type == &typeid(BoxCollider2D) ||
           type == &typeid(PolygonCollider2D) || type == &typeid(HingeJoint2D);
}

// The components that hear a collider's hooks: its object's, then those of its body's object
// when that is another one; with `staysOnly`, only those whose class hears trigger stays.
void CollectReceivers(const Collider2D& self, const Rigidbody2D* body, std::vector<Component*>& out,
                      bool staysOnly = false) {
    auto take = [&](const GameObject& object) {
        for (size_t i = 0; i < object.componentCount(); ++i) {
            Component* component = object.componentAt(i);
            if (staysOnly && !component->hearsTriggerStay2D()) continue;
            if (!Deaf(*component)) out.push_back(component);
        }
    };
    const GameObject& own = self.gameObject();
    take(own);
    if (body && !body->IsDestroyed() && &body->gameObject() != &own) take(body->gameObject());
}

// Enter and stay go to enabled components on active objects. The list is copied first (on the
// stack when short): a hook may end the collider that owns it.
template <class F>
void SendTo(const std::vector<Component*>& receivers, const F& hook) {
    constexpr size_t kShort = 16;
    Component* local[kShort];
    std::vector<Component*> spill;
    Component* const* list = local;
    const size_t count = receivers.size();
    if (count <= kShort) {
        std::copy(receivers.begin(), receivers.end(), local);
    } else {
        spill = receivers;
        list = spill.data();
    }
    for (size_t i = 0; i < count; ++i)
        if (!list[i]->IsDestroyed() && list[i]->isActiveAndEnabled()) hook(*list[i]);
}

// Exit goes to every enabled component that is not destroyed, also on a hidden object.
template <class F>
void SendExit(const Collider2D& self, const Rigidbody2D* body, const F& hook) {
    std::vector<Component*> receivers;
    CollectReceivers(self, body, receivers);
    for (Component* component : receivers)
        if (!component->IsDestroyed() && component->enabled()) hook(*component);
}

Collision2D MakeCollision(Collider2D& own, Rigidbody2D* ownBody, Collider2D& other, Rigidbody2D* otherBody,
                          const glm::vec2& normal, const glm::vec2& point, int count,
                          const glm::vec2& relativeVelocity) {
    Collision2D collision;
    collision.collider = &other;
    collision.gameObject = &other.gameObject();
    collision.rigidbody = otherBody;
    collision.ownCollider = &own;
    collision.ownRigidbody = ownBody;
    collision.normal = normal;
    collision.point = point;
    collision.contactCount = count;
    collision.relativeVelocity = relativeVelocity;
    collision.relativeSpeed = glm::length(relativeVelocity);
    return collision;
}

glm::vec2 VelocityOf(const Rigidbody2D* body) {
    return body && !body->IsDestroyed() ? body->velocity() : glm::vec2(0.0f);
}

}  // namespace

// ---------------------------------------------------------------- Box2D callbacks

class Physics2D::Callbacks : public b2ContactListener, public b2ContactFilter {
public:
    explicit Callbacks(Physics2D& physics) : physics_(physics) {}
    void BeginContact(b2Contact* contact) override { physics_.BeginContact(contact); }
    void EndContact(b2Contact* contact) override { physics_.EndContact(contact); }
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        return physics_.ShouldCollide(fixtureA, fixtureB);
    }
    // The step's solve reports its touching contacts here, before the continuous pass; that pass
    // then begins with the first contact it re-solves.
    void PreSolve(b2Contact*, const b2Manifold*) override {
        if (physics_.solvePhase_ == SolvePhase::Solve) physics_.solvePhase_ = SolvePhase::Continuous;
    }
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override {
        if (physics_.solvePhase_ == SolvePhase::Collide) physics_.solvePhase_ = SolvePhase::Solve;
        if (physics_.solvePhase_ == SolvePhase::Solve) physics_.LeaveOutOfContinuous(contact);
    }

private:
    Physics2D& physics_;
};

// ---------------------------------------------------------------- life

Physics2D::Physics2D(World& world) : System(world), callbacks_(std::make_unique<Callbacks>(*this)) { MakeWorld(); }

Physics2D::~Physics2D() {
    ResetAll();
    world_->SetContactListener(nullptr);
    world_.reset();
}

void Physics2D::MakeWorld() {
    world_ = std::make_unique<b2World>(ToB2(gravity_));
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    ground_ = nullptr;
}

void Physics2D::ResetAll() {
    contacts_.Clear();
    for (Collider2D* collider : colliders_) ResetRuntime(collider->rt_);
    for (Rigidbody2D* body : bodies_) ResetRuntime(body->rt_);
    for (HingeJoint2D* hinge : hinges_) ResetRuntime(hinge->rt_);
    colliders_.clear();
    bodies_.clear();
    hinges_.clear();
    bodyByObject_.clear();
    ownDirty_.clear();
    pendingExits_.clear();
    moved_.clear();
    attachmentsDirty_ = false;
}

void Physics2D::OnSceneUnload() {
    // Everything goes; no hooks for what the scene load ends.
    ++epoch_;
    ResetAll();
    world_->SetContactListener(nullptr);
    world_.reset();
    MakeWorld();
}

void Physics2D::SetGravity(const glm::vec2& gravity) {
    gravity_ = gravity;
    world_->SetGravity(ToB2(gravity));
}

void Physics2D::SetIterations(int velocity, int position) {
    velocityIterations_ = std::max(1, velocity);
    positionIterations_ = std::max(1, position);
}

// ---------------------------------------------------------------- registration

void Physics2D::Register(Collider2D& collider) {
    if (collider.rt_.system == this) return;
    collider.rt_.system = this;
    collider.rt_.index = colliders_.size();
    collider.rt_.built = false;
    colliders_.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider, bool deliverNow) {
    if (collider.rt_.system != this) return;
    ForgetPairs(collider);
    DestroyFixtures(collider, false);
    if (collider.rt_.ownDirty) ownDirty_.erase(std::remove(ownDirty_.begin(), ownDirty_.end(), &collider), ownDirty_.end());
    const size_t index = collider.rt_.index;
    if (index < colliders_.size() && colliders_[index] == &collider) {
        colliders_[index] = colliders_.back();
        colliders_[index]->rt_.index = index;
        colliders_.pop_back();
    }
    ResetRuntime(collider.rt_);
    if (deliverNow) FlushExits(collider);
}

void Physics2D::Forget(Collider2D& collider) {
    Unregister(collider, false);
    FlushExits(collider);
}

void Physics2D::Drop(Collider2D& collider) {
    Unregister(collider, false);
    pendingExits_.erase(std::remove_if(pendingExits_.begin(), pendingExits_.end(),
                                       [&](const PendingExit& exit) { return exit.a == &collider || exit.b == &collider; }),
                        pendingExits_.end());
}

void Physics2D::Register(Rigidbody2D& body) {
    if (body.rt_.system == this) return;
    body.rt_.system = this;
    body.rt_.index = bodies_.size();
    bodies_.push_back(&body);
    bodyByObject_.try_emplace(&body.gameObject(), &body);
    attachmentsDirty_ = true;
}

void Physics2D::Unregister(Rigidbody2D& body) {
    if (body.rt_.system != this) return;
    // Its colliders move to whatever body (or none) is left, at the next sync.
    const std::vector<Collider2D*> attached = body.rt_.colliders;
    for (Collider2D* collider : attached) DestroyFixtures(*collider, false);
    if (b2Body* b = body.rt_.body) {
        body.velocity_ = ToGlm(b->GetLinearVelocity());
        body.angularVelocity_ = glm::degrees(b->GetAngularVelocity());
        DestroyJointsOf(b);
        world_->DestroyBody(b);
    }
    auto found = bodyByObject_.find(&body.gameObject());
    if (found != bodyByObject_.end() && found->second == &body) {
        bodyByObject_.erase(found);
        for (Rigidbody2D* other : bodies_)
            if (other != &body && &other->gameObject() == &body.gameObject()) {
                bodyByObject_[&other->gameObject()] = other;
                break;
            }
    }
    const size_t index = body.rt_.index;
    if (index < bodies_.size() && bodies_[index] == &body) {
        bodies_[index] = bodies_.back();
        bodies_[index]->rt_.index = index;
        bodies_.pop_back();
    }
    ResetRuntime(body.rt_);
    attachmentsDirty_ = true;
}

void Physics2D::Register(HingeJoint2D& hinge) {
    if (hinge.rt_.system == this) return;
    hinge.rt_.system = this;
    hinge.rt_.index = hinges_.size();
    hinges_.push_back(&hinge);
}

void Physics2D::Unregister(HingeJoint2D& hinge) {
    if (hinge.rt_.system != this) return;
    DestroyJoint(hinge);
    const size_t index = hinge.rt_.index;
    if (index < hinges_.size() && hinges_[index] == &hinge) {
        hinges_[index] = hinges_.back();
        hinges_[index]->rt_.index = index;
        hinges_.pop_back();
    }
    ResetRuntime(hinge.rt_);
}

// ---------------------------------------------------------------- sync

void Physics2D::SyncTransforms() {
    // Destroyed parts leave now; their exits go out with the next contact phase.
    for (size_t i = colliders_.size(); i-- > 0;)
        if (i < colliders_.size() && colliders_[i]->IsDestroyed()) Unregister(*colliders_[i], false);
    for (size_t i = hinges_.size(); i-- > 0;)
        if (i < hinges_.size() && hinges_[i]->IsDestroyed()) Unregister(*hinges_[i]);
    for (size_t i = bodies_.size(); i-- > 0;)
        if (i < bodies_.size() && bodies_[i]->IsDestroyed()) Unregister(*bodies_[i]);

    for (Rigidbody2D* body : bodies_) SyncBody(*body);
    const bool rescan = attachmentsDirty_;
    attachmentsDirty_ = false;
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i], rescan);
    for (Rigidbody2D* body : bodies_)
        if (body->rt_.massDirty) ApplyMass(*body);
    for (HingeJoint2D* hinge : hinges_)
        if (!hinge->rt_.joint) BuildJoint(*hinge);
}

void Physics2D::CreateBody(Rigidbody2D& body) {
    const Transform& transform = body.transform();
    const TransformSnapshot match = Snapshot(transform);
    const Pose2D pose = PoseOf(match);
    b2BodyDef def;
    def.type = ToB2(body.bodyType_);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToB2(body.velocity_);
    def.angularVelocity = glm::radians(body.angularVelocity_);
    def.linearDamping = body.drag_;
    def.angularDamping = body.angularDrag_;
    def.gravityScale = body.gravityScale_;
    def.fixedRotation = body.freezeRotation_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.rt_.body = world_->CreateBody(&def);
    body.rt_.version = transform.version();
    body.rt_.match = match;
    body.rt_.massDirty = true;
    attachmentsDirty_ = true;
}

void Physics2D::SyncBody(Rigidbody2D& body) {
    if (!body.rt_.body) {
        CreateBody(body);
        return;
    }
    const Transform& transform = body.transform();
    const uint64_t version = transform.version();
    if (version == body.rt_.version) return;
    body.rt_.version = version;
    if (Follow(body.rt_.body, transform, body.rt_.match) && body.rt_.body->GetType() != b2_dynamicBody)
        MarkBodyCollidersOwnDirty(body);
}

bool Physics2D::Follow(b2Body* body, const Transform& transform, TransformSnapshot& match) {
    const TransformSnapshot now = Snapshot(transform);
    const bool placed = !now.SamePlace(match);
    const bool turned = !now.SameTurn(match);
    match = now;
    if (!placed && !turned) return false;
    // Keep the body's own angle unless the transform's rotation changed; then take the turn
    // nearest to the body's, so that joint angles do not jump by a full turn.
    float angle = body->GetAngle();
    if (turned) {
        const float target = ZAngle(now.rotation);
        angle = target + kTwoPi * std::round((angle - target) / kTwoPi);
    }
    const b2Vec2 position = placed ? b2Vec2(now.position.x, now.position.y) : body->GetPosition();
    body->SetTransform(position, angle);
    if (body->GetType() != b2_staticBody)
        body->SetAwake(true);
    else
        WakeAround(*world_, body);
    return true;
}

Rigidbody2D* Physics2D::FindRigidbody(const Collider2D& collider) const {
    for (const Transform* at = &collider.transform(); at; at = at->parent()) {
        auto found = bodyByObject_.find(&at->gameObject());
        if (found != bodyByObject_.end()) return found->second;
    }
    return nullptr;
}

Collider2D::Frame Physics2D::FrameOf(const Collider2D& collider, const Rigidbody2D* body) {
    const Transform& transform = collider.transform();
    const glm::vec3 scale = WorldScale(transform);
    Collider2D::Frame frame;
    frame.radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (!body || &body->transform() == &transform) {
        frame.column0 = {scale.x, 0.0f};
        frame.column1 = {0.0f, scale.y};
        return frame;
    }
    // A collider below its body: the local poses between the two, then the body's own scale
    // (Box2D bodies have none). The body's world pose is left out, so the frame stays put while
    // the body moves.
    glm::mat4 chain(1.0f);
    for (const Transform* at = &transform; at && at != &body->transform(); at = at->parent())
        chain = LocalMatrix(*at) * chain;
    chain = glm::scale(glm::mat4(1.0f), WorldScale(body->transform())) * chain;
    frame.column0 = {chain[0][0], chain[0][1]};
    frame.column1 = {chain[1][0], chain[1][1]};
    frame.origin = {chain[3][0], chain[3][1]};
    return frame;
}

void Physics2D::SyncCollider(Collider2D& collider, bool rescan) {
    const Transform& transform = collider.transform();
    const uint64_t version = transform.version();
    const bool moved = version != collider.rt_.version;
    collider.rt_.version = version;
    Rigidbody2D* body = collider.rt_.rigidbody;
    // The search starts at the collider's own object: while no body came or went, a body found
    // there is found there again.
    const bool sameObjectBody = body && !rescan && collider.rt_.built && &body->gameObject() == &collider.gameObject();
    if ((!collider.rt_.built || rescan || moved) && !sameObjectBody) body = FindRigidbody(collider);
    // A new layer rebuilds too: Box2D looks for new pairs at the next step only for new fixtures.
    if (!collider.rt_.built || body != collider.rt_.rigidbody || collider.revision_ != collider.rt_.builtRevision ||
        collider.gameObject().layer() != collider.rt_.layer ||
        (moved && !(FrameOf(collider, body) == collider.rt_.frame))) {
        Build(collider, body);
        return;
    }
    if (moved && !body && Follow(collider.rt_.proxy, transform, collider.rt_.match)) MarkOwnDirty(collider);
}

void Physics2D::Build(Collider2D& collider, Rigidbody2D* body) {
    DestroyFixtures(collider, body == nullptr);
    const Transform& transform = collider.transform();
    Collider2D::Runtime& rt = collider.rt_;
    rt.rigidbody = body;
    rt.frame = FrameOf(collider, body);
    rt.builtRevision = collider.revision_;
    rt.built = true;
    rt.layer = collider.gameObject().layer();
    rt.sensor = collider.isTrigger_;
    rt.version = transform.version();

    b2Body* target = nullptr;
    if (body) {
        if (!body->rt_.body) CreateBody(*body);
        target = body->rt_.body;
        body->rt_.colliders.push_back(&collider);
        body->rt_.massDirty = true;
    } else {
        const TransformSnapshot match = Snapshot(transform);
        const Pose2D pose = PoseOf(match);
        if (!rt.proxy) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(pose.position);
            def.angle = pose.angle;
            rt.proxy = world_->CreateBody(&def);
        } else if (!match.SamePlace(rt.match) || !match.SameTurn(rt.match)) {
            rt.proxy->SetTransform(ToB2(pose.position), pose.angle);
        }
        rt.match = match;
        target = rt.proxy;
    }
    rt.body = target;

    std::vector<ColliderShape2D> shapes;
    collider.GetShapes(shapes);
    b2FixtureDef def;
    def.friction = collider.friction_;
    def.restitution = collider.bounciness_;
    def.density = 1.0f;
    def.isSensor = collider.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    const Collider2D::Frame& frame = rt.frame;
    auto map = [&frame](const glm::vec2& p) { return frame.column0 * p.x + frame.column1 * p.y + frame.origin; };
    for (const ColliderShape2D& shape : shapes) {
        if (shape.kind == ColliderShape2D::Kind::Circle) {
            const float radius = shape.radius * frame.radiusScale;
            if (!(radius > kMinSize) || !std::isfinite(radius)) continue;
            b2CircleShape circle;
            circle.m_p = ToB2(map(shape.center));
            circle.m_radius = radius;
            def.shape = &circle;
            rt.fixtures.push_back(target->CreateFixture(&def));
        } else {
            std::vector<b2Vec2> points;
            points.reserve(shape.points.size());
            for (const glm::vec2& p : shape.points) points.push_back(ToB2(map(p)));
            b2PolygonShape polygon;
            if (!MakePolygon(points, polygon)) continue;
            def.shape = &polygon;
            rt.fixtures.push_back(target->CreateFixture(&def));
        }
    }
    for (const b2Fixture* fixture : rt.fixtures) rt.proxies.push_back(ProxyOf(*world_, fixture));
    // New fixtures only touch what they meet when one side is awake.
    if (target->GetType() != b2_staticBody) target->SetAwake(true);
    if (target->GetType() != b2_dynamicBody) WakeAround(*world_, target);
    MarkOwnDirty(collider);
}

void Physics2D::DestroyFixtures(Collider2D& collider, bool keepProxy) {
    Collider2D::Runtime& rt = collider.rt_;
    if (rt.body)
        for (b2Fixture* fixture : rt.fixtures) rt.body->DestroyFixture(fixture);
    rt.fixtures.clear();
    rt.proxies.clear();
    EndSensing(collider);
    if (Rigidbody2D* body = rt.rigidbody) {
        auto& list = body->rt_.colliders;
        list.erase(std::remove(list.begin(), list.end(), &collider), list.end());
        body->rt_.massDirty = true;
    }
    if (rt.proxy && !keepProxy) {
        world_->DestroyBody(rt.proxy);
        rt.proxy = nullptr;
    }
    rt.rigidbody = nullptr;
    rt.body = nullptr;
    rt.built = false;
}

void Physics2D::ApplyMass(Rigidbody2D& body) {
    body.rt_.massDirty = false;
    b2Body* b = body.rt_.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Box2D's mass from the fixtures (density 1), scaled to the body's mass; the inertia scales
    // with it, about the same centre.
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    const float mass = std::max(body.mass_, 1e-6f);
    if (data.mass > 0.0f) {
        const float ratio = mass / data.mass;
        const float centred = (data.I - data.mass * b2Dot(data.center, data.center)) * ratio;
        data.mass = mass;
        data.I = centred > 1e-9f ? centred + mass * b2Dot(data.center, data.center) : 0.0f;
    } else {
        data.mass = mass;
        data.center.SetZero();
        data.I = 0.0f;
    }
    b->SetMassData(&data);
}

void Physics2D::ApplyBodyType(Rigidbody2D& body) {
    b2Body* b = body.rt_.body;
    if (!b) return;
    b->SetType(ToB2(body.bodyType_));
    for (Collider2D* collider : body.rt_.colliders) EndSensing(*collider);
    // Box2D drops the body's contacts and finds them again only after the next step; a move in
    // place makes it look for them as that step begins, so that touching pairs stay unbroken.
    b->SetTransform(b->GetPosition(), b->GetAngle());
    ApplyMass(body);
    if (b->GetType() == b2_staticBody) WakeAround(*world_, b);
    MarkBodyCollidersOwnDirty(body);
}

b2Body* Physics2D::Ground() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

void Physics2D::BuildJoint(HingeJoint2D& hinge) {
    auto own = bodyByObject_.find(&hinge.gameObject());
    if (own == bodyByObject_.end() || !own->second->rt_.body) return;
    Rigidbody2D& ownBody = *own->second;
    Rigidbody2D* connected = hinge.connectedBody_.Get();
    b2Body* bodyA = nullptr;
    if (hinge.connected_) {
        if (!connected || connected->rt_.system != this || !connected->rt_.body) return;
        bodyA = connected->rt_.body;
    } else {
        bodyA = Ground();
    }
    b2Body* bodyB = ownBody.rt_.body;
    if (bodyA == bodyB) return;

    const glm::vec3 ownScale = WorldScale(ownBody.transform());
    const b2Vec2 localB(hinge.anchor_.x * ownScale.x, hinge.anchor_.y * ownScale.y);
    glm::vec3 connectedScale(1.0f);
    if (connected && hinge.connected_) connectedScale = WorldScale(connected->transform());
    b2Vec2 localA;
    if (hinge.autoConfigure_) {
        localA = bodyA->GetLocalPoint(bodyB->GetWorldPoint(localB));
        const glm::vec2 unscaled(connectedScale.x != 0.0f ? localA.x / connectedScale.x : localA.x,
                                 connectedScale.y != 0.0f ? localA.y / connectedScale.y : localA.y);
        hinge.connectedAnchor_ = unscaled;
    } else {
        localA.Set(hinge.connectedAnchor_.x * connectedScale.x, hinge.connectedAnchor_.y * connectedScale.y);
    }
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = localA;
    def.localAnchorB = localB;
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.enableMotor = hinge.useMotor_;
    def.motorSpeed = glm::radians(hinge.motor_.motorSpeed);
    def.maxMotorTorque = hinge.motor_.maxMotorTorque;
    def.collideConnected = hinge.enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&hinge);
    hinge.rt_.joint = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
}

void Physics2D::DestroyJoint(HingeJoint2D& hinge) {
    if (!hinge.rt_.joint) return;
    world_->DestroyJoint(hinge.rt_.joint);
    hinge.rt_.joint = nullptr;
}

void Physics2D::DestroyJointsOf(b2Body* body) {
    std::vector<b2Joint*> joints;
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) joints.push_back(edge->joint);
    for (b2Joint* joint : joints) {
        if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer))
            DestroyJoint(*hinge);
        else
            world_->DestroyJoint(joint);
    }
}

void Physics2D::MarkOwnDirty(Collider2D& collider) {
    if (collider.rt_.ownDirty) return;
    collider.rt_.ownDirty = true;
    ownDirty_.push_back(&collider);
}

void Physics2D::MarkBodyCollidersOwnDirty(Rigidbody2D& body) {
    for (Collider2D* collider : body.rt_.colliders) MarkOwnDirty(*collider);
}

// ---------------------------------------------------------------- step

void Physics2D::FixedStep(float dt) {
    SyncTransforms();
    for (Rigidbody2D* body : bodies_) {
        b2Body* b = body->rt_.body;
        if (!b) continue;
        if (b->GetType() == b2_dynamicBody) {
            if (body->rt_.force != glm::vec2(0.0f)) b->ApplyForceToCenter(ToB2(body->rt_.force), true);
            if (body->rt_.torque != 0.0f) b->ApplyTorque(body->rt_.torque, true);
        }
        body->rt_.force = glm::vec2(0.0f);
        body->rt_.torque = 0.0f;
        body->rt_.beforeStep = BodyPose(*b);
    }
    // After the forces, which wake the bodies they push: the step treats those as moving.
    TriggerPass();

    stepSeconds_ = dt;
    solvePhase_ = SolvePhase::Collide;
    quietDone_ = false;
    world_->Step(dt, velocityIterations_, positionIterations_);
    solvePhase_ = SolvePhase::Idle;
    for (b2Contact* contact : keptOut_) contact->SetEnabled(true);
    keptOut_.clear();

    // Write back, parents before children so that a child's world pose lands where its body is.
    moved_.clear();
    bool nested = false;
    for (Rigidbody2D* body : bodies_) {
        b2Body* b = body->rt_.body;
        if (!b || b->GetType() == b2_staticBody) continue;
        if (BodyPose(*b) == body->rt_.beforeStep) continue;
        moved_.push_back(body);
        nested = nested || body->transform().parent() != nullptr;
        if (b->GetType() == b2_kinematicBody) MarkBodyCollidersOwnDirty(*body);
    }
    if (nested)
        std::stable_sort(moved_.begin(), moved_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
            return Depth(a->transform()) < Depth(b->transform());
        });
    for (Rigidbody2D* body : moved_) WriteBack(*body);
    moved_.clear();

    OwnPass();
}

namespace {
// How far a body's farthest point moves in `dt` by turning.
float TurnTravel(const b2Fixture& fixture, float dt) {
    const b2Body& body = *fixture.GetBody();
    const float spin = std::fabs(body.GetAngularVelocity());
    if (spin == 0.0f) return 0.0f;
    const b2AABB& box = fixture.GetAABB(0);
    const b2Vec2 centre = body.GetWorldCenter();
    const float dx = std::max(std::fabs(box.lowerBound.x - centre.x), std::fabs(box.upperBound.x - centre.x));
    const float dy = std::max(std::fabs(box.lowerBound.y - centre.y), std::fabs(box.upperBound.y - centre.y));
    return std::min(spin * dt, b2_maxRotation) * std::sqrt(dx * dx + dy * dy);
}
}  // namespace

// Box2D's continuous pass keeps a body from passing through a static or kinematic one within a
// step; for a pair already touching that hardly moves against each other it can only re-solve a
// deep overlap in sub-steps, each of which walks every contact of the world. Such a pair (relative
// travel in the step no more than Box2D's contact slop, 5 mm) is left out of that pass for this
// step, and solved by the ordinary solver as every other touching pair is.
void Physics2D::LeaveOutOfContinuous(b2Contact* contact) {
    const b2Fixture& fixtureA = *contact->GetFixtureA();
    const b2Fixture& fixtureB = *contact->GetFixtureB();
    const b2Body& a = *fixtureA.GetBody();
    const b2Body& b = *fixtureB.GetBody();
    if (a.GetType() == b2_dynamicBody && b.GetType() == b2_dynamicBody) return;  // never in that pass
    if (a.IsBullet() || b.IsBullet()) return;
    const float dt = stepSeconds_;
    const float travel = (b.GetLinearVelocity() - a.GetLinearVelocity()).Length() * dt + TurnTravel(fixtureA, dt) +
                         TurnTravel(fixtureB, dt);
    if (travel > b2_linearSlop) return;
    contact->SetEnabled(false);
    keptOut_.push_back(contact);
}

// Box2D's continuous pass walks every contact of the world once per impact it solves, and for a
// pair of two dynamic bodies (neither a bullet) reads both fixtures and both bodies only to pass
// over it: such pairs never take part in that pass. Once the step's islands are solved (the broad
// phase then asks about new pairs), those contacts are turned off until the step ends, so that
// the walks pass over them on the contact alone.
void Physics2D::QuietDynamicPairs() {
    quietDone_ = true;
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsEnabled()) continue;
        const b2Body& a = *contact->GetFixtureA()->GetBody();
        const b2Body& b = *contact->GetFixtureB()->GetBody();
        if (a.GetType() != b2_dynamicBody || b.GetType() != b2_dynamicBody || a.IsBullet() || b.IsBullet()) continue;
        contact->SetEnabled(false);
        keptOut_.push_back(contact);
    }
}

void Physics2D::WriteBack(Rigidbody2D& body) {
    const b2Body& b = *body.rt_.body;
    Transform& transform = body.transform();
    const Pose2D now = BodyPose(b);
    const Pose2D& before = body.rt_.beforeStep;
    const uint64_t oldVersion = transform.version();
    const bool place = now.position != before.position;
    const bool turn = now.angle != before.angle;
    if (!transform.parent()) {
        if (place) transform.SetLocalPosition(glm::vec3(now.position, transform.localPosition().z));
        if (turn) transform.SetLocalRotation(ReplaceZ(transform.localRotation(), b));
    } else {
        if (place) transform.SetPosition(glm::vec3(now.position, transform.position().z));
        if (turn) transform.SetRotation(ReplaceZ(transform.rotation(), b));
    }
    const uint64_t version = transform.version();
    // Colliders on the same transform only saw their pose change, not their shape.
    for (Collider2D* collider : body.rt_.colliders)
        if (&collider->transform() == &transform && collider->rt_.version == oldVersion)
            collider->rt_.version = version;
    body.rt_.version = version;
    body.rt_.match = Snapshot(transform);
}

bool Physics2D::ShouldCollide(const Collider2D& a, const Collider2D& b) {
    return &a.gameObject() != &b.gameObject() && Layers::Collide(a.rt_.layer, b.rt_.layer);
}

bool Physics2D::ShouldCollide(const b2Fixture* fixtureA, const b2Fixture* fixtureB) {
    if ((solvePhase_ == SolvePhase::Solve || solvePhase_ == SolvePhase::Continuous) && !quietDone_) QuietDynamicPairs();
    Collider2D* a = ColliderOf(fixtureA);
    Collider2D* b = ColliderOf(fixtureB);
    if (!a || !b) return true;
    if (!ShouldCollide(*a, *b)) return false;
    if (!fixtureA->IsSensor() && !fixtureB->IsSensor()) return true;
    // Box2D would make a trigger contact here: the trigger pass keeps it instead.
    AddTriggerContact(*a, *fixtureA, *b, *fixtureB);
    return false;
}

// Box2D asks about a pair of fixtures each time the broad phase sees their boxes begin to meet,
// and again whenever one of the boxes grows or moves while it had no contact for them: a pair
// already kept is not added twice.
void Physics2D::AddTriggerContact(Collider2D& a, const b2Fixture& fixtureA, Collider2D& b, const b2Fixture& fixtureB) {
    auto proxyIn = [](const Collider2D& collider, const b2Fixture& fixture) -> const b2FixtureProxy* {
        for (size_t i = 0; i < collider.rt_.fixtures.size(); ++i)
            if (collider.rt_.fixtures[i] == &fixture) return collider.rt_.proxies[i];
        return nullptr;
    };
    const b2FixtureProxy* proxyA = proxyIn(a, fixtureA);
    const b2FixtureProxy* proxyB = proxyIn(b, fixtureB);
    if (!proxyA || !proxyB) return;
    ContactPair& pair = contacts_.Acquire(a, b);
    for (const TriggerContact& kept : pair.triggerContacts)
        if ((kept.first == proxyA && kept.second == proxyB) || (kept.first == proxyB && kept.second == proxyA)) return;
    // Box2D's order: a polygon before a circle, else the lower broad-phase proxy first.
    const b2Shape::Type typeA = fixtureA.GetType(), typeB = fixtureB.GetType();
    const bool aFirst = typeA != typeB ? typeA == b2Shape::e_polygon : proxyA->proxyId < proxyB->proxyId;
    const b2FixtureProxy* first = aFirst ? proxyA : proxyB;
    const b2FixtureProxy* second = aFirst ? proxyB : proxyA;
    pair.triggerContacts.push_back({first, second, first->proxyId, second->proxyId, first->fixture->GetShape(),
                                    second->fixture->GetShape(), &first->fixture->GetBody()->GetTransform(),
                                    &second->fixture->GetBody()->GetTransform()});
}

// Box2D kept a contact for every trigger pair above, and at each step's start, while one of the
// two bodies moved (awake and not static), dropped it when the boxes no longer met and else set it
// touching by b2TestOverlap on the poses of that moment; a pair of resting bodies kept what it
// had. The pass does the same with the kept pairs. Unlike Box2D, a resting pair is also looked at
// again when the engine moved or rebuilt one of the two, so that a static trigger moved off a
// sleeping body ends their pair at once instead of when the body next wakes.
void Physics2D::TriggerPass() {
    // Box2D's step looks for new pairs first when fixtures were made or moved since the last one;
    // done here, the pass sees what it finds (the step then finds nothing new).
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    const uint64_t pass = ++triggerPasses_;
    for (Collider2D* sensor : colliders_) {
        if (!sensor->rt_.sensor) continue;
        for (ContactPair* pair : sensor->rt_.pairs) {
            if (pair->triggerContacts.empty() || pair->sensed == pass) continue;
            pair->sensed = pass;
            const Collider2D& a = *pair->a;
            const Collider2D& b = *pair->b;
            const b2Body& bodyA = *a.rt_.body;
            const b2Body& bodyB = *b.rt_.body;
            // A hinge made between them drops the pair even at rest, as Box2D's refiltering did.
            const bool meet = BodiesMeet(bodyA, bodyB);
            if (meet && !Moving(bodyA) && !Moving(bodyB) && !a.rt_.ownDirty && !b.rt_.ownDirty) continue;
            bool now = false;
            std::vector<TriggerContact>& kept = pair->triggerContacts;
            for (size_t i = 0; i < kept.size();) {
                if (!meet || !broadPhase.TestOverlap(kept[i].firstId, kept[i].secondId)) {
                    kept.erase(kept.begin() + std::ptrdiff_t(i));
                    continue;
                }
                now = now || TriggerOverlap(kept[i]);
                ++i;
            }
            // A pair left with nothing kept is dropped at the contact phase unless still active.
            if (now != pair->sensing || kept.empty()) contacts_.MarkDirty(*pair);
            pair->sensing = now;
        }
    }
}

// What Box2D's trigger contact did: b2TestOverlap of the two shapes on their bodies' poses.
bool Physics2D::TriggerOverlap(const TriggerContact& contact) {
    const b2Shape& shapeA = *contact.firstShape;
    const b2Shape& shapeB = *contact.secondShape;
    const b2Transform& transformA = *contact.firstPose;
    const b2Transform& transformB = *contact.secondPose;
    if (shapeA.GetType() == b2Shape::e_circle && shapeB.GetType() == b2Shape::e_circle)
        return CirclesOverlap(static_cast<const b2CircleShape&>(shapeA), transformA,
                              static_cast<const b2CircleShape&>(shapeB), transformB);
    return b2TestOverlap(&shapeA, 0, &shapeB, 0, transformA, transformB);
}

// Box2D dropped the contacts of a collider whose fixtures went or whose body changed type, and
// made new ones (filtered afresh) at the next step: so do its trigger pairs.
void Physics2D::EndSensing(Collider2D& collider) {
    for (ContactPair* pair : collider.rt_.pairs) {
        if (pair->triggerContacts.empty()) continue;
        pair->triggerContacts.clear();
        pair->sensing = false;
        contacts_.MarkDirty(*pair);
    }
}

bool Physics2D::OwnEligible(const Collider2D& a, const Collider2D& b) {
    if (a.rt_.fixtures.empty() || b.rt_.fixtures.empty()) return false;
    const b2Body* bodyA = a.rt_.body;
    const b2Body* bodyB = b.rt_.body;
    if (!bodyA || !bodyB || bodyA == bodyB) return false;
    if (bodyA->GetType() == b2_dynamicBody || bodyB->GetType() == b2_dynamicBody) return false;
    if (!a.rt_.sensor && !b.rt_.sensor) return false;
    return ShouldCollide(a, b);
}

bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b) {
    for (const b2Fixture* fa : a.rt_.fixtures)
        for (const b2Fixture* fb : b.rt_.fixtures)
            for (int32 i = 0; i < fa->GetShape()->GetChildCount(); ++i)
                for (int32 j = 0; j < fb->GetShape()->GetChildCount(); ++j)
                    if (b2TestOverlap(fa->GetShape(), i, fb->GetShape(), j, fa->GetBody()->GetTransform(),
                                      fb->GetBody()->GetTransform()))
                        return true;
    return false;
}

void Physics2D::OwnPass() {
    if (ownDirty_.empty()) return;
    std::vector<Collider2D*> list;
    list.swap(ownDirty_);
    for (Collider2D* collider : list) collider->rt_.ownDirty = false;
    std::sort(list.begin(), list.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
    for (Collider2D* collider : list) {
        if (collider->rt_.system != this) continue;
        // Pairs found before: still overlapping?
        const std::vector<ContactPair*> pairs = collider->rt_.pairs;
        for (ContactPair* pair : pairs) {
            if (!pair->overlapping) continue;
            if (OwnEligible(*pair->a, *pair->b) && Overlap(*pair->a, *pair->b)) continue;
            pair->overlapping = false;
            contacts_.MarkDirty(*pair);
        }
        // New ones.
        const b2Body* body = collider->rt_.body;
        if (!body || body->GetType() == b2_dynamicBody) continue;
        for (b2Fixture* fixture : collider->rt_.fixtures)
            for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
                Query(*world_, fixture->GetAABB(child), [&](b2Fixture* other) {
                    Collider2D* near = ColliderOf(other);
                    if (!near || near == collider || !OwnEligible(*collider, *near)) return true;
                    ContactPair* pair = contacts_.Find(*collider, *near);
                    if (pair && pair->overlapping) return true;
                    if (!Overlap(*collider, *near)) return true;
                    ContactPair& made = contacts_.Acquire(*collider, *near);
                    made.overlapping = true;
                    contacts_.MarkDirty(made);
                    return true;
                });
    }
}

// ---------------------------------------------------------------- contacts

void Physics2D::BeginContact(b2Contact* contact) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fixtureA);
    Collider2D* b = ColliderOf(fixtureB);
    if (!a || !b || a == b) return;
    ContactPair& pair = contacts_.Acquire(*a, *b);
    if (pair.touching++ == 0) {
        // Seen as the step begins, before the solver has pushed them apart.
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int count = contact->GetManifold()->pointCount;
        const b2Vec2 at = count > 0 ? manifold.points[0]
                                    : 0.5f * (fixtureA->GetBody()->GetPosition() + fixtureB->GetBody()->GetPosition());
        const b2Vec2 velocityA = fixtureA->GetBody()->GetLinearVelocityFromWorldPoint(at);
        const b2Vec2 velocityB = fixtureB->GetBody()->GetLinearVelocityFromWorldPoint(at);
        const bool sameOrder = pair.a == a;
        pair.normal = sameOrder ? ToGlm(manifold.normal) : -ToGlm(manifold.normal);
        pair.point = ToGlm(at);
        pair.pointCount = count;
        const glm::vec2 relative = ToGlm(velocityB - velocityA);
        pair.relativeVelocity = sameOrder ? relative : -relative;
    }
    contacts_.MarkDirty(pair);
}

void Physics2D::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    ContactPair* pair = contacts_.Find(*a, *b);
    if (!pair || pair->touching <= 0) return;
    if (--pair->touching == 0) contacts_.MarkDirty(*pair);
}

ContactKind Physics2D::KindOf(const ContactPair& pair) {
    return pair.a->rt_.sensor || pair.b->rt_.sensor ? ContactKind::Trigger : ContactKind::Collision;
}

Physics2D::PendingExit Physics2D::MakeExit(const ContactPair& pair) const {
    PendingExit exit;
    exit.key = pair.key;
    exit.a = pair.a;
    exit.b = pair.b;
    exit.kind = pair.open;
    exit.aBody = pair.a->rt_.rigidbody;
    exit.bBody = pair.b->rt_.rigidbody;
    exit.relativeVelocity = VelocityOf(pair.b->rt_.rigidbody) - VelocityOf(pair.a->rt_.rigidbody);
    return exit;
}

void Physics2D::ForgetPairs(Collider2D& collider) {
    const std::vector<ContactPair*> pairs = collider.rt_.pairs;
    for (ContactPair* pair : pairs) {
        if (pair->open != ContactKind::None) pendingExits_.push_back(MakeExit(*pair));
        contacts_.Erase(*pair);
    }
}

void Physics2D::FlushExits(const Collider2D& collider) {
    if (delivering_) return;  // the running contact phase delivers them before it ends
    std::vector<PendingExit> mine, rest;
    for (PendingExit& exit : pendingExits_)
        (exit.a == &collider || exit.b == &collider ? mine : rest).push_back(exit);
    if (mine.empty()) return;
    pendingExits_.swap(rest);
    delivering_ = true;
    const uint64_t epoch = epoch_;
    for (const PendingExit& exit : mine)
        if (epoch_ == epoch) DeliverExit(exit);
    delivering_ = false;
}

void Physics2D::DeliverContacts() {
    delivering_ = true;
    ++phase_;
    std::vector<PendingExit> exits;
    exits.swap(pendingExits_);
    std::vector<PairKey> enters;
    for (const PairKey& key : contacts_.TakeDirty()) {
        ContactPair* pair = contacts_.Find(key);
        if (!pair) continue;
        pair->dirty = false;
        const bool active = pair->active();
        const ContactKind kind = active ? KindOf(*pair) : ContactKind::None;
        if (pair->open != ContactKind::None && pair->open != kind) {
            exits.push_back(MakeExit(*pair));
            contacts_.SetOpen(*pair, ContactKind::None);
        }
        if (kind != ContactKind::None && pair->open == ContactKind::None) enters.push_back(key);
        if (!active && pair->triggerContacts.empty()) contacts_.Erase(*pair);
    }
    std::stable_sort(exits.begin(), exits.end(),
                     [](const PendingExit& x, const PendingExit& y) { return x.key < y.key; });
    // A hook that loads a scene at once ends this phase: what is left names freed colliders.
    const uint64_t epoch = epoch_;
    for (const PendingExit& exit : exits)
        if (epoch_ == epoch) DeliverExit(exit);

    for (const PairKey& key : enters) {
        if (epoch_ != epoch) break;
        ContactPair* pair = contacts_.Find(key);
        if (!pair || pair->open != ContactKind::None) continue;
        contacts_.SetOpen(*pair, KindOf(*pair));
        DeliverEnter(ContactPair(*pair));
    }

    // Hooks may end pairs: the pointers taken here hold until a record is erased, then the
    // keys are looked up again.
    const std::vector<ContactPair*> stays = contacts_.openTriggers();
    std::vector<PairKey> keys;
    keys.reserve(stays.size());
    for (const ContactPair* pair : stays) keys.push_back(pair->key);
    const uint64_t erasures = contacts_.erasures();
    for (size_t i = 0; i < stays.size() && epoch_ == epoch; ++i) {
        ContactPair* pair = contacts_.erasures() == erasures ? stays[i] : contacts_.Find(keys[i]);
        if (pair && pair->open == ContactKind::Trigger) DeliverStay(*pair->a, *pair->b);
    }

    // Pairs ended by the hooks above.
    while (!pendingExits_.empty()) {
        std::vector<PendingExit> batch;
        batch.swap(pendingExits_);
        for (const PendingExit& exit : batch)
            if (epoch_ == epoch) DeliverExit(exit);
    }
    delivering_ = false;
}

const std::vector<Component*>& Physics2D::Receivers(Collider2D& collider) {
    // Gathered once per contact phase: components added during the phase hear the next one.
    Collider2D::Runtime& rt = collider.rt_;
    if (rt.receiversPhase != phase_) {
        rt.receiversPhase = phase_;
        rt.receivers.clear();
        CollectReceivers(collider, rt.rigidbody, rt.receivers);
        rt.stayReceivers.clear();
        for (Component* component : rt.receivers)
            if (component->hearsTriggerStay2D()) rt.stayReceivers.push_back(component);
        rt.staysPhase = phase_;
    }
    return rt.receivers;
}

const std::vector<Component*>& Physics2D::StayReceivers(Collider2D& collider) {
    // Gathered at the collider's first hook of the phase too; when that is a stay (stays come
    // after every enter), only the classes that hear stays are looked at.
    Collider2D::Runtime& rt = collider.rt_;
    if (rt.staysPhase != phase_) {
        rt.staysPhase = phase_;
        rt.stayReceivers.clear();
        CollectReceivers(collider, rt.rigidbody, rt.stayReceivers, true);
    }
    return rt.stayReceivers;
}

void Physics2D::DeliverEnter(const ContactPair& pair) {
    Collider2D& a = *pair.a;
    Collider2D& b = *pair.b;
    Rigidbody2D* bodyA = a.rt_.rigidbody;
    Rigidbody2D* bodyB = b.rt_.rigidbody;
    if (pair.open == ContactKind::Trigger) {
        SendTo(Receivers(a), [&b](Component& c) { c.OnTriggerEnter2D(b); });
        SendTo(Receivers(b), [&a](Component& c) { c.OnTriggerEnter2D(a); });
        return;
    }
    const Collision2D forA =
        MakeCollision(a, bodyA, b, bodyB, -pair.normal, pair.point, pair.pointCount, pair.relativeVelocity);
    const Collision2D forB =
        MakeCollision(b, bodyB, a, bodyA, pair.normal, pair.point, pair.pointCount, -pair.relativeVelocity);
    SendTo(Receivers(a), [&forA](Component& c) { c.OnCollisionEnter2D(forA); });
    SendTo(Receivers(b), [&forB](Component& c) { c.OnCollisionEnter2D(forB); });
}

void Physics2D::DeliverStay(Collider2D& a, Collider2D& b) {
    // Every step for every open trigger pair: classes that keep the base's empty hook are passed
    // over before they are looked at.
    SendTo(StayReceivers(a), [&b](Component& c) { c.OnTriggerStay2D(b); });
    SendTo(StayReceivers(b), [&a](Component& c) { c.OnTriggerStay2D(a); });
}

void Physics2D::DeliverExit(const PendingExit& exit) {
    Collider2D& a = *exit.a;
    Collider2D& b = *exit.b;
    Rigidbody2D* bodyA = exit.aBody.Get();
    Rigidbody2D* bodyB = exit.bBody.Get();
    if (exit.kind == ContactKind::Trigger) {
        SendExit(a, bodyA, [&b](Component& c) { c.OnTriggerExit2D(b); });
        SendExit(b, bodyB, [&a](Component& c) { c.OnTriggerExit2D(a); });
        return;
    }
    const Collision2D forA = MakeCollision(a, bodyA, b, bodyB, glm::vec2(0.0f), glm::vec2(0.0f), 0, exit.relativeVelocity);
    const Collision2D forB = MakeCollision(b, bodyB, a, bodyA, glm::vec2(0.0f), glm::vec2(0.0f), 0, -exit.relativeVelocity);
    SendExit(a, bodyA, [&forA](Component& c) { c.OnCollisionExit2D(forA); });
    SendExit(b, bodyB, [&forB](Component& c) { c.OnCollisionExit2D(forB); });
}

// ---------------------------------------------------------------- queries

bool Physics2D::Accepts(const Collider2D& collider, uint32_t layerMask) const {
    if (collider.IsDestroyed() || collider.rt_.system != this) return false;
    const int layer = collider.gameObject().layer();
    if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) return false;
    return queriesHitTriggers_ || !collider.rt_.sensor;
}

void Physics2D::SortByRule(std::vector<Collider2D*>& colliders) {
    std::sort(colliders.begin(), colliders.end());
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    for (Collider2D* collider : colliders) keyed.emplace_back(collider->transform().position().z, collider);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        return x.second->creationOrder() > y.second->creationOrder();
    });
    for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, uint32_t layerMask) {
    SyncTransforms();
    std::vector<Collider2D*> found;
    b2AABB box;
    box.lowerBound = ToB2(point - glm::vec2(kPointBox));
    box.upperBound = ToB2(point + glm::vec2(kPointBox));
    const b2Vec2 at = ToB2(point);
    Query(*world_, box, [&](b2Fixture* fixture) {
        Collider2D* collider = ColliderOf(fixture);
        if (collider && Accepts(*collider, layerMask) && fixture->TestPoint(at)) found.push_back(collider);
        return true;
    });
    SortByRule(found);
    return found;
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    const std::vector<Collider2D*> found = OverlapPointAll(point, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const glm::vec2& center, float radius, uint32_t layerMask) {
    SyncTransforms();
    std::vector<Collider2D*> found;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(radius, 0.0f);
    b2AABB box;
    box.lowerBound = ToB2(center - glm::vec2(circle.m_radius + kPointBox));
    box.upperBound = ToB2(center + glm::vec2(circle.m_radius + kPointBox));
    b2Transform identity;
    identity.SetIdentity();
    Query(*world_, box, [&](b2Fixture* fixture) {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !Accepts(*collider, layerMask)) return true;
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, fixture->GetShape(), child, identity, fixture->GetBody()->GetTransform())) {
                found.push_back(collider);
                break;
            }
        return true;
    });
    SortByRule(found);
    return found;
}

Collider2D* Physics2D::OverlapCircle(const glm::vec2& center, float radius, uint32_t layerMask) {
    const std::vector<Collider2D*> found = OverlapCircleAll(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

RaycastHit2D Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                uint32_t layerMask) {
    RaycastHit2D hit;
    const float length = glm::length(direction);
    const std::vector<Collider2D*> inside = OverlapPointAll(origin, layerMask);
    if (!inside.empty()) {
        hit.collider = inside.front();
        hit.rigidbody = hit.collider->rt_.rigidbody;
        hit.point = origin;
        hit.normal = length > 1e-6f ? -direction / length : glm::vec2(0.0f);
        return hit;
    }
    if (!(length > 1e-6f)) return hit;  // a point query that found nothing
    const glm::vec2 unit = direction / length;
    const float reach = std::isfinite(distance) ? std::min(distance, kMaxRayLength) : kMaxRayLength;
    if (!(reach > 0.0f)) return hit;

    float bestFraction = 2.0f;
    glm::vec2 bestPoint(0.0f), bestNormal(0.0f);
    Collider2D* best = nullptr;
    float bestZ = 0.0f;
    auto report = [&](b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !Accepts(*collider, layerMask)) return -1.0f;  // look past it
        const float z = collider->transform().position().z;
        const bool better = !best || fraction < bestFraction ||
                            (fraction == bestFraction &&
                             (z < bestZ || (z == bestZ && collider->creationOrder() > best->creationOrder())));
        if (better) {
            best = collider;
            bestFraction = fraction;
            bestPoint = ToGlm(point);
            bestNormal = ToGlm(normal);
            bestZ = z;
        }
        return fraction;
    };
    RayAdapter<decltype(report)> adapter(report);
    world_->RayCast(&adapter, ToB2(origin), ToB2(origin + unit * reach));
    if (!best) return hit;
    hit.collider = best;
    hit.rigidbody = best->rt_.rigidbody;
    hit.point = bestPoint;
    hit.normal = bestNormal;
    hit.fraction = bestFraction;
    hit.distance = bestFraction * reach;
    return hit;
}

}  // namespace engine
