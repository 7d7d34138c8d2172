#include "engine/input/Input.h"

namespace engine {

namespace {
struct QueuedEvent {
    enum Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp } kind;
    glm::vec2 position{0.0f};
    std::string key;
};
struct State {
    std::vector<QueuedEvent> queue;
    bool pointerDown = false, pointerHeld = false, pointerUp = false;
    glm::vec2 pointer{0.0f};
    std::set<std::string> keysDown, keysHeld;
    glm::ivec2 screen{1080, 1920};
};
State& S() {
    static State state;
    return state;
}
}  // namespace

bool Input::GetPointerDown() { return S().pointerDown; }
bool Input::GetPointer() { return S().pointerHeld; }
bool Input::GetPointerUp() { return S().pointerUp; }
glm::vec2 Input::pointerPosition() { return S().pointer; }
bool Input::GetKeyDown(const KeyName& key) { return S().keysDown.count(key) > 0; }
bool Input::GetKey(const KeyName& key) { return S().keysHeld.count(key) > 0; }
glm::ivec2 Input::screenSize() { return S().screen; }
void Input::SetScreenSize(glm::ivec2 size) { S().screen = size; }

void Input::QueuePointerDown(glm::vec2 position) { S().queue.push_back({QueuedEvent::PointerDown, position, {}}); }
void Input::QueuePointerMove(glm::vec2 position) { S().queue.push_back({QueuedEvent::PointerMove, position, {}}); }
void Input::QueuePointerUp(glm::vec2 position) { S().queue.push_back({QueuedEvent::PointerUp, position, {}}); }
void Input::QueueKeyDown(const KeyName& key) { S().queue.push_back({QueuedEvent::KeyDown, {}, key}); }
void Input::QueueKeyUp(const KeyName& key) { S().queue.push_back({QueuedEvent::KeyUp, {}, key}); }

void Input::Sample() {
    State& s = S();
    s.pointerDown = false;
    s.pointerUp = false;
    s.keysDown.clear();
    // A press and release queued between two frames still shows as down this frame and up the
    // next, so a quick tap is never lost.
    std::vector<QueuedEvent> later;
    for (const QueuedEvent& event : s.queue) {
        if (!later.empty()) {
            later.push_back(event);
            continue;
        }
        switch (event.kind) {
            case QueuedEvent::PointerDown:
                if (s.pointerUp) { later.push_back(event); break; }
                s.pointer = event.position;
                s.pointerDown = true;
                s.pointerHeld = true;
                break;
            case QueuedEvent::PointerMove:
                s.pointer = event.position;
                break;
            case QueuedEvent::PointerUp:
                if (s.pointerDown) { later.push_back(event); break; }
                if (s.pointerHeld) s.pointerUp = true;
                s.pointer = event.position;
                s.pointerHeld = false;
                break;
            case QueuedEvent::KeyDown:
                if (!s.keysHeld.count(event.key)) s.keysDown.insert(event.key);
                s.keysHeld.insert(event.key);
                break;
            case QueuedEvent::KeyUp:
                s.keysHeld.erase(event.key);
                break;
        }
    }
    s.queue = std::move(later);
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
