/*
 * Relays trigger events to the owning magnet, adding the pull point on entry; on exit an object
 * without Furniture arrives as null, which FieldExit ignores.
 */
#include "board/MagnetParent.h"

#include "board/Furniture.h"
#include "board/Magnet.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

void MagnetParent::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Magnet* magnet = _magnet.Get()) magnet->FieldEnter(other.gameObject(), impulseTarget.Get());
}

void MagnetParent::OnTriggerExit2D(engine::Collider2D& other) {
    if (Magnet* magnet = _magnet.Get()) magnet->FieldExit(other.gameObject().GetComponent<Furniture>());
}
