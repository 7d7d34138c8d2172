#pragma once
// The energy shop's panel: the energy counter with its refill bar, the buy button with its price,
// and the energy tutorial's dimmed backdrop with a hand pointing at the button. Makes the scene's
// EnergyManager and wires the panel into it; the caller binds EnergyManager::StartGame where the
// scene's run starts.

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Transform;
class World;
}  // namespace engine
class EnergyManager;

namespace scenes {

/// Energy added by each refill, and refills per second, of the scene's shop.
inline constexpr float kEnergyPerRefill = 1.0f;
inline constexpr float kEnergyRefillsPerSecond = 0.5f;

struct EnergyShop {
    EnergyManager* manager = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Transform* energyIcon = nullptr;  ///< where flying energy lands
    engine::Text* energyText = nullptr;
    engine::Slider* refillBar = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Text* costText = nullptr;
    engine::GameObject* tutorialBackdrop = nullptr;
    engine::GameObject* tapHand = nullptr;
};

/// Builds the panel under `canvas`, its middle `centreY` canvas units above the screen's bottom.
EnergyShop BuildEnergyShop(engine::World& world, engine::Transform* canvas, float centreY);

}  // namespace scenes
