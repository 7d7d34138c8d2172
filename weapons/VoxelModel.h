#pragma once
// A scene object built of separate voxel pieces that damage breaks apart. At its start every
// piece takes a shadow and the pieces are sorted by y, lowest first; GetDamage turns a share of
// the model's full health into the same share of its starting pieces and sends that many off,
// lowest y first. Nothing in the game damages a model yet: a scene or feature calls GetDamage.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

class VoxelPart;

class VoxelModel : public engine::Component {
public:
    engine::Material deathMat;                         ///< look of a piece once it flies off
    glm::vec2 explosionForce{0.0f};                    ///< x: flight distance scale; y: first jump height (world units)
    std::vector<engine::Handle<VoxelPart>> voxelPartList;  ///< pieces still attached, by y after start
    int maxVoxelCount = 0;                             ///< pieces at start
    float shadowSize = 0.02f;                          ///< uniform scale of every piece's shadow

    /// Breaks off trunc(damage / maxHealth x maxVoxelCount) pieces (none for a quotient that is
    /// not finite), or every attached piece with `allVoexlCrush`.
    void GetDamage(float damage, float maxHealth, bool allVoexlCrush);
    /// The first attached piece; nullptr when none is left.
    VoxelPart* GetFirstVoxel() const;
    /// The attached piece with the smallest z (the first of equals); nullptr when none is left.
    VoxelPart* GetHighest() const;
    /// The attached piece with the smallest y (the first of equals); nullptr when none is left.
    VoxelPart* GetNearest() const;

    void Start() override;

private:
    /// Removes the first piece from the list and sends it off.
    void BreakFirst();
    /// The attached piece with the smallest coordinate `axis`, the first of equals.
    VoxelPart* Lowest(int axis) const;
};
