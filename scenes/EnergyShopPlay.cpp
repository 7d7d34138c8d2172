/*
 * Raises both global game flags, then starts the energy shop if its handle resolves.
 */
#include "scenes/EnergyShopPlay.h"

#include "flow/EnergyManager.h"
#include "flow/Globals.h"

void EnergyShopPlay::Start() {
    Globals::gameActive = true;
    Globals::gameActive2 = true;
    if (EnergyManager* shop = energy.Get()) shop->StartGame();
}
