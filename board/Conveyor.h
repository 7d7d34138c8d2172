#pragma once
// The soldier conveyor under the merge board (stub: the merge board completes this class with
// the ride hand-over). Shown, with its belt animation, only during a battle.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class Conveyor : public engine::Component {
public:
    engine::Handle<engine::GameObject> conveyorParentGO;  ///< the belt, shown during a battle
    engine::Handle<engine::Animator> animator;            ///< bool "active" runs the belt

    /// Shows or hides the belt and sets the animator's "active".
    void ConveyorAnim(bool active);
};
