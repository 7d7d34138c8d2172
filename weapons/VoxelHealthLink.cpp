/*
 * Each frame turns a unit's lost health into damage for the voxel model and carries over what is
 * too little for a piece; death skips the sums and crushes the model once.
 */
#include "weapons/VoxelHealthLink.h"

#include <algorithm>
#include <cmath>

#include "units/HealthController.h"
#include "weapons/VoxelModel.h"

void VoxelHealthLink::LateUpdate() {
    const HealthController* unit = health.Get();
    VoxelModel* voxels = model.Get();
    if (!unit || !voxels || crushed_) return;
    if (!unit->alive) {
        voxels->GetDamage(0.0f, fullHealth_, true);
        crushed_ = true;
        return;
    }
    const float now = unit->currentHealth;
    fullHealth_ = std::max(fullHealth_, now);
    // On the first frame lastHealth_ is 0, so the starting health counts as no loss.
    if (now < lastHealth_) pendingDamage_ += lastHealth_ - now;
    lastHealth_ = now;
    if (fullHealth_ <= 0.0f || voxels->maxVoxelCount <= 0) return;
    // The same share the model computes, so what is kept back is exactly what it did not break.
    const float pieces = std::floor(pendingDamage_ / fullHealth_ * float(voxels->maxVoxelCount));
    if (pieces < 1.0f) return;
    voxels->GetDamage(pendingDamage_, fullHealth_, false);
    // With full health 100 and 20 pieces, a piece costs 5 points: 12 pending break 2 and leave 2.
    pendingDamage_ = std::max(0.0f, pendingDamage_ - pieces * fullHealth_ / float(voxels->maxVoxelCount));
}
