#pragma once
// The folder where the game keeps its settings and event logs: `$XDG_DATA_HOME/NAME` (when set
// and absolute), else `~/.local/share/NAME`, NAME being the folder name the game gives. The
// command line can override it.

#include <filesystem>
#include <string>

namespace engine {

class DataDirectory {
public:
    /// The folder in use: the override when one is set, else the resolved default.
    static std::filesystem::path Path();
    /// The default from the environment, ignoring any override.
    static std::filesystem::path Default();
    /// Uses `path` from now on (empty: back to the default).
    static void SetOverride(const std::filesystem::path& path);
    /// Creates the folder when missing; false with a reason when it cannot be made.
    static bool Ensure(std::string* error = nullptr);
    /// The game's folder name under the data home ("game" until the game gives one).
    static const std::string& FolderName();
    static void SetFolderName(const std::string& name);
};

}  // namespace engine
