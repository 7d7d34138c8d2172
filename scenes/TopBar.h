#pragma once
// The HUD's top bar: money, star and soul counters, the level label, the wave panel with its
// label, and the settings button. Wires them into the level, UI and settings managers.

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct MainManagers;

struct TopBar {
    engine::GameObject* root = nullptr;
    engine::GameObject* moneyPanel = nullptr;   ///< the money chip
    engine::GameObject* starPanel = nullptr;    ///< the star chip
    engine::Transform* moneyIcon = nullptr;     ///< where flying money lands
    engine::Transform* starIcon = nullptr;      ///< where flying stars land
    engine::Text* moneyText = nullptr;
    engine::Text* starText = nullptr;
    engine::Text* soulText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Image* wavePanel = nullptr;         ///< shown during a run; holds the wave bar
    engine::Text* waveText = nullptr;
    engine::Button* settingsButton = nullptr;
};

TopBar BuildTopBar(engine::World& world, engine::Transform* hud, const MainManagers& managers);

}  // namespace scenes
