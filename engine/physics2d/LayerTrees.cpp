/*
 * Keeps a tree per layer, made on first use, with an entry count and an occupancy bit that must
 * agree, since Query visits only trees whose bit is set.
 */
#include "engine/physics2d/LayerTrees.h"

namespace engine {

namespace {
bool Valid(int layer) { return layer >= 0 && layer < LayerTrees::kLayers; }
}  // namespace

int32_t LayerTrees::Add(int layer, const b2FixtureProxy& proxy) {
    if (!Valid(layer)) return kNone;
    std::unique_ptr<b2DynamicTree>& tree = trees_[size_t(layer)];
    if (!tree) tree = std::make_unique<b2DynamicTree>();
    ++counts_[size_t(layer)];
    occupied_ |= 1u << layer;
    return tree->CreateProxy(proxy.aabb, const_cast<b2FixtureProxy*>(&proxy));
}

void LayerTrees::Move(int layer, int32_t entry) {
    if (entry == kNone) return;
    b2DynamicTree& tree = *trees_[size_t(layer)];
    const auto& proxy = *static_cast<const b2FixtureProxy*>(tree.GetUserData(entry));
    // Zero displacement adds no predicted motion to the tree box's margin.
    tree.MoveProxy(entry, proxy.aabb, b2Vec2(0.0f, 0.0f));
}

// `layer` must be the one given to Add: an entry is an index within that tree alone.
void LayerTrees::Remove(int layer, int32_t entry) {
    if (entry == kNone) return;
    trees_[size_t(layer)]->DestroyProxy(entry);
    if (--counts_[size_t(layer)] == 0) occupied_ &= ~(1u << layer);
}

void LayerTrees::Clear() {
    trees_ = {};
    counts_ = {};
    occupied_ = 0;
}

}  // namespace engine
