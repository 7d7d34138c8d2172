#include "engine/platform/EventLog.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

EventLog::EventLog(std::string fileName) : fileName_(std::move(fileName)) {}

void EventLog::SetDirectory(const std::filesystem::path& directory) { Folder() = directory; }
const std::filesystem::path& EventLog::Directory() { return Folder(); }

std::filesystem::path EventLog::path() const { return Folder().empty() ? std::filesystem::path() : Folder() / fileName_; }

void EventLog::Write(const std::string& event, const nlohmann::json& fields) {
    nlohmann::json line = fields.is_object() ? fields : nlohmann::json::object();
    line["event"] = event;
    const World* world = World::Current();
    line["frame"] = world ? world->time().frameCount : 0;
    line["time"] = world ? world->time().time : 0.0;
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    lines_.push_back(text);

    const std::filesystem::path file = path();
    if (file.empty()) return;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    if (!out && !reported_) {
        reported_ = true;
        Log::Warning("event log: cannot write ", file.string(), "; events are kept in memory only");
    }
}

}  // namespace engine
