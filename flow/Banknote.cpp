/*
 * Fills in the banknote's look for the shared pickup start and pays out on arrival.
 */
#include "flow/Banknote.h"

#include "flow/UIManager.h"
#include "flow/VibratoManager.h"

void Banknote::MoneyStart(bool shakeActive, bool scaleActive, bool moneyEarnActive) {
    moneyEarnActive_ = moneyEarnActive;
    Style style;
    style.smallScale = 0.1f;
    style.normalScale = 0.2f;
    style.scatterSpeed = 6.0f;
    style.flightScale = 0.2f;
    Begin(style, shakeActive, scaleActive);
}

void Banknote::OnArrival() {
    if (moneyEarnActive_ && !LevelLost())
        if (UIManager* ui = UIManager::Instance) ui->MoneyUpdate(banknotValue);
    // Outside the earning test, so notes that credit nothing vibrate too.
    if (VibratoManager* haptics = VibratoManager::Instance) haptics->MediumVibration();
}
