#pragma once
// A component that does nothing: its start and per-frame steps are empty.

#include "engine/core/Component.h"

class OutlineFeature : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};
