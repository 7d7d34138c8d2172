#pragma once
// The hand board scene: the hero's hand cells, the item creator and the buy buttons, playable on
// its own (`--scene HandBoard`).

#include "scenes/HandBoardPanel.h"

namespace engine {
class Transform;
class World;
}  // namespace engine
class HandBoardPlay;

namespace scenes {

inline constexpr const char* kHandBoardSceneName = "HandBoard";

/// The hand board with its camera and HUD canvas, the play that opens it and its USE button.
struct PlayableHandBoard {
    engine::Transform* hud = nullptr;
    HandBoardPanel panel;
    HandBoardPlay* play = nullptr;
};
PlayableHandBoard BuildPlayableHandBoard(engine::World& world);

void BuildHandBoardScene(engine::World& world);

}  // namespace scenes
