#pragma once
// The claw machine of a collector board item, one per merge level: a head with its grab zone and
// two hinged fingers, a swinging body, a chain up to the top bar and a cooldown fill. Registered
// as "Board/ClawMachine/L<level+1>". The machine hangs from its item and dives 5 units below it.

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

/// Merge levels that have claw machines.
constexpr int kClawMachineLevels = 3;  // as every collector machine (content/board/MachineFrame.h)

std::string ClawMachineTemplateName(int level);
/// Builds one claw machine (not yet live).
engine::GameObject* BuildClawMachine(engine::World& world, int level);
