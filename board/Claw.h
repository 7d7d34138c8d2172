#pragma once
// The claw: a collector machine with hinged fingers that open before the dive, close with their
// hinge motors as it rises, and are held open again from the end of the rise to the next touch.

#include <vector>

#include "board/CollectorMachine.h"
#include "board/CollectorTally.h"

class ClawPart;

class Claw : public CollectorMachine {
public:
    float clawCooldown = 2.0f;                     ///< seconds of cooldown after each rise, before the speed factor
    std::vector<engine::Handle<ClawPart>> clawPartList;  ///< the fingers

protected:
    float CooldownSeconds() const override { return clawCooldown; }
    int& CollectedTally() const override { return CollectorTally::clawPieces; }
    void OnStartDelayEnd() override;
    void OnDiveEntry() override;
    void OnCloseEntry() override;
    void OnRiseEntry() override;
    void OnRiseFrame() override;
    void OnArrival() override;
    void OnCollected() override { furnitureList.clear(); }
    void OnReset() override;

private:
    void FingerBodies(bool dynamic) const;
};
