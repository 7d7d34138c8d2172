/*
 * Expands one seed into the four state words and maps raw 64-bit draws onto integer ranges by
 * remainder.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed by reference, so the four words differ and cannot all be zero, a
    // state Next could never leave.
    for (auto& word : state_) word = SplitMix(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits, since the distance between two ints can exceed int. Range(-2, 3) has
    // span 5, so remainders 0 to 4 give -2 to 2.
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(Next() % span));
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    return int(int64_t(minInclusive) + int64_t(Next() % (uint64_t(int64_t(maxInclusive) - minInclusive) + 1)));
}

}  // namespace engine
