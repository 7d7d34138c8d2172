#include "scenes/BattleBase.h"

namespace scenes {

void BuildBattleBase(engine::World&, engine::Transform*) {}

}  // namespace scenes
