/*
 * Queues the paths of requested captures and, when asked to write them, hands each one to a
 * replaceable writer hook. The queue, the hook and a one-time warning flag live in a single
 * process-wide State, so the static methods all work on the same data. The hook has to be set
 * before WritePending for files to appear; the batch leaves the queue either way.
 */
#include "engine/platform/ScreenCapture.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {
struct State {
    ScreenCapture::Writer writer;
    std::vector<std::string> pending;
    bool reportedNoWriter = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void ScreenCapture::Capture(const std::string& path) { S().pending.push_back(path); }
const std::vector<std::string>& ScreenCapture::Pending() { return S().pending; }
void ScreenCapture::SetWriter(Writer writer) { S().writer = std::move(writer); }
bool ScreenCapture::hasWriter() { return bool(S().writer); }

int ScreenCapture::WritePending() {
    State& s = S();
    if (s.pending.empty()) return 0;
    std::vector<std::string> paths;
    // Emptying the queue before any writer runs means a Capture made from inside the writer waits
    // for the next call and cannot disturb the loop below. A path that fails is logged and not
    // retried.
    paths.swap(s.pending);
    if (!s.writer) {
        if (!s.reportedNoWriter)
            Log::Warning("screen capture: nothing is drawn in this run; ", paths.front(), " not written");
        s.reportedNoWriter = true;
        return 0;
    }
    int written = 0;
    for (const std::string& path : paths) {
        std::string error;
        if (s.writer(path, &error))
            ++written;
        else
            Log::Error("screen capture: ", path, ": ", error);
    }
    return written;
}

void ScreenCapture::Reset() { S() = State{}; }

std::string ScreenCapture::FileName(int width, int height) {
    return FileName(width, height, std::chrono::system_clock::now());
}

std::string ScreenCapture::FileName(int width, int height, std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto sinceEpoch = when.time_since_epoch();
    const auto wholeSeconds = duration_cast<seconds>(sinceEpoch);
    long long millis = duration_cast<milliseconds>(sinceEpoch - wholeSeconds).count();
    std::time_t stamp = std::time_t(wholeSeconds.count());
    // The casts truncate toward zero, so 250 ms before the epoch arrives here as 0 s and -250 ms,
    // and leaves as second -1 and 750 ms.
    if (millis < 0) {  // before 1970: borrow a second
        millis += 1000;
        --stamp;
    }
    std::tm local{};
    localtime_r(&stamp, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d_%H-%M-%S", &local);
    char name[96];
    std::snprintf(name, sizeof name, "%dx%d_%s.%03lld.png", width, height, date, millis);
    return name;
}

}  // namespace engine

namespace {
const engine::ProcessReset kProcessReset("screen capture", &engine::ScreenCapture::Reset);
}  // namespace
