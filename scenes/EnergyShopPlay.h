#pragma once
// What makes the energy shop playable in its own scene: at its start the run and a battle are
// under way (the shop refills and sells only in battle) and the shop starts.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EnergyManager;

class EnergyShopPlay : public engine::Component {
public:
    engine::Handle<EnergyManager> energy;  ///< the scene's energy shop

    void Start() override;
};
