#pragma once
// The parts every collector machine of a board item shares: a rail under the item, a head with
// its 2D body that dives, a swinging body under the head, a chain from the head up to the rail and
// a cooldown fill beside the rail. Each machine's template adds its own head and body parts.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine
class CollectorMachine;

namespace content {

/// Sorting order of the machines' shapes (pit pieces draw below, at 20).
constexpr int kMachineOrder = 30;
/// Merge levels that have collector machines.
constexpr int kMachineLevels = 3;
/// Colours of the machines' metal and dark parts.
inline const glm::vec4 kMachineSteel{0.66f, 0.70f, 0.76f, 1.0f};
inline const glm::vec4 kMachineDark{0.22f, 0.24f, 0.3f, 1.0f};
/// The accent colour of a machine of `level`.
glm::vec4 MachineLevelColor(int level);

struct MachineFrame {
    engine::Transform* head = nullptr;
    engine::Rigidbody2D* headBody = nullptr;
    engine::Transform* body = nullptr;  ///< the swinging body, empty: the machine draws its look there
};

/// Adds the frame under `machine`'s object (the root) and wires its fields; the head rests at
/// local (0, -0.35). Higher levels work faster.
MachineFrame BuildMachineFrame(engine::World& world, CollectorMachine& machine, int level);
/// "Board/<family>/L<level+1>", the level clamped to the machine levels.
std::string MachineTemplateName(const std::string& family, int level);

/// A new machine object of `family` and `level` with its component and its frame.
template <class Machine>
Machine* CreateMachine(engine::World& world, const std::string& family, int level, MachineFrame& frame) {
    engine::GameObject* root = world.CreateObject(MachineTemplateName(family, level));
    auto* machine = root->AddComponent<Machine>();
    frame = BuildMachineFrame(world, *machine, level);
    return machine;
}

/// A rounded shape of the machines' looks.
engine::ShapeRenderer* MachineShape(engine::World& world, const char* name, engine::Transform* parent,
                                    engine::ShapeRenderer::Shape shape,
                                    glm::vec2 size, glm::vec2 local, const glm::vec4& color, int order);
/// Level pips on a machine's body: one per merge level, at height `y`.
void MachineLevelPips(engine::World& world, engine::Transform* body, int level, float y);
/// Puts the finished machine on the layer "Claw" (it meets only the pit and its pieces).
void FinishMachine(engine::GameObject& root);
/// Registers one template per machine level, named by MachineTemplateName, built by `build`.
void RegisterMachineTemplates(const std::string& family, engine::GameObject* (*build)(engine::World&, int));

}  // namespace content
