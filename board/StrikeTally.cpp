/*
 * Publishes the strike counters through pointers to the static ints and hands Reset to the Game
 * reset stage. Both registrations happen when the namespace-scope objects are constructed.
 */
#include "board/StrikeTally.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"

void StrikeTally::Reset() { arrows = stones = iceBlocks = hits = kills = 0; }

namespace {
const engine::Registration kRegisterTally([] {
    engine::SharedState::Register("Strikes", {
        {"arrows", &StrikeTally::arrows},
        {"stones", &StrikeTally::stones},
        {"iceBlocks", &StrikeTally::iceBlocks},
        {"hits", &StrikeTally::hits},
        {"kills", &StrikeTally::kills},
    });
});
const engine::ProcessReset kResetTally("strike tally", &StrikeTally::Reset, engine::ResetStage::Game);
}  // namespace
