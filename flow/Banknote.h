#pragma once
// A pooled banknote: scatters and shakes (or waits 0.5 s), flies to its money counter shrinking
// toward 0.2, and on arrival credits its value when it earns (not while the level is lost) and
// gives a medium vibration.

#include "flow/RewardPickup.h"

class Banknote : public RewardPickup {
public:
    /// Starts the banknote after the spawn service set banknotValue and targetTR. `scaleActive`:
    /// the small look; `moneyEarnActive`: the value is credited on arrival.
    void MoneyStart(bool shakeActive, bool scaleActive, bool moneyEarnActive);

protected:
    void OnArrival() override;

private:
    bool moneyEarnActive_ = false;
};
