#pragma once
// Opens the upgrade panel each time its object is shown after a wave has been cleared: placed on
// the item shop panel, it offers the cards between waves (not at the run's first shop).

#include "engine/core/Component.h"

class UpgradePanelTrigger : public engine::Component {
public:
    void OnEnable() override;
};
