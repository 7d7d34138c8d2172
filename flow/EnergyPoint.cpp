#include "flow/EnergyPoint.h"

#include "flow/Globals.h"

void EnergyPoint::MoneyStart(bool shakeActive, bool scaleActive) {
    Style style;
    style.smallScale = 0.5f;
    style.normalScale = 1.0f;
    style.scatterSpeed = 4.0f;
    style.flightScale = 0.5f;
    Begin(style, shakeActive, scaleActive);
}

void EnergyPoint::OnArrival() {
    // The energy wallet has no manager of its own yet; the point credits it directly.
    if (!LevelLost()) Globals::currentEnergy += float(banknotValue);
}
