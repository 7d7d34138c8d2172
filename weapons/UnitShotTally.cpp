/*
 * Registers the shot counters by name as shared state and hooks up their reset, both through
 * file-level objects built during static initialisation.
 */
#include "weapons/UnitShotTally.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"

void UnitShotTally::Reset() { soldierShots = hits = kills = enemyShots = enemyShotHits = 0; }

namespace {
const engine::Registration kRegisterTally([] {
    // The table takes the counters' addresses; a new counter needs an entry here and a place in
    // Reset.
    engine::SharedState::Register("UnitShots", {
        {"soldierShots", &UnitShotTally::soldierShots},
        {"hits", &UnitShotTally::hits},
        {"kills", &UnitShotTally::kills},
        {"enemyShots", &UnitShotTally::enemyShots},
        {"enemyShotHits", &UnitShotTally::enemyShotHits},
    });
});
const engine::ProcessReset kResetTally("unit shot tally", &UnitShotTally::Reset, engine::ResetStage::Game);
}  // namespace
