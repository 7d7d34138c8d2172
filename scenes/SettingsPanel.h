#pragma once
// The settings popup on the overlay: vibration, sound and music toggles and the Close button,
// on a card the animator closes. Wires the settings manager.

namespace engine {
class Animator;
class Button;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct MainManagers;

/// The two buttons of a toggle row: "turn on" shows while the feature is off, "turn off" while on.
struct TogglePair {
    engine::GameObject* opener = nullptr;
    engine::GameObject* closer = nullptr;
};

struct SettingsPanel {
    engine::GameObject* root = nullptr;   ///< the dimmed screen, hidden until opened
    engine::Animator* animator = nullptr; ///< on the card; its "close" pose shrinks it away
    TogglePair vibration;
    TogglePair sound;
    TogglePair music;
    engine::Button* closeButton = nullptr;
};

SettingsPanel BuildSettingsPanel(engine::World& world, engine::Transform* overlay, const MainManagers& managers);

}  // namespace scenes
