#include "board/Conveyor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

void Conveyor::ConveyorAnim(bool active) {
    if (engine::GameObject* belt = conveyorParentGO.Get()) belt->SetActive(active);
    if (engine::Animator* belt = animator.Get()) belt->SetBool("active", active);
}
