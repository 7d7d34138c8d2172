/*
 * Fills in the collector machine's phase hooks by passing each phase on to the fingers. Finger
 * bodies are dynamic from the end of the start delay, so that they can collide and be driven by
 * their motors, and static again from the rise until the next cycle.
 */
#include "board/Claw.h"

#include "board/ClawPart.h"
#include "board/Furniture.h"
#include "engine/physics2d/Rigidbody2D.h"

void Claw::FingerBodies(bool dynamic) const {
    for (const auto& finger : clawPartList)
        if (ClawPart* part = finger.Get())
            if (engine::Rigidbody2D* body = part->rb2D.Get())
                body->SetBodyType(dynamic ? engine::BodyType2D::Dynamic : engine::BodyType2D::Static);
}

void Claw::OnStartDelayEnd() {
    for (const auto& finger : clawPartList)
        if (ClawPart* part = finger.Get()) part->ClawOpen();
    FingerBodies(true);
}

void Claw::OnDiveEntry() { FingerBodies(true); }

void Claw::OnCloseEntry() {
    for (const auto& finger : clawPartList)
        if (ClawPart* part = finger.Get()) part->ClawClose();
}

void Claw::OnRiseEntry() {
    // The bodies are switched before the held pieces are carried, so the fingers are already
    // static when the lift starts.
    FingerBodies(false);
    CarryHeldPieces();
}

// The lift pushes the grab zone's pieces up as the claw rises.
void Claw::OnRiseFrame() {
    for (Furniture* piece : Live(furnitureList)) piece->ImpulseUp();
}

void Claw::OnArrival() {
    for (const auto& finger : clawPartList)
        if (ClawPart* part = finger.Get()) part->ClawOpen();
}

void Claw::OnReset() {
    FingerBodies(false);
    for (const auto& finger : clawPartList)
        if (ClawPart* part = finger.Get()) {
            // Routines stop first; a closing routine left running would call CloseStep again and
            // turn the motor back on.
            part->StopAllRoutines();
            part->StopMotor();
        }
}
