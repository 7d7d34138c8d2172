#pragma once
// A trigger zone on the board that plays a soldier's health-boost growth as it falls through, and
// sets its fall straight down.

#include "engine/core/Component.h"

class ScaleUpper : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
