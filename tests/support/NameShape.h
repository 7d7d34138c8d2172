#pragma once
// Whether a file name has the shape of a pattern in which '#' stands for one digit and every
// other character for itself (e.g. "540x960_####-##-##_##-##-##.###.png").

#include <string>

#include "tests/support/TextShape.h"

namespace gametest {

inline bool HasNameShape(const std::string& name, const std::string& shape) {
    return testsupport::HasShape(name, shape, '#');
}

}  // namespace gametest
