#pragma once
// Set-up of the collector machine tests: the soldier world with the base's collection anchors,
// a machine from its template hanging at (0, 3) (its head rests at y 2.65 and dives toward
// 2.65 - 5), a pit floor across y = 0 when asked for, and pit pieces from their templates.

#include <string>

#include "board/CollectorMachine.h"
#include "board/Furniture.h"
#include "board/PuzzleWall.h"
#include "content/board/Pit.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/units/SoldierTestWorld.h"

namespace boardtest {

class CollectorTestWorld : public unitstest::SoldierTestWorld {
protected:
    void SetUp() override {
        SoldierTestWorld::SetUp();
        base->collectGoPos_TR = Anchor("CollectGoPos", {5.0f, 0.0f, 0.0f});
        base->soldierPosTR = Anchor("SoldierPos", {6.0f, 0.0f, 0.0f});
        base->soldierSpawnList = {Anchor("SoldierSpawn", {7.0f, 0.0f, 0.0f})};
    }
    /// The machine of template `name`, hanging at (0, 3), one frame after it was made.
    template <class Machine>
    Machine* Hang(const std::string& name) {
        Machine* machine = world->Instantiate(name, {0.0f, 3.0f, 0.0f})->GetComponent<Machine>();
        head = machine->clawParentTR.Get();
        Frames(1);
        return machine;
    }
    void Floor() {
        engine::GameObject* floor = world->CreateObject("Floor");
        floor->transform().SetPosition({0.0f, -0.1f, 0.0f});
        floor->AddComponent<engine::BoxCollider2D>()->SetSize({6.0f, 0.2f});
        floor->AddComponent<PuzzleWall>();
    }
    Furniture* Piece(PitPieceKind kind, glm::vec3 at) {
        return world->Instantiate(PitPieceTemplateName(kind), at)->GetComponent<Furniture>();
    }
    float HeadY() const { return head->position().y; }
    engine::Transform* head = nullptr;
};

}  // namespace boardtest
