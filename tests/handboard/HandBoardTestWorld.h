#pragma once
// A world holding a camera and the hand board as its scene builds it (hands, registry, creator,
// buy buttons), with pointer drags between world points as the player makes them, and the
// authored hand items made where a test wants them.

#include <string>

#include "content/handboard/HandItems.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "flow/Globals.h"
#include "handboard/Item.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "handboard/Slot.h"
#include "handboard/SlotManager.h"
#include "handboard/SlotPanel.h"
#include "scenes/HandBoardPanel.h"
#include "tests/support/GameTestWorld.h"
#include "tests/support/PointerDrag.h"
#include "uikit/UiFactory.h"

namespace handtest {

class HandBoardTestWorld : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        engine::GameObject* cameraObject = world->CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->fieldOfView = 60.0f;
        panel = scenes::BuildHandBoardPanel(*world, &ui::ScreenCanvas(*world, "HUDCanvas", 10)->transform());
        creator().itemPoolList = {Kind(0)};
        Globals::gameActive = true;
        Globals::itemClickActive = true;
        Frames(1);  // the hands register
    }

    SlotManager& registry() { return *panel.registry; }
    ItemCreatorSubPanel& creator() { return *panel.creator; }
    Slot& Cell(int hand) { return *panel.cells[size_t(hand)]; }
    Item* Occupant(int hand) { return Cell(hand).currentItem.Get(); }
    static std::string Kind(int index) { return content::HandItemKinds()[size_t(index)].templateName; }

    /// A creator-made item of `level`, flown to its cell and settled.
    Item* Made(int level = 0) {
        const size_t before = creator().currentItemList.size();
        creator().ItemCreator(level);
        Item* item = creator().currentItemList.size() > before ? creator().currentItemList.back().Get() : nullptr;
        Run(0.5f);
        return item;
    }

    glm::vec2 Screen(glm::vec3 at) const { return gametest::ScreenPoint(*camera, at); }
    /// Press at `from`, move to `to` over `frames`, hold, release, and wait `after` seconds (the
    /// flights end).
    void Drag(glm::vec3 from, glm::vec3 to, int frames = 20, float after = 0.6f) {
        gametest::DragPointer(*camera, from, to, frames, [this](int n) { Frames(n); });
        Run(after);
    }
    static glm::vec3 At(const engine::Component& c) { return c.transform().position(); }

    engine::Camera* camera = nullptr;
    scenes::HandBoardPanel panel;
};

}  // namespace handtest
