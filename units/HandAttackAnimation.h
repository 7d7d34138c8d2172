#pragma once
// The recoil and swing of one of the hero's hands when its gun fires: a short push back from the
// target and forward toward it, then a return to rest with a swing about z.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

class HandAttackAnimation : public engine::Component {
public:
    int handID = 0;                            ///< hand index 0..3
    engine::Handle<engine::Transform> animTR;  ///< the transform that moves
    float _waitingSpeed = 6.0f;                ///< speed of the first phase, 1/s

    /// Plays the recoil and swing toward world point `targetPos`.
    void AttackAnimation(glm::vec3 targetPos);

private:
    engine::Routine Animate(glm::vec3 targetPos);
};
