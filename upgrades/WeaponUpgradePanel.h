#pragma once
// One weapon's panel on the weapon upgrade screen: "Level N", the experience toward the next level
// as "x / y" and as a fill bar, and an icon that pops at every refresh. A level-up shows a rising
// "Level Up" text and a 2 s effect.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class WeaponUpgradePanel : public engine::Component {
public:
    /// Tilt of the "Level Up" text about x, degrees.
    static constexpr float kLevelUpTilt = -32.84f;
    /// Seconds the level-up effect stays shown.
    static constexpr float kParticleSeconds = 2.0f;

    engine::Handle<engine::GameObject> levelUpParticle;  ///< level-up effect, shown for 2 s
    engine::Template pointTextPrefab;                    ///< template with a PointText: the "Level Up" text
    engine::Handle<engine::Text> expValueText;           ///< "{0} / {1}": experience and target
    engine::Handle<engine::Text> upgradeLevelText;       ///< "Level {0}"
    engine::Handle<engine::Image> expFill;               ///< experience bar, fill 0..1
    engine::Handle<engine::Transform> moneyTargetTR;     ///< where this weapon's flying banknote lands
    engine::Handle<engine::Transform> iconTR;            ///< the weapon icon that pops
    glm::vec3 firstScale{1.0f};                          ///< not read

    /// Fills the panel: the shown level (stored level + 1), experience and its target.
    void PanelValueInitialize(int upgradeLevel, int currentExp, int targetExp);
    /// The rising "Level Up" text and the 2 s effect.
    void UpgradeLevelUP();
    /// Tweens the icon's scale from `value` to `lastValue` over `duration` scaled seconds.
    engine::TweenHandle OpenScale(float value, float lastValue, float duration, engine::Ease ease);

private:
    engine::Routine ShowParticle();
};
