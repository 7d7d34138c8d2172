#pragma once
// A pooled sprite shadow: it lies on the ground plane (z = z_Offset), offset against the scene's
// directional light by twice the height of the object that casts it. Placed once when it is
// handed out; while tracking it follows its parent after every update and goes back to the pool
// when the parent is gone.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ShapeRenderer;
class Transform;
}  // namespace engine

class ShadowPosSetter : public engine::Component {
public:
    /// Seconds EnableDelay waits before it re-reads the light.
    static constexpr float kEnableDelaySeconds = 0.5f;

    bool shadowPosCalculateActive = false;             ///< follow the parent after every update
    engine::Handle<engine::Transform> parentTR;        ///< the object that casts the shadow
    float z_Offset = 0.0f;                             ///< depth of the ground plane, world units
    float z_Factor = 0.5f;                             ///< parent's height above the ground, recomputed at each placement
    engine::Handle<engine::ShapeRenderer> shadowSprite;  ///< the shadow picture
    engine::Handle<engine::Transform> directionLightTR;  ///< the scene's directional light
    glm::vec3 directionLightDir{0.0f};                 ///< the light's forward direction, normalised
    glm::vec3 firstSize{0.0f};                         ///< local scale when enabled; not read
    float stepTime = 0.1f;                             ///< not read
    float timeCounter = 0.0f;                          ///< not read

    /// Reads the light, shows the sprite, places the shadow once and makes it a child of parentTR.
    void FirstPosCalculate();
    /// After 0.5 s re-reads the light and shows the sprite.
    void EnableDelay();
    /// Returns to the pool at once.
    void Despawn();

    void OnEnable() override;
    void LateUpdate() override;

private:
    void ReadLight();
    void Place();
    engine::Routine Delay();
};
