#include "content/GameLayers.h"

#include "engine/core/Layers.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"

namespace content {

void DeclareGameLayers() {
    using engine::Layers;
    for (const char* name : {"Draggable", "Item", "Soldier", "Enemy", "Board"}) Layers::Declare(name);
    const int enemy = Layers::NameToLayer("Enemy");
    Layers::SetCollide(enemy, enemy, false);
}

namespace {
const engine::Registration kDeclareLayers(&DeclareGameLayers);
const engine::ProcessReset kRedeclareLayers("game layers", &DeclareGameLayers, engine::ResetStage::Game);
}  // namespace

}  // namespace content
