/*
 * Zeroes the three counts, publishes them as shared state under their own names, and hooks the
 * zeroing into the Game stage of the process reset.
 */
#include "board/CollectorTally.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"

void CollectorTally::Reset() { clawPieces = magnetPieces = spearPieces = 0; }

namespace {
const engine::Registration kRegisterTally([] {
    engine::SharedState::Register("Collectors", {
        {"clawPieces", &CollectorTally::clawPieces},
        {"magnetPieces", &CollectorTally::magnetPieces},
        {"spearPieces", &CollectorTally::spearPieces},
    });
});
const engine::ProcessReset kResetTally("collector tally", &CollectorTally::Reset, engine::ResetStage::Game);
}  // namespace
