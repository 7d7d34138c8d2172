/*
 * Moves a pickup from the board onto a soldier: TakeOnto attaches it and starts the slide, and
 * OnArrived lets the derived pickup act once the slide is over.
 */
#include "board/Collectable.h"

#include <glm/glm.hpp>

#include "board/LocalSlide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "units/Soldier.h"

void Collectable::ToSoldierLayer() { gameObject().SetLayerRecursively(engine::Layers::NameToLayer("Soldier")); }

bool Collectable::TakeOnto(Soldier& soldier, engine::ShapeRenderer* sprite, int sortingOrder) {
    engine::Transform* carry = soldier.weaponPosTR.Get();
    // This check comes before any change, so a refused pickup keeps its layer, parent and sorting
    // order.
    if (!carry) return false;
    if (sprite) sprite->sortingOrder = sortingOrder;
    ToSoldierLayer();
    transform().SetParent(carry, true);
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    StartRoutine(Slide());
    // True means the slide has been started; the effect of the pickup comes later, in OnArrived.
    return true;
}

engine::Routine Collectable::Slide() {
    // The slide ends on the carry point itself (its local origin), where the pickup then stays.
    co_await SlideToLocalOrigin(transform(), world());
    transform().SetLocalPosition(glm::vec3(0.0f));
    OnArrived();
}
