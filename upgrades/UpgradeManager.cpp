#include "upgrades/UpgradeManager.h"

void UpgradeManager::IsEnoughMoneyCheck() {}
