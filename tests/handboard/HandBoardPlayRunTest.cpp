// NEW ITEM in the hand board scene through the game binary: once the four hands are full, the
// next item waits at the create point, and further presses make nothing more.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/BinaryRun.h"

namespace fs = std::filesystem;

TEST(HandBoardPlayRun, WithEveryHandFullOneNewItemWaitsAtTheCreatePointAndFurtherPressesMakeNone) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("hand-new-item-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "script.txt");
        for (int i = 0; i < 12; ++i) script << 1.0 + 0.5 * i << " press NewItemButton\n";
    }
    const nlohmann::json dump = gametest::RunBinary(dir, 1, 8.0, "HandBoard");
    int items = 0;
    for (const auto& object : dump.at("objects")) {
        const std::string path = object.at("path");
        if (path.rfind("HandBoardArea/ItemCreator/HandItem_", 0) == 0 && path.find('/', 26) == std::string::npos) ++items;
    }
    EXPECT_EQ(items, 5) << "four in the hands and one waiting";
    fs::remove_all(dir);
}
