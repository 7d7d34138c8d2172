#pragma once
// Test helper: whether a text has the shape of a pattern, each `digit` character ('9' unless
// given) standing for a digit and every other character for itself ("2026-12-26" has the shape
// "9999-99-99").

#include <cctype>
#include <string>

namespace testsupport {

inline bool HasShape(const std::string& text, const std::string& shape, char digit = '9') {
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (shape[i] == digit ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return true;
}

}  // namespace testsupport
