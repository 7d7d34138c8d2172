#pragma once
// The boxes of the colliders' fixtures in one Box2D dynamic tree per layer, for the trigger pass:
// a trigger looks only in the trees of the layers it meets, so it passes over a crowd it never
// meets (the enemies are triggers that do not meet each other) without walking it. Each entry
// carries Box2D's broad-phase proxy of its fixture, whose box Box2D keeps up to date; Move makes
// the tree follow it. Only Physics2D uses this.

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>

namespace engine {

class LayerTrees {
public:
    static constexpr int kLayers = 32;
    static constexpr int32_t kNone = -1;  // the entry of a fixture on no valid layer

    LayerTrees() = default;
    LayerTrees(const LayerTrees&) = delete;
    LayerTrees& operator=(const LayerTrees&) = delete;

    /// Adds the fixture of `proxy` to the tree of `layer`; the entry for Move and Remove, kNone
    /// when the layer is not one of the 32.
    int32_t Add(int layer, const b2FixtureProxy& proxy);
    /// Makes the entry's box cover its proxy's box again.
    void Move(int layer, int32_t entry);
    void Remove(int layer, int32_t entry);
    /// Bits of the layers with at least one entry.
    uint32_t occupied() const { return occupied_; }
    /// Calls `report(const b2FixtureProxy&)` for each entry of the layers in `mask` whose tree box
    /// meets `box` (a superset of those whose own box does).
    template <class F>
    void Query(uint32_t mask, const b2AABB& box, F report) const;
    void Clear();

private:
    template <class F>
    struct Adapter {
        const b2DynamicTree& tree;
        F& report;
        bool QueryCallback(int32 entry) {
            report(*static_cast<const b2FixtureProxy*>(tree.GetUserData(entry)));
            return true;
        }
    };

    std::array<std::unique_ptr<b2DynamicTree>, kLayers> trees_;
    std::array<int32_t, kLayers> counts_{};
    uint32_t occupied_ = 0;
};

template <class F>
void LayerTrees::Query(uint32_t mask, const b2AABB& box, F report) const {
    for (uint32_t rest = mask & occupied_; rest != 0; rest &= rest - 1) {
        const b2DynamicTree& tree = *trees_[size_t(std::countr_zero(rest))];
        Adapter<F> adapter{tree, report};
        tree.Query(&adapter, box);
    }
}

}  // namespace engine
