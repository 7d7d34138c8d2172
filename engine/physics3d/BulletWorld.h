#pragma once
// Bullet's dynamics world with a cheaper box update at the start of each step. Internal to the 3D
// physics module.
//
// Bullet refreshes the broadphase box of every object each step. Most of the game's solids are
// static and many do not move from one step to the next; for a static object whose box comes out
// exactly as the broadphase holds it, the refresh changes nothing but the broadphase's bookkeeping
// of when the object was last refreshed, and that bookkeeping is done here directly. And while no
// two objects of the world could make a pair (by their filter groups and masks), a box that moves
// is refreshed without searching the tree for the pairs it now meets: every one would be refused.
// Either way the broadphase ends each refresh exactly as Bullet's own would leave it. (Filters are
// read from the proxies each step: an object's filter is changed by taking it out and adding it again.)

#include <btBulletDynamicsCommon.h>

namespace engine {

class BulletWorld : public btDiscreteDynamicsWorld {
public:
    BulletWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* configuration);

    void updateAabbs() override;

private:
    /// Whether some two objects in the world may make a broadphase pair (or already have).
    bool CanPair() const;
    /// Refreshes a static object's box as Bullet's own update does.
    void UpdateStatic(btCollisionObject& object);

    btDbvtBroadphase& broadphase_;
};

}  // namespace engine
