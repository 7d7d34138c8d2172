#pragma once
// Data holder that enemy guns keep a reference to; no operations.

#include "engine/core/Component.h"

class CannonAttackAnimation : public engine::Component {
public:
    float attackAnimationSpeed = 0.25f;  ///< not read
};
