#pragma once
// One wave marker beside the wave progress bar: its number, a "current" and a "next" look, and
// elastic scale pops.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class WaveLevel : public engine::Component {
public:
    engine::Handle<engine::Transform> parentTR;     ///< the transform that is scaled
    engine::Handle<engine::GameObject> current_BG;  ///< look of the current wave
    engine::Handle<engine::GameObject> nextLV_BG;   ///< look of a later wave
    engine::Handle<engine::Text> lvText;            ///< the wave number
    glm::vec3 firstSize{1.0f};                      ///< parentTR's local scale when first active

    /// Scale pop 1 -> 1.5 over 0.8 s, elastic-out.
    void SizeUp();
    /// Scale pop 1.5 -> 1 over 0.8 s, elastic-out.
    void SizeDown();
    /// Shows the "next" look.
    void NextNextLevel();
    /// Grows to 1.5 and shows the "next" look.
    void CurrentNextLevel();
    /// Shrinks back to 1 and shows the "current" look.
    void CurrentLevel();
    /// Tween from `value` to `lastValue` over `duration` s: parentTR scale = value x firstSize.
    engine::TweenHandle Scale(float value, float lastValue, float duration, engine::Ease ease);

    void Start() override;

private:
    /// Takes firstSize once, at the start step or at a pop asked before it, whichever comes first.
    void RememberSize();
    bool sizeTaken_ = false;
};
