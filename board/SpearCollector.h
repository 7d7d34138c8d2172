#pragma once
// The spear: a collector machine that impales the pit pieces its tip (SpearCollectorParent) meets
// in a dive, up to `totalCollectCount`, and collects them when it is back at rest. A loose piece it
// cannot take ends the dive 0.4 s later, the pit 0.01 s later; impaling alone does not.

#include "board/CollectorMachine.h"
#include "board/CollectorTally.h"

namespace engine {
class GameObject;
}

class SpearCollector : public CollectorMachine {
public:
    float spearCooldown = 2.0f;   ///< seconds of cooldown after each rise, before the speed factor
    int totalCollectCount = 1;    ///< most pieces impaled per dive
    int currentCollectCount = 0;  ///< pieces impaled in the current dive

    /// The tip met a collider's object; `points` are the places on the spear, one per piece.
    void TipEnter(engine::GameObject& other, const std::vector<engine::Handle<engine::Transform>>& points);

protected:
    float CooldownSeconds() const override { return spearCooldown; }
    int& CollectedTally() const override { return CollectorTally::spearPieces; }
    void OnDiveEntry() override;
    void OnCloseEntry() override;
    std::vector<engine::Handle<Furniture>>& TakenPieces() override { return furnitureList; }
    void OnReset() override;

private:
    bool pointsWarned_ = false;
};
