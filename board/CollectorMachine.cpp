/*
 * Drives a machine through one long routine, Cycle, which RunStart launches after undoing what an
 * earlier cycle left behind. The grab zone calls keep furnitureList current, CarryHeldPieces hangs
 * those pieces on the head and lists them as taken, and Collect hands them out once the head is
 * back at rest. Touches reach the running cycle through moveDownActive, matched against the dive
 * counter. The swing in Update runs beside the cycle and shares just the body transform with it.
 */
#include "board/CollectorMachine.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "board/Furniture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "flow/Globals.h"

namespace {

using engine::mathf::Clamp01;

void SetFill(const engine::Handle<engine::Image>& image, float amount) {
    if (engine::Image* fill = image.Get()) fill->fillAmount = amount;
}

}  // namespace

std::vector<Furniture*> CollectorMachine::Live(const std::vector<engine::Handle<Furniture>>& list) {
    std::vector<Furniture*> live;
    for (const auto& entry : list)
        if (Furniture* piece = entry.Get()) live.push_back(piece);
    return live;
}

// The rise needs a positive factor as much as the cooldown division does: with zero or less its
// step would clamp to 0 and the head would never get back to rest.
float CollectorMachine::SafeSpeedFactor() const {
    if (speedFactor > 0.0f) return speedFactor;
    engine::Log::Warning("collector ", name(), " has speed factor ", speedFactor, "; it runs at 1");
    return 1.0f;
}

// The result is the share of the remaining distance covered in this frame. With c 0.5, dt 0.02,
// factor 1 and speed 1 it is 0.02 * 0.55 = 0.011 in battle and 0.055 outside it. The clamp keeps a
// long frame from overshooting the rest position.
float CollectorMachine::RiseStep(float c, float dt, bool battleRunning, float factor, float moveSpeed) {
    const float k = battleRunning ? 1.0f : 5.0f;
    return std::clamp(k * factor * dt * (0.1f + 0.9f * c) * moveSpeed, 0.0f, 1.0f);
}

engine::Rigidbody2D* CollectorMachine::HeadBody() const {
    return clawParentTR ? clawParentTR->GetComponent<engine::Rigidbody2D>() : nullptr;
}

// Runs once, from Start or RunStart, whichever comes first. Recording again later could take a
// position in mid-dive for the rest position.
void CollectorMachine::RecordRest() {
    if (restRecorded_) return;
    restRecorded_ = true;
    if (clawBodyTR) previousX = clawBodyTR->position().x;
    SetFill(fillCooldown, 0.0f);
    if (clawParentTR) clawFirstPos = glm::vec2(clawParentTR->localPosition());
}

void CollectorMachine::Start() { RecordRest(); }

void CollectorMachine::RunStart() {
    RecordRest();
    StopRoutine(cycle_);
    moveDownActive = false;
    moveUpActive = false;
    hitActive = false;
    // Must come before the list is cleared. Pieces no longer parented to the head are left alone,
    // since they are not this machine's to drop.
    for (Furniture* piece : Live(furnitureCollectedList))
        if (clawParentTR && piece->transform().IsChildOf(clawParentTR.Get())) Release(*piece);
    furnitureCollectedList.clear();
    if (clawParentTR) clawParentTR->SetLocalPosition({clawFirstPos, 0.0f});
    if (engine::Rigidbody2D* head = HeadBody()) {
        head->SetBodyType(engine::BodyType2D::Static);
        head->SetVelocity({0.0f, 0.0f});
    }
    if (clawBodyTR) clawBodyTR->SetLocalPosition(glm::vec3(0.0f));
    SetFill(fillCooldown, 0.0f);
    OnReset();
    cycle_ = StartRoutine(Cycle());
}

engine::Routine CollectorMachine::Cycle() {
    // The random wait keeps machines started together from diving in step.
    co_await engine::WaitForSeconds(world().random().Range(0.0f, 0.5f));
    OnStartDelayEnd();
    while (true) {
        // Dive.
        ++dive_;
        OnDiveEntry();
        if (engine::Rigidbody2D* head = HeadBody()) head->SetBodyType(engine::BodyType2D::Dynamic);
        moveDownActive = true;
        // The target is relative to where the head is now: from local y 3 it is -2, and the loop
        // ends at about -1.9 unless a touch clears moveDownActive sooner.
        const glm::vec2 target = clawParentTR ? glm::vec2(clawParentTR->localPosition()) + glm::vec2(0.0f, -5.0f)
                                              : glm::vec2(0.0f);
        while (moveDownActive && clawParentTR && clawParentTR->localPosition().y - target.y > 0.1f) {
            const glm::vec2 at(clawParentTR->localPosition());
            const glm::vec2 direction = engine::mathf::Normalized(target - at);
            // Pins x alone; y stays as physics left it, so the fall itself comes from the dynamic
            // body.
            clawParentTR->SetLocalPosition({target.x, at.y, 0.0f});
            if (clawBodyTR) clawBodyTR->SetLocalPosition(glm::vec3(0.0f));
            if (engine::Rigidbody2D* head = HeadBody()) head->AddForce(direction * 60.0f * world().deltaTime());
            co_await engine::NextFrame{};
        }
        // Close: one second, whatever the speed factor.
        moveUpActive = true;
        OnCloseEntry();
        for (float c = 0.0f; c < 1.0f;) {
            c = Clamp01(c + world().deltaTime());
            if (clawParentTR) clawParentTR->SetLocalPosition({0.0f, clawParentTR->localPosition().y, 0.0f});
            if (clawBodyTR) clawBodyTR->SetLocalPosition(glm::vec3(0.0f));
            co_await engine::NextFrame{};
        }
        // Rise (the machine takes its pieces on its own way in OnRiseEntry).
        OnRiseEntry();
        // A static body no longer falls, so the positions written during the rise are not fought
        // by gravity.
        if (engine::Rigidbody2D* head = HeadBody()) head->SetBodyType(engine::BodyType2D::Static);
        // Each step covers a fraction of what is left, so the head nears rest without reaching it
        // exactly. The loop therefore stops within 0.1 and the arrival snaps it into place.
        for (float c = 0.0f; clawParentTR && clawFirstPos.y - clawParentTR->localPosition().y > 0.1f;) {
            c = Clamp01(c + world().deltaTime());
            const float step = RiseStep(c, world().deltaTime(), Globals::gameActive2, SafeSpeedFactor(), clawMoveSpeed);
            const glm::vec2 at(clawParentTR->localPosition());
            clawParentTR->SetLocalPosition({glm::mix(at, clawFirstPos, step), 0.0f});
            OnRiseFrame();
            co_await engine::NextFrame{};
        }
        // Arrival.
        moveUpActive = false;
        if (clawParentTR) clawParentTR->SetLocalPosition({clawFirstPos, 0.0f});
        Collect();
        OnArrival();
        hitActive = true;
        // Cooldown.
        const float seconds = CooldownSeconds() / SafeSpeedFactor();
        // A 3 second cooldown at speed factor 2 lasts 1.5 seconds. A length of zero skips the
        // loop, so the fill division never sees it.
        for (float counter = 0.0f; counter < seconds;) {
            counter += world().deltaTime();
            SetFill(fillCooldown, Clamp01(counter / seconds));
            co_await engine::NextFrame{};
        }
        SetFill(fillCooldown, 0.0f);
        // The battle flag is tested only here, so a battle that ends in mid-dive still lets the
        // machine rise, collect and cool down.
        if (!Globals::gameActive2) co_return;
    }
}

void CollectorMachine::CarryHeldPieces() {
    for (Furniture* piece : Live(furnitureList)) {
        // A piece listed twice would be counted and collected twice.
        if (std::find(furnitureCollectedList.begin(), furnitureCollectedList.end(), piece) ==
            furnitureCollectedList.end())
            furnitureCollectedList.emplace_back(piece);
        Carry(*piece);
    }
}

void CollectorMachine::Carry(Furniture& piece) {
    if (auto* contact = piece.GetComponent<engine::Collider2D>()) contact->SetEnabled(false);
    if (engine::Rigidbody2D* body = piece._rb.Get()) body->SetBodyType(engine::BodyType2D::Static);
    if (clawParentTR) piece.transform().SetParent(clawParentTR.Get(), true);
}

void CollectorMachine::Release(Furniture& piece) {
    piece.transform().SetParent(nullptr, true);
    if (auto* contact = piece.GetComponent<engine::Collider2D>()) contact->SetEnabled(true);
    if (!piece._rb) {
        auto* body = piece.gameObject().AddComponent<engine::Rigidbody2D>();
        body->SetDrag(4.0f);  // as a settled piece
        piece._rb = body;
    }
    piece._rb->SetBodyType(engine::BodyType2D::Dynamic);
}

void CollectorMachine::Collect() {
    std::vector<engine::Handle<Furniture>>& list = TakenPieces();
    // Collection works on a snapshot of the live pieces, so the tally leaves out destroyed ones
    // and the loops do not depend on the list itself.
    const std::vector<Furniture*> taken = Live(list);
    CollectedTally() += int(taken.size());
    // Ends the pull routines of all taken pieces before any of them is sent flying or released.
    for (Furniture* piece : taken) piece->magnetActive = false;
    for (Furniture* piece : taken) {
        if (piece->soldierActive) piece->CollectSoldier();
        if (piece->weaponActive) piece->CollectGoPos_Weapon();
        if (piece->abilityActive) piece->CollectAbility();
        // A piece that yields nothing drops back into the pit instead of riding the machine forever.
        if (!piece->soldierActive && !piece->weaponActive && !piece->abilityActive) Release(*piece);
    }
    list.clear();
    OnCollected();
}

// Repeated touches each start their own wait. The first to run out ends the dive, and later ones
// of the same dive clear a flag that is already false.
void CollectorMachine::TouchWait(float seconds) {
    hitActive = false;
    StartRoutine(Touch(seconds, dive_));
}

engine::Routine CollectorMachine::Touch(float seconds, uint64_t dive) {
    co_await engine::WaitForSeconds(seconds);
    // A wait begun in an earlier dive does not end this one.
    if (dive == dive_) moveDownActive = false;
}

// Gravity scale is 1 inside the zone and 4 outside, and collectActive is off while inside.
// GrabZoneExit must mirror both changes. A repeated entry is ignored, so the list holds a piece
// once.
void CollectorMachine::GrabZoneEnter(Furniture* piece) {
    if (!piece || std::find(furnitureList.begin(), furnitureList.end(), piece) != furnitureList.end()) return;
    furnitureList.emplace_back(piece);
    if (engine::Rigidbody2D* body = piece->_rb.Get()) body->SetGravityScale(1.0f);
    piece->collectActive = false;
}

void CollectorMachine::GrabZoneExit(Furniture* piece) {
    if (!piece) return;
    // Handles of destroyed pieces are swept out along the way.
    std::erase_if(furnitureList, [piece](const engine::Handle<Furniture>& f) { return !f || f.Get() == piece; });
    if (engine::Rigidbody2D* body = piece->_rb.Get()) body->SetGravityScale(4.0f);
    piece->collectActive = true;
}

void CollectorMachine::Update() {
    if (!clawBodyTR) return;
    const float x = clawBodyTR->position().x;
    const float dx = x - previousX;
    previousX = x;
    const float dt = world().deltaTime();
    // Sideways motion kicks the swing the opposite way: 0.02 units to the right at sensitivity 50
    // takes 1 degree per second off the velocity. Tiny jitter is ignored.
    if (std::fabs(dx) > 0.0001f) swingVelocity -= dx * swingSensitivity;
    // The spring pulls toward 0 in proportion to the angle: at 10 degrees, damping 20 and dt 0.02
    // it takes off 4 degrees per second. The 0.98 bleeds speed away so the swing dies down.
    swingVelocity = (swingVelocity - currentAngle * damping * dt) * 0.98f;
    currentAngle = std::clamp(currentAngle + swingVelocity * dt, -maxSwingAngle, maxSwingAngle);
    clawBodyTR->SetLocalRotation(glm::angleAxis(glm::radians(currentAngle), glm::vec3(0, 0, 1)));
}
