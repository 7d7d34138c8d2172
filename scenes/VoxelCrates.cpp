#include "scenes/VoxelCrates.h"

#include "content/weapons/VoxelModelTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/BattleBase.h"
#include "scenes/BattleLayout.h"
#include "units/PlayerHealthController.h"
#include "weapons/VoxelHealthLink.h"
#include "weapons/VoxelModel.h"

namespace scenes {

namespace {
/// Across the screen: the strip left of the outer lane (the wave bar covers the right one).
constexpr float kCrateAcross = -3.05f;
/// Up the field: the first just ahead of the wall, the second behind it.
constexpr float kCrateUp[2] = {1.35f, 2.75f};
}  // namespace

VoxelCrates BuildVoxelCrates(engine::World& world, const BattleBase& battle) {
    VoxelCrates made;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* crate = world.Instantiate(content::kVoxelCrateTemplate, battle.stage.rootTR);
        crate->SetName(i == 0 ? "CrateNear" : "CrateFar");
        crate->transform().SetPosition(battle::FieldPoint(kCrateAcross, kCrateUp[i]));
        auto* link = crate->AddComponent<VoxelHealthLink>();
        link->health = battle.wall.wall;
        link->model = crate->GetComponent<VoxelModel>();
        made.crates[size_t(i)] = crate;
    }
    return made;
}

}  // namespace scenes
