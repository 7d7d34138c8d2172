#pragma once
// The chain picture of a collector machine: each physics step it points at its target point and
// stretches to reach it, its links tiled so that they keep their size.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ShapeRenderer;
class Transform;
}  // namespace engine

class Chain : public engine::Component {
public:
    engine::Handle<engine::Transform> targetPos;           ///< point the chain reaches to
    engine::Handle<engine::Transform> indicator;           ///< the chain picture; its local y scale is its length
    engine::Handle<engine::ShapeRenderer> indicatorMesh;   ///< the links, tiled along the chain

    void FixedUpdate() override;
};
