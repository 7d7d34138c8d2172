// A crate of 24 wooden blocks (4 across, 3 up, 2 high), each a VoxelPart drawn as a square.
// The crate stands centred on its object, so broken-off blocks fly outward from its middle; they
// turn grey; each block casts a small shadow on the ground (z = 0).

#include <string>

#include <glm/glm.hpp>

#include "content/weapons/VoxelModelTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "uikit/UiFactory.h"
#include "weapons/VoxelModel.h"
#include "weapons/VoxelPart.h"

namespace {

using engine::GameObject;
using engine::World;

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kLayers = 2;
constexpr float kBlock = 0.3f;      // side of a block, world units
constexpr float kGap = 0.02f;       // space between blocks
constexpr int kBlockOrder = 2991;   // above the shadows (2990), below the effects (3000)

GameObject* BuildCrate(World& world) {
    GameObject* root = world.CreateObject(content::kVoxelCrateTemplate);
    auto* model = root->AddComponent<VoxelModel>();
    model->deathMat = {"VoxelGrey", {0.55f, 0.55f, 0.58f, 1.0f}};
    model->explosionForce = {0.2f, 0.9f};  // short hops: the pieces stay near the crate
    model->shadowSize = 0.3f;
    // Two tones of wood, alternating, so the blocks read apart.
    const engine::Material wood[2] = {{"VoxelWood", {0.72f, 0.50f, 0.28f, 1.0f}},
                                      {"VoxelWoodDark", {0.62f, 0.42f, 0.23f, 1.0f}}};
    const float step = kBlock + kGap;
    for (int layer = 0; layer < kLayers; ++layer)
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const glm::vec3 at{(float(column) - (kColumns - 1) * 0.5f) * step, (float(row) - (kRows - 1) * 0.5f) * step,
                                   -kBlock * 0.5f - float(layer) * step};
                engine::ShapeRenderer* block =
                    ui::WorldShape(world, "Voxel" + std::to_string(model->voxelPartList.size()), &root->transform(),
                                   engine::ShapeRenderer::Rectangle, {kBlock, kBlock}, at, glm::vec4(1.0f),
                                   kBlockOrder + layer * kRows + (kRows - 1 - row));
                block->SetMaterial(wood[(layer + row + column) % 2]);
                model->voxelPartList.emplace_back(block->gameObject().AddComponent<VoxelPart>());
            }
    return root;
}

const engine::Registration kRegisterVoxelModels(
    [] { engine::Templates::Register(content::kVoxelCrateTemplate, BuildCrate); });

}  // namespace
