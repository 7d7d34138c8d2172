/*
 * Takes a pit piece from settling to removal through routines steered by shared flags. Magnets
 * feed one pull routine that runs while magnetActive holds, and the collect calls queue flights
 * that a single routine plays in order, with EndOf making the product at each landing. After the
 * last flight the piece leaves the registry and is destroyed. A spear instead strips the body and
 * slides the piece onto its point, leaving it alive for a later collection.
 */
#include "board/Furniture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/CollectableAbility.h"
#include "board/LocalSlide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "flow/Globals.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "units/Soldier.h"

void Furniture::Start() { StartRoutine(Appearance()); }

engine::Routine Furniture::Appearance() {
    co_await engine::WaitForSeconds(collectActiveTime);
    gameObject().SetLayer(engine::Layers::NameToLayer("Draggable"));
    collectActive = true;
    // The piece can already be collected during this second; only the higher drag comes later. The
    // body may be gone by then, hence the check.
    co_await engine::WaitForSeconds(1.0);
    if (engine::Rigidbody2D* body = _rb.Get()) body->SetDrag(4.0f);
}

void Furniture::ImpulseUp() {
    engine::Rigidbody2D* body = _rb.Get();
    // A piece under a magnet's pull gets no upward push on top of it.
    if (!body || magnetActive) return;
    body->AddForce(glm::vec2(transform().up()) * 600.0f * world().deltaTime());
}

// The sign of d gives the direction. With factor 4, a distance of 2 gives 2 * (4 + 2) = 12 and a
// distance of 10 gives 10 * (4 + 1) = 50. The floor of 0.1 avoids dividing by zero when the piece
// is level with the magnet. The factor must be above zero, as it can become the divisor.
float Furniture::MagnetForce(float pieceY, float magnetY, float impulseFactor) {
    const float d = magnetY - pieceY;
    const float r = std::fabs(d);
    const float clamped = r < 0.1f ? 0.1f : std::min(r, impulseFactor);
    return d * (impulseFactor + impulseFactor / clamped);
}

void Furniture::MagnetImpulse(engine::Transform* impulseTR, float _impulseFactor) {
    magnetActive = true;
    pullTarget_ = impulseTR;
    pullFactor_ = _impulseFactor;
    // One pull per piece: a piece that leaves and re-enters a field before its pull has seen the
    // flag fall keeps that one pull (toward the newest point), and is not pulled twice a frame.
    if (!pull_.Running()) pull_ = StartRoutine(MagnetPull());
}

engine::Routine Furniture::MagnetPull() {
    while (magnetActive) {
        engine::Rigidbody2D* body = _rb.Get();
        if (body && pullTarget_) {
            const float force = MagnetForce(transform().position().y, pullTarget_->position().y, pullFactor_);
            // The pull is vertical only. The factor 60 makes the time scale 1 at 60 frames per
            // second.
            body->AddForce({0.0f, force * world().deltaTime() * 60.0f});
        }
        co_await engine::NextFrame{};
    }
}

void Furniture::Fly(Flight flight, bool dropBody) {
    if (IsDestroyed()) return;
    if (dropBody) {
        // Without body and collider, physics cannot disturb the positions the flight writes. The
        // handle is reset at once so that other code sees no body.
        if (engine::Rigidbody2D* body = _rb.Get()) world().Destroy(body);
        _rb.Reset();
        if (auto* contact = GetComponent<engine::Collider2D>()) contact->SetEnabled(false);
    }
    // A piece with several flags yields each of them: the flights run one after another and only
    // the last one removes the piece.
    flights_.push_back(flight);
    if (!flying_) StartRoutine(Flights());
}

void Furniture::CollectSoldier() { Fly(Flight::Soldier, true); }
void Furniture::CollectGoPos_Weapon() { Fly(Flight::Removal, true); }
void Furniture::CollectAbility() { Fly(Flight::Ability, false); }
void Furniture::CollectGoPos() { Fly(Flight::Plain, true); }

engine::Routine Furniture::Flights() {
    flying_ = true;
    while (!flights_.empty()) {
        const Flight flight = flights_.front();
        const PlayerController* base = PlayerController::Instance;
        const glm::vec2 start(transform().position());
        glm::vec2 end(0.0f);
        // An ability flies to the world origin, the others to the collect point. Without that
        // point they end where they began, still bending out and back on the way.
        if (flight != Flight::Ability) end = base && base->collectGoPos_TR ? glm::vec2(base->collectGoPos_TR->position()) : start;
        transform().SetRotation(glm::quat(1, 0, 0, 0));
        // Speed is progress per second: a soldier flight lasts about 0.5 to 0.63 seconds, the
        // others about 0.67 to 0.91.
        const float speed = (flight == Flight::Soldier ? 1.5f : 1.0f) + world().random().Range(0.1f, 0.5f);
        const float h = flight == Flight::Ability ? world().random().Range(5.0f, 7.0f) : world().random().Range(0.5f, 1.0f);
        float c = 0.0f;
        while (c < 1.0f) {
            c = engine::mathf::Clamp01(c + speed * world().deltaTime());
            // The sine is zero at both ends, so the path starts and lands exactly. In between it
            // bows toward negative x, by the full h at c 0.5.
            const float bend = h * std::sin(-std::numbers::pi_v<float> * c);
            transform().SetPosition({start.x + (end.x - start.x) * c + bend, start.y + (end.y - start.y) * c, 0.0f});
            if (c < 1.0f) co_await engine::NextFrame{};
        }
        // The queue is tested again after EndOf, so a flight added in the meantime still runs,
        // starting from where this one landed.
        flights_.pop_front();
        EndOf(flight, end);
    }
    flying_ = false;
    // Every collection leaves the registry's list, the plain one included, so that the wave-end
    // clear never meets a destroyed piece.
    if (PlayerManager* registry = PlayerManager::Instance)
        std::erase_if(registry->furnitureList, [this](const engine::Handle<Furniture>& f) { return !f || f.Get() == this; });
    world().Destroy(&gameObject());
}

// Removal and plain flights make nothing here. A soldier is made only while the battle runs; an
// ability is made regardless.
void Furniture::EndOf(Flight flight, glm::vec2 end) {
    const glm::vec3 at(end, 0.0f);
    if (flight == Flight::Soldier && Globals::gameActive2) {
        const PlayerController* base = PlayerController::Instance;
        const glm::vec3 where = base && base->soldierPosTR ? base->soldierPosTR->position() : at;
        engine::GameObject* made = world().Instantiate(_soldierPrefab, where);
        Soldier* soldier = made ? made->GetComponent<Soldier>() : nullptr;
        if (soldier) {
            // With no spawn points listed, the soldier is started with a null anchor.
            engine::Transform* anchor = nullptr;
            if (base && !base->soldierSpawnList.empty())
                anchor = base->soldierSpawnList[size_t(world().random().Range(0, int(base->soldierSpawnList.size())))].Get();
            soldier->GoStart(anchor, false);
        }
    }
    if (flight == Flight::Ability) {
        engine::GameObject* made = world().Instantiate(_collectableAbilityPrefab, at);
        if (auto* pickup = made ? made->GetComponent<CollectableAbility>() : nullptr) pickup->AttackAbility();
    }
}

void Furniture::CollectSpear(engine::Transform* collectPosTR) {
    if (IsDestroyed()) return;
    if (engine::Rigidbody2D* body = _rb.Get()) world().Destroy(body);
    _rb.Reset();
    if (auto* contact = GetComponent<engine::Collider2D>()) contact->SetEnabled(false);
    StartRoutine(Stick(engine::Handle<engine::Transform>(collectPosTR)));
}

engine::Routine Furniture::Stick(engine::Handle<engine::Transform> point) {
    // If the point is already gone, the piece stays where it is, without body or collider.
    // CollectorMachine::Release can give it a new body.
    if (!point) co_return;
    transform().SetParent(point.Get(), true);
    co_await SlideToLocalOrigin(transform(), world());
}
