/*
 * Checks where the data folder is placed, how haptic pulses are recorded, how event logs reach
 * JSON-lines files, and how screen captures are named and queued. These services keep process-wide
 * state behind static calls, so tests reset or restore the overrides, log sink, log folder and
 * records they touch. The log tests share a fixture that points EventLog at a new folder;
 * Analytics and PublisherSdk write there and the tests parse the files back. A World supplies the
 * frame number and clock stamped on pulses and log lines, so a test advances it by hand before
 * recording.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/ScreenCapture.h"
#include "tests/support/TextShape.h"

namespace fs = std::filesystem;
using namespace engine;
using nlohmann::json;

namespace {

using testsupport::HasShape;

// The process id keeps concurrent runs apart, and the tag keeps tests within one run apart. The
// folder is removed but not created, so a caller that needs it to exist must create it.
fs::path FreshDir(const std::string& tag) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("platform-" + std::to_string(getpid()) + "-" + tag);
    fs::remove_all(dir);
    return dir;
}

// Expects one JSON value per line: a blank or malformed line makes json::parse throw, which fails
// the test. A missing file gives an empty list, because the first getline fails.
std::vector<json> ReadLines(const fs::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is copied into a string before the change, since setenv may invalidate the
    // pointer getenv returned. A null value unsets the variable, which is a different case from
    // setting it to "".
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable did not exist before, so it is removed again rather
    // than left as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataDirectory, FollowsXdgDataHomeThenHomeAndTheOverrideWins) {
    DataDirectory::SetOverride({});
    // The folder name is shared by the whole process, so it is saved here and put back at the end.
    const std::string oldName = DataDirectory::FolderName();
    DataDirectory::SetFolderName("mergeguard");  // the game's name, as its executable gives it
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(DataDirectory::Path(), fs::path("/srv/data/mergeguard"));
    }
    // Declared outside the inner blocks, so HOME stays replaced for both fallback cases below.
    ScopedEnv home("HOME", "/home/player");
    // The XDG rules accept only absolute paths, so an empty or relative value counts as unset and
    // the path falls back to .local/share under HOME.
    for (const char* ignored : {"", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataDirectory::Path(), fs::path("/home/player/.local/share/mergeguard")) << ignored;
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DataDirectory::Path(), fs::path("/home/player/.local/share/mergeguard"));
        // The override replaces the whole path, folder name included, while Default() still
        // reports the path that applies without it.
        DataDirectory::SetOverride("/tmp/elsewhere");
        EXPECT_EQ(DataDirectory::Path(), fs::path("/tmp/elsewhere"));
        EXPECT_EQ(DataDirectory::Default(), fs::path("/home/player/.local/share/mergeguard"));
    }
    DataDirectory::SetOverride({});
    DataDirectory::SetFolderName(oldName);
}

TEST(DataDirectory, EnsureCreatesTheFolderOrSaysWhyNot) {
    const fs::path dir = FreshDir("ensure");
    // Two levels are missing, so Ensure has to create the parents as well as the last folder.
    DataDirectory::SetOverride(dir / "a" / "b");
    EXPECT_TRUE(DataDirectory::Ensure());
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));

    // A regular file standing where a parent folder is needed makes creation fail for every user,
    // root included, which a permission-based case would not.
    std::ofstream(dir / "file") << "x";
    DataDirectory::SetOverride(dir / "file" / "inside");
    std::string error;
    EXPECT_FALSE(DataDirectory::Ensure(&error));
    EXPECT_NE(error.find("file/inside"), std::string::npos) << error;
    DataDirectory::SetOverride({});
    fs::remove_all(dir);
}

TEST(Haptics, RecordsPulsesWithTheSimulationFrameAndTime) {
    Haptics::ClearRecord();
    World world;
    // Three steps of 0.25 give frame 3 and time 0.75. A quarter is exact in binary, so the sum can
    // be compared without a tolerance.
    for (int i = 0; i < 3; ++i) world.Frame(0.25f);
    Haptics::Vibrate(50, 150);
    Haptics::Vibrate(70, 999, false);  // amplitude clamps to 255
    Haptics::Vibrate(35, 0);           // and to 1
    Haptics::Vibrate(0, 100);          // no length: nothing
    Haptics::Vibrate(-5, 100);

    const auto& pulses = Haptics::Recorded();
    // Of the five calls, the ones with lengths 0 and -5 leave no record, so the indexes below
    // follow the first three.
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(pulses[0].milliseconds, 50);
    EXPECT_EQ(pulses[0].amplitude, 150);
    // The first call leaves out the third argument, so this also fixes its default as true.
    EXPECT_TRUE(pulses[0].cancel);
    EXPECT_EQ(pulses[0].frame, 3u);
    EXPECT_DOUBLE_EQ(pulses[0].time, 0.75);
    EXPECT_EQ(pulses[1].amplitude, 255);
    EXPECT_FALSE(pulses[1].cancel);
    EXPECT_EQ(pulses[2].amplitude, 1);
    EXPECT_FALSE(Haptics::hasDevice());
    Haptics::ClearRecord();
    EXPECT_TRUE(Haptics::Recorded().empty());
}

// Gives each test its own log folder, named after the test, and starts Analytics and PublisherSdk
// from their reset state, so that their one-time initialisation can be observed again.
class EventLogs : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        EventLog::SetDirectory(dir);
        Analytics::Reset();
        PublisherSdk::Reset();
    }
    void TearDown() override {
        // The folder setting is cleared before the folder is deleted, so later tests do not
        // inherit a path that is gone.
        EventLog::SetDirectory({});
        Analytics::Reset();
        PublisherSdk::Reset();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(EventLogs, LinesCarryTheSimulationClockAndSortedKeys) {
    World world;
    world.Frame(0.25f);
    world.Frame(0.25f);
    EventLog log("custom.jsonl");
    // The caller's "event" and "frame" lose to the log's own values: the line holds "hello" and
    // frame 2, not "ignored" and -1. Two steps of 0.25 give the time 0.5.
    log.Write("hello", {{"zeta", 1}, {"alpha", "a"}, {"event", "ignored"}, {"frame", -1}});

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], R"({"alpha":"a","event":"hello","frame":2,"time":0.5,"zeta":1})");
    const auto lines = ReadLines(dir / "custom.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // Parsing and dumping again gives the same text because nlohmann::json keeps object keys
    // sorted by default.
    EXPECT_EQ(lines[0].dump(), log.lines()[0]);
}

TEST_F(EventLogs, WithoutAFolderLinesStayInMemory) {
    // Undoes the folder set by the fixture before the log is constructed.
    EventLog::SetDirectory({});
    EventLog log("memory.jsonl");
    log.Write("one");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.path().empty());
    EXPECT_FALSE(fs::exists(dir / "memory.jsonl"));
}

TEST_F(EventLogs, ALogThatIsNotARegularFileNeverBlocksAndIsSkippedWithOneWarning) {
    // Opening a FIFO for writing normally blocks until a reader opens it, and nothing reads this
    // one.
    ASSERT_EQ(mkfifo((dir / "fifo.jsonl").c_str(), 0600), 0);
    fs::create_directories(dir / "folder.jsonl");
    for (const char* name : {"fifo.jsonl", "folder.jsonl"}) {
        SCOPED_TRACE(name);
        // In a child, so that a write which blocks fails the test instead of hanging it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetSink([](LogLevel, const std::string&) {});
            EventLog(name).Write("probe");
            // _exit ends the child at once, without the exit handlers and buffered output
            // inherited from the parent. Returning instead would carry on with the test run in a
            // second process.
            _exit(0);
        }
        // On Linux -1 does not read as a normal exit, so a child that is still running after the
        // loop is caught below.
        int status = -1;
        // Polls up to 500 times at 10 ms, about five seconds, before the child is taken to be
        // stuck.
        for (int waited = 0; waited < 500 && waitpid(child, &status, WNOHANG) == 0; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!WIFEXITED(status)) {
            kill(child, SIGKILL);
            // Reaps the killed child so that it does not stay behind as a zombie.
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the write blocked";
        }

        std::vector<std::string> warnings;
        // The sink refers to the local list, so it is removed below before the list goes out of
        // scope, and before the first assertion that could leave the test early.
        Log::SetSink([&](LogLevel level, const std::string& text) {
            if (level >= LogLevel::Warning) warnings.push_back(text);
        });
        EventLog log(name);
        log.Write("one");
        log.Write("two");
        Log::SetSink(nullptr);
        EXPECT_EQ(log.lines().size(), 2u) << "kept in memory";
        // Two writes give one warning, and the second name gets a warning of its own from its new
        // EventLog.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("is not a regular file"), std::string::npos) << warnings[0];
    }
    // The log must leave the FIFO in place, not replace it with a regular file.
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.jsonl"));
}

TEST_F(EventLogs, AnalyticsWritesOneInitialisationEvent) {
    EXPECT_FALSE(Analytics::IsInitialized());
    Analytics::Initialize();
    Analytics::Initialize();
    EXPECT_TRUE(Analytics::IsInitialized());
    const auto lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "initialize");
    // No world runs in this test, so the event carries frame 0.
    EXPECT_EQ(lines[0]["frame"], 0);
}

struct Listener {
    int calls = 0;
    void OnReady() { ++calls; }
};

TEST_F(EventLogs, PublisherSdkInitialisesOnceAndLogsLevels) {
    Listener listener;
    PublisherSdk::onInitialized.Add(&listener, &Listener::OnReady);
    Listener removed;
    PublisherSdk::onInitialized.Add(&removed, &Listener::OnReady);
    // Both listeners use the same method, so removal has to match the object too; listener must
    // stay subscribed.
    PublisherSdk::onInitialized.Remove(&removed, &Listener::OnReady);

    EXPECT_FALSE(PublisherSdk::IsInitialized());
    PublisherSdk::Initialize();
    // The repeated call neither notifies the listener nor adds a line to the log.
    PublisherSdk::Initialize();
    EXPECT_TRUE(PublisherSdk::IsInitialized());
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(removed.calls, 0);

    World world;
    world.Frame(0.1f);
    PublisherSdk::LevelStarted(4);
    // The first argument is the reason, not a level: the line carries level 4, from the last
    // LevelStarted, and the reason "5".
    PublisherSdk::LevelFailed("5", 1.0f);
    PublisherSdk::LevelStarted(5);
    PublisherSdk::LevelFailed("wall", 0.1f);
    // With no argument the level is the one last started, 5; the failure in between does not clear
    // it.
    PublisherSdk::LevelCompleted();
    PublisherSdk::LevelCompleted(9);

    const auto lines = ReadLines(dir / "publisher.jsonl");
    // One initialisation line and six level lines.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["event"], "initialize");
    // The time is 0.1f widened to double, hence the long decimal, whereas progress is written as a
    // plain 0.1.
    EXPECT_EQ(lines[1], json::parse(R"({"event":"level_started","level":4,"frame":1,"time":0.10000000149011612})"));
    EXPECT_EQ(lines[2]["event"], "level_failed");
    EXPECT_EQ(lines[2]["level"], 4);
    EXPECT_EQ(lines[2]["reason"], "5");
    EXPECT_EQ(lines[2]["progress"], 1.0);
    EXPECT_EQ(lines[4]["progress"], 0.1) << "floats are written as they read";
    EXPECT_EQ(lines[5]["event"], "level_completed");
    EXPECT_EQ(lines[5]["level"], 5) << "the level last started";
    EXPECT_EQ(lines[6]["level"], 9);
}

TEST(ScreenCapture, FileNameIsSizeThenLocalTimeToTheMillisecond) {
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so month 11 is December.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 26;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 7;
    // A negative value lets mktime work out whether daylight saving applies. Since the name is
    // also in local time, the result does not depend on the machine's time zone.
    local.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(42);
    EXPECT_EQ(ScreenCapture::FileName(1080, 1920, when), "1080x1920_2026-12-26_09-05-07.042.png");
    // The current time cannot be predicted, so only the layout of the name is compared.
    EXPECT_TRUE(HasShape(ScreenCapture::FileName(540, 960), "540x960_9999-99-99_99-99-99.999.png"));
}

TEST(ScreenCapture, CapturesWaitForTheWriterAndAreDroppedWithoutOne) {
    ScreenCapture::Reset();
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, const std::string& text) {
        if (level >= LogLevel::Warning) warnings.push_back(text);
    });

    ScreenCapture::Capture("a.png");
    ScreenCapture::Capture("b.png");
    // Returns the number of files written. Without a writer both captures are dropped rather than
    // kept for a later one.
    EXPECT_EQ(ScreenCapture::WritePending(), 0);
    ScreenCapture::Capture("c.png");
    EXPECT_EQ(ScreenCapture::WritePending(), 0);
    EXPECT_EQ(warnings.size(), 1u) << "reported once";
    EXPECT_TRUE(ScreenCapture::Pending().empty());

    std::vector<std::string> written;
    ScreenCapture::SetWriter([&](const std::string& path, std::string* error) {
        // The comma expression stores the message and then returns false.
        if (path == "bad.png") return *error = "disk full", false;
        written.push_back(path);
        return true;
    });
    ScreenCapture::Capture("d.png");
    ScreenCapture::Capture("bad.png");
    EXPECT_TRUE(written.empty()) << "nothing is written before the frame is drawn";
    // The failed capture is not counted; it adds a warning naming the path and the writer's
    // message.
    EXPECT_EQ(ScreenCapture::WritePending(), 1);
    EXPECT_EQ(written, std::vector<std::string>{"d.png"});
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("bad.png: disk full"), std::string::npos);

    Log::SetSink(nullptr);
    ScreenCapture::Reset();
}
