/*
 * Picks the look from the hierarchy above the item at the moment it is enabled, so the item must
 * sit under its final parent by then.
 */
#include "board/BoardItemLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void BoardItemLook::OnEnable() {
    const engine::Transform* parent = transform().parent();
    const bool inCanvas = parent && parent->gameObject().GetComponentInParent<engine::Canvas>() != nullptr;
    if (engine::GameObject* world = worldLook.Get()) world->SetActive(!inCanvas);
    if (engine::GameObject* ui = uiLook.Get()) ui->SetActive(inCanvas);
}
