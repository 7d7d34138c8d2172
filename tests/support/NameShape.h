#pragma once
// Whether a file name has the shape of a pattern in which '#' stands for one digit and every
// other character for itself (e.g. "540x960_####-##-##_##-##-##.###.png").

#include <cctype>
#include <string>

namespace gametest {

inline bool HasNameShape(const std::string& name, const std::string& shape) {
    if (name.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '#' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != shape[i]) return false;
    return true;
}

}  // namespace gametest
