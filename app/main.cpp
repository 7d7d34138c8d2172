// The game's executable: everything is the runner's; scenes, templates and shared state come
// from the game library, which registers them at start-up. The game's names are given here.

#include "engine/runtime/Runner.h"

int main(int argc, char** argv) {
    const engine::GameIdentity mergeGuard{"mergeguard", "mergeguard", "Merge Guard"};
    return engine::Runner::Main(argc, argv, mergeGuard);
}
