/*
 * Carries a board item from its shop cell through buying, dragging, dropping, merging and battle.
 * Update starts and follows the drag; the release goes to EndDrag, which opens the stats popup
 * after a tap or calls Drop after a move. Drop settles the payment and starts either Place or a
 * return routine, which glide the item over several frames before it claims cells and is
 * registered with the panel and the board. SlotOutItem undoes that claim at the next pick-up, so
 * the two sides must match. Trigger contacts keep targetSlotList, the overlapped cells that the
 * drop decisions read, and pass soldiers on to the item's effect.
 */
#include "board/Items.h"

#include <algorithm>
#include <cmath>

#include "board/BoardDrag.h"
#include "board/Claw.h"
#include "board/Magnet.h"
#include "board/SpearCollector.h"
#include "board/FurnitureSpawner.h"
#include "board/ItemStatsManager.h"
#include "board/ItemSubSlots.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/MergeTutorialManager.h"
#include "board/Slots.h"
#include "board/SlotsManagement.h"
#include "board/SlotsPanel.h"
#include "board/SoldierKnock.h"
#include "board/SpawnersData.h"
#include "board/SupporterCooldowner.h"
#include "board/WeaponSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleList.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIEventSystem.h"
#include "flow/Globals.h"
#include "flow/UIManager.h"
#include "flow/VibratoManager.h"
#include "units/PlayerManager.h"
#include "units/Soldier.h"
#include "weapons/BulletSpawnManager.h"

namespace {

// A squared distance: 1e-10 stands for a pointer move of 0.00001 units, compared with a dot
// product so that no root is needed.
constexpr float kSamePoint = 1e-10f;
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Hides the whole list first, so an index outside the list, or showIndex false, leaves nothing
// shown.
template <class T>
void ShowOnly(const std::vector<engine::Handle<T>>& list, int index, bool showIndex) {
    for (const auto& entry : list)
        if (T* behaviour = entry.Get()) behaviour->gameObject().SetActive(false);
    if (showIndex && index >= 0 && size_t(index) < list.size())
        if (T* behaviour = list[size_t(index)].Get()) behaviour->gameObject().SetActive(true);
}

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

}  // namespace

// ---- start in a shop cell ----

void Items::StartItem(bool free) {
    isFree = free;
    // StartSequence takes a cost of 0 as the sign of a free offer, so the cost is cleared before
    // that routine starts.
    if (free) cost = 0;
    MagnetCollClose();
    ItemInitialize();
    if (SlotsManagement* board = SlotsManagement::Instance) mainCamera = board->draggableCamera;
    draggableLayerMask = engine::Layers::Mask({"Item"});
    StartRoutine(StartSequence());
}

engine::Routine Items::StartSequence() {
    co_await engine::WaitForSeconds(0.1);
    // Remembers the shop cell, because SlotOutItem clears targetSubSlot at pick-up while Buy,
    // PriceFlash and ReturnToSubSlot still need the cell. It is read after the first wait, so
    // targetSubSlot has to be set by then.
    firstSubSlot = targetSubSlot;
    if (!isBought)
        if (ItemSubSlots* cell = targetSubSlot.Get()) {
            Show(cell->costTicketGO, true);
            if (engine::TextRenderer* text = cell->costText.Get()) {
                const glm::vec3 at = text->transform().localPosition();
                text->text = cost == 0 ? "FREE" : std::to_string(cost);
                // The text sits at x -1.25 beside the coin icon and moves to -0.2 for "FREE",
                // which is shown without the icon.
                text->transform().SetLocalPosition({cost == 0 ? -0.2f : -1.25f, at.y, at.z});
            }
            Show(cell->goldIconGO, cost != 0);
        }
    co_await engine::WaitForSeconds(0.5);
    // The item can be bought during the half second, so the flag is tested again.
    if (!isBought) CheckEnoughMoney();
    SetBehaviourForLevel();
}

void Items::ItemInitialize() {
    for (const auto& visual : itemSpriteList) Show(visual, false);
    if (itemMergeLevel >= 0 && size_t(itemMergeLevel) < itemSpriteList.size())
        Show(itemSpriteList[size_t(itemMergeLevel)], true);
}

// Switches each kind of behaviour object to the current level. A kind the item does not carry has
// all its objects hidden, and a merge calls this again because the level has changed.
void Items::SetBehaviourForLevel() {
    ShowOnly(furnitureSpawnerList, itemMergeLevel, isFurniture);
    ShowOnly(weaponSpawnerList, itemMergeLevel, isWeapon);
    ShowOnly(supporterSpawnerList, itemMergeLevel, isSupporter);
}

// Adds to the sorting orders instead of setting them, so the +10 given at pick-up needs the -10 of
// EndDrag; an unpaired call would leave the item shifted for good.
void Items::OrderInLayer(int orderNo) {
    auto raise = [orderNo](const std::vector<engine::Handle<engine::GameObject>>& list) {
        for (const auto& entry : list) {
            engine::GameObject* object = entry.Get();
            if (!object) continue;
            // An object with a canvas is shifted through that canvas alone; its child shapes and
            // texts are not touched.
            if (auto* canvas = object->GetComponent<engine::Canvas>()) {
                canvas->sortingOrder += orderNo;
                continue;
            }
            // World overlays draw by the sorting order of their shapes and texts.
            for (auto* shape : object->GetComponentsInChildren<engine::ShapeRenderer>(true)) shape->sortingOrder += orderNo;
            for (auto* text : object->GetComponentsInChildren<engine::TextRenderer>(true)) text->sortingOrder += orderNo;
        }
    };
    raise(levelCanvasListGO);
    raise(iconCanvasListGO);
}

void Items::MagnetCollOpen() {
    for (const auto& area : magnetCollAreaList) Show(area, true);
}

void Items::MagnetCollClose() {
    for (const auto& area : magnetCollAreaList) Show(area, false);
}

engine::CircleCollider2D* Items::collider() const { return GetComponent<engine::CircleCollider2D>(); }

void Items::OpenLevelText() {
    if (engine::CircleCollider2D* circle = collider()) circle->SetRadius(0.3f);
    for (const auto& label : canvasListGO) Show(label, true);
}

void Items::CloseLevelText() {
    if (engine::CircleCollider2D* circle = collider()) circle->SetRadius(0.15f);
    // lvlTextOpenedActive keeps the labels up, but the collider shrinks back to 0.15 all the same.
    if (!lvlTextOpenedActive)
        for (const auto& label : canvasListGO) Show(label, false);
}

// Has an effect only while the item has a shop cell; after pick-up targetSubSlot is empty and the
// call returns. Money equal to the cost counts as enough.
void Items::CheckEnoughMoney() {
    ItemSubSlots* cell = targetSubSlot.Get();
    if (!cell) return;
    const bool affordable = Globals::moneyAmount >= cost;
    if (engine::TextRenderer* text = cell->costText.Get()) text->color = affordable ? kBlack : kRed;
    Show(cell->buyAvailableGO, affordable);
}

// ---- landing slide ----

void Items::GoSlidePos(glm::vec3 firstPos, glm::vec3 lastPos, bool destroyActive, bool particleActive) {
    StartRoutine(Slide(firstPos, lastPos, destroyActive, particleActive));
}

// Eases out along a quarter sine for one second: at c = 0.5 the item has covered about 71 % of the
// way. Both ends are local positions, so they are read in the space of the item's parent.
engine::Routine Items::Slide(glm::vec3 firstPos, glm::vec3 lastPos, bool destroyActive, bool particleActive) {
    float c = 0.0f;
    while (true) {
        c += world().deltaTime();
        const float e = std::clamp(std::sin(c * float(M_PI) / 2.0f), 0.0f, 1.0f);
        // The last step uses exactly 1, so the item ends on lastPos without a rounding error.
        transform().SetLocalPosition(firstPos + (lastPos - firstPos) * (c >= 1.0f ? 1.0f : e));
        if (c >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (destroyActive) {
        // An item that slides away to be destroyed must not go on to enable its collider or become
        // draggable.
        world().Destroy(&gameObject());
        co_return;
    }
    if (particleActive) Show(itemParticleGO, true);
    if (engine::CircleCollider2D* circle = collider()) circle->SetEnabled(true);
    // Update takes no press while itemAct is false, so the flag is set last, once the item has
    // landed.
    itemAct = true;
}

// ---- drag ----

glm::vec3 Items::PointerWorld() const { return boarddrag::PointerWorld(mainCamera.Get()); }

// Closes a press in one of two ways. If the pointer never moved, it was a tap and opens the stats
// popup; otherwise the cell highlight and the raised sorting order of the pick-up are undone and
// the item is dropped.
void Items::EndDrag() {
    if (selectedObject.Get() == &gameObject()) selectedObject.Reset();
    isDragging = false;
    if (!isDragged) {
        if (Globals::itemClickActive)
            if (ItemStatsManager* stats = ItemStatsManager::Instance) stats->InitializeStats(this);
        return;
    }
    isDragged = false;
    if (SlotsManagement* board = SlotsManagement::Instance) board->AllSpawnerSlot_NoneLight();
    OrderInLayer(-10);
    Drop();
}

void Items::Update() {
    // A release always ends this item's drag, whatever happened to the click flag meanwhile;
    // otherwise the item would float and block every later drag.
    if (isDragging && engine::Input::GetPointerUp()) {
        EndDrag();
        return;
    }
    // A battle, an unfinished landing or an open stats popup blocks new presses and also holds a
    // running drag still; only the release handled above gets through.
    if (Globals::gameActive2 || !itemAct || !Globals::itemClickActive) return;

    const glm::vec3 p = PointerWorld();
    // A press on a UI control (an upgrade card, a popup's button) is the control's alone.
    const engine::UIEventSystem* ui = world().FindSystem<engine::UIEventSystem>();
    if (engine::Input::GetPointerDown() && !isDragging && !(ui && ui->IsPointerOverUI())) {
        // The press point is kept because the move from press to drag is measured from it.
        mousePos = p;
        engine::Collider2D* hit =
            world().GetSystem<engine::Physics2D>().OverlapPoint({p.x, p.y}, draggableLayerMask);
        // Every item sees the same press, so the hit has to be this item's own object, and a
        // selection that is still set refuses it.
        if (hit && &hit->gameObject() == &gameObject() && !selectedObject) {
            isDragged = false;
            selectedObject = &gameObject();
            isDragging = true;
            // Keeps the grabbed spot under the pointer; without it the item would pull its centre
            // to the pointer.
            offset = transform().position() - p;
        }
        // A quick click can bring its press and its release in one frame: a tap, ended here.
        if (isDragging && engine::Input::GetPointerUp() && !engine::Input::GetPointer()) {
            EndDrag();
            return;
        }
    }
    if (isDragging && engine::Input::GetPointer()) {
        const glm::vec3 at = transform().position();
        // Covers a share of the remaining way each frame: a third at 60 frames a second. The clamp
        // makes a frame longer than 0.05 s land on the target instead of overshooting it.
        const float t = std::clamp(20.0f * world().deltaTime(), 0.0f, 1.0f);
        transform().SetPosition(at + (p + offset - at) * t);
        const glm::vec3 moved = p - mousePos;
        // The first movement away from the press point turns the press into a drag. isDragged
        // keeps this step from running again on later frames and tells EndDrag to drop the item
        // instead of opening the popup.
        if (!isDragged && glm::dot(moved, moved) >= kSamePoint) {
            isDragged = true;
            if (selectedObject) {
                if (SlotsManagement* board = SlotsManagement::Instance) board->AllSpawnerSlot_HighLight();
                SlotOutItem();
                OrderInLayer(10);
            }
        }
    }
}

// Frees the place the item is taken from: the shop cell with its list entry, or the claimed board
// cells with their registrations. firstSubSlot, preSlot and preSlots stay set, since a refused
// drop finds its way back by them.
void Items::SlotOutItem() {
    if (SlotsManagement* board = SlotsManagement::Instance)
        transform().SetParent(board->transform().parent());
    if (ItemSubSlots* cell = targetSubSlot.Get())
        if (cell->currentItem.Get() == this) {
            if (ItemsCreatorSubPanels* shop = itemCreatorSubPanel.Get()) engine::EraseHandle(shop->currentItemList, this);
            cell->currentItem.Reset();
            targetSubSlot.Reset();
        }
    if (!occupiedSlots.empty()) {
        if (Slots* anchor = targetSlot.Get()) Show(anchor->dropEffect, false);
        // Unregister finds the panel through targetSlot, which still names the old anchor here;
        // Place gives it a new one only at the drop.
        Unregister();
        // Exactly the cells this item claimed lose it, whatever the overlaps say now.
        for (const auto& cell : occupiedSlots)
            if (Slots* slot = cell.Get())
                if (slot->currentItem.Get() == this) slot->currentItem.Reset();
        occupiedSlots.clear();
        if (SlotsManagement* board = SlotsManagement::Instance) board->BattleButtonActivator();
    }
    if (engine::CircleCollider2D* circle = collider()) {
        // The collider goes off now and comes back on the next frame. A cycle still running is
        // stopped first, so just one is pending.
        circle->SetEnabled(false);
        if (colliderCycle_.Running()) StopRoutine(colliderCycle_);
        colliderCycle_ = StartRoutine(ColliderCycle());
    }
}

engine::Routine Items::ColliderCycle() {
    co_await engine::NextFrame{};
    if (engine::CircleCollider2D* circle = collider()) circle->SetEnabled(true);
}

// Counterpart of Unregister. Both must cover the same lists and the same counter, or an item moved
// from cell to cell would be counted more than once.
void Items::Register(Slots& anchor) {
    if (SlotsPanel* panel = anchor.slotPanel.Get()) panel->itemInsideSlot.push_back(this);
    if (SlotsManagement* board = SlotsManagement::Instance) {
        board->allItemSlot.push_back(this);
        if (itemType == ItemTypes::SoldierSpawner) board->soldierSpawnerItems.push_back(this);
    }
    if (isAbilityItem)
        if (ItemsCreatorSubPanels* shop = ItemsCreatorSubPanels::Instance) ++shop->abilityItemBought;
}

void Items::Unregister() {
    if (Slots* anchor = targetSlot.Get())
        if (SlotsPanel* panel = anchor->slotPanel.Get()) engine::EraseHandle(panel->itemInsideSlot, this);
    // The kind is not tested here: Register adds only soldier spawners to soldierSpawnerItems, so
    // for other kinds there is no entry to erase.
    if (SlotsManagement* board = SlotsManagement::Instance) {
        engine::EraseHandle(board->allItemSlot, this);
        engine::EraseHandle(board->soldierSpawnerItems, this);
    }
    // The count stops at 0, so a call without a matching Register cannot make it negative.
    if (isAbilityItem)
        if (ItemsCreatorSubPanels* shop = ItemsCreatorSubPanels::Instance)
            shop->abilityItemBought = std::max(0, shop->abilityItemBought - 1);
}

// Takes only cells that are still empty, so occupiedSlots can end up shorter than `cells`; it
// names exactly the cells SlotOutItem has to free. The argument must not be occupiedSlots itself,
// which is emptied before `cells` is read; ReturnToPreSlot passes the separate copy in preSlots.
void Items::Claim(const std::vector<engine::Handle<Slots>>& cells) {
    occupiedSlots.clear();
    for (const auto& cell : cells)
        if (Slots* slot = cell.Get())
            if (!slot->currentItem) {
                slot->currentItem = this;
                occupiedSlots.push_back(slot);
            }
}

// ---- drop rules ----

bool Items::IsValidTarget() const { return boarddrag::FitsOneArea(targetSlotList, slotCount); }

// Needs the same itemId and the same level, below the maximum: with itemMaxLevel 3, two items at
// level 2 merge and two at level 3 do not.
bool Items::IsMergeable(const Items& other) const {
    return &other != this && other.itemId == itemId && other.itemMergeLevel == itemMergeLevel &&
           itemMergeLevel < itemMaxLevel;
}

// A mergeable occupant wins over a blocking one wherever it stands in the list: cells holding a
// stranger and then a match give Merge. Empty cells and cells held by this item do not count.
Items::DropOutcome Items::ClassifyDrop() const {
    bool blocked = false;
    for (const auto& cell : targetSlotList) {
        const Slots* slot = cell.Get();
        const Items* occupant = slot ? slot->occupant() : nullptr;
        if (!occupant || occupant == this) continue;
        if (IsMergeable(*occupant)) return DropOutcome::Merge;
        blocked = true;
    }
    return blocked ? DropOutcome::Blocked : DropOutcome::Free;
}

void Items::Drop() {
    auto dropped = [this] {
        DropInSlot_Item();
        for (const auto& cell : targetSlotList)
            if (Slots* slot = cell.Get()) slot->DroppedColorInit();
    };
    // A bought item pays nothing more. Without a valid target it returns to its last board cell,
    // or to the shop cell if it has no board cell to go back to.
    if (isBought) {
        if (IsValidTarget())
            dropped();
        else if (preSlot)
            GoPreSlot();
        else
            GoSubPanel();
        return;
    }
    // With too little money the offer goes back and its price flashes; a new flash replaces one
    // still running, so two never write the same text colour.
    if (Globals::moneyAmount < cost) {
        GoSubPanel();
        if (flash_.Running()) StopRoutine(flash_);
        flash_ = StartRoutine(PriceFlash());
        return;
    }
    // Whether the drop will be blocked is known before paying: a blocked offer goes back to its
    // shop cell unpaid instead of being charged and then returned.
    if (IsValidTarget() && ClassifyDrop() != DropOutcome::Blocked) {
        Buy();
        dropped();
    } else {
        GoSubPanel();
    }
}

void Items::Buy() {
    // targetSubSlot was cleared at pick-up, so the ticket and the buy marker are reached through
    // firstSubSlot.
    ItemSubSlots* cell = firstSubSlot.Get();
    if (cell) Show(cell->costTicketGO, false);
    isBought = true;
    // Without a UIManager the price is taken off the balance directly, so the purchase is paid
    // either way.
    if (UIManager* ui = UIManager::Instance)
        ui->MoneyUpdate(-cost);
    else
        Globals::moneyAmount -= cost;
    // Only free offers raise this counter here; a priced purchase leaves it alone.
    if (isFree) Globals::itemBuyCounter += 1;
    MagnetCollOpen();
    if (cell) Show(cell->buyAvailableGO, false);
}

engine::Routine Items::PriceFlash() {
    float c = 0.0f;
    while (c < 2.0f) {
        // c runs from 0 to 2 at two units a second, which gives two pulses in one second: the text
        // is red at c = 0, black at 0.5, red at 1, black at 1.5 and red again near 2.
        const float t = std::min(std::abs(std::sin(float(M_PI) * c)), 1.0f);
        if (ItemSubSlots* cell = firstSubSlot.Get())
            if (engine::TextRenderer* text = cell->costText.Get()) text->color = kRed + (kBlack - kRed) * t;
        c += 2.0f * world().deltaTime();
        co_await engine::NextFrame{};
    }
    // The flash can stop on any blend of red and black, so the money check of the board follows
    // it.
    if (SlotsManagement* board = SlotsManagement::Instance) board->CheckEnoughAllItems();
}

void Items::DropInSlot_Item() {
    // Moves the stored tutorial step on by one if it equals `from`, runs the matching end call and
    // reports whether it did.
    auto advance = [](int from, void (MergeTutorialManager::*end)()) {
        if (engine::Settings::GetInt("itemdroptutorial", 0) != from) return false;
        engine::Settings::SetInt("itemdroptutorial", from + 1);
        if (MergeTutorialManager* tutorial = MergeTutorialManager::Instance) (tutorial->*end)();
        return true;
    };
    // Stops at the first step that matches, so one drop moves the tutorial by a single step: 6
    // becomes 7, 3 becomes 4 or 1 becomes 2. Other values stay as they are.
    if (!advance(6, &MergeTutorialManager::HandTutorialEnd_3))
        if (!advance(3, &MergeTutorialManager::HandTutorialEnd_2)) advance(1, &MergeTutorialManager::HandTutorialEnd);
    StartRoutine(Place());
}

// Moves in a straight line for 1 / speed seconds, so the 8.0 used by the callers gives 0.125 s.
// The target's position is read each frame, which follows a moving target, and the glide ends
// early if the target is destroyed; callers therefore test their own handle afterwards.
engine::Routine Items::Glide(engine::Transform* target, float speed) {
    const engine::Handle<engine::Transform> goal(target);
    const glm::vec3 start = transform().position();
    float c = 0.0f;
    while (c < 1.0f && goal) {
        c += speed * world().deltaTime();
        const glm::vec3 end = goal->position();
        const glm::vec3 at = start + (end - start) * std::clamp(c, 0.0f, 1.0f);
        // Only x and y follow the target; z is held at 0 whatever the target's depth.
        transform().SetPosition({at.x, at.y, 0.0f});
        co_await engine::NextFrame{};
    }
}

engine::Routine Items::Place() {
    // Anchor: the nearest overlapped cell (the first of equals).
    Slots* anchor = nullptr;
    float best = 0.0f;
    for (const auto& cell : targetSlotList) {
        Slots* slot = cell.Get();
        if (!slot) continue;
        const float d = Distance(slot->transform().position(), transform().position());
        if (!anchor || d < best) anchor = slot, best = d;
    }
    if (!anchor) {
        if (preSlot) GoPreSlot(); else GoSubPanel();
        co_return;
    }
    // Register and the next Unregister must meet the same panel, and Unregister looks it up
    // through targetSlot. If the drop is refused, ReturnToPreSlot points it back to the old cell.
    targetSlot = anchor;
    mergableItems.clear();
    // Drop checks for blocking cells only before a purchase, so a bought item is classified here
    // for the first time.
    const DropOutcome outcome = ClassifyDrop();
    if (outcome == DropOutcome::Merge) {
        // The first mergeable occupant in list order is the partner.
        for (const auto& cell : targetSlotList) {
            Slots* slot = cell.Get();
            Items* occupant = slot ? slot->occupant() : nullptr;
            if (occupant && IsMergeable(*occupant)) {
                mergableItems.push_back(occupant);
                break;
            }
        }
        co_await MergeInto(mergableItems.empty() ? engine::Handle<Items>() : mergableItems.front());
        co_return;
    }
    if (outcome == DropOutcome::Blocked) {
        if (preSlot) GoPreSlot(); else GoSubPanel();
        co_return;
    }
    // The cells to claim, nearest first: the anchor and as many more as the item needs.
    std::vector<engine::Handle<Slots>> cells;
    // Destroyed cells are left out, because the sort below dereferences every entry.
    for (const auto& cell : targetSlotList)
        if (cell) cells.push_back(cell);
    // Distances are measured from the anchor and not from the item, so the anchor itself comes
    // first at distance 0 and its closest neighbours follow.
    const glm::vec3 anchorAt = anchor->transform().position();
    std::stable_sort(cells.begin(), cells.end(), [&](const engine::Handle<Slots>& a, const engine::Handle<Slots>& b) {
        return Distance(a->transform().position(), anchorAt) < Distance(b->transform().position(), anchorAt);
    });
    // With slotCount 2 and four overlapped cells the nearest two remain; a slotCount of 0 still
    // leaves one.
    cells.resize(std::min(cells.size(), size_t(std::max(1, slotCount))));
    const engine::Handle<Slots> held(anchor);
    co_await Glide(&anchor->transform(), 8.0f);
    // The anchor can be destroyed during the glide, and everything below uses it.
    if (!held) co_return;
    Claim(cells);
    // Keeps a copy of the claim for ReturnToPreSlot, since SlotOutItem empties occupiedSlots at
    // the next pick-up.
    preSlots = occupiedSlots;
    transform().SetParent(&held->transform());
    Show(held->dropEffect, true);
    Register(*held);
    if (SlotsManagement* board = SlotsManagement::Instance) board->BattleButtonActivator();
    Show(itemDropParticleGO, true);
    // From now on a refused drop returns to this cell and no longer to the shop.
    preSlot = held;
}

engine::Routine Items::MergeInto(engine::Handle<Items> partnerHint) {
    // The stored value goes from 1 to 2 here, so this tutorial step ends at one merge and later
    // merges pass it by.
    if (engine::Settings::GetInt("mergeclaw", 0) == 1) {
        engine::Settings::SetInt("mergeclaw", 2);
        if (MergeTutorialManager* tutorial = MergeTutorialManager::Instance) tutorial->HandTutorialEnd_4();
    }
    Items* partner = nullptr;
    float best = 0.0f;
    for (const auto& entry : mergableItems) {
        Items* other = entry.Get();
        if (!other) continue;
        const float d = Distance(other->transform().position(), transform().position());
        if (!partner || d < best) partner = other, best = d;
    }
    // The hint counts only when no listed partner is alive any more.
    if (!partner) partner = partnerHint.Get();
    if (!partner) co_return;
    targetItem = partner;
    // The partner can disappear during the glide, so it is reached through a handle afterwards and
    // not through the raw pointer.
    const engine::Handle<Items> held(partner);
    co_await Glide(&partner->transform(), 8.0f);
    if (Items* survivor = held.Get()) {
        // The level rises first, because ItemInitialize and MergeThis both read it to choose the
        // visual, the effect and the behaviour object. Two items at level 0 leave one at level 1.
        survivor->itemMergeLevel += 1;
        survivor->ItemInitialize();
        survivor->MergeThis();
    }
    world().Destroy(&gameObject());
}

// Expects the level to be raised already: it shows the effect and the label of the level just
// reached, then switches the behaviour objects over to it.
void Items::MergeThis() {
    if (VibratoManager* haptics = VibratoManager::Instance) haptics->MediumVibration();
    // Reaching level 1 plays effect 0, so the list has one entry per merge and none for the
    // starting level.
    const int effect = itemMergeLevel - 1;
    if (effect >= 0 && size_t(effect) < mergeParticleList.size())
        if (engine::GameObject* particle = mergeParticleList[size_t(effect)].Get()) {
            // Switched off first, so that turning it on is a fresh activation even if the effect
            // was still shown.
            particle->SetActive(false);
            particle->SetActive(true);
        }
    if (BulletSpawnManager* spawn = BulletSpawnManager::Instance) {
        // With itemMaxLevel 3, reaching level 1 reads "Lvl 2" and reaching level 3 reads "Lvl
        // Max".
        const std::string text = itemMergeLevel < itemMaxLevel ? "Lvl " + std::to_string(itemMergeLevel + 1) : "Lvl Max";
        spawn->MergeLevelPointSpawn(transform().position() + glm::vec3(0.0f, 0.5f, 0.0f), text, glm::vec4(1.0f));
    }
    SetBehaviourForLevel();
}

// ---- returns ----

void Items::GoSubPanel() { StartRoutine(ReturnToSubSlot()); }

engine::Routine Items::ReturnToSubSlot() {
    ItemSubSlots* cell = firstSubSlot.Get();
    if (!cell) co_return;
    // The cell is taken before the glide starts, so it does not count as empty while the item is
    // on its way. An item without a shop cell has already left above and stays where it is.
    targetSubSlot = cell;
    cell->currentItem = this;
    const engine::Handle<ItemSubSlots> held(cell);
    co_await Glide(&cell->transform(), 8.0f);
    if (!held) co_return;
    if (engine::Transform* mask = held->maskTR.Get()) transform().SetParent(mask);
    if (ItemsCreatorSubPanels* shop = itemCreatorSubPanel.Get()) {
        // Erased before it is added, so the item is listed once even if it never left the list.
        engine::EraseHandle(shop->currentItemList, this);
        shop->currentItemList.push_back(this);
    }
    if (SlotsManagement* board = SlotsManagement::Instance) board->BattleButtonActivator();
}

void Items::GoPreSlot() {
    if (preSlot) StartRoutine(ReturnToPreSlot());
}

engine::Routine Items::ReturnToPreSlot() {
    // Place may have pointed targetSlot at the refused cell; it has to name the old anchor again,
    // since Unregister finds the panel through it.
    targetSlot = preSlot;
    const engine::Handle<Slots> held = preSlot;
    co_await Glide(&held->transform(), 8.0f);
    if (!held) co_return;
    // The cells it held before it was picked up, not whatever the overlaps hold now.
    Claim(preSlots);
    transform().SetParent(&held->transform());
    Show(held->dropEffect, true);
    // Puts back the list entries and the count that SlotOutItem removed at pick-up.
    Register(*held);
    if (SlotsManagement* board = SlotsManagement::Instance) board->BattleButtonActivator();
}

// ---- cell contacts ----

void Items::OnTriggerEnter2D(engine::Collider2D& other) {
    // Soldiers and cells arrive through the same callback; a soldier never enters the cell list.
    if (Soldier* soldier = other.GetComponent<Soldier>()) {
        SoldierContact(*soldier);
        return;
    }
    Slots* cell = other.GetComponent<Slots>();
    if (!cell) return;
    // Each cell is listed once, because OnTriggerExit2D compares the size of the list with
    // slotCount.
    for (const auto& listed : targetSlotList)
        if (listed.Get() == cell) return;
    targetSlotList.push_back(cell);
    boarddrag::ShowFit(targetSlotList, IsValidTarget());
}

void Items::OnTriggerExit2D(engine::Collider2D& other) {
    Slots* cell = other.GetComponent<Slots>();
    if (!cell) return;
    // Only an empty cell left during a drag takes the empty colour; an occupied one, or one left
    // while no drag runs, takes the dropped colour.
    if (!cell->occupant() && isDragging)
        cell->EmptyColorInit();
    else
        cell->DroppedColorInit();
    engine::EraseHandle(targetSlotList, cell);
    // Too few cells remain for the item: a two-cell item still over one cell marks that one as not
    // selectable.
    if (int(targetSlotList.size()) < slotCount)
        for (const auto& listed : targetSlotList)
            if (Slots* slot = listed.Get()) slot->NoneSelectableColorInit();
}

// ---- battle side ----

void Items::ItemRunStart() {
    // Of each machine kind the item carries, only the current level's machine is shown, and it
    // starts its dive cycle.
    auto machines = [this](const auto& list, bool carried) {
        if (!carried) return;
        ShowOnly(list, itemMergeLevel, true);
        if (itemMergeLevel >= 0 && size_t(itemMergeLevel) < list.size())
            if (IClaw* machine = list[size_t(itemMergeLevel)].Get()) machine->RunStart();
    };
    machines(clawList, isClaw);
    machines(magnetList, isMagnet);
    machines(spearCollectList, isSpearCollect);
    // Unlike the machines above, these objects are not shown here; SetBehaviourForLevel has
    // already done that, and only the current level's object is started.
    auto start = [this](const auto& list, bool carried) {
        if (carried && itemMergeLevel >= 0 && size_t(itemMergeLevel) < list.size())
            if (auto* behaviour = list[size_t(itemMergeLevel)].Get()) behaviour->SpawnStart();
    };
    start(furnitureSpawnerList, isFurniture);
    start(weaponSpawnerList, isWeapon);
    start(supporterSpawnerList, isSupporter);
}

// Stops the objects of every level, not just the current one. The claw, magnet and spear machines
// are not touched here.
void Items::ItemRunStop() {
    auto stop = [](const auto& list, bool carried) {
        if (!carried) return;
        for (const auto& entry : list)
            if (auto* behaviour = entry.Get()) behaviour->SpawnStop();
    };
    stop(furnitureSpawnerList, isFurniture);
    stop(weaponSpawnerList, isWeapon);
    stop(supporterSpawnerList, isSupporter);
}

namespace {

// "%" and the boost in percent shown by a booster: (ratio - 1) x 2 x 100, half to even.
std::string BoostText(float ratio) {
    // A ratio of 1.25 gives "%50". Rounding comes before the cast, which would otherwise cut 19.99
    // down to 19.
    return "%" + std::to_string(int(engine::mathf::RoundHalfEven((double(ratio) - 1.0) * 2.0 * 100.0, 0)));
}

}  // namespace

void Items::SoldierContact(Soldier& soldier) {
    // An offer still in the shop has no effect on soldiers, and neither has an item whose
    // hitActive is off.
    if (!hitActive || !isBought) return;
    if (soldier.supporterHitActive && itemMergeLevel >= 0 && size_t(itemMergeLevel) < itemSpriteList.size())
        if (engine::GameObject* visual = itemSpriteList[size_t(itemMergeLevel)].Get())
            StartRoutine(SoldierKnock(soldier, visual->transform(), 0.1f, &hitActive));
    // A soldier whose own item is this one can set off the knock but gets no boost and triggers no
    // weapon.
    if (soldier.item.Get() != this) HitSoldierToItem(&soldier);
}

void Items::HitSoldierToItem(Soldier* soldier) {
    if (!soldier) return;
    const int level = itemMergeLevel;
    const glm::vec3 at = transform().position();
    // Without a PlayerManager there is no table: the number popups are left out, while the soldier
    // still gets its boost.
    const SpawnersData* data = PlayerManager::Instance ? PlayerManager::Instance->_spawnersData : nullptr;
    auto boosterCooldown = [&] {
        if (level >= 0 && size_t(level) < supporterSpawnerList.size())
            if (SupporterCooldowner* cooldowner = supporterSpawnerList[size_t(level)].Get()) cooldowner->Spawn();
    };
    auto weaponCooldown = [&] {
        if (level >= 0 && size_t(level) < weaponSpawnerList.size())
            if (WeaponSpawner* spawner = weaponSpawnerList[size_t(level)].Get()) spawner->Spawn();
    };
    // Takes the spawn call as a member pointer, so the three boosters with a popup share the table
    // lookup. A level without a row shows nothing.
    auto popup = [&](void (BulletSpawnManager::*show)(glm::vec3, const std::string&, glm::vec4)) {
        const std::vector<Supporter>* table = data ? data->BoosterTable(itemType) : nullptr;
        const Supporter* row = table ? LevelRow(*table, level, "booster") : nullptr;
        if (row && BulletSpawnManager::Instance) (BulletSpawnManager::Instance->*show)(at, BoostText(row->boosterRatio), glm::vec4(1.0f));
    };
    if (IsBoosterType(itemType)) {
        if (!supporterTriggerActive) return;
        // The trigger is spent before the effect is applied, so the next soldier to touch the item
        // gets nothing until the cooldown has armed it again.
        supporterTriggerActive = false;
        switch (itemType) {
            case ItemTypes::HealthBooster:
                soldier->HealthBooster(level);
                popup(&BulletSpawnManager::PointSpawnExtraHealth);
                break;
            case ItemTypes::DamageBooster:
                soldier->DamageBooster(level);
                popup(&BulletSpawnManager::PointSpawnExtraDamage);
                break;
            case ItemTypes::AttackSpeedBooster:
                soldier->AttackSpeedBooster(level);
                popup(&BulletSpawnManager::PointSpawnExtraAttackSpeed);
                break;
            case ItemTypes::Multiplier:
                soldier->CloneSoldier(level);
                break;
            // IsBoosterType admits kinds 1 to 5 and four have their own case, so this one is
            // GoldEarner.
            default:
                soldier->CoinEarner(level);
                break;
        }
        boosterCooldown();
    } else if (IsWeaponType(itemType)) {
        if (!weaponTriggerActive) return;
        // Spent on the first contact in the same way. The cooldown starts even without a
        // PlayerManager, though the weapon itself needs one.
        weaponTriggerActive = false;
        weaponCooldown();
        if (PlayerManager* registry = PlayerManager::Instance) {
            // The weapon is given the item's own position, not that of the soldier who set it off.
            if (itemType == ItemTypes::ArrowRain) registry->ArrowRain(level, at);
            if (itemType == ItemTypes::CrushingStone) registry->CrushingStone(level, at);
            if (itemType == ItemTypes::Snowflake) registry->Snowflake(level, at);
        }
    }
}
