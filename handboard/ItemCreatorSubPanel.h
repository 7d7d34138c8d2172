#pragma once
// The hand board's weighted item creator (declared with what the battle units and the Start
// button call).

#include "engine/core/Component.h"
#include "flow/Singleton.h"

class ItemCreatorSubPanel : public Singleton<ItemCreatorSubPanel> {
public:
    /// Makes one hand item of tier `itemLevel`.
    virtual void ItemCreator(int itemLevel) {}
};
