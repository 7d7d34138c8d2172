#pragma once
// The main scene: the field's look, the managers, the HUD (top bar, wave bar, shop panel), the
// overlay (short wave texts, end panels, settings), then the battle base.

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kMainSceneName = "MainScene";

void BuildMainScene(engine::World& world);

}  // namespace scenes
