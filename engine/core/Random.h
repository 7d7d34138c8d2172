#pragma once
// Seeded random source with the ranges game code uses. Same seed, same sequence on every
// machine (no standard-library distributions, whose output differs between libraries).

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Integer in [minInclusive, maxInclusive].
    int RangeInclusive(int minInclusive, int maxInclusive);
    /// Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    float Value();
    uint64_t Next();

private:
    uint64_t state_[4] = {};
};

}  // namespace engine
