#pragma once
// A board item: bought in the item shop, dragged onto the merge board, merged with its twin, and
// in battle the carrier of one behaviour object per merge level. This class holds the board
// phase: the start in a shop cell, the landing slide of the shop's reel, the pointer drag, the
// drop rules with buy-on-drop, the glide into a cell, the merge and the returns.
//
// Cell occupancy: an item records the cells it occupies (occupiedSlots) and clears exactly those
// when it leaves; cells hold it by weak handle. A drop that would be blocked is recognised
// before anything is charged, and a release always ends the drag.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "board/ItemTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Camera;
class CircleCollider2D;
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace engine
class Claw;
class FurnitureSpawner;
class ItemsCreatorSubPanels;
class ItemSubSlots;
class Magnet;
class Slots;
class Soldier;
class SpearCollector;
class SupporterCooldowner;
class WeaponSpawner;

class Items : public engine::Component {
public:
    ItemTypes itemType = ItemTypes::SoldierSpawner;  ///< kind: decides the soldier contact effect
    int itemId = 0;                ///< kind identity: only equal ids merge
    int itemMergeLevel = 0;        ///< current merge level, 0-based
    int itemMaxLevel = 2;          ///< highest merge level
    int slotCount = 1;             ///< board cells the item must overlap to be placeable
    int selectionProbability = 1;  ///< weight in the shop roll
    int cost = 10;                 ///< price in money; 0 for a free item
    bool isFree = false;           ///< offered free (starter items)
    bool isBought = false;         ///< paid for
    bool isSoldierItem = false;    ///< enables the Battle button on a spawner cell
    bool isAbilityItem = false;    ///< at most one per roll; none offered while one is placed
    bool isClaw = false, isMagnet = false, isSpearCollect = false;  ///< carries collector machines
    bool isFurniture = false;      ///< carries soldier spawners
    bool isWeapon = false;         ///< carries weapon spawners
    bool isSupporter = false;      ///< carries booster cooldowners

    std::vector<engine::Handle<engine::GameObject>> itemSpriteList;  ///< one visual per merge level
    std::vector<engine::Handle<Claw>> clawList;                      ///< one machine per merge level
    std::vector<engine::Handle<Magnet>> magnetList;
    std::vector<engine::Handle<SpearCollector>> spearCollectList;
    std::vector<engine::Handle<FurnitureSpawner>> furnitureSpawnerList;  ///< one behaviour per merge level
    std::vector<engine::Handle<WeaponSpawner>> weaponSpawnerList;
    std::vector<engine::Handle<SupporterCooldowner>> supporterSpawnerList;
    std::vector<engine::Handle<engine::GameObject>> mergeParticleList;  ///< merge effect, entry (new level - 1)
    std::vector<engine::Handle<engine::GameObject>> levelCanvasListGO, iconCanvasListGO;  ///< raised while dragged
    std::vector<engine::Handle<engine::GameObject>> canvasListGO;        ///< level labels of the board phase
    std::vector<engine::Handle<engine::GameObject>> magnetCollAreaList;  ///< magnet contact areas
    engine::Handle<engine::GameObject> itemDropParticleGO;  ///< optional: shown when the item settles
    engine::Handle<engine::GameObject> itemParticleGO;      ///< shown when the reel lands the item, if asked
    engine::Handle<engine::Animator> itemAnimation;  ///< bool "shake"
    engine::Handle<engine::Animator> lightTrigAnim;  ///< trigger "light"
    engine::Handle<engine::ShapeRenderer> itemImgSprite;     ///< icon of the stats popup
    std::string itemName, itemExplainName, itemTypeName;     ///< texts of the stats popup
    float cooldownTime = 0.0f;       ///< seconds of the current level's cooldown (behaviour objects write it)
    bool lvlTextOpenedActive = true;  ///< the level labels are never hidden
    bool hitActive = true;            ///< soldier contacts are taken
    bool itemAct = false;             ///< may be dragged (set when the reel lands it)
    bool supporterTriggerActive = false, weaponTriggerActive = false;  ///< may fire on the next contact

    std::vector<engine::Handle<Slots>> targetSlotList;  ///< cells the item's trigger overlaps now
    engine::Handle<Slots> targetSlot;                   ///< anchor cell: gliding to or sitting in
    engine::Handle<Slots> preSlot;                      ///< the last cell the item settled in
    std::vector<engine::Handle<Slots>> occupiedSlots;   ///< the cells this item occupies now
    std::vector<engine::Handle<Slots>> preSlots;        ///< the cells it occupied when it last settled
    engine::Handle<ItemSubSlots> targetSubSlot, firstSubSlot;  ///< shop cell now / of creation
    engine::Handle<ItemsCreatorSubPanels> itemCreatorSubPanel;  ///< the shop that made the item
    std::vector<engine::Handle<Items>> mergableItems;   ///< occupants found mergeable at the drop
    engine::Handle<Items> targetItem;                   ///< the merge partner
    bool isDragging = false;  ///< the pointer holds this item
    bool isDragged = false;   ///< the pointer moved since the press
    glm::vec3 mousePos{0.0f};  ///< press point, world units
    glm::vec3 offset{0.0f};    ///< item position minus press point, world units
    engine::Handle<engine::Camera> mainCamera;  ///< the board camera
    uint32_t draggableLayerMask = 0;            ///< mask of layer "Item"

    /// The one board item being dragged; an object that no longer exists counts as none.
    static inline engine::Handle<engine::GameObject> selectedObject;

    /// Seconds of the price flash (red, black, red, black, red).
    static constexpr float kFlashSeconds = 1.0f;

    /// Called by the shop right after it placed the item in a shop cell.
    void StartItem(bool free);
    /// Shows the visual of the current level only.
    void ItemInitialize();
    /// Merge feedback of the surviving item: vibration, effect, "Lvl N" popup, new behaviour.
    void MergeThis();
    /// Adds `orderNo` to the sorting order of the item's overlays.
    void OrderInLayer(int orderNo);
    /// Takes the item out of its shop cell or board cells when a drag starts.
    void SlotOutItem();
    /// Tutorial advance, then the placement sequence.
    void DropInSlot_Item();
    /// Returns to the previous cell, if there is one.
    void GoPreSlot();
    /// Returns to the shop cell the item was created in.
    void GoSubPanel();
    /// Battle start: shows and starts the current level's machine, then starts its soldier
    /// spawner, weapon spawner or booster cooldowner.
    virtual void ItemRunStart();
    /// Battle end: stops every behaviour object of the item (machines end their own cycle).
    virtual void ItemRunStop();
    /// The item kind's effect on a soldier that touched it: a boost, clones, coins or a strike,
    /// once per item cooldown.
    void HitSoldierToItem(Soldier* soldier);
    /// Board phase look: collider radius 0.3, level labels shown.
    void OpenLevelText();
    /// Battle look: collider radius 0.15, level labels hidden unless lvlTextOpenedActive.
    void CloseLevelText();
    void MagnetCollOpen();
    void MagnetCollClose();
    /// Recolours the shop cell's price (red below the cost, black otherwise) and its buy marker.
    void CheckEnoughMoney();
    /// Landing slide from `firstPos` to `lastPos` (local) over 1 s; destroyed at the end or made draggable.
    void GoSlidePos(glm::vec3 firstPos, glm::vec3 lastPos, bool destroyActive, bool particleActive);

    /// True when `other` is a different item of the same id and level, below the maximum.
    bool IsMergeable(const Items& other) const;
    /// At least slotCount overlapped cells, all of one group.
    bool IsValidTarget() const;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// A falling soldier touched the item: knocked away, then the item's effect.
    void SoldierContact(Soldier& soldier);
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    enum class DropOutcome { Free, Merge, Blocked };
    DropOutcome ClassifyDrop() const;
    /// Ends the current drag: a tap opens the stats, a drag drops the item.
    void EndDrag();
    void Drop();
    void Buy();
    void Register(Slots& anchor);
    void Unregister();
    void SetBehaviourForLevel();
    void Claim(const std::vector<engine::Handle<Slots>>& cells);
    engine::CircleCollider2D* collider() const;
    glm::vec3 PointerWorld() const;
    engine::Routine StartSequence();
    engine::Routine Slide(glm::vec3 firstPos, glm::vec3 lastPos, bool destroyActive, bool particleActive);
    engine::Routine ColliderCycle();
    engine::Routine Place();
    engine::Routine MergeInto(engine::Handle<Items> partner);
    engine::Routine ReturnToSubSlot();
    engine::Routine ReturnToPreSlot();
    engine::Routine PriceFlash();
    engine::Routine Glide(engine::Transform* target, float speed);
    engine::RoutineHandle colliderCycle_;
    engine::RoutineHandle flash_;
};
