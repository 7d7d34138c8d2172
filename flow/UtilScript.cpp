/*
 * Resolves a folder inside the data folder, creates it, then requests a capture named after the
 * screen size.
 */
#include "flow/UtilScript.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/ScreenCapture.h"

namespace fs = std::filesystem;

std::optional<fs::path> UtilScript::ScreenshotFolder(const std::string& folder) {
    // Normalising first folds inner climbs: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused below.
    const fs::path relative = fs::path(folder).lexically_normal();
    // Joining a rooted path would replace the data folder instead of extending it.
    if (relative.has_root_path()) return std::nullopt;
    for (const fs::path& part : relative)
        if (part == "..") return std::nullopt;
    return engine::DataDirectory::Path() / relative;
}

std::string UtilScript::TakeSS() {
    const std::optional<fs::path> folder = ScreenshotFolder(ssFolder);
    if (!folder) {
        engine::Log::Error("screenshot: folder \"", ssFolder, "\" is outside the data folder; nothing saved");
        return {};
    }
    std::error_code code;
    fs::create_directories(*folder, code);
    // Tests the result rather than the creation's error code: an existing folder passes, a plain
    // file of that name does not.
    if (!fs::is_directory(*folder, code)) {
        engine::Log::Error("screenshot: cannot make ", folder->string(), "; nothing saved");
        return {};
    }
    const glm::ivec2 screen = engine::Input::screenSize();
    const std::string name = engine::ScreenCapture::FileName(screen.x, screen.y);
    engine::ScreenCapture::Capture((*folder / name).string());
    return name;
}

namespace {
const engine::ProcessReset kProcessReset("screenshot folder", [] { UtilScript::ssFolder.clear(); },
                                          engine::ResetStage::Game);
}  // namespace
