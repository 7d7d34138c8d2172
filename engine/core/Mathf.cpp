/*
 * Formats a float with std::to_chars, using its end pointer because no terminator is written.
 */
#include "engine/core/Mathf.h"

#include <charconv>

namespace engine::mathf {

std::string ShortestText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace engine::mathf
