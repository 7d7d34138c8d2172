#pragma once
// Integer and float values under string keys, kept in memory and, when opened on a file, in an
// SQLite database (one table in write-ahead-log mode with synchronous=NORMAL: a write that
// returns has been committed and survives the process being killed). A second write of the same
// key within one frame of the current World is held and committed once at that frame's end, so
// a burst of changes costs one commit.
//
// A store never stops the game. A damaged database (not a database, a failed integrity check,
// a table that is not ours) is moved aside, with every row that can still be read carried into
// the new file. A database that is only locked by another program is waited for and retried;
// one that stays locked, or cannot be opened for another reason (permissions), is left exactly
// as it is and the store plays on in memory. A write that fails is reported once and the store
// goes on in memory. Every problem is reported once through engine::Log.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One stored value: ints and floats are kept apart.
using SettingValue = std::variant<int, float>;

class SettingsStore {
public:
    /// An empty store that lives in memory only.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Opens (or creates, with its folder) the database at `path` and loads it. Never fails:
    /// on trouble the store is empty and in memory, and the reason was logged once.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& path);

    /// The int under `key`; `defaultValue` when missing or stored as a float.
    int GetInt(const std::string& key, int defaultValue) const;
    /// The float under `key`; `defaultValue` when missing or stored as an int.
    float GetFloat(const std::string& key, float defaultValue) const;
    /// The int under `key` when it lies in [minimum, maximum]; `defaultValue` when missing, of
    /// the other kind, or out of range (an impossible stored value, warned about once a key).
    int GetIntInRange(const std::string& key, int defaultValue, int minimum, int maximum) const;
    /// Stores an int (replacing whatever the key held); committed before it returns, unless
    /// the key was already written this frame (then committed at the frame's end).
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Every value, sorted by key.
    const std::map<std::string, SettingValue>& All() const { return values_; }

    /// True while writes reach the database file.
    bool persistent() const { return db_ != nullptr; }
    /// The database file (empty for a memory store).
    const std::filesystem::path& path() const { return path_; }
    /// Where a damaged database was moved to on open (empty when none was).
    const std::filesystem::path& movedAside() const { return movedAside_; }
    /// Commits the writes held for the frame's end.
    void Flush();
    /// Flush() on every live store: what the end of each World frame does.
    static void FlushAll();

private:
    enum class OpenResult { Ok, Damaged, Busy, Failed };
    OpenResult TryOpen(std::string* reason);
    void Write(const std::string& key, const SettingValue& value);
    void Commit(const std::string& key, const SettingValue& value);
    bool Check(int code, const char* what);
    void Close();

    std::map<std::string, SettingValue> values_;
    std::filesystem::path path_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::map<std::string, uint64_t> committedInFrame_;  // key -> frame count of its last commit
    const void* frameWorld_ = nullptr;                  // the World those frame counts are of
    std::map<std::string, SettingValue> held_;          // second writes of a frame, for its end
    mutable std::set<std::string> warnedRange_;         // keys whose stored value was out of range
};

}  // namespace engine
