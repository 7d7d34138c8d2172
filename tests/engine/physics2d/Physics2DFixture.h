#pragma once
// A world stepped in fixed 0.02 s frames, helpers that build physics objects, and a component
// that writes every 2D contact hook into a shared log.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace physics2dtest {

using namespace engine;
using Strings = std::vector<std::string>;

/// Logs "<object> <hook> <other object>" for every contact hook into `log`.
class ContactLog : public Component {
public:
    Strings* log = nullptr;
    int stays = 0;
    Collision2D lastEnter;
    std::function<void(Collider2D& other)> onTriggerEnter;
    std::function<void(Collider2D& other)> onTriggerStay;

    void OnTriggerEnter2D(Collider2D& other) override {
        Write("trigger-enter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override {
        ++stays;
        if (onTriggerStay) onTriggerStay(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Write("trigger-exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        lastEnter = collision;
        Write("collision-enter", *collision.collider);
    }
    void OnCollisionExit2D(const Collision2D& collision) override { Write("collision-exit", *collision.collider); }

private:
    void Write(const char* hook, Collider2D& other) {
        if (log) log->push_back(name() + " " + hook + " " + other.gameObject().name());
    }
};

class Physics2DTest : public ::testing::Test {
protected:
    Physics2DTest() { Layers::Reset(); }
    ~Physics2DTest() override { Layers::Reset(); }

    Physics2D& physics() { return world.GetSystem<Physics2D>(); }

    /// Steps `frames` frames of 0.02 s: one fixed step each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(0.02f);
    }

    GameObject* Object(const std::string& name, glm::vec2 position, Transform* parent = nullptr) {
        GameObject* object = world.CreateObject(name, parent);
        object->transform().SetPosition(glm::vec3(position, 0.0f));
        return object;
    }

    /// An object with a circle collider and a contact log; a body when `type` is given.
    template <class Shape = CircleCollider2D>
    Shape* Thing(const std::string& name, glm::vec2 position, bool trigger, const BodyType2D* type = nullptr) {
        GameObject* object = Object(name, position);
        if (type) object->AddComponent<Rigidbody2D>()->SetBodyType(*type);
        Shape* shape = object->AddComponent<Shape>();
        shape->SetIsTrigger(trigger);
        object->AddComponent<ContactLog>()->log = &log;
        return shape;
    }

    CircleCollider2D* StaticCircle(const std::string& name, glm::vec2 position, float radius, bool trigger) {
        CircleCollider2D* circle = Thing(name, position, trigger);
        circle->SetRadius(radius);
        return circle;
    }

    CircleCollider2D* BodyCircle(const std::string& name, glm::vec2 position, float radius, bool trigger,
                                 BodyType2D type = BodyType2D::Dynamic) {
        CircleCollider2D* circle = Thing(name, position, trigger, &type);
        circle->SetRadius(radius);
        return circle;
    }

    static Rigidbody2D* BodyOf(Component* component) { return component->GetComponent<Rigidbody2D>(); }
    static ContactLog* LogOf(Component* component) { return component->GetComponent<ContactLog>(); }

    /// Log lines that start with `prefix`.
    Strings Lines(const std::string& prefix = "") const {
        Strings found;
        for (const auto& line : log)
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }

    Strings log;  // before the world: its components write here until the world is gone
    World world;
};

}  // namespace physics2dtest
