#include "board/SlotsManagement.h"

void SlotsManagement::AllItemStarter() {}
void SlotsManagement::AllItemStop() {}
void SlotsManagement::CheckEnoughAllItems() {}
void SlotsManagement::DownPanel() {}
