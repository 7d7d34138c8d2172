/*
 * Runs a weapon item through its life on the hand board: drag, flight into hand cells, merge, wear
 * and bursting apart. Update polls the pointer and leads through Press, Hold and Release, and
 * Release picks a flight. Flights are routines started through Move, which replaces one still
 * running. A flight to a cell ends in DropMove, which either merges into a matching occupant or
 * sends the occupants away and calls Settle. Settle enters the item in its cells, panel and
 * SlotManager, and SlotOutItem takes it out again, so a change to one needs its match in the
 * other.
 */
#include "handboard/Item.h"

#include <algorithm>
#include <cmath>

#include "board/MergeTutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/Globals.h"
#include "flow/MoneyManager.h"
#include "flow/ScaleAnimation.h"
#include "engine/core/HandleList.h"
#include "handboard/ItemBrokenList.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "handboard/ItemSubSlot.h"
#include "handboard/Slot.h"
#include "handboard/SlotManager.h"
#include "handboard/SlotPanel.h"
#include "uikit/Display.h"
#include "weapons/GunSystem.h"

namespace {

// The lock is static and so outlives any single item. A handle left in it that still names a live
// object would make Press refuse every item.
const engine::ProcessReset kResetLock("hand item drag lock", [] { Item::selectedObject.Reset(); },
                                      engine::ResetStage::Game);

void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& list, bool shown) {
    for (const auto& entry : list) ui::Show(entry, shown);
}

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

/// The element of `list` nearest to `from`, the first one on a tie.
template <class T, class PositionOf>
T* Nearest(const std::vector<engine::Handle<T>>& list, const glm::vec3& from, PositionOf position) {
    // Handles whose object is gone are skipped, so the result is null for an empty list and for
    // one holding only dead handles. Testing best first lets the first live entry win without a
    // starting distance.
    T* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& entry : list) {
        T* candidate = entry.Get();
        if (!candidate) continue;
        const float d = Distance(position(*candidate), from);
        if (!best || d < bestDistance) best = candidate, bestDistance = d;
    }
    return best;
}

void StoreMergeTutorialDone() {
    // Only the value 1 moves on to 2; an unset value reads as 0 and stays as it is.
    if (engine::Settings::GetInt("mergetutorial", 0) == 1) engine::Settings::SetInt("mergetutorial", 2);
}

}  // namespace

// ---- creation and level ----

void Item::Start() {
    // The pieces stay inactive until ItemDeath switches them on.
    if (ItemBrokenList* pieces = itemBrokenList.Get()) pieces->gameObject().SetActive(false);
    // Must come before the next line, which fills the item up to this ceiling. A later change of
    // the upgrade value does not reach totalHealth until TotalHealthInitialize is called again.
    TotalHealthInitialize();
    itemCurrentHealth = totalHealth;
    firstScale = transform().localScale();
    ItemInitialize();
    mainCamera = engine::Camera::main();
    draggableLayerMask = engine::Layers::Mask({"Draggable"});
    SpriteCooldown(0.0f, 1.0f);
    ItemIconsAngle(0.0f);
}

void Item::TotalHealthInitialize() {
    // The upgrade value is a percentage of the base: 100 base health with an upgrade value of 20
    // gives 120.
    totalHealth = itemMaxHealth + Globals::weaponMaxHealthUpgradeValue * itemMaxHealth / 100.0f;
}

void Item::ItemInitialize() {
    // Everything is hidden first, so the sprite of the level before a merge does not stay visible
    // beside the new one.
    ShowAll(itemSpriteList, false);
    // A negative level counts as 0. A level past the end of a list shows no sprite and leaves
    // itemGun empty, so users of itemGun must expect an empty handle.
    const size_t level = size_t(std::max(0, itemMergeLevel));
    if (level < itemSpriteList.size()) ui::Show(itemSpriteList[level], true);
    itemGun = level < itemGunList.size() ? itemGunList[level] : engine::Handle<GunSystem>();
}

void Item::OrderNoCanvas(int orderNo) {
    for (const auto& entry : itemScaleAnimList)
        if (engine::GameObject* object = entry.Get())
            if (auto* canvas = object->GetComponent<engine::Canvas>()) canvas->sortingOrder = orderNo;
}

void Item::ScaleAnimationActive(bool active) {
    if (itemMergeLevel < 0 || size_t(itemMergeLevel) >= itemScaleAnimList.size()) return;
    if (engine::GameObject* object = itemScaleAnimList[size_t(itemMergeLevel)].Get())
        if (auto* pulse = object->GetComponent<ScaleAnimation>()) pulse->SetEnabled(active);
}

engine::TweenHandle Item::ElasticScale(float value, float lastValue, float duration, engine::Ease ease) {
    return engine::TweenFloat(this, value, lastValue, duration, ease, [this](float v) {
        // The tween writes an absolute, uniform scale to the sprites of all levels, not just the
        // visible one, so a sprite that a merge reveals already has the right size.
        for (const auto& entry : itemSpriteList)
            if (engine::GameObject* sprite = entry.Get()) sprite->transform().SetLocalScale(glm::vec3(v));
    });
}

void Item::SpriteCooldown(float currentCooldown, float maxCooldown) {
    // maxCooldown must not be 0. The calls in this class pass 0 and 1, which empties the fills.
    for (const auto& entry : itemCooldownImages)
        if (engine::Image* image = entry.Get()) image->fillAmount = currentCooldown / maxCooldown;
}

void Item::ItemIconTurnTarget(glm::vec3 targetPos) {
    const glm::vec3 at = transform().position();
    // With x as the first argument the angle is measured from straight up: a target directly above
    // gives 0 and one directly to the right gives 90. ItemIconsAngle negates it for the z
    // rotation.
    const float angle = glm::degrees(std::atan2(targetPos.x - at.x, targetPos.y - at.y));
    ItemIconsAngle(angle);
}

void Item::ItemIconsAngle(float angle) {
    // A new turn replaces one still running, so the icons never follow two targets at once.
    for (const auto& turn : turns_)
        if (turn.Running()) StopRoutine(turn);
    // The old handles are dropped even when the item is inactive and no new turn is started.
    turns_.clear();
    if (!gameObject().activeInHierarchy()) return;
    for (const auto& icon : itemIconImages)
        if (icon) turns_.push_back(StartRoutine(SmoothRot(icon, {0.0f, 0.0f, -angle})));
}

engine::Routine Item::SmoothRot(engine::Handle<engine::Transform> icon, glm::vec3 degrees) {
    // The icon must be alive on entry, which ItemIconsAngle checks. After that the loop tests it
    // before each step, since it can disappear between frames.
    const glm::quat from = icon->localRotation();
    const glm::quat to = engine::EulerToQuat(degrees);
    float c = 0.0f;
    while (c < 1.0f && icon) {
        // Progress grows by 8 per second, so a turn takes about 0.125 s whatever its angle, and
        // the cap makes the last step land exactly on the goal.
        c = std::min(1.0f, c + 8.0f * world().deltaTime());
        icon->SetLocalRotation(glm::slerp(from, to, c));
        co_await engine::NextFrame{};
    }
}

// ---- health ----

void Item::HealthRegen(float regenAmount) {
    // With totalHealth 120, a regenAmount of 10 heals 12 points. The crack check below runs even
    // at full health.
    if (itemCurrentHealth < totalHealth)
        itemCurrentHealth = std::min(totalHealth, itemCurrentHealth + totalHealth / 100.0f * regenAmount);
    HealthRateCheck(totalHealth > 0.0f ? itemCurrentHealth / totalHealth : 0.0f);
}

void Item::GetDamage(int damage) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    itemCurrentHealth = std::clamp(itemCurrentHealth - float(damage), 0.0f, std::max(0.0f, totalHealth));
    HealthRateCheck(totalHealth > 0.0f ? itemCurrentHealth / totalHealth : 0.0f);
    if (itemCurrentHealth <= 0.0f) ItemDeath();
}

void Item::HealthRateCheck(float rate) {
    // With 100 health and hits of 25, the rates 0.75 and 0.5 both show the first overlays, 0.25
    // the second and 0 the third. A branch below 0.8 adds its own overlays and hides none; hiding
    // happens here at 0.8 or more, and in MergeThis.
    if (rate >= 0.8f) {
        ShowAll(break_1_List, false);
        ShowAll(break_2_List, false);
        ShowAll(break_3_List, false);
    } else if (rate >= 0.5f) {
        ShowAll(break_1_List, true);
    } else if (rate >= 0.2f) {
        ShowAll(break_2_List, true);
    } else {
        ShowAll(break_3_List, true);
    }
}

void Item::ItemDeath() {
    // Death can be asked for more than once, for example by damage during the recycle delay, and a
    // second pass must not burst the item again.
    if (gameObject().IsDestroyed()) return;
    // The item leaves its cells and lists while it still exists, so that the hand's values are
    // recalculated without it.
    SlotOutItem();
    if (ItemBrokenList* pieces = itemBrokenList.Get()) {
        pieces->gameObject().SetActive(true);
        pieces->ItemBrake();
    }
    if (selectedObject.Get() == &gameObject()) selectedObject.Reset();
    world().Destroy(&gameObject());
}

void Item::ItemRecycle() {
    if (MoneyManager* money = MoneyManager::Instance)
        money->EnergyCreateWorld(transform().position(), itemMergeLevel * 2 + 2, 1, true, true);
    // The pickups are created at once, while the item itself stays on the board until the delay
    // ends in ItemDeath.
    StartRoutine(RecycleDelay());
}

engine::Routine Item::RecycleDelay() {
    co_await engine::WaitForSeconds(0.5);
    ItemDeath();
}

void Item::ConvertToMoney() {
    if (MoneyManager* money = MoneyManager::Instance)
        money->MoneyCreate(transform().position(), coinValue * (itemMergeLevel + 1), 1, true, true);
}

// ---- body ----

void Item::ItemImpulse(glm::vec2 direction, float impulseForce) {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce(direction * impulseForce);
}

void Item::PhysicsActivatorStatic(bool active) {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        body->SetBodyType(active ? engine::BodyType2D::Dynamic : engine::BodyType2D::Static);
}

void Item::PhysicsDeactived_Delay() {
    StartRoutine([]() -> engine::Routine { co_await engine::WaitForSeconds(2.0); }());
}

// ---- drag ----

glm::vec3 Item::PointerWorld() const {
    const engine::Camera* camera = mainCamera.Get();
    // The camera stored at creation may be gone, in which case the current main camera serves.
    // With no camera at all the pointer reads as the world origin.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return glm::vec3(0.0f);
    const glm::vec2 screen = engine::Input::pointerPosition();
    // The depth is the camera's distance from the z = 0 plane: an unrotated camera at z = -10
    // passes 10, which puts the point on the plane the items fly in.
    return camera->ScreenToWorldPoint({screen.x, screen.y, std::abs(camera->transform().position().z)});
}

void Item::Update() {
    const glm::vec3 pointer = PointerWorld();
    // The two global flags block new presses only; an item already held can still be moved and
    // released after they turn false.
    if (engine::Input::GetPointerDown() && Globals::itemClickActive && Globals::gameActive) Press(pointer);
    if (isDragging && engine::Input::GetPointer()) Hold(pointer);
    if (isDragging && engine::Input::GetPointerUp()) Release();
}

void Item::Press(const glm::vec3& pointer) {
    engine::Collider2D* hit =
        world().GetSystem<engine::Physics2D>().OverlapPoint({pointer.x, pointer.y}, draggableLayerMask);
    // Each item runs this test for the same press, so it goes on only if the collider found is its
    // own and no other item is held.
    if (!hit || &hit->gameObject() != &gameObject() || selectedObject) return;
    // An item on its way to a cell, into a partner or back to the row finishes that first.
    if (move_.Running()) return;
    mousePos = pointer;
    isDragged = false;
    selectedObject = &gameObject();
    isDragging = true;
    // Keeps the grabbed point under the pointer: an item at (2, 1) pressed at (1.8, 0.9) stores
    // (0.2, 0.1) and does not jump to the pointer's centre.
    offset = transform().position() - pointer;
    // Above the 510 minus height that settled items get, as long as their y is above -10.
    OrderNoCanvas(520);
    ElasticScale(1.0f, 1.4f, 0.5f, engine::Ease::Flash);
    ScaleAnimationActive(true);
    ui::Show(glowGO, true);
}

void Item::Hold(const glm::vec3& pointer) {
    const glm::vec3 at = transform().position();
    // The item closes this share of the gap each frame: 0.4 at a frame time of 0.02 s, and the
    // whole gap from 0.05 s on. The clamp stops it overshooting on slow frames.
    const float t = std::clamp(20.0f * world().deltaTime(), 0.0f, 1.0f);
    transform().SetPosition(at + (pointer + offset - at) * t);
    const glm::vec3 moved = pointer - mousePos;
    // The steps below run once per drag, at the first real movement. Until then the item is still
    // registered in its cells, so a plain tap leaves the hand untouched.
    if (isDragged || glm::dot(moved, moved) < kSamePoint) return;
    isDragged = true;
    if (selectedObject.Get() == &gameObject()) {
        if (SlotManager* hand = SlotManager::Instance) hand->CalculateRisingValue(this);
        // Needs targetSlotList as it was before the drag, to know which cells to free, so the list
        // is cleared after this call.
        SlotOutItem();
        // From here the cells are those the held item overlaps: the collider's cycle reports
        // the ones under it again.
        targetSlotList.clear();
        ui::Show(rangeSpriteGO, true);
    }
}

void Item::Release() {
    OrderNoCanvas(510);
    ElasticScale(1.4f, 1.0f, 1.0f, engine::Ease::OutElastic);
    ui::Show(rangeSpriteGO, false);
    ScaleAnimationActive(false);
    ui::Show(glowGO, false);
    if (selectedObject.Get() == &gameObject()) selectedObject.Reset();
    if (SlotManager* hand = SlotManager::Instance) hand->AllRisingTextClose();
    // Cleared before any flight starts, so contacts met on the way no longer edit targetSlotList.
    isDragging = false;
    // A tap is a release of an item that never moved: it was never taken out of its cells. (A
    // drag that came back to its exact press point was, and must drop again like any drag.)
    if (!isDragged) return;
    isDragged = false;
    for (const auto& cell : targetSlotList)
        if (Slot* slot = cell.Get()) slot->TransparentColorInit();
    // A known merge partner takes precedence over the cells. Otherwise an item with slotCount 2
    // drops where it is if it lists two cells with the same slotID; with one cell, or cells of two
    // hands, it flies to a free hand through GoSlot.
    if (!mergableItems.empty()) {
        Move(GoMerge(itemMergeLevel));
        for (const auto& cell : targetSlotList)
            if (Slot* slot = cell.Get()) slot->TransparentColorInit();
    } else if (int(targetSlotList.size()) >= slotCount && TargetSlotsCheck()) {
        Move(DropMove());
    } else {
        GoSlot();
    }
}

// Only a held item lists the cells it meets and forgets those it leaves: a flight lists the cell
// it is bound for, and a settled item the cells it settled in.
void Item::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isDragging) return;
    Slot* cell = other.GetComponent<Slot>();
    if (cell && !engine::ContainsHandle(targetSlotList, cell)) targetSlotList.push_back(cell);
}

void Item::OnTriggerExit2D(engine::Collider2D& other) {
    if (!isDragging) return;
    if (Slot* cell = other.GetComponent<Slot>()) engine::EraseHandle(targetSlotList, cell);
}

// ---- cells ----

void Item::SlotOutItem() {
    if (SlotManager* hand = SlotManager::Instance) transform().SetParent(hand->transform().parent());
    // Set back here because DropMove clears it when a drop begins.
    collisionActive = true;
    // Both this block and the next act only if the cell still names this item, since targetSubSlot
    // or targetSlot may point at a cell that has since gone to another one.
    if (ItemSubSlot* parking = targetSubSlot.Get())
        if (parking->currentItem.Get() == this) {
            ItemCreatorSubPanel* creator = itemCreatorSubPanel.Get();
            if (creator) engine::EraseHandle(creator->currentItemList, this);
            parking->currentItem.Reset();
            if (creator) creator->RemoveSlot(parking);
            targetSubSlot.Reset();
        }
    if (Slot* anchor = targetSlot.Get())
        if (anchor->currentItem.Get() == this) {
            // Reads targetSlot to find the panel, and leaves the cells' currentItem alone; freeing
            // them is up to the caller, here and in DropMove.
            LeaveHand();
            for (const auto& cell : targetSlotList)
                if (Slot* slot = cell.Get()) slot->currentItem.Reset();
        }
    // A cell reserved by a flight this item no longer makes is free again.
    for (const auto& cell : targetSlotList)
        if (Slot* slot = cell.Get())
            if (slot->currentItem.Get() == this) slot->currentItem.Reset();
    if (auto* collider = GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(false);
        StartRoutine(ColliderReActivator());
    }
    SpriteCooldown(0.0f, 1.0f);
    ItemIconsAngle(0.0f);
    if (SlotManager* hand = SlotManager::Instance) hand->AllSlotFullCheck();
}

void Item::LeaveHand() {
    if (Slot* anchor = targetSlot.Get())
        if (SlotPanel* panel = anchor->slotPanel.Get()) {
            // The item is erased before the panel updates its guns, and below before the hand
            // recalculates, so both work from lists that no longer hold it.
            engine::EraseHandle(panel->itemInsideSlot, this);
            panel->UpdateInsideGuns();
        }
    if (SlotManager* hand = SlotManager::Instance) {
        engine::EraseHandle(hand->allItemSlot, this);
        hand->CalculateAllValues();
    }
}

engine::Routine Item::ColliderReActivator() {
    co_await engine::NextFrame{};
    // The collider is looked up again after the wait rather than kept as a pointer across frames.
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
}

bool Item::TargetSlotsCheck() const {
    // Comparing neighbours is enough to prove all equal: slotIDs 1, 1, 2 fail at the last pair.
    // Lists of no or one cell pass, so Release checks the count separately.
    for (size_t i = 1; i < targetSlotList.size(); ++i) {
        const Slot* previous = targetSlotList[i - 1].Get();
        const Slot* cell = targetSlotList[i].Get();
        if (!previous || !cell || cell->slotID != previous->slotID) return false;
    }
    return true;
}

bool Item::CheckMergable(const Item& thisItem, const Item& otherItem) const {
    // With itemMaxLevel 2, two level 0 items may merge, as 0 + 0 + 1 is below 2, but levels 1 and
    // 0 may not. The limit is that of the item the method is called on.
    return &otherItem != &thisItem && otherItem.itemId == thisItem.itemId &&
           thisItem.itemMergeLevel + otherItem.itemMergeLevel + 1 < itemMaxLevel;
}

Slot* Item::CheckNearestSlot() const {
    return Nearest(targetSlotList, transform().position(), [](const Slot& s) { return s.transform().position(); });
}

Item* Item::CheckNearestItem() const {
    return Nearest(mergableItems, transform().position(), [](const Item& i) { return i.transform().position(); });
}

engine::Transform* Item::CheckNearestTR() const {
    const ItemCreatorSubPanel* creator = itemCreatorSubPanel.Get();
    // Without a creator there is no row to return to, and GoSub_Panel then ends at once.
    if (!creator) return nullptr;
    return Nearest(creator->itemSubSlotPosListTR, transform().position(),
                   [](const engine::Transform& t) { return t.position(); });
}

Slot* Item::SelectSlot() const {
    const SlotManager* hand = SlotManager::Instance;
    if (!hand) return nullptr;
    const ItemCreatorSubPanel* creator = itemCreatorSubPanel ? itemCreatorSubPanel.Get() : ItemCreatorSubPanel::Instance;
    const engine::Transform* createPos = creator ? creator->itemCreatePos.Get() : nullptr;
    // The distance is measured from the creator's point, not from where the item was let go; the
    // item's own position is the fallback.
    const glm::vec3 from = createPos ? createPos->position() : transform().position();
    Slot* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& entry : hand->slotPanels) {
        const SlotPanel* panel = entry.Get();
        // Only the first cell of each panel is considered, so a panel whose first cell is taken
        // counts as occupied.
        Slot* cell = panel && !panel->allSlots.empty() ? panel->allSlots.front().Get() : nullptr;
        if (!cell || cell->currentItem) continue;
        const float d = Distance(cell->transform().position(), from);
        // The later of equal distances.
        if (!best || d <= bestDistance) best = cell, bestDistance = d;
    }
    return best;
}

void Item::Move(engine::Routine routine) {
    // Two flights at once would both write the position, so the old one stops first.
    if (move_.Running()) StopRoutine(move_);
    move_ = StartRoutine(std::move(routine));
}

Slot* Item::ReserveSlot() {
    Slot* cell = SelectSlot();
    if (!cell) return nullptr;
    // The chosen cell is the one the item drops into, and it is held for it while it flies.
    targetSlotList = {cell};
    cell->currentItem = this;
    return cell;
}

void Item::GoSlot() {
    if (Slot* cell = ReserveSlot()) Move(GloSlotDelay(cell));
}

// Drops into whatever targetSlotList already holds; if it names no live cell, DropMove looks for a
// free one.
void Item::DropInSlot_Item() { Move(DropMove()); }

engine::Routine Item::GloSlotDelay(engine::Handle<Slot> slot) {
    if (!slot) co_return;
    // Start and end are both fixed here, so this flight does not follow a cell that moves, unlike
    // FlyTo. At 4 per second it takes about 0.25 s for any distance.
    const glm::vec3 start = transform().position();
    const glm::vec3 end = slot->transform().position();
    float c = 0.0f;
    while (true) {
        c = std::clamp(c + 4.0f * world().deltaTime(), 0.0f, 1.0f);
        transform().SetPosition(start + (end - start) * c);
        if (c >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    ElasticScale(1.4f, 1.0f, 1.0f, engine::Ease::OutElastic);
    ScaleAnimationActive(false);
    co_await DropMove();
}

engine::Routine Item::FlyTo(engine::Handle<engine::Transform> target) {
    const glm::vec3 start = transform().position();
    glm::vec3 end = target ? target->position() : start;
    float c = 0.0f;
    while (c < 1.0f) {
        c += 8.0f * world().deltaTime();
        // The goal is read anew each frame to follow a moving target. If the target disappears,
        // the flight carries on to its last known position.
        if (target) end = target->position();
        const glm::vec3 at = start + (end - start) * std::clamp(c, 0.0f, 1.0f);
        transform().SetPosition({at.x, at.y, 0.0f});
        co_await engine::NextFrame{};
    }
}

engine::Routine Item::DropMove() {
    collisionActive = false;
    Slot* anchor = CheckNearestSlot();
    if (!anchor) {
        // Nowhere to drop: the item looks for a free hand cell instead.
        if (Slot* cell = ReserveSlot()) co_await GloSlotDelay(cell);
        co_return;
    }
    targetSlot = anchor;
    const bool evenHand = anchor->slotID == 0 || anchor->slotID == 2;
    if (handList.size() > 0) ui::Show(handList[0], evenHand);
    if (handList.size() > 1) ui::Show(handList[1], !evenHand);

    // Occupants are first collected and moved only after the whole loop, so a merge found in a
    // later cell leaves the items in earlier cells where they are.
    std::vector<Item*> occupants;
    for (const auto& cell : targetSlotList) {
        Slot* slot = cell.Get();
        Item* occupant = slot ? slot->currentItem.Get() : nullptr;
        if (!occupant || occupant == this) continue;
        if (CheckMergable(*this, *occupant)) {
            mergableItems.push_back(occupant);
            // Awaited inside this routine instead of started through Move, which would stop the
            // very flight that is running here.
            co_await GoMerge(itemMergeLevel);
            co_return;
        }
        // An item covering several of the cells is sent away once.
        if (std::find(occupants.begin(), occupants.end(), occupant) == occupants.end()) occupants.push_back(occupant);
    }
    for (Item* occupant : occupants) {
        // Copied first, because GoSlot may replace the occupant's targetSlotList with its new
        // cell, and the old cells would then not be freed.
        const std::vector<engine::Handle<Slot>> itsCells = occupant->targetSlotList;
        // Chosen while the cells here still name it, so it is sent to another hand.
        occupant->GoSlot();
        // Still finds the old panel, because the occupant's targetSlot changes only when its own
        // DropMove begins after the flight.
        occupant->LeaveHand();
        for (const auto& cell : itsCells)
            if (Slot* slot = cell.Get())
                if (slot->currentItem.Get() == occupant) slot->currentItem.Reset();
    }
    // The cells are this item's from now on, while it flies in.
    for (const auto& cell : targetSlotList)
        if (Slot* slot = cell.Get()) slot->currentItem = this;

    co_await FlyTo(engine::Handle<engine::Transform>(&anchor->transform()));
    Settle();
}

void Item::Settle() {
    // Items lower on the board get a higher order: y = 3 gives 507, and y = -3.6 gives 513, as the
    // cast cuts toward zero.
    OrderNoCanvas(510 - int(transform().position().y));
    for (const auto& cell : targetSlotList)
        if (Slot* slot = cell.Get()) slot->currentItem = this;
    if (Slot* anchor = targetSlot.Get())
        if (SlotPanel* panel = anchor->slotPanel.Get())
            if (!engine::ContainsHandle(panel->itemInsideSlot, this)) {
                panel->itemInsideSlot.push_back(this);
                panel->UpdateInsideGuns();
            }
    if (SlotManager* hand = SlotManager::Instance) {
        // Checked before adding, like the panel's list above, so settling again does not enter the
        // item twice. The values are recalculated after both lists are up to date.
        if (!engine::ContainsHandle(hand->allItemSlot, this)) hand->allItemSlot.push_back(this);
        hand->CalculateAllValues();
        hand->AllSlotFullCheck();
    }
}

// ---- merge ----

engine::Routine Item::GoMerge(int thisLevel) {
    if (engine::Settings::GetInt("mergetutorial", 0) == 1) {
        if (MergeTutorialManager* tutorial = MergeTutorialManager::Instance) tutorial->HandTutorialEnd();
        engine::Settings::SetInt("mergetutorial", 2);
    }
    Item* partner = CheckNearestItem();
    targetItem = partner;
    // The partner may be destroyed during the flight, so it is reached through this handle
    // afterwards and not through the raw pointer.
    const engine::Handle<Item> held(partner);
    if (partner) co_await FlyTo(engine::Handle<engine::Transform>(&partner->transform()));
    Item* survivor = held.Get();
    if (!survivor) {
        // The partner is gone: the item looks for a free hand cell instead.
        mergableItems.clear();
        if (Slot* cell = ReserveSlot()) co_await GloSlotDelay(cell);
        co_return;
    }
    // Two level 0 items make level 1, and levels 1 and 0 make level 2. ItemInitialize must follow
    // to pick the new level's gun before MergeThis has the panel update its guns.
    survivor->itemMergeLevel += thisLevel + 1;
    survivor->ItemInitialize();
    survivor->MergeThis();
    if (SlotManager* hand = SlotManager::Instance) hand->CalculateAllValues();
    if (selectedObject.Get() == &gameObject()) selectedObject.Reset();
    // The arriving item is removed without the burst of ItemDeath, while the partner stays in its
    // cells.
    world().Destroy(&gameObject());
}

void Item::MergeThis() {
    OrderNoCanvas(510 - int(transform().position().y));
    itemCurrentHealth = totalHealth;
    ShowAll(break_1_List, false);
    ShowAll(break_2_List, false);
    ShowAll(break_3_List, false);
    // Level 0 is never the result of a merge, so level 1 uses the first entry.
    const int effect = itemMergeLevel - 1;
    if (!mergeParticleList.empty() && effect >= 0 && size_t(effect) < mergeParticleList.size())
        if (engine::GameObject* particle = mergeParticleList[size_t(effect)].Get()) {
            // Switched off and on again, because an object still active from an earlier merge
            // would not be activated anew.
            particle->SetActive(false);
            particle->SetActive(true);
        }
    StoreMergeTutorialDone();
    if (Slot* anchor = targetSlot.Get())
        if (SlotPanel* panel = anchor->slotPanel.Get()) panel->UpdateInsideGuns();
    SpriteCooldown(0.0f, 1.0f);
    ItemIconsAngle(0.0f);
    ScaleAnimationActive(false);
    if (SlotManager* hand = SlotManager::Instance) hand->AllSlotFullCheck();
}

// ---- back to the creator row ----

void Item::GoSubPanel() { Move(GoSub_Panel()); }

engine::Routine Item::GoSub_Panel() {
    const engine::Handle<engine::Transform> target(CheckNearestTR());
    if (!target) co_return;
    const glm::vec3 start = transform().position();
    glm::vec3 toward = target->position() - start;
    glm::vec2 direction = glm::length(toward) > 1e-5f ? glm::vec2(glm::normalize(toward)) : glm::vec2(0.0f);
    glm::vec3 sample = start;
    float c = 0.0f, sampleTimer = 0.0f;
    constexpr float kHeight = 2.0f;
    while (c < 1.0f && target) {
        const float step = 2.0f * world().deltaTime();
        c += step;
        sampleTimer += step;
        const float k = std::clamp(c, 0.0f, 1.0f);
        const glm::vec3 end = target->position();
        // A half sine wave is added to the straight path: nothing at either end and 2 units up
        // halfway. Progress runs at 2 per second, so the flight lasts about 0.5 s.
        const glm::vec3 at{start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k + std::sin(k * float(M_PI)) * kHeight,
                           end.z * k};
        transform().SetPosition(at);
        const glm::vec3 motion = at - sample;
        if (glm::length(motion) > 1e-5f) direction = glm::vec2(glm::normalize(motion));
        // The timer counts progress, not seconds, so the reference point is renewed about every
        // 0.05 s. The direction thus comes from a short stretch of the path and not from a single
        // frame.
        if (sampleTimer > 0.1f) {
            sampleTimer = 0.0f;
            sample = at;
        }
        co_await engine::NextFrame{};
    }
    // The item keeps moving the way it was heading when the flight ended, including when the
    // target disappeared midway.
    ItemImpulse(direction, 800.0f);
}
