/*
 * Creates field objects at world positions, either in the field's own axes or turned to match the
 * screen.
 */
#include "scenes/BattleLayout.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace scenes::battle {

engine::GameObject* Node(engine::World& world, const std::string& name, engine::Transform* parent, glm::vec3 position) {
    engine::GameObject* object = world.CreateObject(name, parent);
    object->transform().SetPosition(position);
    return object;
}

engine::GameObject* Upright(engine::World& world, const std::string& name, engine::Transform* parent,
                            glm::vec3 position) {
    engine::GameObject* object = Node(world, name, parent, position);
    // A turn of -90 degrees about z sends local x to world -y, which is right on screen, and local
    // y to world +x, which is up.
    object->transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
    return object;
}

}  // namespace scenes::battle
