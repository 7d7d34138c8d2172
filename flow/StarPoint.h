#pragma once
// A pooled star: keeps its size, scatters at 4 per second over 0.35 (or flies at once), credits
// its stars as soon as it starts to fly and gives a medium vibration on arrival.

#include "flow/RewardPickup.h"

class StarPoint : public RewardPickup {
public:
    /// Starts the star after the spawn service set banknotValue and targetTR.
    void Star_Start(bool shakeActive);

protected:
    void OnFlightStart() override;
    void OnArrival() override;
};
