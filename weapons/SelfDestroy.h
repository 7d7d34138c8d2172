#pragma once
// Ends a non-pooled object after a while (declared with what the battle units use; until the
// effects work fades it out, the object is destroyed `lifeTime` seconds after it starts).

#include "engine/core/Component.h"
#include "engine/core/World.h"

class SelfDestroy : public engine::Component {
public:
    float lifeTime = 5.0f;  ///< seconds before the object goes

    void Start() override { world().Destroy(&gameObject(), lifeTime); }
};
