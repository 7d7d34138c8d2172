#pragma once
// Which pairs of 2D colliders touch, kept for the contact hooks. Box2D's touching contacts (pairs of
// solid colliders), the engine's trigger pass and its overlap pass (for pairs Box2D never tests)
// feed it; every change marks the pair, and the contact phase turns the marked pairs into enter and
// exit hooks. A trigger pair's record also holds the fixture pairs the trigger pass watches, from
// the moment Box2D's broad phase reports them. Pairs are keyed by the colliders' creation order, so
// that everything taken from here can be sorted the same way on every run. Only Physics2D uses this.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

struct b2FixtureProxy;
class b2Shape;
struct b2Transform;

namespace engine {

class Collider2D;

/// Two colliders by creation order, lower first.
struct PairKey {
    uint64_t first = 0;
    uint64_t second = 0;
    bool operator==(const PairKey& other) const = default;
    auto operator<=>(const PairKey& other) const = default;
};

enum class ContactKind : uint8_t { None, Trigger, Collision };

/// Two fixtures of a trigger pair whose broad-phase boxes Box2D found meeting, in the order
/// Box2D's overlap test takes them: the trigger pass tests them while the boxes still meet.
/// With what the test reads of each side kept beside it (they live as long as the fixtures,
/// whose going clears the pair's contacts), so that the pass need not go through the fixtures.
struct TriggerContact {
    const b2FixtureProxy* first = nullptr;
    const b2FixtureProxy* second = nullptr;
    int32_t firstId = 0;                       // broad-phase proxy ids
    int32_t secondId = 0;
    const b2Shape* firstShape = nullptr;
    const b2Shape* secondShape = nullptr;
    const b2Transform* firstPose = nullptr;    // the bodies' transforms
    const b2Transform* secondPose = nullptr;
};

struct ContactPair {
    PairKey key;
    Collider2D* a = nullptr;              // made before b
    Collider2D* b = nullptr;
    int touching = 0;                     // Box2D contacts between the two that touch
    bool sensing = false;                 // the trigger pass finds them overlapping (a body dynamic)
    bool overlapping = false;             // the overlap pass finds them overlapping (none dynamic)
    std::vector<TriggerContact> triggerContacts;  // while any, the record stays, active or not
    uint64_t sensed = 0;                  // trigger pass that last looked at them
    bool dirty = false;                   // queued for the contact phase
    ContactKind open = ContactKind::None; // kind of the hook pair entered and not yet exited
    // The first contact when Box2D saw them begin to touch.
    glm::vec2 normal{0.0f};               // unit, from a toward b
    glm::vec2 point{0.0f};
    glm::vec2 relativeVelocity{0.0f};     // b's velocity minus a's at the point, m/s
    int pointCount = 0;

    bool active() const { return touching > 0 || sensing || overlapping; }
};

class ContactTracker {
public:
    ContactTracker() = default;
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    static PairKey KeyOf(const Collider2D& a, const Collider2D& b);

    ContactPair* Find(const PairKey& key);
    ContactPair* Find(const Collider2D& a, const Collider2D& b);
    /// The pair's record, made when missing.
    ContactPair& Acquire(Collider2D& a, Collider2D& b);
    /// Queues the pair for the next contact phase.
    void MarkDirty(ContactPair& pair);
    /// Drops the record (its key may still sit in the dirty queue; Find skips it then).
    void Erase(ContactPair& pair);

    /// The queued keys, sorted and without repeats; the queue is emptied.
    std::vector<PairKey> TakeDirty();
    /// Trigger pairs currently entered, in key order.
    const std::vector<ContactPair*>& openTriggers() const { return openTriggers_; }
    void SetOpen(ContactPair& pair, ContactKind kind);
    /// Counts erased records: pointers taken while it stays the same are still good.
    uint64_t erasures() const { return erasures_; }

    void Clear();

private:
    struct KeyHash {
        size_t operator()(const PairKey& key) const {
            return size_t(key.first * 0x9E3779B97F4A7C15ull ^ (key.second + 0x632BE59BD9B4E019ull));
        }
    };
    std::unordered_map<PairKey, ContactPair, KeyHash> pairs_;  // walked only to clear it
    std::vector<PairKey> dirty_;
    std::vector<ContactPair*> openTriggers_;  // sorted by key
    uint64_t erasures_ = 0;
};

}  // namespace engine
