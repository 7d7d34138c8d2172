// Runs the real executable, as a player or a CI job would.

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// What one run left behind. A status of -1 means there was no normal exit code to read.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Gives a test a folder of its own. Process id and test name are both part of its name, so tests
// running in parallel do not delete each other's files.
class Binary : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("app-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers of an earlier run are removed first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Also runs after a failed ASSERT, so a failing test leaves no folder behind.
    void TearDown() override { fs::remove_all(dir); }

    // Runs mergeguard in `dir` with no display, and HOME pointing into `dir`, so nothing
    // outside it is touched even without --data-dir.
    Result Run(const std::string& arguments) const {
        // The arguments reach the shell unquoted and are split at spaces, and relative file names
        // in them land in `dir`. XDG_DATA_HOME is unset because it would otherwise take precedence
        // over HOME for the data folder.
        const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u SDL_VIDEODRIVER HOME='" +
                                    dir.string() + "' '" MERGEGUARD_BINARY "' " + arguments + " >out.txt 2>err.txt";
        const int raw = std::system(command.c_str());
        Result result;
        // std::system returns a wait status, not the exit code: an exit with 2 typically arrives
        // as 512 and has to be unpacked.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = Read(dir / "out.txt");
        result.err = Read(dir / "err.txt");
        return result;
    }
    // A missing file reads as an empty string, so it shows up as a failed comparison in the test
    // and not as an error here.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
};

}  // namespace

TEST_F(Binary, HelpPrintsTheUsageAndExitsZero) {
    const Result r = Run("--help");
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can only match at the start, which makes it a prefix test; the other
    // tests use it the same way.
    EXPECT_EQ(r.out.rfind("usage: mergeguard", 0), 0u) << r.out;
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST_F(Binary, ABadFlagExitsTwoNamingIt) {
    Result r = Run("--headless --frams 60");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "mergeguard: unknown option \"--frams\" (see mergeguard --help)\n");

    r = Run("--headless --frames 1 --scene NoSuchScene");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("mergeguard: --scene \"NoSuchScene\": no such scene", 0), 0u) << r.err;
}

TEST_F(Binary, HeadlessWritesAScreenshotWithoutADisplay) {
    const Result r = Run("--headless --frames 60 --screenshot 1:shot.png");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string png = Read(dir / "shot.png");
    // The last size field occupies bytes 20 to 23, so 24 bytes must be there before be32 may index
    // them.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // Width and height from the header chunk: the default 540 x 960.
    auto be32 = [&](size_t at) {
        // PNG stores numbers with the high byte first. 540 is 00 00 02 1C, that is 2 * 256 + 28.
        // The cast to uint8_t comes first because a signed char of 0x80 or more would otherwise
        // spread its sign bit over the higher bytes.
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 540u);
    EXPECT_EQ(be32(20), 960u);
    EXPECT_TRUE(fs::exists(dir / ".local" / "share" / "mergeguard" / "settings.db"))
        << "the default data folder is under HOME";
}

TEST_F(Binary, DumpStateIsTheSameForTheSameRun) {
    std::ofstream(dir / "run.txt") << "0.1 tap 540 960\n0.3 drag 100 200 900 1500 0.4\n0.5 key space\n";
    // Seed, script and frame count are shared, but the data folders are not: with one folder the
    // second run would start from what the first had saved.
    const std::string run = "--headless --frames 90 --seed 3 --script run.txt --dump-state ";
    const Result first = Run(run + "a.json --data-dir a");
    const Result second = Run(run + "b.json --data-dir b");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    const std::string dump = Read(dir / "a.json");
    EXPECT_EQ(dump, Read(dir / "b.json"));
    // Two missing dumps would compare equal as empty strings; parsing throws on empty text and so
    // fails the test in that case.
    const auto json = nlohmann::json::parse(dump);
    EXPECT_TRUE(json.at("state").is_object());
    EXPECT_TRUE(json.at("settings").is_object());
}

TEST_F(Binary, AScriptErrorExitsTwoBeforeRunning) {
    std::ofstream(dir / "bad.txt") << "# taps\n0.5 tap 10\n";
    const Result r = Run("--headless --frames 10 --script bad.txt --data-dir data");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "mergeguard: bad.txt:2: expected \"tap X Y\"\n");
    EXPECT_FALSE(fs::exists(dir / "data"));
}

TEST_F(Binary, AWindowWithoutADisplayFailsInOneLineAndExitsOne) {
    const Result r = Run("--frames 1 --data-dir data");
    EXPECT_EQ(r.status, 1);
    // The one line and nothing else: a leak report (from a sanitizer build) would add lines.
    EXPECT_EQ(r.err.rfind("mergeguard: cannot open a window: ", 0), 0u) << r.err;
    // The first line break must be the last character. On empty output both sides would be npos
    // and agree, so the prefix check above is what catches that case.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos);
}

TEST_F(Binary, ScriptsFindButtonsThroughTheDumpAndDragBetweenNamedObjects) {
    // The main menu is up by 6 s; its Start button is listed with the point a tap must hit.
    const Result menu = Run("--headless --seconds 6 --dump-state menu.json --data-dir menu");
    ASSERT_EQ(menu.status, 0) << menu.err;
    const auto objects = nlohmann::json::parse(Read(dir / "menu.json")).at("objects");
    const auto start = std::find_if(objects.begin(), objects.end(), [](const nlohmann::json& o) {
        const std::string path = o.at("path");
        // "/StartButton" is 12 characters long. The size is tested first because a shorter path
        // would make the subtraction wrap and substr throw.
        return path.size() >= 12 && path.substr(path.size() - 12) == "/StartButton";
    });
    ASSERT_NE(start, objects.end()) << objects.dump(1);
    EXPECT_EQ(start->at("text"), "START");
    EXPECT_EQ(start->at("interactable"), true);
    const double x = start->at("point")[0], y = start->at("point")[1];

    struct Case {
        std::string script;
        bool started;
    };
    // The same button is reached by coordinates from the dump and by name; a drag that ends where
    // it began counts as a press. An unknown name skips that command only: the run still exits 0,
    // and the game has not started.
    const std::vector<Case> cases{
        {"6 tap " + std::to_string(x) + " " + std::to_string(y) + "\n", true},
        {"6 drag-object StartButton StartButton 0.1\n", true},
        {"6 drag-object StartButton NoSuchThing\n", false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "run" + std::to_string(i);
        // Script, dump and data folder are named after the case, so no case inherits the progress
        // of an earlier one.
        std::ofstream(dir / (name + ".txt")) << cases[i].script;
        const Result r = Run("--headless --seconds 7 --script " + name + ".txt --dump-state " + name +
                             ".json --data-dir " + name);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto state = nlohmann::json::parse(Read(dir / (name + ".json"))).at("state");
        EXPECT_EQ(state.at("Globals").at("gameActive"), cases[i].started) << cases[i].script;
        if (!cases[i].started) {
            EXPECT_NE(r.err.find("script: 6 drag-object StartButton NoSuchThing: no such object \"NoSuchThing\""),
                      std::string::npos)
                << r.err;
        }
    }
}

TEST_F(Binary, ImpossibleStoredNumbersReadAsAbsentAndFullWalletsStayFull) {
    fs::create_directories(dir / "data");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / "settings.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                 "INSERT INTO settings VALUES ('level', 2147483647), ('starAmount', -5), ('attemptcount0', -1);",
                 nullptr, nullptr, nullptr);
    // Closed before the game starts, so that the program opens a finished file that nobody else
    // holds.
    sqlite3_close(db);
    // Near-full wallets, then the debug keys add 1000 money and 1000 stars.
    std::ofstream(dir / "run.txt") << "6 set Globals.moneyAmount 2147483000\n"
                                      "6 set Globals.starAmount 2147483000\n"
                                      "6.1 key m\n6.1 key n\n";
    // 2147483000 + 1000 is 353 more than an int can hold, so both wallets must stop at 2147483647
    // instead of wrapping to a negative number.
    const Result r = Run("--headless --seconds 8 --script run.txt --dump-state out.json --data-dir data");
    ASSERT_EQ(r.status, 0) << r.err;
    // The texts end at "0.." so that the upper limits can change without breaking the test.
    for (const char* warning : {"\"level\" holds 2147483647, outside 0..", "\"starAmount\" holds -5, outside 0..",
                                "\"attemptcount0\" holds -1, outside 0.."})
        EXPECT_NE(r.err.find(warning), std::string::npos) << r.err;

    const auto dump = nlohmann::json::parse(Read(dir / "out.json"));
    const auto& globals = dump.at("state").at("Globals");
    EXPECT_EQ(globals.at("currentLevelIndex"), 0);
    EXPECT_EQ(globals.at("moneyAmount"), 2147483647);
    EXPECT_EQ(globals.at("starAmount"), 2147483647);
    EXPECT_EQ(dump.at("settings").at("starAmount"), 2147483647);
    // The stored -1 counts as absent, so counting starts at 0 and the first attempt makes it 1.
    // Counting on from -1 would have given 0.
    EXPECT_EQ(dump.at("settings").at("attemptcount0"), 1) << "a fresh count";
    bool levelShown = false;
    for (const auto& object : dump.at("objects"))
        if (object.at("path") == "HUDCanvas/TopBar/LevelText") levelShown = object.at("text") == "Level 1";
    // Stays false both when the label is missing and when it shows another level.
    EXPECT_TRUE(levelShown) << dump.at("objects").dump();
}

TEST_F(Binary, HostileScriptsAndFrameTimesAreRefusedBeforeAnythingRuns) {
    fs::create_directories(dir / "folder");
    struct Case {
        std::string arguments;
        std::string message;  // the whole of standard error
    };
    // /dev/zero never ends, so reading it whole would not return. 1e-50 is positive but too small
    // for a float, where it would become a frame time of zero.
    const std::vector<Case> cases{
        {"--script folder", "mergeguard: folder: cannot read the script file (not a regular file)\n"},
        {"--script /dev/zero", "mergeguard: /dev/zero: cannot read the script file (not a regular file)\n"},
        {"--dt 1e-50",
         "mergeguard: --dt expects a frame time in seconds, 0.0001 <= dt <= 1, got \"1e-50\" (see mergeguard --help)\n"},
    };
    for (const Case& c : cases) {
        const Result r = Run("--headless --frames 5 --data-dir data " + c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_EQ(r.err, c.message);
    }
    // The runs share this folder name, so one check at the end covers them all.
    EXPECT_FALSE(fs::exists(dir / "data"));
}
