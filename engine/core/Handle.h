#pragma once
// A weak reference to a scene object or a component: tests false once its target is destroyed.
// Lists kept by managers, targets and every reference that crosses objects hold handles.

#include <cstdint>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

/// While an object tree is being cloned, handles copied into the clone that point into the
/// original tree are redirected to the clone's counterparts.
class HandleRemap {
public:
    struct Target {
        uint32_t slot;
        uint32_t generation;
    };
    static std::unordered_map<uint64_t, Target>* active;
    static uint64_t Key(uint32_t slot, uint32_t generation) {
        return (uint64_t(slot) << 32) | generation;
    }
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) {  // NOLINT: implicit, like a pointer
        if (object && !object->IsDestroyed()) {
            slot_ = object->SlotIndex();
            generation_ = object->SlotGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    Handle(const Handle& other) : slot_(other.slot_), generation_(other.generation_) { Remap(); }
    Handle& operator=(const Handle& other) {
        slot_ = other.slot_;
        generation_ = other.generation_;
        Remap();
        return *this;
    }

    /// The target, or nullptr when it was destroyed (or never set).
    T* Get() const {
        if (generation_ == 0) return nullptr;
        Object* object = ObjectSlots::Resolve(slot_, generation_);
        return object ? static_cast<T*>(object) : nullptr;
    }
    /// Whether the target lives (usable where T is only declared).
    bool alive() const { return generation_ != 0 && ObjectSlots::Resolve(slot_, generation_) != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT: reads like a pointer

    void Reset() { slot_ = 0, generation_ = 0; }
    bool operator==(const Handle& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void Remap() {
        if (HandleRemap::active && generation_ != 0) {
            auto found = HandleRemap::active->find(HandleRemap::Key(slot_, generation_));
            if (found != HandleRemap::active->end()) {
                slot_ = found->second.slot;
                generation_ = found->second.generation;
            }
        }
    }
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
