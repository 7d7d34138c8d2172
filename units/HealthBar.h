#pragma once
// A unit's world-space health bar: a slider whose fill is coloured by the health fraction and an
// optional health number. Each change plays a short animation (0.2 s plus one frame); several
// may run at once after rapid hits, and the last to finish leaves its target shown.
//
// Of the animations running at once, the one started last before the current frame writes after
// the older ones in every frame (routines resume in start order, and an older one never ends after
// a newer one), so an older untinted one leaves its writes out. Should the animations be stopped
// before that later write, the writes left out are made then.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

enum class HealthBarType : int {
    Visible = 0,      ///< the slider is always shown
    HalfVisible = 1,  ///< the slider is hidden until the first damage
};

class HealthBar : public engine::Component {
public:
    HealthBarType healthBar_Type = HealthBarType::Visible;
    engine::Handle<engine::Slider> slider;        ///< value 0..1 = shown health / maximum
    engine::Handle<engine::Image> sliderImage;    ///< the slider's fill, coloured by the fraction
    bool healthTextActive = false;                ///< whether the health number is shown
    engine::Handle<engine::Text> currentHealthText;
    glm::vec4 maxHealthColor{0.25f, 0.85f, 0.3f, 1.0f};     ///< fill colour at full health
    glm::vec4 middleHealthColor{0.95f, 0.85f, 0.2f, 1.0f};  ///< fill colour at half health
    glm::vec4 minHealthColor{0.9f, 0.2f, 0.15f, 1.0f};      ///< fill colour at zero health
    bool active = false;                          ///< cleared by every update; not read

    /// Shows a change of `damage` points from `currentHelth` against `maxHelath` (a negative
    /// damage is a heal). Shows the slider on damage or for a Visible bar, then animates while
    /// the bar object is active in the scene; a hidden bar takes the end state at once.
    /// `damageAnimActive` tints the number.
    void HealthBarActive(float maxHelath, float currentHelth, float damage, bool damageAnimActive);
    /// Stops every running health animation of the bar.
    void StopCoroutine();

    /// Fill colour for a shown fraction `f` of the maximum (red, then yellow, then green).
    glm::vec4 FillColor(float f) const;

    void Start() override;
    void OnDisable() override;

private:
    /// Writes an animation left out, by field, to be made should no later write come.
    struct SkippedWrites {
        bool slider = false, fill = false, number = false;
        float sliderValue = 0.0f;  // fraction for the slider
        float fillValue = 0.0f;    // fraction for the fill colour
        float numberValue = 0.0f;  // health for the number
    };
    engine::Routine HealthAnimation(float maxHealth, float currentHealth, float damage, bool damageAnim);
    /// Numbers a new animation (1, 2, ...) and notes the frame it starts in.
    uint32_t BeginAnimation();
    /// Whether an animation started after animation `number`, in an earlier frame, writes after it
    /// in this frame.
    bool Overwritten(uint32_t number) const;
    /// Makes the writes left out (the animations are stopping, or an end state follows).
    void FlushSkipped();
    void ShowNumber(float value, const glm::vec4* color);
    void ShowTarget(float maxHealth, float target);
    uint32_t animations_ = 0;   // animations started so far
    uint64_t latestFrame_ = 0;  // frame the newest animation started in
    uint32_t settled_ = 0;      // number of the newest animation started before that frame
    SkippedWrites skipped_;
};
