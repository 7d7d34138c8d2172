#pragma once
// Spins its object about its local z axis every frame; the listed transforms turn the other way
// about their own z axes, so pieces carried by the spinning object keep their look.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class Rotator : public engine::Component {
public:
    float rotateSpeed = 600.0f;                             ///< degrees per second
    std::vector<engine::Handle<engine::Transform>> posListTR;  ///< transforms that counter-rotate

    void Update() override;
};
