#pragma once
// The merge board's manager: the registries of placed items, the spawner and claw cells, the
// Battle-button gate, the drag highlight (limited to the tutorial's cell during the board
// tutorial), the start and stop of every placed item at battle start and end, the board's slide
// up for a battle and down after it, and the refresh of every shop price when the money changes.
// A new board slide or item start replaces the one still running, and a slide down asked for
// while a battle runs is ignored, so the board never moves against the battle.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class Button;
class Camera;
class Transform;
}  // namespace engine
class FurnitureItem;
class Items;
class Slots;

class SlotsManagement : public Singleton<SlotsManagement> {
public:
    /// Seconds of the board slide and of the wait before the items start.
    static constexpr float kSlideSeconds = 0.5f;

    engine::Handle<engine::Camera> draggableCamera;  ///< camera through which items are picked and dragged
    std::vector<engine::Handle<Items>> allItemSlot;  ///< every placed board item, in placing order
    std::vector<engine::Handle<Items>> soldierSpawnerItems;  ///< placed soldier spawners
    std::vector<engine::Handle<Slots>> spawnerSlots;  ///< cells lit while dragging, scanned by the gate
    std::vector<engine::Handle<Slots>> clawSlots;     ///< cells of the claw highlight
    engine::Handle<engine::Button> battleButton;      ///< interactable while a soldier item is on a spawner cell
    bool _soldierActive = false;  ///< result of the last gate check
    float upPos = 0.0f;           ///< board local y during a battle, world units
    float downPos = -2.3f;        ///< board local y in the board phase, world units
    bool areThereSoldierSpawner = false;  ///< scene flag read by the battle registry
    engine::Handle<engine::Transform> centerGroundTR;  ///< read by the pit pieces
    std::vector<engine::Handle<FurnitureItem>> allFurnitureItemSlot;  ///< furniture-board registry
    engine::Template furnitureBokPrefab, furnitureCrownPrefab;         ///< pit pieces

    /// The Battle-button gate: a soldier item on a spawner cell.
    void BattleButtonActivator();
    /// Board up, and 0.5 s later every placed item starts and shows its battle look.
    virtual void AllItemStarter();
    /// Stops every placed item (wave end, win, fail) and shows the board look.
    virtual void AllItemStop();
    void AllItemOpenCanvas();
    void AllItemCloseCanvas();
    /// Recolours every shop offer's price for the current money.
    virtual void CheckEnoughAllItems();
    /// Drag highlight of the spawner cells; during tutorial steps 1, 3 and 6 only the tutorial's cell
    /// is lit and takes items (every other cell, the claw row included, is switched off).
    void AllSpawnerSlot_HighLight();
    void AllSpawnerSlot_NoneLight();
    void AllClawSlot_HighLight();
    void AllClawSlot_NoneLight();
    /// Pit pieces at (x, y - 2, 0), listed with the battle registry.
    void CreateBokFurniture(glm::vec2 createPos);
    void CreateCrownFurniture(glm::vec2 createPos);
    /// Slides the board down after the soldiers were cleared (not while a battle runs).
    virtual void DownPanel();

private:
    void CreateFurniture(const engine::Template& piece, glm::vec2 createPos);
    engine::Routine MoveBoard(float toY);
    engine::Routine ItemsStart();
    engine::RoutineHandle boardMove_;
    engine::RoutineHandle itemsStart_;
};
