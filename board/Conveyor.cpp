/*
 * Each enable starts a routine that hides the belt model, fills the build-up picture and then
 * swaps the picture for the model. Collisions are handled apart from that and pass soldiers on to
 * Soldier::HitConveyor.
 */
#include "board/Conveyor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "units/Soldier.h"

void Conveyor::ConveyorAnim(bool active) {
    if (engine::GameObject* belt = conveyorParentGO.Get()) belt->SetActive(active);
    if (engine::Animator* belt = conveyorAnim.Get()) belt->SetBool("active", active);
}

void Conveyor::OnEnable() { StartRoutine(BuildUp()); }

engine::Routine Conveyor::BuildUp() {
    if (engine::GameObject* model = conveyorModel.Get()) model->SetActive(false);
    float c = 0.0f;
    if (engine::Image* fill = conveyorFill.Get()) fill->fillAmount = 0.0f;
    // The belt appears in the frame the fill reaches 1.
    while (c < 1.0f) {
        co_await engine::NextFrame{};
        // At fillSpeed 0.5 the build-up takes 2 seconds. The rate must be above zero, or the loop
        // never ends and the belt stays hidden.
        c = engine::mathf::Clamp01(c + fillSpeed * world().deltaTime());
        if (engine::Image* fill = conveyorFill.Get()) fill->fillAmount = c;
    }
    if (engine::Image* fill = conveyorFill.Get()) fill->fillAmount = 0.0f;
    if (engine::GameObject* model = conveyorModel.Get()) model->SetActive(true);
}

void Conveyor::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    Soldier* soldier = collision.gameObject->GetComponent<Soldier>();
    // The flag is only read here, so keeping a soldier to one ride depends on it being cleared
    // elsewhere.
    if (soldier && soldier->conveyorHitActive) soldier->HitConveyor(this);
}
