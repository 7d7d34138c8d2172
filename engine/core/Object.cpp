/*
 * Slots pass through a cycle here: Reserve takes one from the free list or grows the table, Bind
 * makes it live, Invalidate ends its handles and Release returns it for reuse. An Object's
 * constructor and destructor drive that cycle through static state without locks, so objects must
 * not be created or destroyed on several threads at once.
 */
#include "engine/core/Object.h"

#include "engine/core/Handle.h"

namespace engine {

std::unordered_map<uint64_t, HandleRemap::Target>* HandleRemap::active = nullptr;

namespace {
// A slot reserved ahead (while cloning) that the next constructed object takes.
struct PendingReserve {
    bool set = false;
    uint32_t slot = 0;
    uint32_t generation = 0;
};
PendingReserve g_pending;
}  // namespace

std::vector<ObjectSlots::Slot>& ObjectSlots::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used: handles of 0 are empty
    return slots;
}
std::vector<uint32_t>& ObjectSlots::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

uint32_t ObjectSlots::Reserve(uint32_t& generation) {
    auto& slots = Slots();
    uint32_t index;
    if (!FreeList().empty()) {
        index = FreeList().back();
        FreeList().pop_back();
    } else {
        index = uint32_t(slots.size());
        slots.emplace_back();
        // Growing the vector may move its storage, and Resolve reads through table_, so both
        // cached values are refreshed here.
        table_ = slots.data();
        count_ = uint32_t(slots.size());
    }
    Slot& slot = slots[index];
    slot.object = nullptr;
    slot.live = false;
    generation = slot.generation;
    return index;
}

uint32_t ObjectSlots::Acquire(Object* object, uint32_t& generation) {
    if (g_pending.set) {
        // Cleared so that one reservation serves one object; the next constructor reserves a slot
        // normally.
        g_pending.set = false;
        generation = g_pending.generation;
        Bind(g_pending.slot, object);
        return g_pending.slot;
    }
    const uint32_t index = Reserve(generation);
    Bind(index, object);
    return index;
}

void ObjectSlots::Bind(uint32_t index, Object* object) {
    Slot& slot = Slots()[index];
    slot.object = object;
    slot.live = true;
}

void ObjectSlots::Invalidate(uint32_t index) {
    Slot& slot = Slots()[index];
    // Only a live slot is bumped, so MarkDestroyed followed by the destructor counts once:
    // generation 1 becomes 2, and Release leaves it at 2 for the next owner.
    if (slot.live) {
        slot.live = false;
        slot.generation++;
        // Generation 0 is skipped on wrap-around, 0xFFFFFFFF going to 1, so a slot never carries
        // it.
        if (slot.generation == 0) slot.generation = 1;
    }
}

void ObjectSlots::Release(uint32_t index) {
    Invalidate(index);
    Slots()[index].object = nullptr;
    FreeList().push_back(index);
}

void ObjectSlots::SetNextReserved(uint32_t slot, uint32_t generation) {
    g_pending = {slot != 0, slot, generation};  // slot 0 clears a reservation
}

Object::Object() { slot_ = ObjectSlots::Acquire(this, generation_); }
Object::Object(const Object&) : Object() {}
Object& Object::operator=(const Object&) { return *this; }
Object::~Object() { ObjectSlots::Release(slot_); }

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ObjectSlots::Invalidate(slot_);
}

}  // namespace engine
