// The game binary, headless: the development key P glides the main camera up over 2 s with its
// marker showing, so the board drawn by the main camera moves down the screen and stays there.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/BinaryRun.h"

namespace fs = std::filesystem;

namespace {
/// The screen point of the first dumped object at `path`, if it is on screen.
std::optional<nlohmann::json> PointOf(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& object : dump.at("objects"))
        if (object.at("path") == path) return object.at("point");
    return std::nullopt;
}
}  // namespace

TEST(CameraGlideRun, KeyPGlidesTheMainCameraUpWhileItsMarkerShows) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("camera-glide-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "6 key p\n";  // the main scene is up from 5 s on
    const char* kCell = "MergeBoardArea/MergeBoard/CellGroup0/Cell00";

    const nlohmann::json during = gametest::RunBinary(dir, 1, 7.0);
    const nlohmann::json after = gametest::RunBinary(dir, 1, 9.0);
    fs::remove_all(dir);

    EXPECT_TRUE(PointOf(during, "Cameras/GlideMarker")) << "the marker shows during the glide";
    EXPECT_FALSE(PointOf(after, "Cameras/GlideMarker")) << "and is hidden after it";
    const auto middle = PointOf(during, kCell), end = PointOf(after, kCell);
    ASSERT_TRUE(middle && end);
    EXPECT_EQ(middle->at(0), end->at(0)) << "straight up: no sideways move";
    EXPECT_LT(end->at(1).get<float>(), middle->at(1).get<float>() - 50.0f) << "the board keeps moving down";
}
