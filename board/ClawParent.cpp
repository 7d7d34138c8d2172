/*
 * Passes the trigger's enter and exit events to the owning machine as Furniture pointers, which
 * are null for objects without that component; nothing is forwarded once the machine is gone.
 */
#include "board/ClawParent.h"

#include "board/CollectorMachine.h"
#include "board/Furniture.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

void ClawParent::OnTriggerEnter2D(engine::Collider2D& other) {
    if (CollectorMachine* claw = _claw.Get()) claw->GrabZoneEnter(other.gameObject().GetComponent<Furniture>());
}

void ClawParent::OnTriggerExit2D(engine::Collider2D& other) {
    if (CollectorMachine* claw = _claw.Get()) claw->GrabZoneExit(other.gameObject().GetComponent<Furniture>());
}
