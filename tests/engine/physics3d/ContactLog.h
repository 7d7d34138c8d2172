#pragma once
// Test helpers for the 3D physics: a component that logs the trigger hooks it receives
// ("self+other" on enter, "self-other" on exit), and builders for colliders and bodies.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

namespace phys3dtest {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> lines;
    return lines;
}

/// The log so far, emptied.
inline std::vector<std::string> TakeLog() {
    std::vector<std::string> lines;
    lines.swap(Log());
    return lines;
}

class ContactLog : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider3D& other) override { Log().push_back(name() + "+" + other.name()); }
    void OnTriggerExit(engine::Collider3D& other) override { Log().push_back(name() + "-" + other.name()); }
};

/// An object at a world position carrying a ContactLog.
inline engine::GameObject* MakeObject(engine::World& world, const std::string& name, const glm::vec3& position,
                                      engine::Transform* parent = nullptr) {
    engine::GameObject* object = world.CreateObject(name, parent);
    object->transform().SetPosition(position);
    object->AddComponent<ContactLog>();
    return object;
}

inline engine::SphereCollider* MakeSphere(engine::World& world, const std::string& name, const glm::vec3& position,
                                          float radius, bool trigger = false) {
    auto* sphere = MakeObject(world, name, position)->AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return sphere;
}

inline engine::BoxCollider* MakeBox(engine::World& world, const std::string& name, const glm::vec3& position,
                                    const glm::vec3& size, bool trigger = false) {
    auto* box = MakeObject(world, name, position)->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

constexpr float kStep = 0.02f;  // one frame is one physics step

inline void Step(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(kStep);
}

}  // namespace phys3dtest
