/*
 * Reads a timed script into commands_, then plays it into Input, buttons and SharedState as run
 * time passes. Load checks and reads the file and gives its text to Parse, which builds the list
 * sorted by time. Advance, meant to be called once a frame with a run time that does not go back,
 * first carries on the drags already pressed and then executes the commands that have come due
 * from next_ on. drags_ holds indices into commands_, so the list must keep its order and size
 * during play; Parse resets all three together. Points stay in reference pixels until they are
 * queued.
 */
#include "engine/runtime/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/runtime/ScreenObjects.h"
#include "engine/runtime/TextParsing.h"
#include "engine/ui/Button.h"

namespace engine {

namespace {

constexpr double kDueTolerance = 1e-6;  // frame times are floats: 50 x 0.02f falls just short of 1

// The offset lets Rest and QuotedWords go back to the raw line, where spacing and quotes are still
// as written.
struct Token {
    std::string text;
    size_t begin;  // offset in the line
};

// Splits at whitespace; a token starting with '#' starts a comment.
std::vector<Token> Tokenize(const std::string& line) {
    std::vector<Token> tokens;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        // Only a '#' at the start of a word ends the line, so "Cell#3" stays whole.
        if (at >= line.size() || line[at] == '#') break;
        const size_t begin = at;
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        tokens.push_back({line.substr(begin, at - begin), begin});
    }
    return tokens;
}

// The text from token `first` to the end of the line (comment excluded), trimmed.
std::string Rest(const std::string& line, const std::vector<Token>& tokens, size_t first) {
    // Slices the raw line instead of joining tokens, so inner spacing survives: "2 press Offer  1
    // # x" gives "Offer  1" with both spaces. `first` must be a valid token index; callers check
    // the argument count first.
    const Token& last = tokens.back();
    return line.substr(tokens[first].begin, last.begin + last.text.size() - tokens[first].begin);
}

bool Number(const std::string& text, double& value) { return ParseFiniteNumber(text, value); }

constexpr double kDefaultObjectDragSeconds = 0.5;

// Words from `at` on, where a word in double quotes may hold spaces and '#'; a bare word
// starting with '#' starts a comment. False on an unclosed quote.
bool QuotedWords(const std::string& line, size_t at, std::vector<std::string>& words) {
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        if (at >= line.size() || line[at] == '#') break;
        if (line[at] == '"') {
            const size_t close = line.find('"', at + 1);
            if (close == std::string::npos) return false;
            // An empty pair of quotes gives an empty word, which the caller has to refuse where a
            // name is needed.
            words.push_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
            continue;
        }
        // A quote inside a bare word is an ordinary character; it opens a quoted word only at the
        // start.
        const size_t begin = at;
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        words.push_back(line.substr(begin, at - begin));
    }
    return true;
}

}  // namespace

bool InputScript::Parse(const std::string& text, const std::string& fileName, std::string* error) {
    commands_.clear();
    drags_.clear();
    next_ = 0;
    // A UTF-8 byte-order mark is skipped; lines end at "\n", "\r\n" or a lone "\r".
    size_t at = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    std::string line;
    int number = 0;
    // Empties the list as well as reporting, so a script with one bad line plays nothing. `error`
    // may be null.
    auto fail = [&](const std::string& what) {
        if (error) *error = Printable(fileName, kPathLimit) + ":" + std::to_string(number) + ": " + what;
        commands_.clear();
        return false;
    };
    while (at < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        line.assign(text, at, end - at);
        // "\r\n" is stepped over as one ending, otherwise every such line would count twice in
        // `number`. On a last line without an ending, `end` is text.size(): compare sees an empty
        // piece, `at` goes one past the end and the loop stops.
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        // Counted before blank and comment lines are skipped, so reported numbers match the file.
        ++number;
        const std::vector<Token> tokens = Tokenize(line);
        if (tokens.empty()) continue;

        ScriptCommand command;
        command.line = number;
        command.timeText = tokens[0].text;
        if (!Number(tokens[0].text, command.time) || command.time < 0.0)
            return fail("expected a time in seconds (>= 0) at the start of the line, got " + Quote(tokens[0].text));
        if (tokens.size() < 2)
            return fail("expected a command after the time (tap, down, move, up, drag, drag-object, key, press, set)");
        const std::string& verb = tokens[1].text;
        // Cannot wrap below zero: fewer than two tokens was refused just above.
        const size_t arguments = tokens.size() - 2;

        // Reads `count` numbers from token 2 on into `out`.
        auto numbers = [&](size_t count, const char* usage, double* out) -> bool {
            // fail returns false, so a caller only has to return false itself; the message is
            // already set. `out` must have room for `count` values.
            if (arguments != count) return fail("expected \"" + std::string(usage) + "\"");
            for (size_t i = 0; i < count; ++i)
                if (!Number(tokens[2 + i].text, out[i]))
                    return fail("expected a number in \"" + std::string(usage) + "\", got " + Quote(tokens[2 + i].text));
            return true;
        };

        if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            double xy[2];
            if (!numbers(2, (verb + " X Y").c_str(), xy)) return false;
            command.action = verb == "tap"    ? ScriptAction::Tap
                             : verb == "down" ? ScriptAction::Down
                             : verb == "move" ? ScriptAction::Move
                                              : ScriptAction::Up;
            command.point = glm::vec2(float(xy[0]), float(xy[1]));
            command.end = command.point;  // a tap is a drag of no length and no time
        } else if (verb == "drag") {
            double v[5];
            if (!numbers(5, "drag X1 Y1 X2 Y2 DURATION", v)) return false;
            // Token 6 is the fifth number, after the time and the verb.
            if (v[4] < 0.0) return fail("expected a drag DURATION >= 0, got " + Quote(tokens[6].text));
            command.action = ScriptAction::Drag;
            command.point = glm::vec2(float(v[0]), float(v[1]));
            command.end = glm::vec2(float(v[2]), float(v[3]));
            command.duration = v[4];
        } else if (verb == "drag-object") {
            static const char* usage = "expected \"drag-object FROM TO [SECONDS]\"";
            std::vector<std::string> words;
            // Reads the raw line from just after the verb, because whitespace tokens break quoted
            // names: `1 drag-object "Offer 1" "Cell 3" 0.8` is seven tokens but three words here.
            if (!QuotedWords(line, tokens[1].begin + verb.size(), words) || words.size() < 2 || words.size() > 3 ||
                words[0].empty() || words[1].empty())
                return fail(usage);
            // Both points stay at zero until AimDrag fills them when the command comes due, so the
            // drag aims at where the objects are at that moment.
            command.action = ScriptAction::DragObject;
            command.name = words[0];
            command.target = words[1];
            command.duration = kDefaultObjectDragSeconds;
            if (words.size() == 3 && (!Number(words[2], command.duration) || command.duration < 0.0))
                return fail("expected a drag-object SECONDS >= 0, got " + Quote(words[2]));
        } else if (verb == "key") {
            if (arguments != 1) return fail("expected \"key NAME\"");
            command.action = ScriptAction::Key;
            command.name = tokens[2].text;
            // Key names are lowered, so "Space" and "space" are the same key. The unsigned char
            // parameter matters: tolower is undefined for negative char values.
            std::transform(command.name.begin(), command.name.end(), command.name.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
        } else if (verb == "press") {
            if (arguments < 1) return fail("expected \"press OBJECTNAME\"");
            command.action = ScriptAction::Press;
            // The name runs to the end of the line and needs no quotes; quotes written here would
            // become part of the name looked for.
            command.name = Rest(line, tokens, 2);
        } else if (verb == "set") {
            if (arguments < 2) return fail("expected \"set STATE.FIELD VALUE\"");
            const std::string& target = tokens[2].text;
            // Splits at the first dot, so "a.b.c" is state "a" and field "b.c"; ".x" and "x." are
            // refused.
            const size_t dot = target.find('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
                return fail("expected STATE.FIELD after set, got " + Quote(target));
            command.action = ScriptAction::Set;
            command.name = target.substr(0, dot);
            command.field = target.substr(dot + 1);
            command.value = Rest(line, tokens, 3);
        } else {
            return fail("expected a command (tap, down, move, up, drag, drag-object, key, press, set), got " + Quote(verb));
        }
        commands_.push_back(std::move(command));
    }
    // Lines may stand in any time order in the file, but Advance walks the list from the front and
    // stops at the first command not yet due, so it has to be sorted.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return true;
}

bool InputScript::Load(const std::string& path, std::string* error) {
    // A refusal here comes before Parse, so commands loaded earlier stay in place.
    auto refuse = [&](const std::string& why) {
        if (error) *error = Printable(path, kPathLimit) + ": cannot read the script file" + why;
        return false;
    };
    // Looked at before opening: a FIFO would block the open, a device never ends.
    std::error_code failed;
    const std::filesystem::file_status status = std::filesystem::status(path, failed);
    if (failed || !std::filesystem::exists(status)) return refuse("");
    if (!std::filesystem::is_regular_file(status)) return refuse(" (not a regular file)");
    const uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed) return refuse("");
    // The shift turns bytes into MiB for the message: (8 << 20) >> 20 is 8.
    if (size > kMaxFileBytes) return refuse(" (larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB)");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("");
    std::string text(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    // The file can change after its size was taken. If it shrank, the text is cut to what was
    // read; if it grew, the extra is left unread and the size limit holds. A short read sets eof
    // and fail but not bad, so it is not refused.
    text.resize(size_t(in.gcount()));
    if (in.bad()) return refuse("");
    return Parse(text, path, error);
}

double InputScript::endTime() const {
    double end = 0.0;
    // The last command need not end last: a 5 s drag at 1 ends at 6, after a tap at 4. Commands
    // other than drags have a duration of 0.
    for (const ScriptCommand& command : commands_) end = std::max(end, command.time + command.duration);
    return end;
}

// Each axis scales on its own: in a 540 x 960 window, (540, 960) becomes (270, 480). The size is
// read at each call, so a resized window counts from the next point fed.
glm::vec2 InputScript::ToWindow(glm::vec2 reference) {
    const glm::vec2 screen = glm::vec2(Input::screenSize());
    return reference * screen / glm::vec2(kReferenceWidth, kReferenceHeight);
}

void InputScript::Advance(double now, World& world) {
    // Drags pressed on an earlier frame move (or end) before new commands are fed, so a drag's
    // first move comes a frame after its press.
    for (size_t i = 0; i < drags_.size();) {
        const ScriptCommand& command = commands_[drags_[i]];
        const double elapsed = now - command.time;
        // A tap has duration 0, so it ends here the first time it is seen, one Advance after its
        // press. Because this test comes first, the division below never meets a zero duration.
        if (elapsed >= command.duration - kDueTolerance) {
            Input::QueuePointerMove(ToWindow(command.end));
            Input::QueuePointerUp(ToWindow(command.end));
            // The next drag slides into slot i, so i is not advanced.
            drags_.erase(drags_.begin() + long(i));
            continue;
        }
        // Measured from the scripted time, not from the frame that pressed, so a late frame does
        // not lengthen the drag. With a start at 1 and a duration of 0.5, now = 1.1 gives t = 0.2,
        // and x from 100 to 300 is at 140.
        const float t = float(elapsed / command.duration);
        Input::QueuePointerMove(ToWindow(glm::mix(command.point, command.end, t)));
        ++i;
    }
    // All commands due are fed in one call, in order. The tolerance lets a command at 1 run on the
    // frame where fifty steps of 0.02f have summed to slightly less than 1, instead of a frame
    // later.
    while (next_ < commands_.size() && commands_[next_].time <= now + kDueTolerance) {
        ScriptCommand& command = commands_[next_];
        // Aimed before it is recorded or pressed, so a drag whose objects cannot be found queues
        // no pointer event. The points are written into the stored command, where later frames
        // read them through drags_.
        if (command.action == ScriptAction::DragObject && !AimDrag(command, world)) {
            ++next_;
            continue;
        }
        // Drags, and taps like a finger's, release on a later frame than they press.
        if (command.action == ScriptAction::Tap || command.action == ScriptAction::Drag ||
            command.action == ScriptAction::DragObject)
            drags_.push_back(next_);
        // next_ moves on only here, since the index stored in drags_ above must be this command's.
        Execute(commands_[next_++], world);
    }
}

void InputScript::Execute(const ScriptCommand& command, World& world) {
    const glm::vec2 point = ToWindow(command.point);
    switch (command.action) {
        // Only the press is queued; the release of a tap comes from drags_ on the next Advance.
        case ScriptAction::Tap:
        case ScriptAction::Down: Input::QueuePointerDown(point); break;
        case ScriptAction::Move: Input::QueuePointerMove(point); break;
        case ScriptAction::Up: Input::QueuePointerUp(point); break;
        case ScriptAction::Drag:
        case ScriptAction::DragObject:
            Input::QueuePointerDown(point);
            break;
        case ScriptAction::Key:
            Input::QueueKeyDown(command.name);
            Input::QueueKeyUp(command.name);
            break;
        case ScriptAction::Press: Press(command, world); break;
        case ScriptAction::Set: {
            std::string error;
            if (!SharedState::Set(command.name, command.field, command.value, &error))
                Log::Warning("script: ", Printable(command.timeText), " set ", Printable(command.name), ".",
                             Printable(command.field), " ", Printable(command.value), ": ", Printable(error, 200));
            break;
        }
    }
}

void InputScript::Press(const ScriptCommand& command, World& world) const {
    // Remembers an inactive button of that name, only to tell "hidden" from "no such button" in
    // the warning.
    Button* hidden = nullptr;
    for (GameObject* object : world.Objects()) {
        if (object->name() != command.name) continue;
        Button* button = object->GetComponent<Button>();
        // An object of the same name without a Button, such as a label, does not end the search.
        if (!button) continue;
        if (!button->isActiveAndEnabled()) {
            hidden = hidden ? hidden : button;
            continue;
        }
        if (!button->Click())
            Log::Warning("script: ", Printable(command.timeText), " press ", Printable(command.name), ": not interactable");
        // The first active button settles the command even when it refuses the click; later ones
        // of the same name are not tried.
        return;
    }
    Log::Warning("script: ", Printable(command.timeText), " press ", Printable(command.name),
                 hidden ? ": hidden" : ": no such button");
}

bool InputScript::AimDrag(ScriptCommand& command, World& world) const {
    // Returns the reason for a failure, or "" once `point` is set.
    auto aim = [&](const std::string& name, glm::vec2& point) -> std::string {
        const GameObject* object = ScreenObjects::Find(world, name);
        if (!object) {
            // The search has already failed; this pass only makes the message more exact when an
            // inactive object has the name.
            for (const GameObject* other : world.Objects())
                if (other->name() == name && !other->activeInHierarchy()) return Quote(name) + " is hidden";
            return "no such object " + Quote(name);
        }
        const std::optional<glm::vec2> at = ScreenObjects::ReferencePoint(world, *object);
        if (!at) return Quote(name) + " is seen by no camera";
        point = *at;
        return "";
    };
    std::string problem = aim(command.name, command.point);
    // The target is looked up only when the source was found, so the warning gives the first
    // problem. If the target fails, command.point has already been changed, but the caller then
    // skips the command.
    if (problem.empty()) problem = aim(command.target, command.end);
    if (problem.empty()) return true;
    Log::Warning("script: ", Printable(command.timeText), " drag-object ", Printable(command.name), " ",
                 Printable(command.target), ": ", problem);
    return false;
}

}  // namespace engine
