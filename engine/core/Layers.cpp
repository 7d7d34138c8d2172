#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;

// The engine's own layers, in index order.
constexpr const char* kBuiltIn[] = {"Default", "Ignore Raycast", "UI"};

// Bit b of row a: layers a and b collide. Apart from the names, as a plain array set before any
// constructor runs, so the many checks of a physics step read it without a first-use test.
constinit std::array<uint32_t, kLayerCount> g_collides = [] {
    std::array<uint32_t, kLayerCount> rows{};
    rows.fill(0xFFFFFFFFu);
    return rows;
}();

struct LayerTable {
    std::array<std::string, kLayerCount> names;

    LayerTable() { Restore(); }

    void Restore() {
        for (auto& name : names) name.clear();
        int index = 0;
        for (const char* name : kBuiltIn) names[size_t(index++)] = name;
        g_collides.fill(0xFFFFFFFFu);
    }

    int Find(const std::string& name) const {
        for (int i = 0; i < kLayerCount; ++i)
            if (names[size_t(i)] == name) return i;
        return -1;
    }
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace

int Layers::Declare(const std::string& name) {
    if (name.empty()) {
        Log::Error("Layers: a layer needs a name");
        return -1;
    }
    LayerTable& table = Table();
    if (const int known = table.Find(name); known >= 0) return known;
    for (int i = 0; i < kLayerCount; ++i)
        if (table.names[size_t(i)].empty()) {
            table.names[size_t(i)] = name;
            return i;
        }
    Log::Error("Layers: no free layer for \"", name, "\" (all ", kLayerCount, " are declared)");
    return -1;
}

int Layers::NameToLayer(const std::string& name) {
    const int layer = name.empty() ? -1 : Table().Find(name);
    if (layer < 0) Log::Error("Layers: no layer named \"", name, "\" was declared");
    return layer;
}

std::string Layers::LayerToName(int layer) { return Valid(layer) ? Table().names[size_t(layer)] : std::string(); }

uint32_t Layers::Mask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    for (const char* name : names) {
        if (!name) continue;
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

bool Layers::Collide(int a, int b) {
    if (!Valid(a) || !Valid(b)) return false;
    return (g_collides[size_t(a)] >> b) & 1u;
}

void Layers::SetCollide(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    Table();  // made first: making it later would restore every pair
    if (collide) {
        g_collides[size_t(a)] |= 1u << b;
        g_collides[size_t(b)] |= 1u << a;
    } else {
        g_collides[size_t(a)] &= ~(1u << b);
        g_collides[size_t(b)] &= ~(1u << a);
    }
}

void Layers::Reset() { Table().Restore(); }

}  // namespace engine
