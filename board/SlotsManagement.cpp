#include "board/SlotsManagement.h"

void SlotsManagement::AllItemStarter() {}
void SlotsManagement::AllItemStop() {}
void SlotsManagement::CheckEnoughAllItems() {}
void SlotsManagement::DownPanel() {}

void SlotsManagement::OnCreate() { Instance = this; }
void SlotsManagement::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
