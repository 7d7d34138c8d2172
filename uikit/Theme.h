#pragma once
// The game's one look for its screens: the palette and the type scale every scene piece draws
// with. Font sizes are canvas units of the 1080 x 1920 reference layout.

#include <glm/glm.hpp>

namespace ui::theme {

// ---- palette ----
inline const glm::vec4 kInk{0.07f, 0.08f, 0.13f, 1.0f};     ///< glyphs on bright chips and icons
inline const glm::vec4 kChip{0.08f, 0.10f, 0.18f, 0.78f};   ///< counter chips, small panels
inline const glm::vec4 kCard{0.15f, 0.19f, 0.31f, 0.98f};   ///< popup and panel cards
inline const glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.62f};       ///< the screen behind a popup
inline const glm::vec4 kTrack{0.05f, 0.06f, 0.1f, 1.0f};    ///< empty bars
inline const glm::vec4 kMoney{0.36f, 0.80f, 0.38f, 1.0f};   ///< money
inline const glm::vec4 kStar{1.0f, 0.82f, 0.18f, 1.0f};     ///< stars, the current wave
inline const glm::vec4 kSoul{0.68f, 0.48f, 0.95f, 1.0f};    ///< souls
inline const glm::vec4 kGood{0.27f, 0.72f, 0.35f, 1.0f};    ///< go on, win, switched on
inline const glm::vec4 kBad{0.86f, 0.27f, 0.23f, 1.0f};     ///< battle, loss, enemies
inline const glm::vec4 kWarm{0.95f, 0.55f, 0.16f, 1.0f};    ///< hints, back and close
inline const glm::vec4 kMuted{0.42f, 0.45f, 0.55f, 1.0f};   ///< switched off
inline const glm::vec4 kSky{0.36f, 0.6f, 0.95f, 1.0f};      ///< skills, armour
inline const glm::vec4 kCream{1.0f, 0.93f, 0.75f, 1.0f};    ///< the game's title

// ---- type scale ----
inline constexpr float kFontLogo = 130.0f;       ///< the title on the main menu
inline constexpr float kFontHeadline = 110.0f;   ///< level number on an end panel, menu titles
inline constexpr float kFontBanner = 80.0f;      ///< short wave texts, panel titles
inline constexpr float kFontBigButton = 76.0f;   ///< end panel headers, the Battle button
inline constexpr float kFontButton = 72.0f;      ///< popup buttons
inline constexpr float kFontHeading = 70.0f;     ///< the level label, popup headings
inline constexpr float kFontMenuButton = 64.0f;  ///< menu buttons
inline constexpr float kFontRow = 62.0f;         ///< settings rows and their button
inline constexpr float kFontBody = 54.0f;        ///< hints, toggle captions, the wave label
inline constexpr float kFontCaption = 48.0f;     ///< small hints and explanations
inline constexpr float kFontSmall = 44.0f;       ///< the shop hint, ratios

}  // namespace ui::theme
