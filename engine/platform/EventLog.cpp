/*
 * Turns each event into one line of JSON, keeps it in memory and then tries to append it to a
 * file. The folder is shared by all logs, while the kept lines, the skipped path and the reported
 * flag belong to each log. The file is opened and closed for each event, so a new folder applies
 * from the next write.
 */
#include "engine/platform/EventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
    // Anything but an object is dropped, since an array could not take the named keys below.
    nlohmann::json line = fields.is_object() ? fields : nlohmann::json::object();
    // Set after the caller's fields are copied, so these three keys win over fields of the same
    // name.
    line["event"] = event;
    const World* world = World::Current();
    line["frame"] = world ? world->time().frameCount : 0;
    line["time"] = world ? world->time().time : 0.0;
    // Invalid UTF-8 is replaced; the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    lines_.push_back(text);

    const std::filesystem::path file = path();
    // Only this exact path is skipped, so another folder gets a fresh try.
    if (file.empty() || file == skipped_) return;
    text += '\n';
    // Looked at first, opened without blocking and looked at again: a FIFO or a device in the
    // log's place must never stall the game.
    struct stat status {};
    // A failed stat counts as regular, so that open can create a missing file.
    bool regular = stat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode);
    const int fd = regular ? open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644) : -1;
    if (fd >= 0) regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular) {
        if (fd >= 0) close(fd);
        skipped_ = file;
        Log::Warning("event log: ", file.string(), " is not a regular file; events are kept in memory only");
        return;
    }
    bool written = fd >= 0;
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        // An interrupted write is retried, and a partial one goes on from the bytes already done.
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) done += size_t(count);
    }
    if (fd >= 0) close(fd);
    // Later events still try the file; only the warning is limited to one.
    if (!written && !reported_) {
        reported_ = true;
        Log::Warning("event log: cannot write ", file.string(), "; events are kept in memory only");
    }
}

}  // namespace engine
