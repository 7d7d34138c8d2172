// Not a timing: prints a bit-exact trace of the stress battle, so that two builds can be compared
// byte for byte when a change must not alter what the game does. The battle of
// bench_battle_soldiers with mortal units (deaths, drops and pool reuse happen): every 150 frames
// the name, active flag, position and rotation (hex floats) of every object, every unit's health,
// and the full state dump.
// usage: battle_trace [ENEMIES [FRAMES]] > trace.txt

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SoldierBattle.h"
#include "engine/core/Transform.h"
#include "engine/runtime/StateDump.h"
#include "units/HealthController.h"
#include "units/Soldier.h"

namespace {

void Trace(engine::World& world, int frame) {
    std::printf("== frame %d\n", frame);
    for (const engine::Transform* at : world.FindObjectsOfType<engine::Transform>(true)) {
        const engine::GameObject& object = at->gameObject();
        const glm::vec3 p = at->position();
        const glm::quat q = at->rotation();
        std::printf("%s %d %a %a %a %a %a %a %a\n", object.name().c_str(), int(object.activeInHierarchy()), p.x, p.y,
                    p.z, q.x, q.y, q.z, q.w);
    }
    for (const HealthController* health : world.FindObjectsOfType<HealthController>(true))
        std::printf("health %s %a %a %a %d\n", health->gameObject().name().c_str(), health->currentHealth,
                    health->maxHealth, health->currentArmor, int(health->alive));
    std::fputs(engine::StateDump::Text(&world).c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int enemies = argc > 1 ? std::atoi(argv[1]) : 300;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 900;
    std::unique_ptr<engine::World> world = benchsetup::SoldierBattle(enemies, 600.0f, 400.0f);
    for (int frame = 1; frame <= frames; ++frame) {
        world->Frame(benchsetup::kFrame);
        if (frame % 150 == 0) Trace(*world, frame);
    }
    benchsetup::EndRun(world);
    return 0;
}
