#pragma once
// The level's end panels on the overlay: "LEVEL COMPLETE" with its Next button and "LEVEL FAILED"
// with its Restart button, each showing the level, the waves reached and the money earned. Wires
// the UI manager.

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct MainManagers;

struct EndPanel {
    engine::GameObject* root = nullptr;   ///< the dimmed screen, hidden until the level ends
    engine::Text* levelText = nullptr;
    engine::Text* waveText = nullptr;
    engine::Slider* bar = nullptr;        ///< waves reached
    engine::Text* reward = nullptr;       ///< money earned in the level
    engine::Button* button = nullptr;
};

struct EndPanels {
    EndPanel win;
    EndPanel fail;
};

EndPanels BuildEndPanels(engine::World& world, engine::Transform* overlay, const MainManagers& managers);

}  // namespace scenes
