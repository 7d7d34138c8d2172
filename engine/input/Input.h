#pragma once
// Input state for the current frame: one pointer (the mouse stands in for a touch) and keys.
// A front end (the SDL window, or an input script) feeds events between frames; the world
// samples them at the start of the next frame, so "down this frame" lasts exactly one frame.
// Every event queued before a frame is delivered in that frame, in order (events()); the
// polled state sums them up: a whole tap may fall in one frame (pointer down and up both
// true, held false), and the pointer position is the last event's.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Keys by their lower-case name ("m", "n", "p", "space", "escape"...).
using KeyName = std::string;

/// One pointer or key event, as fed by a front end.
struct InputEvent {
    enum Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = PointerMove;
    glm::vec2 position{0.0f};  ///< pointer events: window pixels, origin bottom-left
    KeyName key;               ///< key events
    bool operator==(const InputEvent&) const = default;
};

class Input {
public:
    // ---- read by game code (state of the current frame) ----
    /// Pointer went down this frame.
    static bool GetPointerDown();
    /// Pointer is held (down this frame or earlier, not yet released).
    static bool GetPointer();
    /// Pointer was released this frame.
    static bool GetPointerUp();
    /// Pointer position in window pixels, origin bottom-left, y up.
    static glm::vec2 pointerPosition();
    /// Key pressed this frame.
    static bool GetKeyDown(const KeyName& key);
    /// Key held.
    static bool GetKey(const KeyName& key);
    /// This frame's events, in the order they were fed.
    static const std::vector<InputEvent>& events();

    /// Window size in pixels (the reference layout is 1080 x 1920).
    static glm::ivec2 screenSize();
    static void SetScreenSize(glm::ivec2 size);

    // ---- fed by front ends, applied at the next Sample() ----
    static void QueuePointerDown(glm::vec2 position);
    static void QueuePointerMove(glm::vec2 position);
    static void QueuePointerUp(glm::vec2 position);
    static void QueueKeyDown(const KeyName& key);
    static void QueueKeyUp(const KeyName& key);

    /// Applies queued events as this frame's state (called by the world at frame start).
    static void Sample();
    /// Clears every state and queued event (tests, scene-independent).
    static void Reset();
};

}  // namespace engine
