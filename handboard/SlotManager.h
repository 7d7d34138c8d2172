#pragma once
// The hand board's registry (declared with what the Start button reads).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Item;

class SlotManager : public engine::Component {
public:
    static inline SlotManager* Instance = nullptr;

    /// Pre-placed hand items, shown and dropped by the Start button.
    std::vector<engine::Handle<Item>> itemHandLevelList;

    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
