#include "handboard/SlotBuyManager.h"

void SlotBuyManager::CheckEnoughMoney() {}
