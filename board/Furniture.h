#pragma once
// A pit piece the collector machines dive for. Its flags say what collecting it yields: a soldier
// that joins the battle at once, a plain removal, or an ability pickup. Once collected it flies a
// short arc to its end point, yields there, leaves the registry's piece list and destroys itself.
// It also answers the magnet's pull, the claw's lift, and can be stuck onto the spear.

#include <deque>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

class Furniture : public engine::Component {
public:
    bool soldierActive = false;                  ///< collecting yields a soldier
    engine::Template _soldierPrefab;             ///< the soldier made from the piece
    bool weaponActive = false;                   ///< collecting only removes the piece
    bool abilityActive = false;                  ///< collecting yields an ability pickup
    engine::Template _collectableAbilityPrefab;  ///< the ability pickup made from the piece
    engine::Handle<engine::Rigidbody2D> _rb;     ///< the piece's body
    bool collectActive = false;                  ///< lies loose: a touch by a machine ends its dive
    float collectActiveTime = 1.0f;              ///< seconds after appearing until collectActive is set
    bool magnetActive = false;                   ///< a magnet pulls it; the claw's lift does not push it

    /// The claw's lift, each frame of a rise: force up x 600 x frame time (no pull while magnetised).
    void ImpulseUp();
    /// Pulls the piece toward `impulseTR`'s height with strength `_impulseFactor` while magnetActive.
    void MagnetImpulse(engine::Transform* impulseTR, float _impulseFactor);
    /// Collection flights: a soldier, a removal, an ability pickup, or a plain removal.
    void CollectSoldier();
    void CollectGoPos_Weapon();
    void CollectAbility();
    void CollectGoPos();
    /// Sticks the piece onto the spear point `collectPosTR` in a quarter second.
    void CollectSpear(engine::Transform* collectPosTR);

    /// The vertical magnet force on a piece at height `pieceY` toward `magnetY`, per 60 x frame time.
    static float MagnetForce(float pieceY, float magnetY, float impulseFactor);

    void Start() override;

private:
    enum class Flight { Soldier, Removal, Ability, Plain };
    void Fly(Flight flight, bool dropBody);
    void EndOf(Flight flight, glm::vec2 end);
    engine::Routine Appearance();
    engine::Routine MagnetPull();
    engine::Routine Flights();
    engine::Routine Stick(engine::Handle<engine::Transform> point);
    std::deque<Flight> flights_;          // collections waiting for their flight, in call order
    bool flying_ = false;
    engine::RoutineHandle pull_;
    engine::Handle<engine::Transform> pullTarget_;  // the running pull's point and strength
    float pullFactor_ = 0.0f;
};
