#include "board/ItemsCreatorSubPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/Globals.h"
#include "flow/UIManager.h"

void ItemsCreatorSubPanels::OpenItemSelectPanel() {
    Globals::attackActive = false;
    Globals::gameActive2 = false;
    engine::Log::Info("Open Store");
    StartRoutine(ReopenShop());
}

void ItemsCreatorSubPanels::ReRoll(bool) {}

void ItemsCreatorSubPanels::CurrentItemReset() {}

engine::Routine ItemsCreatorSubPanels::ReopenShop() {
    co_await engine::WaitForSeconds(reopenDelay);
    // A level lost meanwhile keeps its end panel alone.
    if (Globals::winFailActive) co_return;
    if (UIManager* ui = UIManager::Need("ItemsCreatorSubPanels.ReopenShop"))
        if (engine::GameObject* panel = ui->itemSelectPanelGO.Get()) panel->SetActive(true);
}
