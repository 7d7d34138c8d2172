// The furniture board played through the game binary: its scene started by name, items dragged
// by an input script, and the state dump's objects telling which items remain, at which level
// (the one picture shown) and where (in the rooms or in the shop).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class FurnitureBoardRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("mergeguard-furniture-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs the scene with `script` for `seconds` and reads the dump.
    json Play(const std::string& script, double seconds) {
        std::ofstream(dir / "script.txt") << script;
        const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY HOME='" +
                                    dir.string() + "' '" MERGEGUARD_BINARY "' --headless --scene FurnitureBoard" +
                                    " --data-dir data --script script.txt --seconds " + std::to_string(seconds) +
                                    " --dump-state dump.json >out.txt 2>&1";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        std::ifstream in(dir / "dump.json");
        return json::parse(in);
    }
    std::string Output() const {
        std::ifstream in(dir / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    /// Whether some object's path starts with `prefix`.
    static bool Shows(const json& dump, const std::string& prefix) {
        for (const auto& object : dump["objects"])
            if (object["path"].get<std::string>().rfind(prefix, 0) == 0) return true;
        return false;
    }
    /// Whether any object's path names the item.
    static bool Has(const json& dump, const std::string& item) {
        for (const auto& object : dump["objects"])
            if (object["path"].get<std::string>().find("/" + item) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
};

}  // namespace

TEST_F(FurnitureBoardRun, ItemsMergeOnTheirTwinsAndWhatDoesNotFitGoesBackToTheShop) {
    const json dump = Play(
        "0.5 drag-object Chair_B CellA00 0.5\n"  // onto its twin standing in room A
        "1.5 drag-object Lamp_C Lamp_B 0.5\n"    // onto its twin in the shop
        "2.5 drag-object Sofa_B CellA02 0.5\n"   // the wide sofa would reach into room B
        "3.5 drag-object Lamp_B CellB12 0.5\n",  // onto the chair in room B, which cannot merge with it
        5.0);
    EXPECT_EQ(Output().find("script:"), std::string::npos) << Output();

    EXPECT_FALSE(Has(dump, "Chair_B")) << "merged into Chair_A";
    EXPECT_TRUE(Shows(dump, "FurnitureBoardArea/Chair_A/Look/Level1/"));
    EXPECT_FALSE(Shows(dump, "FurnitureBoardArea/Chair_A/Look/Level0/"));

    EXPECT_FALSE(Has(dump, "Lamp_C")) << "merged into Lamp_B";
    EXPECT_TRUE(Shows(dump, "FurnitureBoardArea/Lamp_B/Look/Level1/")) << "and Lamp_B then placed in room B";

    EXPECT_TRUE(Shows(dump, "FurnitureShop/FurnitureShopCell/Sofa_B"));
    EXPECT_TRUE(Shows(dump, "FurnitureShop/FurnitureShopCell/Chair_C/Look/Level1/")) << "sent back by Lamp_B";
    EXPECT_TRUE(Shows(dump, "FurnitureBoardArea/Lamp_A/Look/Level2/")) << "untouched";
}
