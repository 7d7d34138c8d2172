#pragma once
// The soldier conveyor at the bottom of the merge board. Every soldier that lands on the belt is
// handed, once, to its ride onto the field. Shown, with its belt animation, only during a battle;
// each time it is enabled its build-up picture fills before the belt appears.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Transform;
}  // namespace engine

class Conveyor : public engine::Component {
public:
    engine::Handle<engine::GameObject> conveyorParentGO;  ///< the conveyor's visible part, shown during a battle
    engine::Handle<engine::Transform> conveyorLastTR;     ///< end of the belt; the ride goes there
    engine::Handle<engine::Transform> fightPosTR;         ///< point a soldier slides to off the belt
    engine::Handle<engine::Image> conveyorFill;           ///< build-up picture, filled 0 to 1 on each enable
    float fillSpeed = 1.0f;                               ///< fill rate of the build-up, per second
    engine::Handle<engine::GameObject> conveyorModel;     ///< the belt, shown once the build-up is complete
    engine::Handle<engine::Animator> conveyorAnim;        ///< bool "active" runs the belt

    /// Shows or hides the conveyor and sets the animator's "active".
    void ConveyorAnim(bool active);

    void OnEnable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Routine BuildUp();
};
