#include "engine/runtime/TextParsing.h"

#include <cmath>
#include <cstdlib>

namespace engine {

bool ParseFiniteNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* stop = nullptr;
    value = std::strtod(text.c_str(), &stop);
    return stop == text.c_str() + text.size() && std::isfinite(value);
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

}  // namespace engine
