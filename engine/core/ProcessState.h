#pragma once
// State that outlives a world (statics: stored settings, input, layers, platform records, the
// game's shared fields and static events, ...) registers how to reset it, in the file that holds
// it. ResetAll() puts the whole process back to its start-up state between tests, so no piece of
// such state can be forgotten by a test fixture:
//
//     static const engine::ProcessReset kReset("input", &Input::Reset);
//
// Engine resets run first, then the game's (which may rebuild on top of the engine's, e.g. declare
// the game's layers again).

#include <string>
#include <vector>

namespace engine {

enum class ResetStage { Engine = 0, Game = 1 };

class ProcessState {
public:
    using ResetFunction = void (*)();
    static void Register(const std::string& name, ResetFunction reset, ResetStage stage = ResetStage::Engine);
    /// Runs every registered reset: the engine's, then the game's, each in registration order.
    static void ResetAll();
    /// The registered names, in the order ResetAll runs them.
    static std::vector<std::string> Names();
};

/// Registers a reset at static initialisation.
struct ProcessReset {
    ProcessReset(const char* name, ProcessState::ResetFunction reset, ResetStage stage = ResetStage::Engine) {
        ProcessState::Register(name, reset, stage);
    }
};

}  // namespace engine
