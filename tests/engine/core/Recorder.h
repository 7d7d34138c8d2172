/*
 * Shared support for tests of hook order: hooks append text lines to one process-wide journal,
 * which tests clear, fill by running frames, and compare in full.
 */
#pragma once
// A component that writes every hook it receives into a shared log, for order tests.

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace enginetest {

// A local static of an inline function is one object for the whole program, so lines carry over
// from test to test until someone clears them.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public engine::Component {
public:
    std::string label;  // defaults to the object's name
    int priority = 0;
    int value = 0;
    void OnCreate() override { Journal().push_back(Label() + ".create"); }
    void OnEnable() override { Journal().push_back(Label() + ".enable"); }
    // The start line carries the value at that moment, as in "a.start(0)", so a test can see
    // whether a field was set before Start ran.
    void Start() override { Journal().push_back(Label() + ".start(" + std::to_string(value) + ")"); }
    void FixedUpdate() override { Journal().push_back(Label() + ".fixed"); }
    void Update() override { Journal().push_back(Label() + ".update"); }
    void LateUpdate() override { Journal().push_back(Label() + ".late"); }
    void OnDisable() override { Journal().push_back(Label() + ".disable"); }
    void OnDestroy() override { Journal().push_back(Label() + ".destroy"); }
    int StartPriority() const override { return priority; }
    // Worked out at each hook, so a changed label affects later lines and not those already
    // written.
    std::string Label() const { return label.empty() ? name() : label; }
};

inline engine::GameObject* MakeRecorder(engine::World& world, const std::string& label,
                                        engine::Transform* parent = nullptr) {
    engine::GameObject* object = world.CreateObject(label, parent);
    object->AddComponent<Recorder>();
    return object;
}

/// Journal lines that start with a prefix, in order.
inline std::vector<std::string> Lines(const std::string& prefix = "") {
    std::vector<std::string> found;
    // Searching backwards from position 0 can match nowhere but at the start of a line; an empty
    // prefix matches them all.
    for (const auto& line : Journal())
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace enginetest
