#pragma once
// The short wave texts on the overlay: ribbons that pop in, stay a moment and hide themselves.
// Wires the UI manager.

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct MainManagers;

struct WaveTexts {
    engine::GameObject* waveStart = nullptr;
    engine::GameObject* waveComplete = nullptr;
    engine::GameObject* bossComing = nullptr;
};

WaveTexts BuildWaveTexts(engine::World& world, engine::Transform* overlay, const MainManagers& managers);

}  // namespace scenes
