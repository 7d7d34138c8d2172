#pragma once
// Ends a non-pooled object (a dead enemy's shadow): it lives `lifeTime` seconds of running battle,
// then its sprite fades out over 1 s and the object is destroyed. Outside a battle it goes at
// once, without a fade; the level end (RPG_End) starts the fade at the next test.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ShapeRenderer;
}

class SelfDestroy : public engine::Component {
public:
    /// Fade rate, 1/s.
    static constexpr float kFadeSpeed = 1.0f;

    engine::Handle<engine::ShapeRenderer> spriteRenderer;  ///< found on its own object at creation
    float lifeTime = 5.0f;  ///< seconds before the fade; read at every test, so a caller may change it

    /// Ends the life now (the fade starts at the next test) and leaves RPG_End.
    void DirectDestroy();

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Life();
};
