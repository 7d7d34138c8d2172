// The game binary, headless and drawing: the development key F12 saves the screen as a PNG named
// by its size and the time, in the data folder's "screenshots", and says where.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/BinaryRun.h"
#include "tests/support/NameShape.h"

namespace fs = std::filesystem;

TEST(ScreenshotKeyRun, F12SavesATimestampedPngInTheDataFoldersScreenshots) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const fs::path dir = fs::path(::testing::TempDir()) / ("screenshot-key-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the binary starts.
    std::ofstream(dir / "script.txt") << "6 key f12\n6.5 key f12\n";
    gametest::RunBinary(dir, 1, 7.0, "", "--screenshot 6.9:frame.png");

    std::vector<fs::path> shots;
    // Iterating a missing directory would throw; with this check the count below reports it as
    // zero files.
    if (fs::is_directory(dir / "data" / "screenshots"))
        for (const fs::directory_entry& entry : fs::directory_iterator(dir / "data" / "screenshots"))
            shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 2u) << "one file per press";
    std::string log;
    // Both output streams are joined, so the message may be in either.
    for (const char* file : {"out.txt", "err.txt"}) {
        std::stringstream text;
        text << std::ifstream(dir / file).rdbuf();
        log += text.str();
    }
    for (const fs::path& shot : shots) {
        EXPECT_TRUE(gametest::HasNameShape(shot.filename().string(), "540x960_####-##-##_##-##-##.###.png")) << shot;
        std::ifstream file(shot, std::ios::binary);
        char signature[8] = {};
        // A PNG file begins with the byte 0x89 and then the letters PNG, hence the offset of 1.
        // The zeroed array makes a short file compare unequal.
        file.read(signature, 8);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << shot;
        const std::string logged = "screenshot: " + (fs::path("data") / "screenshots" / shot.filename()).string();
        EXPECT_NE(log.find(logged), std::string::npos)
            << "the log names where it went";
    }
    fs::remove_all(dir);
}
