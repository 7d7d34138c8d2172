#pragma once
// Hides its object a set time after every enable (the short wave texts of the HUD).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class SelfClose : public engine::Component {
public:
    float closeDelay = 1.0f;  ///< scaled seconds from enable to hiding

    void OnEnable() override;

private:
    engine::Routine CloseLater();
};
