#include "engine/physics3d/BulletWorld.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {

namespace {

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::bit_cast<uint32_t>(a.x()) == std::bit_cast<uint32_t>(b.x()) &&
           std::bit_cast<uint32_t>(a.y()) == std::bit_cast<uint32_t>(b.y()) &&
           std::bit_cast<uint32_t>(a.z()) == std::bit_cast<uint32_t>(b.z());
}

// The broadphase's lists of proxies by the stage they were last refreshed in (newest first).
void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0])
        proxy.links[0]->links[1] = proxy.links[1];
    else
        list = proxy.links[1];
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

void LinkFirst(btDbvtProxy& proxy, btDbvtProxy*& list) {
    proxy.links[0] = nullptr;
    proxy.links[1] = list;
    if (list) list->links[0] = &proxy;
    list = &proxy;
}

}  // namespace

BulletWorld::BulletWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                         btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), broadphase_(*broadphase) {}

bool BulletWorld::CanPair() const {
    btOverlappingPairCache& pairs = *broadphase_.m_paircache;
    if (pairs.getNumOverlappingPairs() > 0 || pairs.getOverlapFilterCallback()) return true;
    // The distinct filters in the world, and whether two objects share one.
    struct Filter {
        int group, mask;
        bool shared;
    };
    std::array<Filter, 8> filters;
    size_t count = 0;
    const Filter* last = nullptr;  // the shared filter of the object before: a run of it adds nothing
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        const btBroadphaseProxy* proxy = m_collisionObjects[i]->getBroadphaseHandle();
        if (!proxy) continue;
        const int group = proxy->m_collisionFilterGroup, mask = proxy->m_collisionFilterMask;
        if (last && last->group == group && last->mask == mask) continue;
        size_t k = 0;
        while (k < count && !(filters[k].group == group && filters[k].mask == mask)) ++k;
        if (k < count) {
            if (!filters[k].shared && (group & mask) != 0) return true;
            filters[k].shared = true;
            last = &filters[k];
            continue;
        }
        last = nullptr;
        if (count == filters.size()) return true;  // more kinds than are worth comparing
        for (size_t j = 0; j < count; ++j)
            if ((group & filters[j].mask) != 0 && (filters[j].group & mask) != 0) return true;
        filters[count++] = {group, mask, false};
    }
    return false;
}

// Bullet's box update for a static object: the shape's box at the world transform, grown by the
// contact breaking threshold, handed to the broadphase. When that box is the one the broadphase
// already holds (and its tree leaf contains it), the broadphase would only count the update and
// move the proxy to the head of the current stage's list, so that it is not taken for a resting
// object and moved to the fixed tree; that is done here without the rest of the update.
void BulletWorld::UpdateStatic(btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if (proxy->stage == btDbvtBroadphase::STAGECOUNT || !SameBits(min, proxy->m_aabbMin) ||
        !SameBits(max, proxy->m_aabbMax) || !proxy->leaf->volume.Contain(btDbvtVolume::FromMM(min, max))) {
        broadphase_.setAabb(proxy, min, max, m_dispatcher1);
        return;
    }
    ++broadphase_.m_updates_call;
    Unlink(*proxy, broadphase_.m_stageRoots[proxy->stage]);
    proxy->stage = broadphase_.m_stageCurrent;
    LinkFirst(*proxy, broadphase_.m_stageRoots[broadphase_.m_stageCurrent]);
}

void BulletWorld::updateAabbs() {
    // While nothing can pair, the broadphase is told to put off the search for the pairs that a
    // moved box meets; the flag is back before the broadphase's own step, which would run the
    // put-off search, so the search (that could find nothing) is not made at all.
    const bool deferred = broadphase_.m_deferedcollide;
    if (!deferred && !CanPair()) broadphase_.m_deferedcollide = true;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        // A static object's box is set whatever its size, from its world transform alone.
        if (object->isStaticObject())
            UpdateStatic(*object);
        else
            updateSingleAabb(object);
    }
    broadphase_.m_deferedcollide = deferred;
}

}  // namespace engine
