/*
 * Keeps one record per pair of colliders, reachable by key, from both colliders' own lists and,
 * while a trigger contact is open, from a list sorted by key. Changed pairs are queued by key and
 * handed out sorted, so their order does not depend on the order of marking. Erase and Clear must
 * keep all these views in step, since the lists hold raw pointers to the records.
 */
#include "engine/physics2d/ContactTracker.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"

namespace engine {

namespace {
bool KeyLess(const ContactPair* pair, const PairKey& key) { return pair->key < key; }

// Fills the gap with the last entry, so list order is not kept.
void RemoveFrom(std::vector<ContactPair*>& list, ContactPair* pair) {
    auto found = std::find(list.begin(), list.end(), pair);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
}
}  // namespace

// The older collider comes first, so (a, b) and (b, a) give the same key: orders 7 and 3 become
// {3, 7}.
PairKey ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
    const uint64_t x = a.creationOrder(), y = b.creationOrder();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

ContactPair* ContactTracker::Find(const PairKey& key) {
    auto found = pairs_.find(key);
    return found == pairs_.end() ? nullptr : &found->second;
}

ContactPair* ContactTracker::Find(const Collider2D& a, const Collider2D& b) { return Find(KeyOf(a, b)); }

ContactPair& ContactTracker::Acquire(Collider2D& a, Collider2D& b) {
    const PairKey key = KeyOf(a, b);
    auto [at, made] = pairs_.try_emplace(key);
    ContactPair& pair = at->second;
    if (made) {
        pair.key = key;
        const bool aFirst = a.creationOrder() < b.creationOrder();
        pair.a = aFirst ? &a : &b;
        pair.b = aFirst ? &b : &a;
        pair.a->rt_.pairs.push_back(&pair);
        pair.b->rt_.pairs.push_back(&pair);
    }
    return pair;
}

void ContactTracker::MarkDirty(ContactPair& pair) {
    if (pair.dirty) return;
    pair.dirty = true;
    // The key is stored, not the pointer, because the pair may be erased before the queue is
    // taken.
    dirty_.push_back(pair.key);
}

void ContactTracker::Erase(ContactPair& pair) {
    // Copied because the record holding it is about to go.
    const PairKey key = pair.key;
    RemoveFrom(pair.a->rt_.pairs, &pair);
    RemoveFrom(pair.b->rt_.pairs, &pair);
    // Takes the pointer out of the open trigger list while the record still exists.
    SetOpen(pair, ContactKind::None);
    pairs_.erase(key);
    ++erasures_;
}

std::vector<PairKey> ContactTracker::TakeDirty() {
    std::vector<PairKey> keys;
    keys.swap(dirty_);
    std::sort(keys.begin(), keys.end());
    // A pair erased and made again between two takes can be queued twice under one key.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void ContactTracker::SetOpen(ContactPair& pair, ContactKind kind) {
    const bool was = pair.open == ContactKind::Trigger;
    const bool now = kind == ContactKind::Trigger;
    pair.open = kind;
    // Only a change to or from Trigger touches the sorted list.
    if (was == now) return;
    auto at = std::lower_bound(openTriggers_.begin(), openTriggers_.end(), pair.key, KeyLess);
    if (now)
        openTriggers_.insert(at, &pair);
    else if (at != openTriggers_.end() && *at == &pair)
        openTriggers_.erase(at);
}

void ContactTracker::Clear() {
    // The colliders outlive the records, so their lists are emptied first.
    for (auto& entry : pairs_) {
        entry.second.a->rt_.pairs.clear();
        entry.second.b->rt_.pairs.clear();
    }
    pairs_.clear();
    dirty_.clear();
    openTriggers_.clear();
    ++erasures_;
}

}  // namespace engine
