#pragma once
// A pooled energy point: like a banknote with its own look (0.5 small or 1, shrinking toward 0.5,
// scatter at 4 per second); on arrival it credits the energy wallet (not while the level is lost).

#include "flow/RewardPickup.h"

class EnergyPoint : public RewardPickup {
public:
    /// Starts the point after the spawn service set banknotValue and targetTR.
    void MoneyStart(bool shakeActive, bool scaleActive);

protected:
    void OnArrival() override;
};
