#pragma once
// The spear's tip: a trigger that impales pit pieces onto the spear's points, in order.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
class SpearCollector;

class SpearCollectorParent : public engine::Component {
public:
    engine::Handle<SpearCollector> _spearCollector;                    ///< the owning spear
    std::vector<engine::Handle<engine::Transform>> collectTargetList;  ///< where impaled pieces sit, in order

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
