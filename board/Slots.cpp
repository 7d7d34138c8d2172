/*
 * Shows a board cell's state through its background colour, its range picture and the shake of the
 * item on it, slides the cell between an inside and an outside point, and starts a knock when a
 * soldier runs into it. Most of this depends on occupant(): a filled cell ignores highlighting,
 * shakes its item when it cannot be selected, and starts no knock of its own. The timed parts run
 * as coroutines on the cell.
 */
#include "board/Slots.h"

#include <algorithm>

#include "board/Items.h"
#include "board/SoldierKnock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/OpenElasticManuel.h"
#include "units/Soldier.h"

void Slots::SetColor(const glm::vec4& color) {
    if (engine::ShapeRenderer* bg = spriteBG.Get()) bg->color = color;
}

void Slots::ShowRange(bool shown) {
    if (engine::GameObject* range = range_GO.Get()) range->SetActive(shown);
}

void Slots::SelectableColorInit() {
    SetColor(selectableColor);
    ShowRange(true);
}

void Slots::NoneSelectableColorInit() {
    // A filled cell gets its own colour and a shaking item; EmptyColorInit is what stops the
    // shake.
    if (Items* item = occupant()) {
        SetColor(fullColor);
        if (engine::Animator* animator = item->itemAnimation.Get()) animator->SetBool("shake", true);
    } else {
        SetColor(noneSelectableColor);
    }
}

void Slots::EmptyColorInit() {
    SetColor(highLightColor);
    if (Items* item = occupant())
        if (engine::Animator* animator = item->itemAnimation.Get()) animator->SetBool("shake", false);
    ShowRange(false);
}

void Slots::DroppedColorInit() {
    if (gameObject().activeInHierarchy()) StartRoutine(DroppedColor());
    ShowRange(false);
}

engine::Routine Slots::DroppedColor() {
    co_await engine::WaitForSeconds(0.1);
    SetColor(transparentColor);
    // The colour is set again half a second later, overriding any recolouring done in between.
    co_await engine::WaitForSeconds(0.5);
    SetColor(transparentColor);
}

void Slots::HighLightColor() {
    if (occupant()) return;
    if (OpenElasticManuel* pop = openElasticManuel.Get())
        pop->ScaleAnimation2_Manuel(0.0f, 1.0f, 0.2f, 0.6f, 1.0f, 0.8f, float(slotNO));
    SetColor(highLightColor);
}

void Slots::NoneLightColor() {
    // Keeps the colour of a filled cell, matching the same test in HighLightColor.
    if (occupant()) return;
    SetColor(normalColor);
}

void Slots::MoveInside() {
    if (!insidePosTR || !outSidePosTR) return;
    StartRoutine(Slide(outSidePosTR->position(), insidePosTR->position()));
}

void Slots::MoveOutside() {
    if (!insidePosTR || !outSidePosTR) return;
    // Parented to the cell first, so that the item travels with it.
    if (Items* item = occupant()) item->transform().SetParent(&transform());
    StartRoutine(Slide(insidePosTR->position(), outSidePosTR->position()));
}

// Takes both points by value, so the path stays fixed even if the markers move along with the
// cell. The counter rises by frame time alone, making the slide last about one second.
engine::Routine Slots::Slide(glm::vec3 from, glm::vec3 to) {
    float c = 0.0f;
    while (c < 1.0f) {
        c = std::min(1.0f, c + world().deltaTime());
        const glm::vec3 at = from + (to - from) * c;
        transform().SetPosition({at.x, at.y, 0.0f});
        co_await engine::NextFrame{};
    }
}

void Slots::OnTriggerEnter2D(engine::Collider2D& other) {
    Soldier* soldier = other.GetComponent<Soldier>();
    // A cell that holds an item leaves the knock to the item.
    if (!soldier || !hitActive || occupant() || !soldier->supporterHitActive || !spritesParentTR) return;
    // Passes the address of hitActive, the flag tested above, so the knock routine can change it
    // while it runs.
    StartRoutine(SoldierKnock(*soldier, *spritesParentTR, 0.5f, &hitActive));
}
