#pragma once
// The magnet: a collector machine without fingers. From the dive's entry to its arrival at rest
// its head's collider is a field (MagnetParent) that pulls every pit piece entering it toward its
// pull point; a loose piece or the pit entering the field ends the dive 0.15 s later, and the rise
// carries up the pieces the field holds at that moment.

#include "board/CollectorMachine.h"
#include "board/CollectorTally.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class Magnet : public CollectorMachine {
public:
    float impulseFactor = 200.0f;                    ///< strength of the pull on pieces in the field
    float magnetCooldown = 2.0f;                     ///< seconds of cooldown after each rise, before the speed factor
    engine::Handle<engine::GameObject> magnetObs;    ///< active picture, shown from the close to the arrival

    /// The field took in a collider's object: a loose piece or the pit ends the dive 0.15 s later;
    /// a piece not yet held is held and pulled toward `impulseTarget`.
    void FieldEnter(engine::GameObject& other, engine::Transform* impulseTarget);
    /// A piece left the field: it is let go and loose again.
    void FieldExit(Furniture* piece);

protected:
    float CooldownSeconds() const override { return magnetCooldown; }
    int& CollectedTally() const override { return CollectorTally::magnetPieces; }
    void OnDiveEntry() override;
    void OnCloseEntry() override;
    void OnRiseEntry() override;
    void OnArrival() override;
    void OnReset() override;

private:
    engine::Collider2D* Field() const;
    void ShowActive(bool shown) const;
};
