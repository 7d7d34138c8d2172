#pragma once
// Holder of the transforms a firing unit aims at; guns and projectiles keep a reference to it.
// The hero's target choice writes both.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class Targeter : public engine::Component {
public:
    engine::Handle<engine::Transform> targetTr;            ///< aim of the single-shot guns
    engine::Handle<engine::Transform> targetTrMachinegun;  ///< aim of the rapid guns
    float wfs = 0.1f;                                      ///< the reusable wait, seconds
};
