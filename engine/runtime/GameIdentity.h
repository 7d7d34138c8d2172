#pragma once
// What the runner needs to know of the game it runs: the names it shows and where it keeps its
// data. The game's executable (app/) gives them; the engine writes no game's name.

#include <string>

namespace engine {

struct GameIdentity {
    std::string program = "game";      ///< command name: messages and the usage text
    std::string dataFolder = "game";   ///< folder name under the data home
    std::string windowTitle = "Game";  ///< title of the window
};

}  // namespace engine
