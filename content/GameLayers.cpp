#include "content/GameLayers.h"

#include "engine/core/Layers.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"

namespace content {

void DeclareGameLayers() {
    using engine::Layers;
    for (const char* name : {"Draggable", "Item", "Soldier", "Enemy", "Board", "Claw", "Conveyor", "Projectile"})
        Layers::Declare(name);
    const int enemy = Layers::NameToLayer("Enemy");
    Layers::SetCollide(enemy, enemy, false);
    // The collector machines meet the pit and its pieces, never soldiers, items or the belt.
    const int claw = Layers::NameToLayer("Claw");
    for (const char* other : {"Claw", "Soldier", "Item", "Board", "Conveyor"}) Layers::SetCollide(claw, Layers::NameToLayer(other), false);
    // The belt carries soldiers only.
    const int belt = Layers::NameToLayer("Conveyor");
    for (const char* other : {"Default", "Draggable", "Enemy", "Conveyor"}) Layers::SetCollide(belt, Layers::NameToLayer(other), false);
    // Projectiles meet units and the field's edge, never each other or the board's machines.
    const int projectile = Layers::NameToLayer("Projectile");
    for (const char* other : {"Projectile", "Draggable", "Item", "Board", "Claw", "Conveyor"})
        Layers::SetCollide(projectile, Layers::NameToLayer(other), false);
}

namespace {
const engine::Registration kDeclareLayers(&DeclareGameLayers);
const engine::ProcessReset kRedeclareLayers("game layers", &DeclareGameLayers, engine::ResetStage::Game);
}  // namespace

}  // namespace content
