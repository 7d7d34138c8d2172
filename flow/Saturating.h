#pragma once
// Wallet and counter arithmetic that stops at the int limits instead of wrapping: a huge reward
// or a long run leaves a full wallet, never a negative one.

#include <limits>

/// a + b, held to [INT_MIN, INT_MAX].
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// a * b, held to [INT_MIN, INT_MAX].
inline int SaturatingMultiply(int a, int b) {
    int product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
