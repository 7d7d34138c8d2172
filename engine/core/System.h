#pragma once
// A world-wide service stepped by the world at fixed points of the frame (physics, pool, UI
// pointer dispatch...). Systems are made on first use and live as long as their world.

namespace engine {

class World;

class System {
public:
    explicit System(World& world) : world_(world) {}
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// Lower runs first within each phase (2D physics before 3D, and so on).
    virtual int Order() const { return 0; }
    /// Frame phase 1, after input was sampled.
    virtual void OnInput() {}
    /// Frame phase 2, for each fixed step: after the physics-step hooks.
    virtual void FixedStep(float dt) {}
    /// Frame phase 2, for each fixed step: after every system stepped; contact hooks go here.
    virtual void DeliverContacts() {}
    /// Frame phase 7, after deferred destruction.
    virtual void EndFrame() {}
    /// Before a scene load replaces every object.
    virtual void OnSceneUnload() {}

    World& world() const { return world_; }

private:
    World& world_;
};

}  // namespace engine
