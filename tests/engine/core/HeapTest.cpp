#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Heap.h"
#include "engine/core/World.h"

namespace {

// The flags of the mapping that holds `address`, as /proc/self/smaps lists them ("" if none).
std::string MappingFlags(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > line.find(' ')) {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return "";
}

bool LargePagesOnRequest() {
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(mode, text);
    return text.find("[never]") == std::string::npos && !text.empty();
}

}  // namespace

TEST(Heap, BlocksOfSeveralMegabytesComeFromTheHeapOnLargePagesOnceAWorldExists) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator serves the heap";
#endif
    if (!LargePagesOnRequest()) GTEST_SKIP() << "the system offers no large pages";
    const engine::World world;
    engine::PrepareHeap();  // a second call changes nothing
    // Left to itself the allocator would map a block this large on its own small pages.
    const std::unique_ptr<char[]> block(new char[size_t(8) << 20]);
    EXPECT_NE(MappingFlags(block.get() + (size_t(4) << 20)).find(" hg"), std::string::npos);
}
