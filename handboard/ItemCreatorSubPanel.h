#pragma once
// The hand board's weighted item creator (declared with what the battle units and the Start
// button call).

#include "engine/core/Component.h"

class ItemCreatorSubPanel : public engine::Component {
public:
    static inline ItemCreatorSubPanel* Instance = nullptr;

    /// Makes one hand item of tier `itemLevel`.
    virtual void ItemCreator(int itemLevel) {}

    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
