#pragma once
// A world holding the main scene's camera, merge board and item shop (built by the scene's own
// board panel), with pointer drags between world points as the player makes them.

#include <string>
#include <vector>

#include "board/ItemSubSlots.h"
#include "board/Items.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/Slots.h"
#include "board/SlotsManagement.h"
#include "content/board/BoardItems.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "scenes/BoardPanel.h"
#include "tests/support/GameTestWorld.h"
#include "tests/support/PointerDrag.h"

namespace boardtest {

class BoardTestWorld : public gametest::GameTestWorld {
protected:
    /// Builds the board. The board tutorial counts as done unless `tutorialStep` is given.
    void Build(int tutorialStep = 7) {
        AllowMissingWiring();  // the board and the managers it calls, with the fields they read
        engine::Settings::SetInt("tutorialsequence", tutorialStep >= 7 ? 1 : 0);
        engine::Settings::SetInt("itemdroptutorial", tutorialStep);
        engine::GameObject* cameraObject = world->CreateObject("Main Camera");
        cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        battle = world->CreateObject("BattleButton")->AddComponent<engine::Button>();
        panel = scenes::BuildBoardPanel(*world, camera, battle);
        Globals::itemClickActive = true;
        Run(1.5f);  // the starter offers land
    }

    SlotsManagement& board() { return *panel.board; }
    ItemsCreatorSubPanels& shop() { return *panel.shop; }
    Slots& Cell(int row, int column) { return *panel.cells[size_t(row * scenes::kBoardColumns + column)]; }
    ItemSubSlots& ShopCell(int index) { return *shop().itemSubSlotList[size_t(index)]; }
    Items* Offer(int index) { return ShopCell(index).currentItem.Get(); }

    /// Clears the shop and rolls offers drawn from `pool` only, then waits for the reel.
    void RollFrom(std::vector<engine::Template> pool) {
        shop().allItemsPool = std::move(pool);
        shop().ReRoll(false);
        Run(1.5f);
    }

    glm::vec2 Screen(glm::vec3 at) const { return gametest::ScreenPoint(*camera, at); }
    /// Press at `from`, move there to `to` over `frames`, hold, release, and let the glide end.
    void Drag(glm::vec3 from, glm::vec3 to, int frames = 20) {
        gametest::DragPointer(*camera, from, to, frames, [this](int n) { Frames(n); });
        Run(0.5f);
    }
    void DragItem(Items* item, glm::vec3 to) { Drag(item->transform().position(), to); }
    static glm::vec3 At(const Slots& cell) { return cell.transform().position(); }
    static glm::vec3 At(const ItemSubSlots& cell) { return cell.transform().position(); }

    static std::string Soldier(SpawnerType type = SpawnerType::SoldierStandard) { return content::SoldierItemTemplate(type); }
    static std::string Kind(ItemTypes type) { return content::BoardItemTemplate(type); }

    engine::Camera* camera = nullptr;
    engine::Button* battle = nullptr;
    scenes::BoardPanel panel;
};

}  // namespace boardtest
