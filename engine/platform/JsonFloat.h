#pragma once
// A float as the double with the same shortest decimal form, so JSON shows 0.1f as 0.1 and not
// 0.10000000149011612. Still exact: reading the text back as a float gives the same float.

#include <charconv>

namespace engine {

inline double JsonFloat(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = double(value);
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, shortest);
    return shortest;
}

}  // namespace engine
