#pragma once
// A JSON-lines event log: one object per line, {"event": NAME, "frame": F, "time": T, ...}, where
// frame and time are the simulation's (never the wall clock), so headless runs stay repeatable.
// Lines are always kept in memory (tests read them); they also go to a file in the log folder
// once the runner sets one. Keys are sorted in every line. A path that is not a regular file (a
// FIFO, a device, a folder) is never written to or waited on: that log keeps to memory, with
// one warning.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class EventLog {
public:
    /// A log written to `fileName` inside the log folder (e.g. "analytics.jsonl").
    explicit EventLog(std::string fileName);

    /// Appends one event; `fields` (an object) adds to event, frame and time, which it cannot replace.
    void Write(const std::string& event, const nlohmann::json& fields = nlohmann::json::object());

    /// Every line written since the last Clear(), oldest first, without line ends.
    const std::vector<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    const std::string& fileName() const { return fileName_; }
    /// The file lines go to; empty while no folder is set.
    std::filesystem::path path() const;

    /// The folder every log writes to (empty, the default: memory only).
    static void SetDirectory(const std::filesystem::path& directory);
    static const std::filesystem::path& Directory();

private:
    std::string fileName_;
    std::vector<std::string> lines_;
    bool reported_ = false;  // a failed file write was reported
    std::filesystem::path skipped_;  // a path found not to be a regular file: memory only
};

}  // namespace engine
