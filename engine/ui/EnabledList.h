#pragma once
// The enabled components of one kind in a world, in the order they were enabled. Components of
// the drawing and UI modules enlist when enabled and leave when disabled, so that drawing and
// pointer dispatch never scan every object. An entry is always a live, enabled component whose
// object is active, except one destroyed this frame (IsDestroyed()), which callers skip.

#include <algorithm>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
class EnabledList : public System {
public:
    explicit EnabledList(World& world) : System(world) {}
    /// Last: a list may be made mid-frame, and goes after the systems already stepping.
    int Order() const override { return 1 << 30; }

    const std::vector<T*>& items() const { return items_; }

    /// Adds `item` to its world's list.
    static void Enlist(T* item) {
        auto& list = item->world().template GetSystem<EnabledList<T>>();
        if (std::find(list.items_.begin(), list.items_.end(), item) == list.items_.end())
            list.items_.push_back(item);
    }
    /// Takes `item` out of its world's list.
    static void Delist(T* item) {
        auto* list = item->world().template FindSystem<EnabledList<T>>();
        if (!list) return;
        auto& items = list->items_;
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
    }
    /// The list of `world`, or nullptr when nothing of the kind was ever enabled there.
    static const std::vector<T*>* Of(const World& world) {
        const auto* list = world.template FindSystem<EnabledList<T>>();
        return list ? &list->items_ : nullptr;
    }

private:
    std::vector<T*> items_;
};

}  // namespace engine
