/*
 * Limits a card to one pick per enabling: BuyUpgradeButton runs the derived card's BuyUpgrade,
 * then hides the button and clears buyClickActive, and OnEnable restores both.
 */
#include "upgrades/UpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/OpenElasticManuel.h"
#include "uikit/Display.h"

using ui::Show;

void UpgradeButton::BuyUpgradeButton() {
    // Further clicks end here until the next OnEnable.
    if (!buyClickActive) return;
    BuyUpgrade();
    if (engine::Button* button = moneyButton.Get()) Show(&button->gameObject(), false);
    if (OpenElasticManuel* pop = _OpenElasticManuel.Get()) pop->ScaleAnimation();
    Show(buyParticleGO, true);
    buyClickActive = false;
}

void UpgradeButton::OnEnable() {
    buyClickActive = true;
    if (engine::Button* button = moneyButton.Get()) Show(&button->gameObject(), true);
}
