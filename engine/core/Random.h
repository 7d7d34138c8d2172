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
    /// Float in [minInclusive, maxInclusive]. Inline, as are the two below: particles and
    /// effects draw many numbers a frame.
    float Range(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * Value();
    }
    /// Float in [0, 1]: 24 random bits over [0, 2^24 - 1], so both ends can come up.
    float Value() { return float(Next() >> 40) / float((1u << 24) - 1); }
    /// The next 64 bits (xoshiro256**).
    uint64_t Next() {
        const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 45);
        return result;
    }

private:
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t state_[4] = {};
};

}  // namespace engine
