#pragma once
// Scene templates of the 27 enemy kinds, registered as "Enemy/<kind name>" (for example
// "Enemy/Duck_Elite"). No art ships: each kind is drawn from shapes whose colour and outline tell
// the species, and whose size, halo, crown and label tell the rank.

#include <string>

#include "units/EnemyType.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

/// Template name of a kind.
std::string EnemyTemplateName(EnemyType type);

/// Builds one enemy of a kind (what the registered template does).
engine::GameObject* BuildEnemy(engine::World& world, EnemyType type);
