#pragma once
// The main menu on the HUD (title, Start button with its first-launch hint, the bottom bar with
// the skill menu button and its hint) and the skill menu with its way back. Wires the menu
// manager.

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct BattleManagers;

struct MainMenu {
    engine::GameObject* root = nullptr;         ///< "MainMenu"
    engine::Button* startButton = nullptr;
    engine::GameObject* startTap = nullptr;     ///< the first-launch hint
    engine::Image* bottomMenu = nullptr;
    engine::Button* skillsButton = nullptr;     ///< opens the skill menu
    engine::GameObject* skillTap = nullptr;     ///< the "new skills" hint
    engine::Image* skillMenu = nullptr;         ///< hidden until opened
    engine::GameObject* upgradeTap = nullptr;   ///< the skill menu's hint
};

MainMenu BuildMainMenu(engine::World& world, engine::Transform* hud, const BattleManagers& managers);

}  // namespace scenes
