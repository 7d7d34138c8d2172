#pragma once
// The energy shop scene: the hand board with the energy shop beside it, played as in a battle
// (`--scene EnergyShop`): energy refills, the buy button makes hand items, and a first run shows
// the energy tutorial.

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kEnergyShopSceneName = "EnergyShop";

void BuildEnergyShopScene(engine::World& world);

}  // namespace scenes
