/*
 * Hooks the two counters into the shared state and their Reset into the game stage of the process
 * reset, through objects constructed at start-up.
 */
#include "arena/ArenaTally.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"

void ArenaTally::Reset() { ballHits = merges = 0; }

namespace {
const engine::Registration kRegisterTally([] {
    engine::SharedState::Register("Arena", {
        {"ballHits", &ArenaTally::ballHits},
        {"merges", &ArenaTally::merges},
    });
});
const engine::ProcessReset kResetTally("arena tally", &ArenaTally::Reset, engine::ResetStage::Game);
}  // namespace
