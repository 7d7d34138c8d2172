#pragma once
// Named layers (up to 32) and masks built from their names. Layer 0 is "Default".

#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

class Layers {
public:
    /// Index of a named layer, adding it when new; -1 when all 32 are taken.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    /// Bit mask of the named layers.
    static uint32_t Mask(std::initializer_list<const char*> names);
    static constexpr uint32_t kAll = 0xFFFFFFFFu;

    /// Whether two layers collide (all pairs do until told otherwise).
    static bool Collide(int a, int b);
    static void SetCollide(int a, int b, bool collide);
    /// Restores the default layer set and matrix (tests).
    static void Reset();
};

}  // namespace engine
