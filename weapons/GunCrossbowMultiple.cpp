/*
 * Supplies the gun's own range origin and launch rotation, and spreads one trigger's shots over
 * different enemies by shrinking the target list as it goes.
 */
#include "weapons/GunCrossbowMultiple.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

glm::vec3 GunCrossbowMultiple::RangeOrigin() { return transform().position(); }

glm::quat GunCrossbowMultiple::LaunchRotation() const {
    const engine::Transform* launch = projectileSpawnPosTR.Get();
    return launch ? launch->rotation() : glm::quat(1, 0, 0, 0);
}

void GunCrossbowMultiple::ShootTargets() {
    // Fixed before the loop because the list shrinks: with 3 bullets and 5 enemies, the shots take
    // the nearest, a random one of 4, then the farthest of 3.
    const int n = std::min(bulletCount, int(inRangeTargetList.size()));
    for (int i = 0; i < n; ++i) {
        engine::Transform* target = nullptr;
        if (i == 0)
            target = Pick(false);
        else if (i == n - 1)
            target = Pick(true);
        else
            target = inRangeTargetList[size_t(world().random().Range(0, int(inRangeTargetList.size())))].Get();
        // Each enemy is shot once per trigger: the chosen one leaves the list first.
        const auto at = std::find(inRangeTargetList.begin(), inRangeTargetList.end(), target);
        if (at != inRangeTargetList.end()) inRangeTargetList.erase(at);
        if (!target) continue;
        targetTr = target;
        Shoot(target);
    }
}
