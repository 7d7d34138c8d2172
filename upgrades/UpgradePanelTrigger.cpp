/*
 * Asks the upgrade manager for an opening, which its own guards may still ignore.
 */
#include "upgrades/UpgradePanelTrigger.h"

#include "flow/Globals.h"
#include "upgrades/UpgradeManager.h"

void UpgradePanelTrigger::OnEnable() {
    if (Globals::chapterLevel <= 0) return;
    if (UpgradeManager* manager = UpgradeManager::Instance) manager->RandomUpgradeSelect();
}
