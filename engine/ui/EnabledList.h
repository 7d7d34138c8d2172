#pragma once
// The enabled components of one kind in a world, in the order they were enabled. Components of
// the drawing and UI modules enlist when enabled and leave when disabled, so that drawing and
// pointer dispatch never scan every object. An entry is always a live, enabled component whose
// object is active, except one destroyed this frame (IsDestroyed()), which callers skip.
//
// Pooled objects come and go many times a frame, so enlisting and leaving cost the same however
// long the list is and allocate nothing once the list has grown: each item keeps its place in
// the list, a leaver's place is blanked, and the blanks are closed up (order kept) when the list
// is next read.

#include <cstddef>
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

    const std::vector<T*>& items() const {
        Compact();
        return items_;
    }

    /// Adds `item` to its world's list.
    static void Enlist(T* item) {
        auto& list = item->world().template GetSystem<EnabledList<T>>();
        if (item->listSlot_ != Component::kNoHookSlot) return;
        item->listSlot_ = uint32_t(list.items_.size());
        list.items_.push_back(item);
    }
    /// Takes `item` out of its world's list.
    static void Delist(T* item) {
        auto* list = item->world().template FindSystem<EnabledList<T>>();
        if (!list || item->listSlot_ == Component::kNoHookSlot) return;
        list->items_[item->listSlot_] = nullptr;
        item->listSlot_ = Component::kNoHookSlot;
        ++list->blanks_;
    }
    /// The list of `world`, or nullptr when nothing of the kind was ever enabled there.
    static const std::vector<T*>* Of(const World& world) {
        const auto* list = world.template FindSystem<EnabledList<T>>();
        return list ? &list->items() : nullptr;
    }

private:
    // Closes up the blanks left by leavers, keeping the order, and renumbers the places.
    void Compact() const {
        if (blanks_ == 0) return;
        size_t kept = 0;
        for (T* item : items_)
            if (item) {
                item->listSlot_ = uint32_t(kept);
                items_[kept++] = item;
            }
        items_.resize(kept);
        blanks_ = 0;
    }

    mutable std::vector<T*> items_;  // enabled ones; nullptr where one left
    mutable size_t blanks_ = 0;
};

}  // namespace engine
