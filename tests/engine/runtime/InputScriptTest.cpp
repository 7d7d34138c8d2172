/*
 * Covers input scripts from text to simulated input. The first tests parse strings or load files,
 * checking exact error messages, line numbers and the sorted command list. The playback tests then
 * advance a parsed script to chosen times and look at what Input reports. Input is static state
 * shared between tests, so the playback fixture resets it before and after. In each playback frame
 * the script must be advanced before Input is sampled, or its events would show up a frame late.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/runtime/InputScript.h"

using engine::Input;
using engine::InputScript;
using engine::ScriptAction;

// A script's text and the complete error expected from parsing it.
struct ScriptError {
    std::string text;
    std::string expected;
};

TEST(InputScript, ParseErrorsNameTheFileTheLineAndWhatWasExpected) {
    const std::vector<ScriptError> cases{
        {"abc tap 1 2", "run.txt:1: expected a time in seconds (>= 0) at the start of the line, got \"abc\""},
        {"-1 key m", "run.txt:1: expected a time in seconds (>= 0) at the start of the line, got \"-1\""},
        {"\n# a comment\n1 tapp 1 2",
         "run.txt:3: expected a command (tap, down, move, up, drag, drag-object, key, press, set), got \"tapp\""},
        {"0 tap 1 1\n2", "run.txt:2: expected a command after the time (tap, down, move, up, drag, drag-object, key, press, set)"},
        {"1 tap 1", "run.txt:1: expected \"tap X Y\""},
        {"1 move 1 2 3", "run.txt:1: expected \"move X Y\""},
        {"1 down 1 y", "run.txt:1: expected a number in \"down X Y\", got \"y\""},
        {"1 drag 0 0 10 10", "run.txt:1: expected \"drag X1 Y1 X2 Y2 DURATION\""},
        {"1 drag 0 0 10 10 -1", "run.txt:1: expected a drag DURATION >= 0, got \"-1\""},
        {"1 drag-object Sword", "run.txt:1: expected \"drag-object FROM TO [SECONDS]\""},
        {"1 drag-object \"Sword Cell 1 0.5", "run.txt:1: expected \"drag-object FROM TO [SECONDS]\""},
        {"1 drag-object A B 0.5 1", "run.txt:1: expected \"drag-object FROM TO [SECONDS]\""},
        {"1 drag-object A B -1", "run.txt:1: expected a drag-object SECONDS >= 0, got \"-1\""},
        {"1 key", "run.txt:1: expected \"key NAME\""},
        {"1 key left shift", "run.txt:1: expected \"key NAME\""},
        {"1 press   # nothing", "run.txt:1: expected \"press OBJECTNAME\""},
        {"1 set level 3", "run.txt:1: expected STATE.FIELD after set, got \"level\""},
        {"1 set .level 3", "run.txt:1: expected STATE.FIELD after set, got \".level\""},
        {"1 set game.level", "run.txt:1: expected \"set STATE.FIELD VALUE\""},
    };
    for (const ScriptError& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, "run.txt", &error)) << c.text;
        EXPECT_EQ(error, c.expected);
        // A failed parse keeps nothing, not even the valid tap that precedes the incomplete second
        // line in one of the cases.
        EXPECT_TRUE(script.commands().empty());
    }
}

TEST(InputScript, ErrorsQuoteAShortEscapedExcerptOfTheOffendingWord) {
    // Ten million letters shrink to 60 and an ellipsis, and control bytes are written as \\xNN, so
    // a broken script can't flood or disturb a terminal.
    const std::vector<ScriptError> cases{
        {"1 " + std::string(10'000'000, 'j'),
         "run.txt:1: expected a command (tap, down, move, up, drag, drag-object, key, press, set), got \"" +
             std::string(60, 'j') + "...\""},
        {"1 tap \x1b[2J\x07 2", "run.txt:1: expected a number in \"tap X Y\", got \"\\x1B[2J\\x07\""},
    };
    for (const ScriptError& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript().Parse(c.text, "run.txt", &error));
        EXPECT_EQ(error, c.expected);
    }
}

TEST(InputScript, AByteOrderMarkAndEveryKindOfLineEndReadAsText) {
    InputScript script;
    std::string error;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the \"0\" of the time would become part of it.
    ASSERT_TRUE(script.Parse("\xEF\xBB\xBF" "0 tap 1 2\r1 key a\r\r2 key b\r\n3 key c\n", "run.txt", &error)) << error;
    ASSERT_EQ(script.commands().size(), 4u);
    EXPECT_EQ(script.commands()[0].action, ScriptAction::Tap) << "the mark is not part of the first word";
    std::vector<int> lines;
    for (const auto& command : script.commands()) lines.push_back(command.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_FALSE(script.Parse("0 tap 1 2\r1 tapp", "run.txt", &error));
    EXPECT_EQ(error.substr(0, 10), "run.txt:2:");
}

TEST(InputScript, OnlyARegularFileOfSaneSizeIsReadAsAScript) {
    const std::string dir = ::testing::TempDir() + "script-files-" + std::to_string(getpid());
    // Clears leftovers from an earlier run that had the same process id, since mkfifo fails if the
    // path exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/folder");
    // Opening a fifo for reading normally blocks until a writer appears, so Load has to recognise
    // it without waiting or this test would hang.
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
    std::ofstream(dir + "/huge");
    // Sets the length to one byte over the limit without writing megabytes of data.
    std::filesystem::resize_file(dir + "/huge", InputScript::kMaxFileBytes + 1);
    std::ofstream(dir + "/fine") << "0 key a\n";
    struct Case {
        std::string path;
        std::string reason;  // after "cannot read the script file"
    };
    // /dev/zero never reaches an end, so it has to be refused by its type rather than by reading
    // up to the size limit.
    const std::vector<Case> cases{
        {"/nonexistent/run.txt", ""},
        {dir + "/folder", " (not a regular file)"},
        {dir + "/fifo", " (not a regular file)"},
        {"/dev/zero", " (not a regular file)"},
        {dir + "/huge", " (larger than 8 MiB)"},
    };
    for (const Case& c : cases) {
        std::string error;
        InputScript script;
        EXPECT_FALSE(script.Load(c.path, &error)) << c.path;
        EXPECT_EQ(error, c.path + ": cannot read the script file" + c.reason);
    }
    InputScript fine;
    // The error pointer is optional.
    EXPECT_TRUE(fine.Load(dir + "/fine", nullptr));
    EXPECT_EQ(fine.commands().size(), 1u);
    std::filesystem::remove_all(dir);
}

TEST(InputScript, CommentsAreSkippedNamesKeepTheirSpacesAndTimesAreSorted) {
    InputScript script;
    std::string error;
    // Sorted by time, the commands come out as drag (0.1), press Slot#2 (0.5), press and set (both
    // 1), key (2), then the two object drags (3 and 3.5). The indices below follow that order, not
    // the order in the text.
    ASSERT_TRUE(script.Parse("2 key Space   # later\r\n"
                             "   # a whole comment line\n"
                             "\n"
                             "1 press Start  Button  # trailing\n"
                             "1 set game.title hello  world\n"
                             "0.5 press Slot#2\n"
                             "1e-1 drag 1 2 3 4 0.25\n"
                             "3 drag-object \"Shop Offer #1\" Cell  # into the cell\n"
                             "3.5 drag-object Cell \"Cell 2\" 0.25\n",
                             "run.txt", &error))
        << error;
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[5].action, ScriptAction::DragObject);
    EXPECT_EQ(c[5].name, "Shop Offer #1") << "quotes keep spaces and '#'";
    EXPECT_EQ(c[5].target, "Cell");
    EXPECT_DOUBLE_EQ(c[5].duration, 0.5) << "half a second unless given";
    EXPECT_EQ(c[6].target, "Cell 2");
    EXPECT_DOUBLE_EQ(c[6].duration, 0.25);
    EXPECT_EQ(c[0].action, ScriptAction::Drag);
    // The command keeps its line in the source text, so sorting doesn't lose where it came from.
    EXPECT_EQ(c[0].line, 7);
    // The time is also kept as it was written, beside its parsed value.
    EXPECT_EQ(c[0].timeText, "1e-1");
    EXPECT_EQ(c[0].end, glm::vec2(3, 4));
    EXPECT_EQ(c[1].name, "Slot#2") << "'#' inside a word is part of it";
    // Spaces inside the name survive, while those before the trailing comment are dropped.
    EXPECT_EQ(c[2].name, "Start  Button");
    EXPECT_EQ(c[3].action, ScriptAction::Set) << "equal times keep their order";
    // The word after \"set\" splits at the dot into state and field, and the rest of the line is
    // the value with its double space intact.
    EXPECT_EQ(c[3].name, "game");
    EXPECT_EQ(c[3].field, "title");
    EXPECT_EQ(c[3].value, "hello  world");
    EXPECT_EQ(c[4].name, "space") << "key names are lower case";
    // The end includes the running time of the last drag: 3.5 + 0.25.
    EXPECT_DOUBLE_EQ(script.endTime(), 3.75);
}

// Plays a script the way the runner does: feed, then the world samples input.
class ScriptPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Half the 1080 by 1920 reference size, so script coordinates are halved in the checks
        // below.
        Input::SetScreenSize({540, 960});
    }
    void TearDown() override { Input::Reset(); }
    // Moves the script to an absolute time in seconds, not by a step, then lets Input turn what
    // was fed into this frame's state.
    void Frame(double now) {
        script.Advance(now, world);
        Input::Sample();
    }
    engine::World world;
    InputScript script;
};

TEST_F(ScriptPlayback, PointsAreReferencePixelsScaledToTheWindowFromBottomLeft) {
    ASSERT_TRUE(script.Parse("0 tap 1080 1920\n0.1 down 540 480\n0.2 up 0 0\n", "s", nullptr));
    Frame(0.0);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(540, 960));
    // No command is due at 0.05; the release here is the second half of the tap from time 0.
    Frame(0.05);
    EXPECT_TRUE(Input::GetPointerUp()) << "a tap releases on the next frame, as a finger does";
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(540, 960));
    Frame(0.1);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(270, 240));
    Frame(0.15);
    EXPECT_TRUE(Input::GetPointer());
    // Slightly before 0.2, yet the release must still happen; a strict comparison would put it off
    // by a whole frame.
    Frame(0.2 - 1e-9);  // within the tolerance for summed float frame times
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_TRUE(script.finished());
}

TEST_F(ScriptPlayback, ADragPressesMovesEachFrameAndReleasesAtItsEnd) {
    ASSERT_TRUE(script.Parse("0.5 drag 0 0 1080 1920 0.2\n", "s", nullptr));
    Frame(0.4);
    EXPECT_FALSE(Input::GetPointer());
    Frame(0.5);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(0, 0));
    Frame(0.6);
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerDown());
    // Halfway through: (0.6 - 0.5) / 0.2 = 0.5, so the reference point is (540, 960) and the
    // window point (270, 480). The tolerance is for 0.6 - 0.5 not being exact in binary.
    EXPECT_NEAR(Input::pointerPosition().x, 270.0f, 1e-3f);
    EXPECT_NEAR(Input::pointerPosition().y, 480.0f, 1e-3f);
    EXPECT_FALSE(script.finished());
    Frame(0.7);
    EXPECT_TRUE(Input::GetPointerUp());
    // The release lands exactly on the end point, not on an interpolated position near it.
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(540, 960));
    EXPECT_TRUE(script.finished());
}

TEST_F(ScriptPlayback, AKeyIsDownForOneFrame) {
    // The upper-case name is stored in lower case, which is why the queries ask for \"m\".
    ASSERT_TRUE(script.Parse("1 key M\n", "s", nullptr));
    Frame(0.9);
    EXPECT_FALSE(Input::GetKeyDown("m"));
    Frame(1.0);
    EXPECT_TRUE(Input::GetKeyDown("m"));
    Frame(1.1);
    // The script has no release command for keys; the key stops counting as newly pressed by
    // itself on the next frame.
    EXPECT_FALSE(Input::GetKeyDown("m"));
}
