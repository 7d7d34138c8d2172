#pragma once
// A unit's bars, built one way for every unit that has health: a world-space canvas with a health
// slider, the health number and the armour panel with its counter, wired into the unit's health
// controller (its `_healthBar` and `_armorBar`). Enemies, the wall and soldiers differ only in the
// look below.
//
// Tree: NAME (Canvas, HealthBar, ArmorBar) { "Slider" (Image, Slider) { "Fill" }, "HealthText",
// "ArmorPanel" (hidden) { "ArmorText" } }.

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Image.h"
#include "uikit/UiFactory.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
class World;
}  // namespace engine

class ArmorBar;
class HealthBar;
class HealthController;

/// The look of a unit's bars. Sizes are canvas units of the bar's own canvas, which `worldScale`
/// maps to world units. The defaults are a standard enemy's bar.
struct UnitBarsLook {
    glm::vec2 size{96.0f, 13.0f};                          ///< the bar, canvas units
    float worldScale = 0.0058f;                            ///< world units per canvas unit
    int sortingOrder = 1500;                               ///< the bar canvas among world sprites
    glm::vec4 background{0.08f, 0.08f, 0.1f, 0.85f};       ///< behind the fill
    engine::Image::Shape shape = engine::Image::Rectangle; ///< of the background and the fill
    float cornerRadius = 24.0f;                            ///< of the background, canvas units
    float fillCornerRadius = 24.0f;                        ///< of the fill, canvas units
    float fillMargin = 0.0f;                               ///< background showing around the fill
    float numberSize = 11.7f;                              ///< font size of the health number
    std::string number;                                    ///< the number's text until the first hit
    bool numberShown = false;                              ///< whether the bar shows the number
    ui::Place armourPlace = ui::At({0.5f, 0.5f}, {-66.2f, 0.0f}, {31.2f, 18.2f});  ///< the armour panel
    glm::vec4 armourColor{0.3f, 0.55f, 1.0f, 1.0f};        ///< the armour panel's face
    float armourCornerRadius = 5.2f;                       ///< canvas units
    float armourTextSize = 13.0f;                          ///< font size of the armour counter
    std::string armourText;                                ///< the counter's text until armour comes
};

/// What BuildUnitBars made.
struct UnitBars {
    engine::GameObject* root = nullptr;      ///< the bar canvas
    HealthBar* health = nullptr;
    ArmorBar* armor = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* number = nullptr;          ///< the health number
    engine::GameObject* armourPanel = nullptr;
    engine::Text* armourText = nullptr;
};

/// Builds the bars as `name` under `parent` at `localPosition` (world units) and sets them as
/// `unit`'s health and armour bars.
UnitBars BuildUnitBars(engine::World& world, const std::string& name, engine::Transform* parent, glm::vec3 localPosition,
                       const UnitBarsLook& look, HealthController& unit);
