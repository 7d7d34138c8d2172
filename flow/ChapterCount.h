#pragma once
// Designer record: enemy counts of one wave. Declared for level data; nothing reads it.

#include <vector>

struct ChapterCount {
    std::vector<int> _enemyCount;  ///< count per enemy kind
};
