#pragma once
// Chooses which of a board item's two looks draws: the world shapes on the board, or the UI
// badge when the item is shown inside a canvas (the unlock popups copy the board item there).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class BoardItemLook : public engine::Component {
public:
    engine::Handle<engine::GameObject> worldLook;  ///< shapes drawn by the world cameras
    engine::Handle<engine::GameObject> uiLook;     ///< the same look as UI images and text

    void OnEnable() override;
};
