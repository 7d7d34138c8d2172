/*
 * Collects pointer and key events between frames and folds them into the state that game code
 * polls. The Queue functions only append to a list; nothing a getter returns changes until
 * Sample() takes that list over and replays it in order. Down and up flags are rebuilt by each
 * Sample(), while held state and pointer position carry over. Everything sits in one static State,
 * with no locking.
 */
#include "engine/input/Input.h"

namespace engine {

namespace {
struct State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frame;  // this frame's events
    bool pointerDown = false, pointerHeld = false, pointerUp = false;
    glm::vec2 pointer{0.0f};
    std::set<std::string> keysDown, keysHeld;
    glm::ivec2 screen{1080, 1920};
};
State& S() {
    static State state;
    return state;
}
void Queue(InputEvent::Kind kind, glm::vec2 position, const KeyName& key = {}) {
    S().queue.push_back({kind, position, key});
}
}  // namespace

bool Input::GetPointerDown() { return S().pointerDown; }
bool Input::GetPointer() { return S().pointerHeld; }
bool Input::GetPointerUp() { return S().pointerUp; }
glm::vec2 Input::pointerPosition() { return S().pointer; }
bool Input::GetKeyDown(const KeyName& key) { return S().keysDown.count(key) > 0; }
bool Input::GetKey(const KeyName& key) { return S().keysHeld.count(key) > 0; }
const std::vector<InputEvent>& Input::events() { return S().frame; }
glm::ivec2 Input::screenSize() { return S().screen; }
void Input::SetScreenSize(glm::ivec2 size) { S().screen = size; }

void Input::QueuePointerDown(glm::vec2 position) { Queue(InputEvent::PointerDown, position); }
void Input::QueuePointerMove(glm::vec2 position) { Queue(InputEvent::PointerMove, position); }
void Input::QueuePointerUp(glm::vec2 position) { Queue(InputEvent::PointerUp, position); }
void Input::QueueKeyDown(const KeyName& key) { Queue(InputEvent::KeyDown, {}, key); }
void Input::QueueKeyUp(const KeyName& key) { Queue(InputEvent::KeyUp, {}, key); }

void Input::Sample() {
    State& s = S();
    s.pointerDown = false;
    s.pointerUp = false;
    s.keysDown.clear();
    // The whole queue becomes this frame's, in one pass: nothing waits behind a tap.
    s.frame.clear();
    // The emptied frame list becomes the new queue, so its storage is reused. A reference from
    // events() sees its contents replaced here.
    s.frame.swap(s.queue);
    for (const InputEvent& event : s.frame) {
        switch (event.kind) {
            case InputEvent::PointerDown:
                s.pointer = event.position;
                s.pointerDown = true;
                s.pointerHeld = true;
                break;
            case InputEvent::PointerMove: s.pointer = event.position; break;
            case InputEvent::PointerUp:
                // A release with no press held still moves the pointer and stays in events(), but
                // does not count as an up.
                if (s.pointerHeld) s.pointerUp = true;
                s.pointer = event.position;
                s.pointerHeld = false;
                break;
            case InputEvent::KeyDown:
                // A repeated down for a key already held is not a new press.
                if (!s.keysHeld.count(event.key)) s.keysDown.insert(event.key);
                s.keysHeld.insert(event.key);
                break;
            // keysDown is left alone, so a key tapped within one frame reads as pressed but not
            // held.
            case InputEvent::KeyUp: s.keysHeld.erase(event.key); break;
        }
    }
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
