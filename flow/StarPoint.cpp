/*
 * Starts stars with their own style and pays them through UIManager at the start of the flight.
 */
#include "flow/StarPoint.h"

#include "flow/UIManager.h"
#include "flow/VibratoManager.h"

void StarPoint::Star_Start(bool shakeActive) {
    Style style;
    style.smallScale = 0.0f;
    style.normalScale = 0.0f;
    style.smallScatter = 0.35f;
    style.normalScatter = 0.35f;
    style.scatterSpeed = 4.0f;
    style.waitsWithoutShake = false;
    style.flightScale = 0.0f;
    Begin(style, shakeActive, false);
}

void StarPoint::OnFlightStart() {
    if (UIManager* ui = UIManager::Instance) {
        ui->StarUpdate(banknotValue);
        // The same amount leaves the stored debt, so it is not paid again at the next creation.
        ui->RewardStarsCredited(banknotValue);
    }
}

void StarPoint::OnArrival() {
    if (VibratoManager* haptics = VibratoManager::Instance) haptics->MediumVibration();
}
