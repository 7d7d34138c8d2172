#pragma once
// Multicast event. Add appends a callback; Remove takes out the last entry equal to the given one
// (same owner and same member function); Raise walks a snapshot in the order added and skips
// callbacks whose owner was destroyed.

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    /// Member function of an owner; the entry dies with the owner when it is an engine object.
    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        Entry entry = MakeKey(owner, method);
        entry.call = [owner, method](Args... args) { (owner->*method)(args...); };
        entries_.push_back(std::move(entry));
    }
    /// A free callback; `key` lets it be removed later (0: not removable).
    void Add(std::function<void(Args...)> callback, const void* key = nullptr) {
        Entry entry;
        entry.ownerPointer = key;
        entry.call = std::move(callback);
        entries_.push_back(std::move(entry));
    }
    template <class Owner, class Method>
    bool Remove(Owner* owner, Method method) {
        return RemoveMatching(MakeKey(owner, method));
    }
    bool Remove(const void* key) {
        Entry probe;
        probe.ownerPointer = key;
        return key && RemoveMatching(probe);
    }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void Raise(Args... args) const {
        if (entries_.empty()) return;  // nobody listens: no snapshot to take
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (entry.ownedByObject && !ObjectSlots::Resolve(entry.slot, entry.generation)) continue;
            if (entry.call) entry.call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        const void* ownerPointer = nullptr;
        std::array<unsigned char, 16> method{};
        bool ownedByObject = false;
        uint32_t slot = 0;
        uint32_t generation = 0;
        std::function<void(Args...)> call;
        bool SameKey(const Entry& other) const {
            return ownerPointer == other.ownerPointer && method == other.method;
        }
    };
    template <class Owner, class Method>
    static Entry MakeKey(Owner* owner, Method method) {
        static_assert(sizeof(Method) <= 16, "member pointer too large");
        Entry entry;
        entry.ownerPointer = owner;
        std::memcpy(entry.method.data(), &method, sizeof(Method));
        if constexpr (std::is_base_of_v<Object, Owner>) {
            entry.ownedByObject = true;
            entry.slot = owner->SlotIndex();
            entry.generation = owner->SlotGeneration();
        }
        return entry;
    }
    bool RemoveMatching(const Entry& key) {
        for (size_t i = entries_.size(); i-- > 0;)
            if (entries_[i].SameKey(key)) {
                entries_.erase(entries_.begin() + long(i));
                return true;
            }
        return false;
    }
    std::vector<Entry> entries_;
};

}  // namespace engine
