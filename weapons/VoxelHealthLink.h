#pragma once
// Breaks a voxel model in step with the health of a unit: the health lost since the last frame,
// gathered until it is worth at least one piece, goes to VoxelModel::GetDamage as a share of the
// unit's full health (the highest health seen), and when the unit dies every piece left flies
// off. Heals count as a new full mark for nothing: pieces never return.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HealthController;
class VoxelModel;

class VoxelHealthLink : public engine::Component {
public:
    engine::Handle<HealthController> health;  ///< the unit whose losses break the model
    engine::Handle<VoxelModel> model;         ///< the model broken

    void LateUpdate() override;

private:
    float lastHealth_ = 0.0f;     // health at the end of the last frame, points
    float fullHealth_ = 0.0f;     // the highest health seen, points
    float pendingDamage_ = 0.0f;  // lost and not yet turned into pieces, points
    bool crushed_ = false;
};
