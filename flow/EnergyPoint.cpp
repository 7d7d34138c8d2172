#include "flow/EnergyPoint.h"

#include "flow/EnergyManager.h"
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
    if (LevelLost()) return;
    // A scene without an energy shop still keeps the energy: the point credits the wallet itself.
    if (EnergyManager* energy = EnergyManager::Instance)
        energy->EnergyUpdate(float(banknotValue));
    else
        Globals::currentEnergy += float(banknotValue);
}
