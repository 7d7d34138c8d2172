#pragma once
// Test hook, not a game feature: lets an input script (`set Debug.clearWave 1` and the like) or a
// state dump reach the wave end, the win and the fail through the flow's own calls. The fields
// live in the registered shared state "Debug"; the component in the main scene watches them once
// a frame and puts each back to 0 after acting on it.

#include "engine/core/Component.h"

struct FlowTestHookState {
    /// 1: every enemy still listed dies and the wave-end check runs (LevelManager::CleanEnemyCheck).
    static inline int clearWave = 0;
    /// 1: the level ends as won (LevelManager::LevelEnd).
    static inline int win = 0;
    /// 1: the level ends as lost (GameManager::Fail, what the fallen wall calls).
    static inline int fail = 0;
};

class FlowTestHook : public engine::Component {
public:
    void Update() override;
};
