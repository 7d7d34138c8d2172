#include "handboard/SlotBuyManager.h"

void SlotBuyManager::CheckEnoughMoney() {}

void SlotBuyManager::OnCreate() { Instance = this; }
void SlotBuyManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
