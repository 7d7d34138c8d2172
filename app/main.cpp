// The game's executable: everything is the runner's; scenes, templates and shared state come
// from the game library, which registers them at start-up.

#include "engine/runtime/Runner.h"

int main(int argc, char** argv) { return engine::Runner::Main(argc, argv); }
