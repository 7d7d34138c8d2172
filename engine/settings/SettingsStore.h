#pragma once
// Integer and float values under string keys, kept in memory and, when opened on a file, in an
// SQLite database (one table, written through at once: a write that returns has been committed).
// A store never stops the game: a database that cannot be opened or is damaged is moved aside
// and the store starts empty; a write that fails is reported once and the store goes on in
// memory. Every problem is reported once through engine::Log.

#include <filesystem>
#include <map>
#include <memory>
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
    /// Stores an int (replacing whatever the key held); committed before it returns.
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

private:
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult TryOpen(std::string* reason);
    void Write(const std::string& key, const SettingValue& value);
    bool Check(int code, const char* what);
    void Close();

    std::map<std::string, SettingValue> values_;
    std::filesystem::path path_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
