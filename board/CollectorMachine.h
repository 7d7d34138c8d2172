#pragma once
// The dive cycle shared by the collector machines (claw, magnet, spear): a random start delay, a
// dive under gravity and a small push toward a point 5 units below, stopped by a touch; a
// one-second close; an eased rise back to rest carrying the pit pieces the machine holds; their
// collection; a cooldown shown on a fill image; and a new dive while the battle runs. The body
// swings like a pendulum when the machine moves sideways. Each machine adds its way of taking
// pieces through the hooks below.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "board/IClaw.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Rigidbody2D;
class Transform;
}  // namespace engine
class Furniture;

class CollectorMachine : public engine::Component, public IClaw {
public:
    engine::Handle<engine::Image> fillCooldown;      ///< cooldown indicator, filled 0 to 1 during the cooldown
    engine::Handle<engine::Transform> clawParentTR;  ///< the head: has a 2D body, carries the pieces up
    engine::Handle<engine::Transform> clawBodyTR;    ///< the swinging body; pinned to its origin during dive and close
    float clawMoveSpeed = 1.0f;                      ///< rise speed multiplier
    float speedFactor = 1.0f;                        ///< scales opening, rise and cooldown
    glm::vec2 clawFirstPos{0.0f};                    ///< rest local position of the head
    bool moveDownActive = false;                     ///< the dive may go on
    bool moveUpActive = false;                       ///< closing or rising
    bool hitActive = false;                          ///< held open, from the end of a rise to the next touch
    std::vector<engine::Handle<Furniture>> furnitureList;           ///< pieces now in the grab zone
    std::vector<engine::Handle<Furniture>> furnitureCollectedList;  ///< pieces taken on the current rise
    float maxSwingAngle = 30.0f;                     ///< swing limit, degrees both ways
    float swingSensitivity = 50.0f;                  ///< how strongly sideways motion drives the swing
    float damping = 20.0f;                           ///< spring constant pulling the swing back to 0
    float currentAngle = 0.0f;                       ///< swing angle, degrees
    float swingVelocity = 0.0f;                      ///< swing angular velocity, degrees per second
    float previousX = 0.0f;                          ///< world x of the body last frame

    /// Starts one dive cycle from rest: whatever an earlier cycle left (a cycle cut off by hiding
    /// the machine) is put back first.
    void RunStart() override;
    /// A touch: the fingers stop being held open and, `seconds` later, the dive it happened in ends.
    void TouchWait(float seconds);
    /// The grab zone took in or let out a piece.
    void GrabZoneEnter(Furniture* piece);
    void GrabZoneExit(Furniture* piece);
    /// Hands every taken piece to its collection (run at the end of each rise); pieces with no
    /// flag are let go, destroyed ones skipped; the taken list ends empty (the claw's grab zone
    /// list too).
    void Collect();
    /// speedFactor where a division needs it: 1 when it is not positive.
    float SafeSpeedFactor() const;
    /// Dives begun so far.
    uint64_t diveCount() const { return dive_; }
    /// Lerp factor of one rise frame: counter `c` (already advanced), frame time `dt`.
    static float RiseStep(float c, float dt, bool battleRunning, float speedFactor, float moveSpeed);

    void Start() override;
    void Update() override;

protected:
    /// Seconds of the cooldown at speed factor 1.
    virtual float CooldownSeconds() const = 0;
    /// The count of pieces this kind of machine collected (CollectorTally).
    virtual int& CollectedTally() const = 0;
    virtual void OnStartDelayEnd() {}
    virtual void OnDiveEntry() {}
    virtual void OnCloseEntry() {}
    virtual void OnRiseEntry() {}
    /// Each frame of the rise, after the head moved.
    virtual void OnRiseFrame() {}
    virtual void OnArrival() {}
    /// The pieces the arrival collects (`furnitureCollectedList` unless the machine keeps others).
    virtual std::vector<engine::Handle<Furniture>>& TakenPieces() { return furnitureCollectedList; }
    /// Runs after the collection has emptied the taken pieces.
    virtual void OnCollected() {}
    /// Puts the machine's own parts back at rest (motors off and the like).
    virtual void OnReset() {}

    engine::Rigidbody2D* HeadBody() const;
    /// Takes every piece of `furnitureList` onto the collected list and carries it up.
    void CarryHeldPieces();
    /// Parents a piece to the head with its collider off and its body static.
    void Carry(Furniture& piece);
    /// Lets a carried piece go where it is: unparented, collider on, body dynamic (a piece that
    /// lost its body on a spear gets a new one).
    static void Release(Furniture& piece);
    /// Live pieces of a list, in order.
    static std::vector<Furniture*> Live(const std::vector<engine::Handle<Furniture>>& list);

private:
    void RecordRest();
    engine::Routine Cycle();
    engine::Routine Touch(float seconds, uint64_t dive);
    engine::RoutineHandle cycle_;
    uint64_t dive_ = 0;
    bool restRecorded_ = false;
};
