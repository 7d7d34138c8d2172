#pragma once
// Timestamped screenshots, saved in the game's data folder (or in its subfolder ssFolder).

#include <filesystem>
#include <optional>
#include <string>

class UtilScript {
public:
    /// Subfolder of the data folder for screenshots, relative (empty: the data folder itself).
    static inline std::string ssFolder;

    /// Asks for a capture of this frame at screen size, named WIDTH "x" HEIGHT "_"
    /// yyyy-MM-dd_HH-mm-ss.fff ".png" in local time, and returns that name (without folder).
    /// Returns an empty name, with an error logged, when ssFolder would leave the data folder or
    /// the folder cannot be made.
    static std::string TakeSS();
    /// The folder a screenshot goes to: the data folder joined with `folder`, or none when
    /// `folder` is absolute or climbs out of it.
    static std::optional<std::filesystem::path> ScreenshotFolder(const std::string& folder);
};
