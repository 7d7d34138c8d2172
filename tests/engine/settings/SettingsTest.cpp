/*
 * Tests the settings store against real SQLite files: values and their kinds survive a reopen,
 * writes are committed when promised, and a file that can't be used is either moved aside or left
 * alone depending on the cause. Settings is shared by the whole process, so the fixture gives each
 * test its own folder and returns the store to memory afterwards. Calling OpenFile again on the
 * same path is how a test makes later reads come from disk. Separate SQLite connections look at
 * the file from outside, lock it or damage it, and the captured warnings show what the player
 * would be told.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "tests/support/TextShape.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::Settings;
using engine::SettingValue;

namespace {

using testsupport::HasShape;

// A fresh folder per test and a captured log.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test has a slash in its name, so its folder lies one level deeper;
        // create_directories makes both levels.
        dir = fs::path(::testing::TempDir()) /
              ("settings-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "settings.db";
        Log::SetSink([this](LogLevel level, const std::string& text) {
            if (level >= LogLevel::Warning) warnings.push_back(text);
        });
    }
    void TearDown() override {
        // Takes the store off the file before the folder is deleted, while the sink is still in
        // place to receive anything logged. The sink goes next because it captured this fixture.
        Settings::UseMemory();
        Log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    // Reads one value with a connection of its own, as another process would.
    static std::string ReadRaw(const fs::path& path, const std::string& key) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value = "<missing>";
        // No row leaves the marker text in place, so an absent key can be told from any number
        // stored under it.
        if (sqlite3_step(select) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The statement has to be finalized first: sqlite3_close refuses to close a connection
        // that still has one. The text was copied into value before this.
        sqlite3_finalize(select);
        sqlite3_close(db);
        return value;
    }

    fs::path dir;
    fs::path file;
    std::vector<std::string> warnings;
};

}  // namespace

TEST_F(SettingsFile, IntsAndFloatsSurviveReopeningTheFile) {
    ASSERT_TRUE(Settings::OpenFile(file));
    Settings::SetInt("level", 7);
    // The smallest int is written as a subtraction because 2147483648 doesn't fit an int, so it
    // can't be negated as one.
    Settings::SetInt("negative", -2147483647 - 1);
    Settings::SetFloat("volume", 0.1f);
    Settings::SetFloat("tiny", 1.0e-30f);

    // Opens the same file again, so the values below are read back from disk and not from what was
    // just set.
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("level", 0), 7);
    EXPECT_EQ(Settings::GetInt("negative", 0), -2147483647 - 1);
    // Compared without a tolerance: a float has to come back as exactly the same float.
    EXPECT_EQ(Settings::GetFloat("volume", 0.0f), 0.1f);
    EXPECT_EQ(Settings::GetFloat("tiny", 0.0f), 1.0e-30f);
    const std::map<std::string, SettingValue> expected{
        {"level", 7}, {"negative", -2147483647 - 1}, {"tiny", 1.0e-30f}, {"volume", 0.1f}};
    EXPECT_EQ(Settings::All(), expected);
    EXPECT_TRUE(warnings.empty());
}

// No world runs frames here, so nothing holds writes back: even the second write of the same key
// is in the file when SetInt returns. The test of a burst in one frame shows the other case.
TEST_F(SettingsFile, AReturnedWriteIsAlreadyInTheFile) {
    ASSERT_TRUE(Settings::OpenFile(file));
    Settings::SetInt("bestscore3", 1200);
    EXPECT_EQ(ReadRaw(file, "bestscore3"), "1200");
    Settings::SetInt("bestscore3", 1300);
    EXPECT_EQ(ReadRaw(file, "bestscore3"), "1300");
    Settings::DeleteKey("bestscore3");
    EXPECT_EQ(ReadRaw(file, "bestscore3"), "<missing>");
}

TEST_F(SettingsFile, MissingKeysAndKeysOfTheOtherKindGiveTheDefault) {
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("never", 5), 5);
    EXPECT_EQ(Settings::GetFloat("never", 2.5f), 2.5f);
    EXPECT_FALSE(Settings::HasKey("never"));

    Settings::SetFloat("speed", 1.5f);
    Settings::SetInt("count", 3);
    // A stored 1.5 is not rounded to an int and a stored 3 is not widened to a float. Asking for
    // the other kind gives the default, although HasKey still says the key is there.
    EXPECT_EQ(Settings::GetInt("speed", -1), -1);
    EXPECT_EQ(Settings::GetFloat("count", -1.0f), -1.0f);
    EXPECT_TRUE(Settings::HasKey("speed"));

    // A write of the other kind replaces the value and its kind, in the file too.
    Settings::SetInt("speed", 2);
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("speed", -1), 2);
    EXPECT_EQ(Settings::GetFloat("speed", -1.0f), -1.0f);
}

// Holds keys that would break a statement built by pasting text together, match as wildcards, or
// be cut short by C string handling. The length of 10 is given for the key with a nul because the
// constructor would otherwise stop after three characters.
TEST_F(SettingsFile, KeysAreStoredLiterallyWhateverTheyContain) {
    const std::vector<std::string> keys{
        "it's",       "\"quoted\"",        "'); DROP TABLE settings; --", "a' OR '1'='1",
        "",           "with space",        "ünïcödé ✓",                   std::string("nul\0inside", 10),
        "%_wildcard", "bestscore" "12"};
    ASSERT_TRUE(Settings::OpenFile(file));
    // Each key gets a different value, so two keys mixed up with each other would show as a wrong
    // number.
    for (size_t i = 0; i < keys.size(); ++i) Settings::SetInt(keys[i], int(i) + 100);

    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::All().size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Settings::GetInt(keys[i], -1), int(i) + 100) << keys[i];
    // These are the beginnings of two stored keys. Finding either would mean a key had been cut at
    // its quote or at its nul.
    EXPECT_EQ(Settings::GetInt("a", -1), -1);
    EXPECT_EQ(Settings::GetInt("nul", -1), -1);
}

TEST_F(SettingsFile, AMissingFolderIsCreated) {
    // Two folder levels are missing, not just the last one.
    const fs::path nested = dir / "deeper" / "still" / "settings.db";
    ASSERT_TRUE(Settings::OpenFile(nested));
    Settings::SetInt("level", 2);
    EXPECT_TRUE(fs::is_regular_file(nested));
    ASSERT_TRUE(Settings::OpenFile(nested));
    EXPECT_EQ(Settings::GetInt("level", 0), 2);
    EXPECT_TRUE(warnings.empty());
}

// Each case leaves something unreadable where the database should be.
struct Unreadable {
    const char* name;
    // Receives the path where the database will be looked for and must leave something there. A
    // plain function pointer is enough because the lambdas below capture nothing.
    void (*make)(const fs::path& file);
};

class UnreadableDatabase : public SettingsFile, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableDatabase, IsMovedAsideAndTheGameStartsWithDefaults) {
    GetParam().make(file);
    // A directory has no bytes to compare, so its content is not read here nor checked after the
    // move.
    const bool wasDirectory = fs::is_directory(file);
    std::string original;
    if (!wasDirectory) {
        std::ifstream in(file, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }

    // Opening still succeeds: the damaged thing is renamed and a new, working file takes its
    // place.
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_TRUE(Settings::All().empty());
    EXPECT_EQ(Settings::GetInt("level", 0), 0);
    ASSERT_EQ(warnings.size(), 1u) << "said once";
    EXPECT_NE(warnings[0].find("starting with defaults"), std::string::npos) << warnings[0];

    // The old file is kept, renamed with its time, and the new one works.
    const fs::path aside = Settings::Store().movedAside();
    // The name has to be found in the warning as well, so a player can tell which file was kept.
    EXPECT_TRUE(HasShape(aside.filename().string(), "settings.db.damaged-99999999-999999")) << aside;
    EXPECT_NE(warnings[0].find(aside.filename().string()), std::string::npos);
    if (!wasDirectory) {
        std::ifstream in(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
    }
    Settings::SetInt("level", 4);
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("level", 0), 4);
    // The second open finds the sound replacement, so no further warning is added.
    EXPECT_EQ(warnings.size(), 1u);
}

// The four cases fail at different depths: bytes that are no database, a valid database whose
// table has other columns, a valid header and schema over ruined pages, and a directory where a
// file should be.
INSTANTIATE_TEST_SUITE_P(
    Settings, UnreadableDatabase,
    ::testing::Values(
        Unreadable{"GarbageBytes",
                   [](const fs::path& file) {
                       std::ofstream out(file, std::ios::binary);
                       // A fixed pattern, so the file is the same each time. It begins with 17 and
                       // then 148, which is not how an SQLite file begins.
                       for (int i = 0; i < 4096; ++i) out.put(char((i * 131 + 17) & 0xff));
                   }},
        Unreadable{"ForeignTable",
                   [](const fs::path& file) {
                       sqlite3* db = nullptr;
                       sqlite3_open(file.c_str(), &db);
                       sqlite3_exec(db, "CREATE TABLE settings (name TEXT, other BLOB)", nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                   }},
        Unreadable{"DamagedPages",
                   [](const fs::path& file) {
                       sqlite3* db = nullptr;
                       sqlite3_open(file.c_str(), &db);
                       // The page size has to be set before the first table is created. With
                       // 1024-byte pages, 400 rows spread over enough pages for the damage below
                       // to hit real data.
                       sqlite3_exec(db, "PRAGMA page_size=1024; CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400) "
                                        "INSERT INTO settings SELECT 'key' || i, i FROM n;",
                                    nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                       // Scribble over the pages after the header and schema.
                       std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
                       // Byte 2048 is where page 3 begins, since pages are 1024 bytes. The 4096
                       // bytes written cover pages 3 to 6 and leave page 1, with the header and
                       // schema, intact.
                       out.seekp(2048);
                       for (int i = 0; i < 4096; ++i) out.put(char(0xA5));
                   }},
        Unreadable{"DirectoryInTheWay", [](const fs::path& file) { fs::create_directories(file / "inside"); }}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, AFailedWriteIsReportedOnceAndPlayGoesOnFromMemory) {
    ASSERT_TRUE(Settings::OpenFile(file));
    Settings::SetInt("kept", 1);

    // Another connection holds the file locked, so every write fails.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
    // Takes the lock at once, without waiting for a first write.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Settings::SetInt("level", 3);
    Settings::SetFloat("volume", 0.5f);
    Settings::DeleteKey("kept");
    // Three calls fail to reach the file but only the first failure is reported; from then on the
    // store counts as not persistent.
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(Settings::Store().persistent());
    EXPECT_EQ(Settings::GetInt("level", 0), 3);
    EXPECT_EQ(Settings::GetFloat("volume", 0.0f), 0.5f);
    // The delete took effect in memory although the file still has the row.
    EXPECT_FALSE(Settings::HasKey("kept"));

    // The lock has to be given up before the file is opened again, or that open would meet it too.
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    // The file still holds what was written before the failure.
    ASSERT_TRUE(Settings::OpenFile(file));
    // Neither the delete nor the new values were written later: after the reopen the file's older
    // state is what counts.
    EXPECT_EQ(Settings::GetInt("kept", 0), 1);
    EXPECT_FALSE(Settings::HasKey("level"));
}

// A regular file stands where a folder is needed, so no database can be created under it. Here
// OpenFile returns false, unlike with a damaged file, yet values can still be set and read.
TEST_F(SettingsFile, AFolderThatCannotBeMadeLeavesAMemoryStore) {
    std::ofstream(dir / "plain-file") << "x";
    EXPECT_FALSE(Settings::OpenFile(dir / "plain-file" / "settings.db"));
    ASSERT_EQ(warnings.size(), 1u);
    Settings::SetInt("level", 9);
    EXPECT_EQ(Settings::GetInt("level", 0), 9);
}

// Needs no folder and so does without the fixture. Calling UseMemory a second time drops the
// values of the first store.
TEST(SettingsMemory, UseMemoryStartsEmptyAndKeepsNothingOnDisk) {
    Settings::UseMemory();
    Settings::SetInt("level", 2);
    Settings::SetFloat("speed", 1.25f);
    EXPECT_EQ(Settings::GetInt("level"), 2);
    EXPECT_FALSE(Settings::Store().persistent());
    Settings::DeleteAll();
    EXPECT_TRUE(Settings::All().empty());
    Settings::SetInt("level", 2);
    Settings::UseMemory();
    EXPECT_FALSE(Settings::HasKey("level"));
}

namespace {

// A settings file as an earlier version of the game left it: a rollback journal, our table.
void WriteOldSave(const fs::path& file, const std::string& rows) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, ("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);" + rows).c_str(),
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks at the names directly inside the folder, not in folders below it. Zero means no file was
// set aside.
int DamagedCopies(const fs::path& dir) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++count;
    return count;
}

}  // namespace

// A lock is a passing state and not damage, so the file must stay where it is. If the lock goes
// away while OpenFile waits, the save is used as normal; if it doesn't, play goes on in memory and
// the file is untouched.
TEST_F(SettingsFile, ASaveLockedByAnotherProgramIsWaitedForAndNeverMovedAside) {
    WriteOldSave(file, "INSERT INTO settings VALUES ('level', 5);");
    const std::string before = Bytes(file);
    struct Case {
        const char* name;
        int holdMilliseconds;  // how long the other program keeps the lock; -1: past the open
    };
    // Held first: opening converts the file to a write-ahead log, whose readers a lock no longer stops.
    for (const Case& c : {Case{"held throughout", -1}, Case{"released during the wait", 300}}) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // Stays empty in the case that holds the lock throughout, which is why joinable is checked
        // before the join.
        std::thread release;
        if (c.holdMilliseconds >= 0)
            release = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.holdMilliseconds));
                sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            });
        const bool persistent = Settings::OpenFile(file);
        // The thread uses the other connection and the case by reference, so it must have finished
        // before the connection is closed and the loop moves on.
        if (release.joinable()) release.join();
        // Ends the lock in the case without a thread. Where the thread has already rolled back,
        // SQLite only reports that no transaction is active, and that result is ignored.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        EXPECT_EQ(DamagedCopies(dir), 0) << "nothing is set aside";
        if (c.holdMilliseconds >= 0) {
            EXPECT_TRUE(persistent);
            EXPECT_EQ(Settings::GetInt("level", 0), 5);
            EXPECT_TRUE(warnings.empty());
        } else {
            EXPECT_FALSE(persistent);
            EXPECT_EQ(Bytes(file), before) << "the file is left exactly as it was";
            ASSERT_EQ(warnings.size(), 1u) << "said once";
            EXPECT_NE(warnings[0].find("locked"), std::string::npos) << warnings[0];
            Settings::SetInt("level", 9);  // plays on in memory
            EXPECT_EQ(Settings::GetInt("level", 0), 9);
            EXPECT_EQ(warnings.size(), 1u);
        }
        // Drops the store before the next case, so neither an open file nor the 9 kept in memory
        // carries over.
        Settings::UseMemory();
    }
    ASSERT_TRUE(Settings::OpenFile(file));
    // The 9 set while the file was locked never reached it, so the old value is still there.
    EXPECT_EQ(Settings::GetInt("level", 0), 5);
}

TEST_F(SettingsFile, ASaveThisUserCannotReadIsLeftAlone) {
    WriteOldSave(file, "INSERT INTO settings VALUES ('level', 5);");
    fs::permissions(dir, fs::perms::all);  // a rename would succeed: only the file is closed to us
    // Permission bits don't stop root, so the test takes one of two routes depending on who runs
    // it.
    if (getuid() != 0) {
        fs::permissions(file, fs::perms::none);
        EXPECT_FALSE(Settings::OpenFile(file));
        // Access is given back so that the same file can be opened at the end, which shows that
        // its content is unharmed.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(warnings.size(), 1u);
    } else {
        // Root reads everything: open it as an ordinary user in a child process.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group has to change first: once the user id is given up, the process may no
            // longer change its group. Code 3 marks a failure here, apart from 1 for a file that
            // did open and 0 for the refusal that is wanted.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
            Log::SetSink([](LogLevel, const std::string&) {});
            // Leaves without running exit handlers, which belong to the parent's test program.
            // Warnings logged in the child don't reach the parent's list, so they are counted only
            // on the other route.
            _exit(Settings::OpenFile(file) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the child could not open it";
    }
    EXPECT_EQ(DamagedCopies(dir), 0);
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("level", 0), 5);
}

// Each case is damaged in a way that leaves its rows readable.
struct Readable {
    const char* name;
    const char* sql;
    bool scribbleOnIndex;  // then overwrite the key index's page
};

class DamagedButReadable : public SettingsFile, public ::testing::WithParamInterface<Readable> {};

// Damage doesn't have to cost the player the settings: the file is set aside as before, but rows
// that can still be read are copied into the new one and their number is part of the warning.
TEST_P(DamagedButReadable, CarriesEveryReadableRowIntoTheNewFile) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, GetParam().sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    int indexPage = 0, pageSize = 0;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &query, nullptr);
    // Stays 0 when the file has no index, as in the two cases that don't damage one.
    if (sqlite3_step(query) == SQLITE_ROW) indexPage = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &query, nullptr);
    if (sqlite3_step(query) == SQLITE_ROW) pageSize = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    sqlite3_close(db);
    if (GetParam().scribbleOnIndex) {
        // Page 1 holds the header and schema and must not be hit; 0 would mean there was no index
        // to damage.
        ASSERT_GT(indexPage, 1);
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        // Pages are numbered from 1, and the first 8 bytes of an index leaf page are its header.
        // For page 3 of 4096 bytes each, that gives 2 x 4096 + 8 = 8200. The junk falls on the
        // list of cell positions, while the table's own page stays whole and its rows can still be
        // read.
        out.seekp(std::streamoff(indexPage - 1) * pageSize + 8);
        for (int i = 0; i < 64; ++i) out.put(char(0x7F));
    }

    ASSERT_TRUE(Settings::OpenFile(file));
    const std::map<std::string, SettingValue> expected{{"level", 3}, {"volume", 0.5f}, {"stars", 12}};
    EXPECT_EQ(Settings::All(), expected);
    EXPECT_FALSE(Settings::Store().movedAside().empty()) << "the damaged file is still kept aside";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("3 readable settings carried over"), std::string::npos) << warnings[0];

    // Opening once more proves that the rows were written to the new file and not just held in
    // memory.
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::All(), expected) << "they are in the new file";
    EXPECT_EQ(warnings.size(), 1u);
}

// The first table lacks the primary key, the second name belongs to a view that can be read like
// the table, and the third has the right schema but a ruined index.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedButReadable,
    ::testing::Values(
        Readable{"TableWithoutAPrimaryKey",
                 "CREATE TABLE settings (key TEXT, value);"
                 "INSERT INTO settings VALUES ('level', 3), ('volume', 0.5), ('stars', 12);",
                 false},
        Readable{"ViewNamedSettings",
                 "CREATE TABLE kept (k TEXT, v); INSERT INTO kept VALUES ('level', 3), ('volume', 0.5), ('stars', 12);"
                 "CREATE VIEW settings AS SELECT k AS key, v AS value FROM kept;",
                 false},
        Readable{"JunkInTheIndexPage",
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                 "INSERT INTO settings VALUES ('level', 3), ('volume', 0.5), ('stars', 12);",
                 true}),
    [](const ::testing::TestParamInfo<Readable>& info) { return std::string(info.param.name); });

// 1099511627776 is far above the int maximum of 2147483647, so that row is dropped while loading.
// The level of -2147483648 just fits an int and is loaded; it fails later, when a range is asked
// for.
TEST_F(SettingsFile, StoredIntegersTheGameCannotTakeAreTreatedAsAbsentWithAWarning) {
    WriteOldSave(file,
                 "INSERT INTO settings VALUES ('huge', 1099511627776), ('level', -2147483648), ('stars', 40),"
                 "('speed', 1.5);");
    ASSERT_TRUE(Settings::OpenFile(file));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"huge\" holds 1099511627776"), std::string::npos) << warnings[0];
    EXPECT_FALSE(Settings::HasKey("huge"));

    // One call of GetIntInRange with 7 as the default, and whether it should add a warning.
    struct Read {
        const char* key;
        int minimum, maximum;
        int expected;
        bool warns;
    };
    // The order matters, because a key is warned about once: the second read of level stays quiet
    // only because the first one has spoken. The early read of stars is within its range and gives
    // no warning, so the last one still can.
    const std::vector<Read> reads{
        {"stars", 0, 1000, 40, false},
        {"level", 0, 1000, 7, true},  // the default
        {"level", 0, 1000, 7, false},  // warned once a key
        {"speed", 0, 1000, 7, false},  // a float: the default, as GetInt does
        {"missing", 0, 1000, 7, false},
        {"stars", 50, 60, 7, true},
    };
    for (const Read& r : reads) {
        const size_t before = warnings.size();
        EXPECT_EQ(Settings::GetIntInRange(r.key, 7, r.minimum, r.maximum), r.expected) << r.key;
        EXPECT_EQ(warnings.size(), before + (r.warns ? 1u : 0u)) << r.key;
    }
    // The first warning, at index 0, came from loading the huge value, so the one about level is
    // next.
    EXPECT_NE(warnings[1].find("\"level\" holds -2147483648, outside 0..1000"), std::string::npos) << warnings[1];
}

TEST_F(SettingsFile, ABurstOfWritesOfOneKeyInAFrameIsCommittedOnceAtItsEnd) {
    ASSERT_TRUE(Settings::OpenFile(file));
    engine::World world;
    // Starts a frame, so the writes that follow count as one frame's worth until the next call.
    world.Frame(1.0f / 60.0f);
    Settings::SetInt("stars", 1);
    Settings::SetInt("level", 4);
    EXPECT_EQ(ReadRaw(file, "stars"), "1") << "a frame's first write of a key is committed at once";
    // Fourteen more writes of the same key are held in memory, so the file still shows the 1 from
    // before.
    for (int stars = 2; stars <= 15; ++stars) Settings::SetInt("stars", stars);
    EXPECT_EQ(ReadRaw(file, "stars"), "1");
    EXPECT_EQ(Settings::GetInt("stars", 0), 15) << "readers see the newest value at once";
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(ReadRaw(file, "stars"), "15") << "the rest is committed at the frame's end";
    EXPECT_EQ(ReadRaw(file, "level"), "4");

    // A new frame commits its first write again; a held write survives the world going away.
    Settings::SetInt("stars", 16);
    EXPECT_EQ(ReadRaw(file, "stars"), "16");
    Settings::SetInt("stars", 17);
    // The file holds 4 for this key from the earlier frame. The delete and the two writes after it
    // must reach the file in order, leaving 6.
    Settings::DeleteKey("level");
    Settings::SetInt("level", 5);
    Settings::SetInt("level", 6);
    // Opening the file again must first write out what is still held, here the 17 and the 6, or
    // the reads below would find older values.
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("stars", 0), 17);
    EXPECT_EQ(Settings::GetInt("level", 0), 6);
    EXPECT_TRUE(warnings.empty());
}

// A child process writes a rising counter and reports each value through a pipe until it is killed
// at no particular point. Whatever the parent has heard of must then be in the file.
TEST_F(SettingsFile, AKilledProcessLosesNoCommittedWrite) {
    int last = 0;
    // Three rounds on the same file, each killed after more reports: 200, 237 and 274. The loop
    // variable hides the system call's name, so that call is written with a leading ::.
    for (int kill = 0; kill < 3; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            Log::SetSink([](LogLevel, const std::string&) {});
            Settings::OpenFile(file);
            // Goes on from the stored value, so a later round reports higher numbers than the
            // earlier ones.
            for (int value = Settings::GetInt("counter", 0) + 1;; ++value) {
                Settings::SetInt("counter", value);
                Settings::SetFloat("ratio", float(value) / 2.0f);
                // Sent only after both setters have returned, so a number in the pipe stands for
                // two finished writes.
                if (write(pipeEnds[1], &value, sizeof value) != sizeof value) _exit(2);
            }
        }
        // The parent gives up its copy of the write end. Otherwise read would never see the end of
        // the pipe if the child stopped early, and the loop would hang.
        close(pipeEnds[1]);
        int reported = 0, reads = 0;
        for (int value; reads < 200 + kill * 37 && read(pipeEnds[0], &value, sizeof value) == sizeof value; ++reads)
            reported = value;
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so it can't still be writing or holding a lock
        // when the file is opened.
        waitpid(child, &status, 0);
        close(pipeEnds[0]);
        ASSERT_GT(reported, last);

        ASSERT_TRUE(Settings::OpenFile(file));
        const int stored = Settings::GetInt("counter", 0);
        // The child may have been ahead of the parent's reading, so the stored counter can be
        // higher than the last number reported, but not lower.
        EXPECT_GE(stored, reported) << "a write that returned was committed";
        EXPECT_GE(Settings::GetFloat("ratio", 0.0f), float(reported - 1) / 2.0f);
        last = stored;
        // An SQLite connection must not be carried into a forked child, so the parent lets go of
        // the file before the next round.
        Settings::UseMemory();
    }
    EXPECT_TRUE(warnings.empty());
}
