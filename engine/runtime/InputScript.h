#pragma once
// A timed input script, one command per line, '#' starting a comment:
//   T tap X Y                       press at a point, release there on the next frame
//   T down X Y / T move X Y / T up X Y
//   T drag X1 Y1 X2 Y2 DURATION     press at the first point, move a little every frame, release
//                                   at the second point DURATION seconds later
//   T drag-object FROM TO [SECONDS] a drag (0.5 s by default) from the screen point of the first
//                                   active object named FROM that draws or takes touches to that
//                                   of the first named TO (see ScreenObjects); names with spaces
//                                   go in double quotes: drag-object "Offer 1" "Cell 3"
//   T key NAME                      press and release a key ("space", "m", ...)
//   T press OBJECT NAME             Button::Click() on the first active object of that name
//   T set STATE.FIELD VALUE         SharedState::Set (tests)
// T is run time in seconds (frame times summed since the start, unaffected by the time scale).
// Points are reference pixels of the 1080 x 1920 layout, origin bottom-left, y up (like every
// screen point in the engine); they are scaled to the window's pixels when fed to Input.
// A command at T is fed before the first frame that starts at or after T.
// A script file must be a regular file of at most kMaxFileBytes; a UTF-8 byte-order mark is
// skipped, and lines may end in "\n", "\r\n" or "\r".

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class World;

enum class ScriptAction { Tap, Down, Move, Up, Drag, DragObject, Key, Press, Set };

struct ScriptCommand {
    double time = 0.0;         ///< run seconds
    std::string timeText;      ///< the time as written (for reports)
    int line = 0;              ///< 1-based line in the file
    ScriptAction action = ScriptAction::Tap;
    glm::vec2 point{0.0f};     ///< reference pixels (drag: start; drag-object: set when fed)
    glm::vec2 end{0.0f};       ///< drag end, reference pixels
    double duration = 0.0;     ///< drag length, seconds
    std::string name;          ///< key name, object name (drag-object: FROM), or state name
    std::string target;        ///< drag-object: the object dragged to
    std::string field;         ///< set: field name
    std::string value;         ///< set: the value as text
};

class InputScript {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    /// Script files above this size are refused.
    static constexpr uintmax_t kMaxFileBytes = uintmax_t(8) << 20;

    /// Parses script text; on a bad line, false with "FILE:LINE: expected ..." in `error`.
    bool Parse(const std::string& text, const std::string& fileName, std::string* error);
    /// Reads and parses a file; false with a one-line reason when it cannot be read or parsed.
    bool Load(const std::string& path, std::string* error);

    /// Commands sorted by time (lines with equal times keep their order).
    const std::vector<ScriptCommand>& commands() const { return commands_; }

    /// Feeds every command due at run time `now` and moves drags in progress. Presses and sets
    /// that cannot be done are reported through engine::Log (with their time) and skipped.
    void Advance(double now, World& world);
    /// Every command was fed and no drag is in progress.
    bool finished() const { return next_ == commands_.size() && drags_.empty(); }
    /// Run time by which every command (and drag) is done.
    double endTime() const;

    /// Reference pixels to window pixels, by the size Input reports.
    static glm::vec2 ToWindow(glm::vec2 reference);

private:
    void Execute(const ScriptCommand& command, World& world);
    void Press(const ScriptCommand& command, World& world) const;
    /// Finds both objects' screen points; false (reported) when either is missing.
    bool AimDrag(ScriptCommand& command, World& world) const;

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    std::vector<size_t> drags_;  // indices of drags pressed and not yet released
};

}  // namespace engine
