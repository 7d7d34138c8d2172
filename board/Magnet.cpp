/*
 * Keeps the list of pieces in the head's collider in step with trigger events and the machine's
 * cycle. The collider is on from the dive's entry until arrival or reset; entering pieces are
 * listed and pulled, leaving ones are dropped and made loose. A piece's collectActive is false
 * while it is held, and both ways out of the list set it back to true.
 */
#include "board/Magnet.h"

#include <algorithm>

#include "board/Furniture.h"
#include "board/PuzzleWall.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

engine::Collider2D* Magnet::Field() const {
    return clawParentTR ? clawParentTR->GetComponent<engine::Collider2D>() : nullptr;
}

void Magnet::ShowActive(bool shown) const {
    if (engine::GameObject* picture = magnetObs.Get()) picture->SetActive(shown);
}

void Magnet::FieldEnter(engine::GameObject& other, engine::Transform* impulseTarget) {
    Furniture* piece = other.GetComponent<Furniture>();
    // Reads collectActive before it is cleared below, so a piece ends the dive only if it was
    // loose on entry.
    if (other.GetComponent<PuzzleWall>() || (piece && piece->collectActive)) TouchWait(0.15f);
    if (!piece || std::find(furnitureList.begin(), furnitureList.end(), piece) != furnitureList.end()) return;
    furnitureList.emplace_back(piece);
    piece->MagnetImpulse(impulseTarget, impulseFactor);
    piece->collectActive = false;
}

void Magnet::FieldExit(Furniture* piece) {
    if (!piece) return;
    // The same pass drops entries whose piece no longer exists.
    std::erase_if(furnitureList, [piece](const engine::Handle<Furniture>& f) { return !f || f.Get() == piece; });
    piece->magnetActive = false;
    piece->collectActive = true;
}

void Magnet::OnDiveEntry() {
    ShowActive(false);
    if (engine::Collider2D* field = Field()) field->SetEnabled(true);
}

void Magnet::OnCloseEntry() {
    ShowActive(true);
    if (engine::Rigidbody2D* head = HeadBody()) head->SetBodyType(engine::BodyType2D::Static);
}

void Magnet::OnRiseEntry() { CarryHeldPieces(); }

void Magnet::OnArrival() {
    ShowActive(false);
    // Turning the field off lets go of every piece still in it (their exits follow).
    if (engine::Collider2D* field = Field()) field->SetEnabled(false);
}

void Magnet::OnReset() {
    ShowActive(false);
    if (engine::Collider2D* field = Field()) field->SetEnabled(false);
    // A cycle cut off by hiding the machine heard no exits: its pieces are let go here.
    for (Furniture* piece : Live(furnitureList)) {
        // The list is the only record here of which pieces are held, so their flags are restored
        // before it is cleared.
        piece->magnetActive = false;
        piece->collectActive = true;
    }
    furnitureList.clear();
}
