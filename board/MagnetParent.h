#pragma once
// The magnet's field: the trigger of the magnet head's collider, with the point pieces are pulled to.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
class Magnet;

class MagnetParent : public engine::Component {
public:
    engine::Handle<Magnet> _magnet;                    ///< the owning magnet
    engine::Handle<engine::Transform> impulseTarget;   ///< the pull point

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
