#pragma once
// A weapon item of the hand board: one sprite object and one gun per merge level, dragged by the
// pointer into the hero's hand cells, merged with an item of its kind by the additive merge
// (levels a + b + 1, below itemMaxLevel), worn down through three crack stages and burst into
// flying pieces when its health is gone. Only ItemStone is made; Item itself is not.
//
// Cells: an item names the cells it covers or is meant to drop into in targetSlotList. While the
// item is held, contacts with cells fill and empty that list as it moves over them; a flight to
// a free hand cell lists that cell and reserves it (its currentItem names the flying item), so two items
// flying at once never settle in one cell. A settled item is entered in its panel's
// itemInsideSlot and in SlotManager.allItemSlot, and taken out again when it leaves.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Image;
class ShapeRenderer;
class Transform;
}  // namespace engine
class GunSystem;
class ItemBrokenList;
class ItemCreatorSubPanel;
class ItemSubSlot;
class Slot;

class Item : public engine::Component {
public:
    engine::Handle<engine::GameObject> rangeSpriteGO;  ///< range sprite, shown from the first drag movement to release
    float totalHealth = 0.0f;      ///< health ceiling, points: itemMaxHealth raised by the weapon-health card
    float itemMaxHealth = 100.0f;  ///< base health, points
    float itemCurrentHealth = 0.0f;  ///< current health, points, 0..totalHealth
    engine::Handle<ItemBrokenList> itemBrokenList;  ///< the break-apart pieces; hidden at creation
    /// The hand item being held; an object that no longer exists counts as none.
    static inline engine::Handle<engine::GameObject> selectedObject;
    engine::Handle<engine::GameObject> glowGO;  ///< optional glow shown while held
    int selectionProbability = 1;  ///< weight of this kind in the creator's pick
    int coinValue = 7;             ///< money per merge level paid by ConvertToMoney
    int slotCount = 1;             ///< hand cells the item must cover to drop where released
    int itemId = 0;                ///< kind; only equal ids merge
    int itemMergeLevel = 0;        ///< 0-based merge level; indexes every per-level list
    int itemMaxLevel = 2;          ///< number of merge levels (0 .. itemMaxLevel - 1)
    std::string itemName, itemExplainName, itemTypeName;  ///< designer labels; read by nothing
    int spriteAngleValue = 0;      ///< designer value; read by nothing
    std::vector<engine::Handle<engine::GameObject>> break_1_List, break_2_List, break_3_List;  ///< crack overlays
    std::vector<engine::Handle<engine::Transform>> itemIconImages;  ///< icons that turn toward a gun's target
    std::vector<engine::Handle<engine::Image>> itemCooldownImages;  ///< cooldown fills
    std::vector<engine::Handle<engine::GameObject>> itemScaleAnimList;  ///< per level: canvas and pulse
    std::vector<engine::Handle<engine::GameObject>> itemSpriteList;     ///< per level: the visible sprite
    std::vector<engine::Handle<engine::ShapeRenderer>> itemImgSpriteList;  ///< designer list; read by nothing
    std::vector<engine::Handle<GunSystem>> itemGunList;  ///< per level: the level's gun
    std::vector<engine::Handle<Item>> mergableItems;     ///< merge partners found for this item
    engine::Handle<Item> targetItem;                     ///< the partner this item flies into
    engine::Handle<GunSystem> itemGun;                   ///< the current level's gun
    std::vector<engine::Handle<Slot>> targetSlotList;    ///< cells covered or meant to drop into
    engine::Handle<Slot> targetSlot;                     ///< the cell the item settled into
    engine::Handle<ItemCreatorSubPanel> itemCreatorSubPanel;  ///< the creator the item belongs to
    engine::Handle<ItemSubSlot> targetSubSlot;           ///< the creator-row parking cell holding it, or none
    bool isDragging = false;       ///< the pointer holds this item
    bool isDragged = false;        ///< the held item has moved since the press
    glm::vec3 offset{0.0f};        ///< item position minus pointer world position at the press, world units
    engine::Handle<engine::Camera> mainCamera;  ///< the scene's main camera, taken at creation
    uint32_t draggableLayerMask = 0;            ///< mask of layer "Draggable", taken at creation
    bool collisionActive = true;   ///< false while a drop runs; read by nothing
    engine::Handle<engine::Animator> itemAnimation;  ///< bool "shake" (set by cells)
    std::vector<engine::Handle<engine::GameObject>> handList;  ///< hand images: 0 for hands 0 and 2, 1 for the others
    std::vector<engine::Handle<engine::GameObject>> mergeParticleList;  ///< merge effect per level reached (level - 1)
    engine::Handle<engine::GameObject> luckGO;  ///< designer object; read by nothing
    bool isTorch = false;          ///< designer flag; read by nothing
    glm::vec3 mousePos{0.0f};      ///< pointer world position at the press, world units
    glm::vec3 firstScale{1.0f};    ///< local scale at creation; read by nothing

    /// totalHealth = itemMaxHealth raised by the weapon-health card's percent.
    void TotalHealthInitialize();
    /// Heals `regenAmount` percent of totalHealth (capped) and refreshes the crack stages.
    void HealthRegen(float regenAmount);
    /// Removes `damage` points of health; at 0 the item bursts apart.
    void GetDamage(int damage);
    /// The surviving item's side of a merge: full heal, cracks hidden, merge effect.
    void MergeThis();
    /// Shows only the current level's sprite and takes the level's gun.
    void ItemInitialize();
    /// Takes the item out of its parking cell and its hand cells.
    void SlotOutItem();
    /// Starts the drop into the item's cells (0.1 s after a pre-placed item is shown at Start).
    virtual void DropInSlot_Item();
    /// Flies to the free hand cell nearest the creator point and drops there; with none free the
    /// item stays where it is.
    void GoSlot();
    /// Flies back to the nearest creator-row point.
    void GoSubPanel();
    /// Pays itemMergeLevel x 2 + 2 energy pickups and bursts apart 0.5 s later.
    void ItemRecycle();
    /// Pays coinValue x (itemMergeLevel + 1) money pickups; the item stays.
    void ConvertToMoney();
    /// Adds the force `direction` x `impulseForce` to the item's 2D body.
    void ItemImpulse(glm::vec2 direction, float impulseForce);
    /// The item's 2D body: dynamic when `active`, else static.
    void PhysicsActivatorStatic(bool active);
    /// No effect.
    void PhysicsActivator(bool) {}
    /// Waits 2 s and does nothing.
    void PhysicsDeactived_Delay();
    /// Tweens the scale of every level sprite from `value` to `lastValue` over `duration` s.
    engine::TweenHandle ElasticScale(float value, float lastValue, float duration, engine::Ease ease);
    /// Sets every cooldown fill to currentCooldown / maxCooldown.
    void SpriteCooldown(float currentCooldown, float maxCooldown);
    /// Turns the icons toward world point `targetPos` (the angle from +y toward +x).
    virtual void ItemIconTurnTarget(glm::vec3 targetPos);
    /// Sets the canvas sorting order of every level object.
    void OrderNoCanvas(int orderNo);
    /// True when `otherItem` has this id and thisItem's and its levels + 1 stay below itemMaxLevel.
    bool CheckMergable(const Item& thisItem, const Item& otherItem) const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Drag feel: the pointer's squared movement below which a release is a tap.
    static constexpr float kSamePoint = 1e-10f;

protected:
    Item() = default;

private:
    glm::vec3 PointerWorld() const;
    void Press(const glm::vec3& pointer);
    void Hold(const glm::vec3& pointer);
    void Release();
    void ItemIconsAngle(float angle);
    void ItemDeath();
    void HealthRateCheck(float rate);
    bool TargetSlotsCheck() const;
    Slot* CheckNearestSlot() const;
    Item* CheckNearestItem() const;
    engine::Transform* CheckNearestTR() const;
    Slot* SelectSlot() const;
    /// SelectSlot's cell, listed as the item's target and held for it; nullptr when none is free.
    Slot* ReserveSlot();
    void ScaleAnimationActive(bool active);
    void Settle();
    /// Out of its hand's item list and the registry's placed items.
    void LeaveHand();
    void Move(engine::Routine routine);
    engine::Routine GloSlotDelay(engine::Handle<Slot> slot);
    engine::Routine DropMove();
    engine::Routine GoMerge(int thisLevel);
    engine::Routine FlyTo(engine::Handle<engine::Transform> target);
    engine::Routine GoSub_Panel();
    engine::Routine ColliderReActivator();
    engine::Routine RecycleDelay();
    engine::Routine SmoothRot(engine::Handle<engine::Transform> icon, glm::vec3 degrees);
    engine::RoutineHandle move_;
    std::vector<engine::RoutineHandle> turns_;
};
