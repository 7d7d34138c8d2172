#pragma once
// Named layers (up to 32) and masks built from their names, with the matrix of which layers
// collide. The engine's own layers come first: 0 "Default", 1 "Ignore Raycast", 2 "UI". The game
// declares its layers and their matrix once at start-up; a name nobody declared is an error.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

class Layers {
public:
    /// Declares a layer at the lowest free index and returns it; a declared name keeps its index.
    /// -1, logged as an error, for an empty name or when all 32 are taken.
    static int Declare(const std::string& name);
    /// Index of a declared layer; -1, logged as an error, for a name not declared.
    static int NameToLayer(const std::string& name);
    /// Name of a layer; empty for a free or invalid index.
    static std::string LayerToName(int layer);
    /// Bit mask of the named layers; a name not declared is logged and adds nothing.
    static uint32_t Mask(std::initializer_list<const char*> names);
    static constexpr uint32_t kAll = 0xFFFFFFFFu;

    /// Whether two layers collide (all pairs do until told otherwise).
    static bool Collide(int a, int b);
    static void SetCollide(int a, int b, bool collide);
    /// Back to the engine's own layers with every pair colliding (the process reset; the game's
    /// reset declares its layers again).
    static void Reset();
};

}  // namespace engine
