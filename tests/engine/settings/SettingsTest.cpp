#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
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
        if (sqlite3_step(select) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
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
    Settings::SetInt("negative", -2147483647 - 1);
    Settings::SetFloat("volume", 0.1f);
    Settings::SetFloat("tiny", 1.0e-30f);

    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("level", 0), 7);
    EXPECT_EQ(Settings::GetInt("negative", 0), -2147483647 - 1);
    EXPECT_EQ(Settings::GetFloat("volume", 0.0f), 0.1f);
    EXPECT_EQ(Settings::GetFloat("tiny", 0.0f), 1.0e-30f);
    const std::map<std::string, SettingValue> expected{
        {"level", 7}, {"negative", -2147483647 - 1}, {"tiny", 1.0e-30f}, {"volume", 0.1f}};
    EXPECT_EQ(Settings::All(), expected);
    EXPECT_TRUE(warnings.empty());
}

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
    EXPECT_EQ(Settings::GetInt("speed", -1), -1);
    EXPECT_EQ(Settings::GetFloat("count", -1.0f), -1.0f);
    EXPECT_TRUE(Settings::HasKey("speed"));

    // A write of the other kind replaces the value and its kind, in the file too.
    Settings::SetInt("speed", 2);
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("speed", -1), 2);
    EXPECT_EQ(Settings::GetFloat("speed", -1.0f), -1.0f);
}

TEST_F(SettingsFile, KeysAreStoredLiterallyWhateverTheyContain) {
    const std::vector<std::string> keys{
        "it's",       "\"quoted\"",        "'); DROP TABLE settings; --", "a' OR '1'='1",
        "",           "with space",        "ünïcödé ✓",                   std::string("nul\0inside", 10),
        "%_wildcard", "bestscore" "12"};
    ASSERT_TRUE(Settings::OpenFile(file));
    for (size_t i = 0; i < keys.size(); ++i) Settings::SetInt(keys[i], int(i) + 100);

    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::All().size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Settings::GetInt(keys[i], -1), int(i) + 100) << keys[i];
    EXPECT_EQ(Settings::GetInt("a", -1), -1);
    EXPECT_EQ(Settings::GetInt("nul", -1), -1);
}

TEST_F(SettingsFile, AMissingFolderIsCreated) {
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
    void (*make)(const fs::path& file);
};

class UnreadableDatabase : public SettingsFile, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableDatabase, IsMovedAsideAndTheGameStartsWithDefaults) {
    GetParam().make(file);
    const bool wasDirectory = fs::is_directory(file);
    std::string original;
    if (!wasDirectory) {
        std::ifstream in(file, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }

    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_TRUE(Settings::All().empty());
    EXPECT_EQ(Settings::GetInt("level", 0), 0);
    ASSERT_EQ(warnings.size(), 1u) << "said once";
    EXPECT_NE(warnings[0].find("starting with defaults"), std::string::npos) << warnings[0];

    // The old file is kept, renamed with its time, and the new one works.
    const fs::path aside = Settings::Store().movedAside();
    EXPECT_TRUE(HasShape(aside.filename().string(), "settings.db.damaged-99999999-999999")) << aside;
    EXPECT_NE(warnings[0].find(aside.filename().string()), std::string::npos);
    if (!wasDirectory) {
        std::ifstream in(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
    }
    Settings::SetInt("level", 4);
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("level", 0), 4);
    EXPECT_EQ(warnings.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UnreadableDatabase,
    ::testing::Values(
        Unreadable{"GarbageBytes",
                   [](const fs::path& file) {
                       std::ofstream out(file, std::ios::binary);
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
                       sqlite3_exec(db, "PRAGMA page_size=1024; CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400) "
                                        "INSERT INTO settings SELECT 'key' || i, i FROM n;",
                                    nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                       // Scribble over the pages after the header and schema.
                       std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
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
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Settings::SetInt("level", 3);
    Settings::SetFloat("volume", 0.5f);
    Settings::DeleteKey("kept");
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(Settings::Store().persistent());
    EXPECT_EQ(Settings::GetInt("level", 0), 3);
    EXPECT_EQ(Settings::GetFloat("volume", 0.0f), 0.5f);
    EXPECT_FALSE(Settings::HasKey("kept"));

    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    // The file still holds what was written before the failure.
    ASSERT_TRUE(Settings::OpenFile(file));
    EXPECT_EQ(Settings::GetInt("kept", 0), 1);
    EXPECT_FALSE(Settings::HasKey("level"));
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeLeavesAMemoryStore) {
    std::ofstream(dir / "plain-file") << "x";
    EXPECT_FALSE(Settings::OpenFile(dir / "plain-file" / "settings.db"));
    ASSERT_EQ(warnings.size(), 1u);
    Settings::SetInt("level", 9);
    EXPECT_EQ(Settings::GetInt("level", 0), 9);
}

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
