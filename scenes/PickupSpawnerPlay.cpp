#include "scenes/PickupSpawnerPlay.h"

#include "board/ItemSpawner.h"
#include "engine/ui/Button.h"
#include "flow/Globals.h"
#include "uikit/Display.h"

void PickupSpawnerPlay::Start() {
    Globals::gameActive = true;
    StartBattle();
}

void PickupSpawnerPlay::StartBattle() {
    Globals::gameActive2 = true;
    for (SpawnerRow& row : rows)
        if (ItemSpawner* spawner = row.spawner.Get()) {
            spawner->spawnPosList = row.points;
            spawner->SpawnStart();
        }
    ui::SetText(battleLabel, "STOP");
}

void PickupSpawnerPlay::ToggleBattle() {
    if (!Globals::gameActive2) {
        // A spawner still waiting out its cool-down would see the battle again and go on beside
        // the new loop: the next battle waits until every loop has ended.
        if (AllEnded()) StartBattle();
        return;
    }
    Globals::gameActive2 = false;
    ui::SetText(battleLabel, "BATTLE");
}

bool PickupSpawnerPlay::AllEnded() const {
    for (const SpawnerRow& row : rows)
        if (const ItemSpawner* spawner = row.spawner.Get(); spawner && !spawner->spawnPosList.empty()) return false;
    return true;
}

void PickupSpawnerPlay::Update() {
    if (engine::Button* button = battleButton.Get()) button->interactable = Globals::gameActive2 || AllEnded();
}
