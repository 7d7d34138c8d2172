#pragma once
// Designer record: a list of level numbers. Declared for level data; nothing reads it.

#include <vector>

struct LevelData {
    std::vector<int> levels;
};
