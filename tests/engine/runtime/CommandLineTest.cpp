/*
 * Pins down how command line arguments become Options and how errors reach the user. Most tests
 * call Parse directly and inspect either the options or the exact error text. The last two go
 * through Runner::Main with captured output, checking the exit status and which stream the text
 * goes to. Error messages are compared whole, so rewording one means changing its expectation here
 * too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/CommandLine.h"
#include "engine/runtime/Runner.h"

using engine::CommandLine;
using engine::Options;

TEST(CommandLine, DefaultsAreAWindowWithRealFrameTime) {
    const auto result = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(result.ok());
    const Options& o = result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.seconds);
    // No fixed step is set by default, so this tests false; either --dt or --headless supplies
    // one, as the next tests show.
    EXPECT_FALSE(o.FixedFrameTime());
    EXPECT_EQ(o.seed, 1u);
    EXPECT_TRUE(o.scene.empty());
    EXPECT_TRUE(o.screenshots.empty());
}

TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
    // The seed is 2^64 - 1, the largest 64-bit value, which would not survive a detour through a
    // signed integer or a double. Both the separate and the \"=\" form of passing a value appear.
    const auto result = CommandLine::Parse(std::vector<std::string>{
        "--headless", "--frames", "60", "--seconds=2.5", "--dt", "0.02", "--seed=18446744073709551615",
        "--data-dir", "/tmp/mg", "--script=run.txt", "--screenshot", "1:shot.png", "--screenshot=0.5:dir:x.png",
        "--dump-state", "out.json", "--scene", "MainScene", "--width", "1080", "--height=1920"});
    ASSERT_TRUE(result.ok()) << result.error;
    const Options& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60u);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.dt, 0.02f);
    EXPECT_EQ(o.FixedFrameTime(), 0.02f);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.dataDir, "/tmp/mg");
    EXPECT_EQ(o.script, "run.txt");
    // A repeated --screenshot adds to the list, and the order given is kept: the shot at 1 s stays
    // ahead of the one at 0.5 s.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].time, 1.0);
    EXPECT_EQ(o.screenshots[0].path, "shot.png");
    EXPECT_EQ(o.screenshots[1].time, 0.5);
    EXPECT_EQ(o.screenshots[1].path, "dir:x.png") << "the time ends at the first colon";
    EXPECT_EQ(o.dumpState, "out.json");
    EXPECT_EQ(o.scene, "MainScene");
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
}

TEST(CommandLine, HeadlessRunsDefaultToSixtyFramesASecond) {
    const auto result = CommandLine::Parse(std::vector<std::string>{"--headless"});
    ASSERT_TRUE(result.ok());
    // --headless alone is enough to fix the step; no --dt is passed here.
    EXPECT_EQ(result.options.FixedFrameTime(), 1.0f / 60.0f);
    EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{"--help"}).options.help);
    EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{"-h"}).options.help);
}

// One rejected argument list, without the program name, and the error Parse must give for it.
struct BadLine {
    std::vector<std::string> arguments;
    std::string expected;  // the whole one-line message
};

TEST(CommandLine, BadInputGivesOneLineNamingTheFlag) {
    // Several values look numeric but must still be refused: \"inf\" and \"nan\" are accepted by
    // common number parsers, 1e-50 is too small for a float, and 0.00009 lies just under the lower
    // limit. An option echoes its full argument when unknown but only the value when the value is
    // bad. Echoed text is cut to 60 characters plus \"...\"; control bytes and stray non-UTF-8
    // bytes become \\xNN, while well-formed UTF-8 such as the accented letters passes unchanged.
    const std::vector<BadLine> cases{
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"frames"}, "unknown option \"frames\""},
        {{"--headless", "--bogus=3"}, "unknown option \"--bogus=3\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "--frames expects a whole number of frames, got \"abc\""},
        {{"--frames", "-1"}, "--frames expects a whole number of frames, got \"-1\""},
        {{"--frames", "1.5"}, "--frames expects a whole number of frames, got \"1.5\""},
        {{"--frames", "99999999999999999999999"}, "--frames expects a whole number of frames, got \"99999999999999999999999\""},
        {{"--seconds", "-2"}, "--seconds expects seconds >= 0, got \"-2\""},
        {{"--seconds", "inf"}, "--seconds expects seconds >= 0, got \"inf\""},
        {{"--dt", "0"}, "--dt expects a frame time in seconds, 0.0001 <= dt <= 1, got \"0\""},
        {{"--dt", "1e-50"}, "--dt expects a frame time in seconds, 0.0001 <= dt <= 1, got \"1e-50\""},
        {{"--dt", "0.00009"}, "--dt expects a frame time in seconds, 0.0001 <= dt <= 1, got \"0.00009\""},
        {{"--dt=2"}, "--dt expects a frame time in seconds, 0.0001 <= dt <= 1, got \"2\""},
        {{"--dt", "nan"}, "--dt expects a frame time in seconds, 0.0001 <= dt <= 1, got \"nan\""},
        {{"--seed", "x"}, "--seed expects a whole number >= 0, got \"x\""},
        {{"--seed", "-3"}, "--seed expects a whole number >= 0, got \"-3\""},
        {{"--screenshot", "shot.png"}, "--screenshot expects TIME:FILE, got \"shot.png\""},
        {{"--screenshot", "1:"}, "--screenshot expects TIME:FILE, got \"1:\""},
        {{"--screenshot", "soon:shot.png"}, "--screenshot expects TIME:FILE with TIME in seconds >= 0, got \"soon:shot.png\""},
        {{"--screenshot", "-1:shot.png"}, "--screenshot expects TIME:FILE with TIME in seconds >= 0, got \"-1:shot.png\""},
        {{"--width", "0"}, "--width expects pixels from 16 to 8192, got \"0\""},
        {{"--height", "tall"}, "--height expects pixels from 16 to 8192, got \"tall\""},
        {{"--scene", ""}, "--scene expects a non-empty value"},
        {{"--script="}, "--script expects a non-empty value"},
        {{"--headless=yes"}, "--headless takes no value"},
        // What is echoed is short and escaped, whatever came in.
        {{"--frames", std::string(10'000'000, 'x')},
         "--frames expects a whole number of frames, got \"" + std::string(60, 'x') + "...\""},
        {{"--seed", "1\n2\x1b[31m\x7f\xff"}, "--seed expects a whole number >= 0, got \"1\\x0A2\\x1B[31m\\x7F\\xFF\""},
        {{"--bogus=\xc3\xa9t\xc3\xa9"}, "unknown option \"--bogus=\xc3\xa9t\xc3\xa9\""},
    };
    for (const BadLine& c : cases) {
        const auto result = CommandLine::Parse(c.arguments);
        // The label is shortened to keep failure reports readable.
        EXPECT_FALSE(result.ok()) << c.expected.substr(0, 80);
        EXPECT_EQ(result.error, c.expected);
        // One of the seeds above contains a newline, which must come out escaped for the message
        // to stay on one line.
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
}

// The first string is the program name seen in messages and usage; the second names the data
// folder shown in the help.
const engine::GameIdentity kGame{"testgame", "testgame-data", "Test Game"};

TEST(CommandLine, MainExitsTwoWithOneLinePointingAtHelp) {
    const char* argv[] = {"testgame", "--headless", "--frames", "ten"};
    ::testing::internal::CaptureStderr();
    // The count includes the program name, as in a real main. The bad value \"ten\" makes Main
    // return before any frames are run.
    const int status = engine::Runner::Main(4, argv, kGame);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    // Main wraps the Parse error: program name in front, pointer to --help behind, newline at the
    // end.
    EXPECT_EQ(err, "testgame: --frames expects a whole number of frames, got \"ten\" (see testgame --help)\n");
}

TEST(CommandLine, HelpExitsZeroWithTheUsageOnStandardOutput) {
    const char* argv[] = {"testgame", "--help"};
    ::testing::internal::CaptureStdout();
    const int status = engine::Runner::Main(2, argv, kGame);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(out.rfind("usage: testgame", 0), 0u);
    EXPECT_NE(out.find("~/.local/share/testgame-data"), std::string::npos) << "the game's own folder";
    // A new option has to be added to this list by hand for its presence in the help to be
    // checked.
    for (const char* flag : {"--headless", "--frames", "--seconds", "--dt", "--seed", "--data-dir", "--script",
                             "--screenshot", "--dump-state", "--scene", "--help"})
        EXPECT_NE(out.find(flag), std::string::npos) << flag;
}
