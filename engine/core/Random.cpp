#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    for (auto& word : state_) word = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::Next() {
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

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(Next() % span));
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    return int(int64_t(minInclusive) + int64_t(Next() % (uint64_t(int64_t(maxInclusive) - minInclusive) + 1)));
}

float Random::Value() {
    // 24 random bits over [0, 2^24 - 1], so both ends can come up.
    return float(Next() >> 40) / float((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float value = minInclusive + (maxInclusive - minInclusive) * Value();
    return value;
}

}  // namespace engine
