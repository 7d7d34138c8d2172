#pragma once
// Base of everything a weak handle can name (scene objects and components), and the slot table
// behind those handles. A slot holds a pointer and a generation; destroying an object bumps the
// generation at once, so every handle to it tests false from then on, while the memory itself is
// freed only at the end of the frame.

#include <cstdint>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&);             // a copy gets a slot of its own
    Object& operator=(const Object&);  // keeps this object's slot

    /// True once Destroy was called on this object (or on its owner), even before it is freed.
    bool IsDestroyed() const { return destroyed_; }

    /// Slot index and generation, what a handle stores.
    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return generation_; }

    /// Marks the object destroyed: its handles fail from now on (engine use).
    void MarkDestroyed();

private:

    friend class ObjectSlots;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyed_ = false;
};

/// Process-wide table of handle slots. Only the engine touches it.
class ObjectSlots {
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        bool live = false;
    };

public:
    static uint32_t Acquire(Object* object, uint32_t& generation);
    static void Invalidate(uint32_t slot);      // handles fail; the slot stays reserved
    static void Release(uint32_t slot);         // the slot may be reused
    /// Inline: handles resolve many times a frame.
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        if (slot >= count_) return nullptr;  // slot 0 is never live
        const Slot& entry = table_[slot];
        return (entry.live && entry.generation == generation) ? entry.object : nullptr;
    }
    /// Reserves a slot for an object that does not exist yet (used while cloning).
    static uint32_t Reserve(uint32_t& generation);
    static void Bind(uint32_t slot, Object* object);
    /// The next object constructed takes this reserved slot.
    static void SetNextReserved(uint32_t slot, uint32_t generation);

private:
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
    // Slots()'s storage and size, refreshed whenever it grows (plain values: set before any use).
    static inline const Slot* table_ = nullptr;
    static inline uint32_t count_ = 0;
};

}  // namespace engine
