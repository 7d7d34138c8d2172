/*
 * Breaks pieces off the front of a list that Start prepares, so Start has to run before GetDamage.
 * It fixes maxVoxelCount, which does not shrink as pieces leave; equal damage therefore stays
 * worth an equal number of pieces until the list runs short.
 */
#include "weapons/VoxelModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "weapons/VoxelPart.h"

void VoxelModel::Start() {
    // Empty handles go first because the shadow loop and the sort below dereference each handle
    // unchecked, and because they would inflate maxVoxelCount.
    std::erase_if(voxelPartList, [](const engine::Handle<VoxelPart>& part) { return !part; });
    maxVoxelCount = int(voxelPartList.size());
    for (const engine::Handle<VoxelPart>& part : voxelPartList) part->StartSpesific(shadowSize);
    std::stable_sort(voxelPartList.begin(), voxelPartList.end(),
                     [](const engine::Handle<VoxelPart>& a, const engine::Handle<VoxelPart>& b) {
                         return a->transform().position().y < b->transform().position().y;
                     });
}

void VoxelModel::GetDamage(float damage, float maxHealth, bool allVoexlCrush) {
    size_t count = 0;
    if (allVoexlCrush) {
        count = voxelPartList.size();
    } else {
        // Converting a quotient that is not finite, or beyond int, to int is undefined: such a
        // hit breaks no piece, and a huge finite one breaks what is left.
        const float share = damage / maxHealth * float(maxVoxelCount);
        // Damage 25 of 100 on 10 starting pieces gives 2.5, cut to 2; with one piece left the cap
        // makes it 1.
        if (std::isfinite(share) && share >= 1.0f)
            count = size_t(std::min(share, float(voxelPartList.size())));
    }
    for (size_t i = 0; i < count && !voxelPartList.empty(); ++i) BreakFirst();
}

void VoxelModel::BreakFirst() {
    // The handle is copied, since the erase would leave a reference to the front element pointing
    // at the next piece or at nothing.
    const engine::Handle<VoxelPart> part = voxelPartList.front();
    voxelPartList.erase(voxelPartList.begin());
    if (VoxelPart* piece = part.Get()) piece->Explosion(explosionForce, deathMat);
}

VoxelPart* VoxelModel::GetFirstVoxel() const { return voxelPartList.empty() ? nullptr : voxelPartList.front().Get(); }

VoxelPart* VoxelModel::Lowest(int axis) const {
    VoxelPart* best = nullptr;
    for (const engine::Handle<VoxelPart>& handle : voxelPartList) {
        VoxelPart* part = handle.Get();
        if (!part) continue;
        if (!best || part->transform().position()[axis] < best->transform().position()[axis]) best = part;
    }
    return best;
}

VoxelPart* VoxelModel::GetHighest() const { return Lowest(2); }

VoxelPart* VoxelModel::GetNearest() const { return Lowest(1); }
