#pragma once
// The first-run board tutorial hands (declared with what the Start button calls).

#include "engine/core/Component.h"

class MergeTutorialManager : public engine::Component {
public:
    static inline MergeTutorialManager* Instance = nullptr;

    /// Shows the first tutorial hand.
    virtual void HandTutorialStart_1() {}

    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
