#pragma once
// The spear machine of a collector board item, one per merge level: a shaft with a steel point
// whose tip impales pit pieces, one more per merge level, onto places along the shaft; the shared
// rail, chain and cooldown fill. Registered as "Board/SpearMachine/L<level+1>".

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

std::string SpearMachineTemplateName(int level);
/// Builds one spear machine (not yet live).
engine::GameObject* BuildSpearMachine(engine::World& world, int level);
