/*
 * Keeps settings in a map and mirrors changes into an SQLite file. Reads are answered from
 * values_; the file is read only while opening. A setter changes the map first, then Write either
 * commits at once or holds the value until the frame's end, when SettingsFrameEnd flushes all live
 * stores. A store without a connection (db_ null) works from memory alone, and a failed write
 * brings a store to that state for good. Open sorts failures into busy, damaged and other, and
 * only a damaged file is moved aside and replaced.
 */
#include "engine/settings/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Values have no declared column type, so SQLite keeps integers and reals apart as written.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kSelect = "SELECT key, value FROM settings";
// Replacing the value replaces its kind too, so a key may change from int to float.
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
// A write waits this long for another program's lock before it counts as failed.
constexpr int kBusyMilliseconds = 250;
// Opening waits longer for a lock: another instance may be in the middle of a write.
constexpr int kOpenBusyMilliseconds = 1000;
// Tries in all, not retries. With the wait above, a lock that stays held delays the start by about
// three seconds.
constexpr int kOpenAttempts = 3;

// Extended codes keep the primary one in the low byte: SQLITE_IOERR_READ is 266, and 266 & 255 is
// 10, SQLITE_IOERR.
int Primary(int code) { return code & 0xff; }

bool IsDamage(int code) {
    const int primary = Primary(code);
    // SQLITE_ERROR belongs here because a settings table with other columns makes the prepared
    // statements fail with it.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR || primary == SQLITE_MISMATCH;
}

// A lock says nothing about the file's health, so this case must stay apart from damage: a file in
// use is not to be moved.
bool IsBusy(int code) { return Primary(code) == SQLITE_BUSY || Primary(code) == SQLITE_LOCKED; }

// "settings.db" -> "settings.db.damaged-20261226-101500" (wall clock: this is a file name).
fs::path DamagedName(const fs::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path candidate = path.string() + ".damaged-" + stamp;
    std::error_code ignored;
    // Names have a resolution of one second; a second file within it gets "-2", the next "-3".
    for (int n = 2; fs::exists(candidate, ignored); ++n)
        candidate = path.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    return candidate;
}

// Reads (key, value) rows of a select into `values` until the end or the first error, which it
// returns (SQLITE_DONE at the end). Rows that are not ours (other types, ints out of range) are
// skipped, the out-of-range ones with a warning.
int ReadRows(sqlite3_stmt* select, std::map<std::string, SettingValue>& values) {
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!key) continue;
        // Takes the length from SQLite, so a key with a zero byte inside is read whole.
        std::string name(key, size_t(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: {
                // Read as 64 bits and compared before narrowing; a direct int read would cut a
                // large value to a wrong one without notice.
                const sqlite3_int64 value = sqlite3_column_int64(select, 1);
                if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
                    values[name] = int(value);
                else
                    Log::Warning("settings: \"", name, "\" holds ", value, ", too large for an int; treated as absent");
                break;
            }
            // Floats were widened to double when written, so narrowing gives back the same float.
            case SQLITE_FLOAT: values[name] = float(sqlite3_column_double(select, 1)); break;
            default: break;  // not ours: ignored
        }
    }
    return code;
}

// Every row of a damaged database that can still be read, through a read-only connection.
std::map<std::string, SettingValue> Salvage(const fs::path& path) {
    std::map<std::string, SettingValue> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // The return code is dropped on purpose: rows read before the first error are what is
        // wanted.
        if (sqlite3_prepare_v2(db, kSelect, -1, &select, nullptr) == SQLITE_OK) ReadRows(select, rows);
        sqlite3_finalize(select);
    }
    // SQLite may hand out a connection even when opening fails, so it is closed in either case;
    // closing null does nothing.
    sqlite3_close(db);
    return rows;
}

}  // namespace

namespace {
// Every live store, so that a frame's end reaches the ones holding writes.
std::set<SettingsStore*>& LiveStores() {
    static std::set<SettingsStore*> stores;
    return stores;
}

// Commits held writes at the end of every frame of the world it lives in, and when that world
// goes away.
class SettingsFrameEnd : public System {
public:
    explicit SettingsFrameEnd(World& world) : System(world) {}
    // Covers values held in a frame that never reached its end.
    ~SettingsFrameEnd() override { SettingsStore::FlushAll(); }
    void EndFrame() override { SettingsStore::FlushAll(); }
};
}  // namespace

// Calling LiveStores here completes the set before the first store is complete. A static store is
// thus destroyed before the set, and its destructor can still erase itself.
SettingsStore::SettingsStore() { LiveStores().insert(this); }

SettingsStore::~SettingsStore() {
    Close();
    LiveStores().erase(this);
}

void SettingsStore::FlushAll() {
    for (SettingsStore* store : LiveStores()) store->Flush();
}

// The order matters: flushing needs the upsert statement, and sqlite3_close refuses a connection
// with unfinalized statements. Clearing the pointers makes a second call harmless, which happens
// when a flush fails and Check closes the store from within.
void SettingsStore::Close() {
    Flush();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SettingsStore::OpenResult SettingsStore::TryOpen(std::string* reason) {
    // Starts from nothing, so Open can call this again after a failure.
    Close();
    values_.clear();
    std::error_code error;
    if (fs::exists(path_, error) && !fs::is_regular_file(path_, error)) {
        *reason = "not a file";
        return OpenResult::Damaged;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    // Takes the message before Close, as it belongs to the connection. After a failure the store
    // is left without a connection and without half-read values.
    auto fail = [&](int failed) {
        *reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(failed);
        const OpenResult result = IsBusy(failed)     ? OpenResult::Busy
                                  : IsDamage(failed) ? OpenResult::Damaged
                                                     : OpenResult::Failed;
        Close();
        values_.clear();
        return result;
    };
    if (code != SQLITE_OK) return fail(code);
    sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
    sqlite3_extended_result_codes(db_, 1);

    // A file of the wrong kind fails on the first statement; a damaged page fails the check.
    sqlite3_stmt* check = nullptr;
    // Prepares the check only; a busy file shows up here or at the step below and is reported as
    // busy, not damaged.
    code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) return fail(code);
    code = sqlite3_step(check);
    // A sound database answers with the single row "ok"; otherwise the rows describe the faults
    // found.
    const bool healthy = code == SQLITE_ROW &&
                         std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (code != SQLITE_ROW && code != SQLITE_DONE) return fail(code);
    if (!healthy) {
        *reason = "integrity check failed";
        Close();
        return OpenResult::Damaged;
    }

    code = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    // A read-only file can still be read: writes will fail later and be reported then.
    if (code != SQLITE_OK && Primary(code) != SQLITE_READONLY) return fail(code);

    sqlite3_stmt* select = nullptr;
    code = sqlite3_prepare_v2(db_, kSelect, -1, &select, nullptr);
    if (code != SQLITE_OK) return fail(code);
    code = ReadRows(select, values_);
    sqlite3_finalize(select);
    // Anything but reaching the end means the map is incomplete, so the open fails and fail()
    // empties it.
    if (code != SQLITE_DONE) return fail(code);

    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kDelete, -1, &remove_, nullptr) != SQLITE_OK)
        return fail(sqlite3_errcode(db_));

    // Only a file known to be ours changes mode. The log survives a killed process with nothing
    // lost; only a power cut may lose the last commits. A read-only file keeps its mode.
    code = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK && Primary(code) != SQLITE_READONLY) return fail(code);
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // From here on writes happen during play, so the longer wait for opening is cut to keep a
    // locked file from stalling a frame for long.
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    return OpenResult::Ok;
}

// Returns a store in every case, never null. When the file cannot be used the store works in
// memory, and the caller learns that from persistent().
std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& path) {
    auto store = std::make_unique<SettingsStore>();
    store->path_ = path;
    std::error_code error;
    if (path.has_parent_path() && !fs::exists(path.parent_path(), error)) {
        fs::create_directories(path.parent_path(), error);
        if (error) {
            Log::Warning("settings: cannot create ", path.parent_path().string(), " (", error.message(),
                         "); starting with defaults, changes will not be saved");
            return store;
        }
    }

    std::string reason;
    OpenResult result = store->TryOpen(&reason);
    // The first try is made above, so this adds at most two more, and only while the file is
    // locked.
    for (int attempt = 1; result == OpenResult::Busy && attempt < kOpenAttempts; ++attempt)
        result = store->TryOpen(&reason);
    if (result == OpenResult::Ok) return store;
    if (result == OpenResult::Busy) {
        Log::Warning("settings: ", path.string(), " is locked by another program (", reason,
                     "); the file is left as it is, play goes on with defaults and changes are kept in memory only");
        return store;
    }

    // Keep the unreadable file (and its log) for whoever wants to look at it; start afresh with
    // every row that could still be read.
    if (result == OpenResult::Damaged && fs::exists(path, error)) {
        // Rows are read before the rename, while the file still has its log beside it under the
        // matching name.
        const std::map<std::string, SettingValue> rows =
            fs::is_regular_file(path, error) ? Salvage(path) : std::map<std::string, SettingValue>{};
        const fs::path aside = DamagedName(path);
        fs::rename(path, aside, error);
        if (!error) {
            // SQLite finds these companions by name. Left behind, an old log would sit beside the
            // new database; moved with the same suffix, it still belongs to the file kept aside.
            for (const char* suffix : {"-journal", "-wal", "-shm"}) {
                std::error_code ignored;
                if (fs::exists(path.string() + suffix, ignored))
                    fs::rename(path.string() + suffix, aside.string() + suffix, ignored);
            }
            store->movedAside_ = aside;
            std::string again;
            if (store->TryOpen(&again) == OpenResult::Ok) {
                if (rows.empty()) {
                    Log::Warning("settings: ", path.string(), " could not be read (", reason, "); kept as ",
                                 aside.filename().string(), ", starting with defaults");
                } else {
                    // One transaction for all rows, so they cost one commit instead of one each.
                    sqlite3_exec(store->db_, "BEGIN", nullptr, nullptr, nullptr);
                    for (const auto& [key, value] : rows) {
                        store->values_[key] = value;
                        store->Commit(key, value);
                    }
                    // A failed Commit closes the connection through Check. The loop still fills
                    // the map, so the rows remain usable in memory.
                    if (store->db_) sqlite3_exec(store->db_, "COMMIT", nullptr, nullptr, nullptr);
                    Log::Warning("settings: ", path.string(), " was damaged (", reason, "); kept as ",
                                 aside.filename().string(), ", ", rows.size(), " readable settings carried over");
                }
                return store;
            }
            reason = again;
        }
    }
    Log::Warning("settings: cannot open ", path.string(), " (", reason,
                 "); the file is left as it is, starting with defaults, changes will not be saved");
    return store;
}

// The first failure turns the store into a memory store: values_ stays, db_ becomes null, and
// later writes return early, so the warning is not repeated for each of them.
bool SettingsStore::Check(int code, const char* what) {
    if (code == SQLITE_OK || code == SQLITE_DONE) return true;
    Log::Warning("settings: could not ", what, " ", path_.string(), " (", sqlite3_errstr(code),
                 "); play goes on, changes are kept in memory only");
    // Emptied before Close, whose flush would otherwise try the failing file again.
    held_.clear();
    Close();
    return false;
}

void SettingsStore::Commit(const std::string& key, const SettingValue& value) {
    if (!db_) return;
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (const int* number = std::get_if<int>(&value))
        sqlite3_bind_int(upsert_, 2, *number);
    else
        sqlite3_bind_double(upsert_, 2, double(std::get<float>(value)));
    const int code = sqlite3_step(upsert_);
    // Ends the statement, and comes before Check, which may finalize it.
    sqlite3_reset(upsert_);
    Check(code, "write to");
}

// Limits each key to one immediate commit per frame. If "level" is set to 1, 2 and 3 in one frame,
// 1 is committed at once, 2 is held and replaced by 3, and 3 is committed at the frame's end.
void SettingsStore::Write(const std::string& key, const SettingValue& value) {
    if (!db_) return;
    World* world = World::Current();
    // Without a world no frame end will come, so nothing may be held back.
    if (!world) {
        Commit(key, value);
        return;
    }
    // Frame numbers mean something only within one world. What was held under the old one is
    // committed and the record starts anew, or an equal frame number could pass for the same
    // frame.
    if (frameWorld_ != world) {
        Flush();
        committedInFrame_.clear();
        frameWorld_ = world;
    }
    const uint64_t frame = world->time().frameCount;
    // `last` points to the key's entry and `first` tells whether it was added just now.
    auto [last, first] = committedInFrame_.try_emplace(key, frame);
    if (first || last->second != frame) {
        last->second = frame;
        // An older held value must go, or the next flush would write it over this newer one.
        held_.erase(key);
        Commit(key, value);
        return;
    }
    held_[key] = value;
    // The held value depends on this system being in the world, as its EndFrame does the flush.
    world->GetSystem<SettingsFrameEnd>();
}

void SettingsStore::Flush() {
    if (held_.empty()) return;
    std::map<std::string, SettingValue> held;
    // Emptied first, so that a flush nested in Check and Close finds nothing and the calls end.
    held.swap(held_);
    if (!db_) return;
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    // Runs in one transaction. If a Commit fails, db_ becomes null and the remaining calls return
    // at once, hence the test before COMMIT.
    for (const auto& [key, value] : held) Commit(key, value);
    if (db_) Check(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), "write to");
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

int SettingsStore::GetIntInRange(const std::string& key, int defaultValue, int minimum, int maximum) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    if (!value) return defaultValue;
    if (*value >= minimum && *value <= maximum) return *value;
    // insert reports true only the first time, so a value read every frame warns once. The stored
    // value itself is not changed: 12 with a range of 0..9 stays 12 in the map while the caller
    // gets the default.
    if (warnedRange_.insert(key).second)
        Log::Warning("settings: \"", key, "\" holds ", *value, ", outside ", minimum, "..", maximum,
                     "; treated as absent");
    return defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    // Set before the write, so a read straight after sees the new value even if it is held or the
    // file fails.
    values_[key] = value;
    Write(key, value);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    Write(key, value);
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void SettingsStore::DeleteKey(const std::string& key) {
    // Dropped first, or the frame's end would bring the deleted key back.
    held_.erase(key);
    // A key not in the map ends here, without touching the file.
    if (!values_.erase(key) || !db_) return;
    sqlite3_reset(remove_);
    sqlite3_bind_text(remove_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    const int code = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    Check(code, "delete from");
}

void SettingsStore::DeleteAll() {
    values_.clear();
    // Held values must go as well, or the next flush would put them back into the emptied table.
    held_.clear();
    if (db_) Check(sqlite3_exec(db_, "DELETE FROM settings", nullptr, nullptr, nullptr), "clear");
}

}  // namespace engine
