#pragma once
// The magnet machine of a collector board item, one per merge level: a horseshoe head whose
// field pulls pit pieces up to its poles, a glow shown while it holds them, the shared rail,
// chain and cooldown fill. Registered as "Board/MagnetMachine/L<level+1>".

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

std::string MagnetMachineTemplateName(int level);
/// Builds one magnet machine (not yet live).
engine::GameObject* BuildMagnetMachine(engine::World& world, int level);
