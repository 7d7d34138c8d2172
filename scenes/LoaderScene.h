#pragma once
// The loader scene the game starts in: the title with its opening animation, then "MainScene".

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kLoaderSceneName = "LoaderScene";

void BuildLoaderScene(engine::World& world);

}  // namespace scenes
