#pragma once
// The trigger at the edge of the play field: a pooled object (a projectile, a pickup) whose
// collider enters it goes back to the pool. Anything the pool did not hand out is left alone.

#include "engine/core/Component.h"

class DestroyerBoundary : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider3D& other) override;
};
