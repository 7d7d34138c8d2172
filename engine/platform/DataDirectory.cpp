/*
 * Works out the data folder afresh on each call, so a changed override, folder name or environment
 * takes effect at once. Path() chooses between the override and Default(), and Ensure() creates
 * whatever Path() gives.
 */
#include "engine/platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
// An empty path stands for no override.
fs::path& Override() {
    static fs::path path;
    return path;
}
std::string& Folder() {
    static std::string name = "game";
    return name;
}
}  // namespace

const std::string& DataDirectory::FolderName() { return Folder(); }
void DataDirectory::SetFolderName(const std::string& name) { Folder() = name; }

fs::path DataDirectory::Default() {
    const std::string& kFolderName = Folder();
    // The base-directory rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / kFolderName;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // An unset or empty HOME falls back to the user's password entry; if that gives nothing
        // either, the current directory is used.
        if (const passwd* user = getpwuid(getuid())) home = user->pw_dir;
    }
    if (home && *home) return fs::path(home) / ".local" / "share" / kFolderName;
    return fs::current_path() / kFolderName;
}

fs::path DataDirectory::Path() { return Override().empty() ? Default() : Override(); }

void DataDirectory::SetOverride(const fs::path& path) { Override() = path; }

bool DataDirectory::Ensure(std::string* error) {
    const fs::path path = Path();
    std::error_code code;
    // This overload reports through the code instead of throwing, so a missing folder just leads
    // on to its creation.
    if (fs::is_directory(path, code)) return true;
    fs::create_directories(path, code);
    if (code || !fs::is_directory(path)) {
        // The error pointer may be null.
        if (error) *error = "cannot create " + path.string() + ": " + (code ? code.message() : "not a directory");
        return false;
    }
    return true;
}

}  // namespace engine
