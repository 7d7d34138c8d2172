/*
 * Builds the playable hand board first, because the shop's panel goes on that board's HUD canvas,
 * then links the two and adds the component that starts the run.
 */
#include "scenes/EnergyShopScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "flow/EnergyManager.h"
#include "handboard/SlotBuyButton.h"
#include "scenes/EnergyShop.h"
#include "scenes/EnergyShopPlay.h"
#include "scenes/HandBoardScene.h"

namespace scenes {

void BuildEnergyShopScene(engine::World& world) {
    const PlayableHandBoard board = BuildPlayableHandBoard(world);
    const EnergyShop shop = BuildEnergyShop(world, board.hud, 640.0f);
    // Replaces the manager's whole list with the board's one energy-priced button.
    shop.manager->slotBuyButtons = {board.panel.energyBuy};
    world.CreateObject("EnergyShopPlay")->AddComponent<EnergyShopPlay>()->energy = shop.manager;
}

namespace {
const engine::Registration registerEnergyShop([] { engine::Scenes::Register(kEnergyShopSceneName, BuildEnergyShopScene); });
}  // namespace

}  // namespace scenes
