/*
 * Runs one draggable item from press to rest. Update picks it up and makes it follow the pointer,
 * the first movement calls SlotOutItem to detach it from its shop cell or board cells, and Release
 * chooses between Merge, Drop and the return to the shop. The trigger callbacks feed that choice
 * by keeping targetSlotList and mergableItems current. The three outcomes are coroutines started
 * through StartMove, and they register the item at its new place when the slide has ended, so a
 * pick-up halfway has little to undo. The static selectedObject is shared by all items and lets
 * one be held at a time.
 */
#include "board/FurnitureItem.h"

#include <algorithm>
#include <cmath>

#include "board/BoardDrag.h"
#include "board/FurnitureSlot.h"
#include "board/FurnitureSlotPanel.h"
#include "board/ItemSubSlots.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/SlotsManagement.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleList.h"
#include "engine/core/Layers.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "flow/Globals.h"

namespace {

// Compared with a squared length, so it stands for a distance of 1e-5 units: a smaller pointer
// movement still counts as a plain press.
constexpr float kSamePoint = 1e-10f;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

/// The live entry nearest to `from` (three-dimensional distance; the first of equals), passing `accept`.
template <class T, class Accept>
T* Nearest(const std::vector<engine::Handle<T>>& list, const glm::vec3& from, Accept accept) {
    T* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& entry : list) {
        T* candidate = entry.Get();
        if (!candidate || !accept(*candidate)) continue;
        const float d = glm::length(candidate->transform().position() - from);
        // The !best test makes the first accepted entry win whatever its distance, so the starting
        // value of bestDistance is not used in a comparison.
        if (!best || d < bestDistance) best = candidate, bestDistance = d;
    }
    return best;
}

// The lock is static and so outlives the item that set it, which is why it has a reset of its own.
void ResetLock() { FurnitureItem::selectedObject.Reset(); }
const engine::ProcessReset kResetLock("furniture drag lock", &ResetLock, engine::ResetStage::Game);

}  // namespace

// ---- looks ----

void FurnitureItem::Start() {
    ItemInitialize();
    if (SlotsManagement* board = SlotsManagement::Instance) mainCamera = board->draggableCamera;
    draggableLayerMask = engine::Layers::Mask({"Draggable"});
}

void FurnitureItem::ItemInitialize() {
    for (const auto& picture : itemSpriteList) Show(picture, false);
    // A level outside the list leaves all pictures hidden, since the loop above has already
    // switched them off.
    if (itemMergeLevel >= 0 && size_t(itemMergeLevel) < itemSpriteList.size())
        Show(itemSpriteList[size_t(itemMergeLevel)], true);
}

void FurnitureItem::MergeThis() {
    // Level 1 plays entry 0. Level 0 gives -1 and returns, as an item that has not merged has no
    // effect to show.
    const int effect = itemMergeLevel - 1;
    if (effect < 0 || size_t(effect) >= mergeParticleList.size()) return;
    if (engine::GameObject* particle = mergeParticleList[size_t(effect)].Get()) {
        // Switching off first restarts an effect object that is still active from an earlier
        // merge; setting true alone would change nothing on it.
        particle->SetActive(false);
        particle->SetActive(true);
    }
}

void FurnitureItem::OrderInLayer(int orderNo) {
    for (const auto& entry : itemSpriteList) {
        engine::GameObject* picture = entry.Get();
        if (!picture) continue;
        // A picture is drawn in layers: the lowest takes orderNo, the others keep their places above it.
        const auto shapes = picture->GetComponentsInChildren<engine::ShapeRenderer>(true);
        const auto texts = picture->GetComponentsInChildren<engine::TextRenderer>(true);
        // Shapes and texts share one lowest value, so that a label keeps its place relative to the
        // shapes around it. With orders 3 and 5 and orderNo 20, the shift is 17 and they become 20
        // and 22.
        int lowest = 0;
        bool any = false;
        for (const auto* shape : shapes) lowest = any ? std::min(lowest, shape->sortingOrder) : shape->sortingOrder, any = true;
        for (const auto* text : texts) lowest = any ? std::min(lowest, text->sortingOrder) : text->sortingOrder, any = true;
        for (auto* shape : shapes) shape->sortingOrder += orderNo - lowest;
        for (auto* text : texts) text->sortingOrder += orderNo - lowest;
    }
}

void FurnitureItem::SetShake(bool shaking) {
    if (engine::Animator* animator = itemAnimation.Get()) animator->SetBool("shake", shaking);
}

// ---- rules ----

bool FurnitureItem::IsMergeable(const FurnitureItem& other) const {
    // The sum is the level the survivor would reach. With itemMaxLevel 2, levels 0 and 0 give 1
    // and merge, while 0 and 1 give 2 and are refused.
    return &other != this && other.itemId == itemId && itemMergeLevel + other.itemMergeLevel + 1 < itemMaxLevel;
}

bool FurnitureItem::IsValidTarget() const { return boarddrag::FitsOneArea(targetSlotList, slotCount); }

// ---- drag ----

glm::vec3 FurnitureItem::PointerWorld() const { return boarddrag::PointerWorld(mainCamera.Get()); }

void FurnitureItem::Update() {
    if (Globals::gameActive2) return;  // no dragging while a battle runs
    const glm::vec3 p = PointerWorld();
    if (engine::Input::GetPointerDown() && !isDragging) {
        // Each item runs this query itself and goes on only if the collider found is its own, so a
        // press over overlapping items picks up one of them.
        engine::Collider2D* hit = world().GetSystem<engine::Physics2D>().OverlapPoint({p.x, p.y}, draggableLayerMask);
        if (hit && &hit->gameObject() == &gameObject() && !selectedObject) {
            isDragged = false;
            selectedObject = &gameObject();
            isDragging = true;
            mousePos = p;
            // Keeps the grabbed point under the pointer; without it the item's origin would drift
            // to the pointer.
            offset = transform().position() - mousePos;
        }
    }
    if (isDragging && engine::Input::GetPointer()) {
        const glm::vec3 at = transform().position();
        // Covers a share of the remaining distance each frame: 0.01 s gives 20 percent. The clamp
        // stops a frame longer than 0.05 s from overshooting.
        transform().SetPosition(at + (p + offset - at) * std::clamp(world().deltaTime() * 20.0f, 0.0f, 1.0f));
        const glm::vec3 moved = p - mousePos;
        if (!isDragged && glm::dot(moved, moved) > kSamePoint) {
            isDragged = true;
            if (selectedObject) {
                // Taking the item out waits for real movement, so a plain press leaves its cells
                // and lists untouched.
                SlotOutItem();
                OrderInLayer(kDraggedOrder);
            }
        }
    }
    if (isDragging && engine::Input::GetPointerUp()) Release();
}

void FurnitureItem::Release() {
    // Freed before the early return below, because a press without movement has taken the lock
    // too.
    selectedObject.Reset();
    isDragging = false;
    // A press that never moved changes nothing. One that moved has taken the item out already,
    // so it is dropped by the rules even when the pointer came back to the press point: else it
    // would stay outside every cell and shop list.
    if (!isDragged) return;
    isDragged = false;
    // The hover is over: occupants under the item stop shaking.
    for (const auto& entry : targetSlotList)
        if (FurnitureSlot* cell = entry.Get())
            if (FurnitureItem* occupant = cell->currentItem.Get()) occupant->SetShake(false);
    OrderInLayer(kDroppedOrder);
    // Partners were tested when they were met, but may have gone or gained levels since, so they
    // are tested again here.
    const bool partner = std::any_of(mergableItems.begin(), mergableItems.end(), [this](const auto& entry) {
        return entry && IsMergeable(*entry);
    });
    // A merge takes precedence over a placement, even when the cells under the item would accept
    // it.
    if (partner) {
        StartMove(Merge());
        FadeListedCells();
    } else if (IsValidTarget()) {
        DropInSlot_Item();
        FadeListedCells();
    } else {
        GoSubPanel();
    }
}

void FurnitureItem::FadeListedCells() {
    for (const auto& entry : targetSlotList)
        if (FurnitureSlot* cell = entry.Get()) cell->DroppedColorInit();
}

void FurnitureItem::SlotOutItem() {
    // A slide still running belongs to the last release; the pointer has the item now.
    if (move_.Running()) StopRoutine(move_);
    if (SlotsManagement* board = SlotsManagement::Instance) transform().SetParent(board->transform().parent());
    collisionActive = true;
    // The cell is claimed when the return begins, while the shop's list gains the item when the
    // slide ends. An item caught between the two holds a cell without being listed.
    if (ItemSubSlots* cell = targetSubSlot.Get(); cell && cell->currentFurnitureItem.Get() == this) {
        ItemsCreatorSubPanels* shop = itemCreatorSubPanel.Get();
        if (shop) engine::EraseHandle(shop->currentFurnitureItemList, this);
        cell->currentFurnitureItem.Reset();
        if (shop) shop->RemoveSlot(cell);
        targetSubSlot.Reset();
    }
    // targetSlot keeps its value after the item has left, so the occupant check tells whether the
    // item still stands there. During an unfinished drop it fails as well, and nothing needs to be
    // unregistered.
    if (FurnitureSlot* cell = targetSlot.Get(); cell && cell->currentItem.Get() == this) LeaveCells();
    // Off for one frame, so that the cells and items under it are met afresh.
    if (engine::Collider2D* collider = GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(false);
        if (blink_.Running()) StopRoutine(blink_);
        blink_ = StartRoutine(ColliderBlink());
    }
}

engine::Routine FurnitureItem::ColliderBlink() {
    // The component is looked up again after the wait, since it may have been removed during that
    // frame.
    co_await engine::NextFrame{};
    if (engine::Collider2D* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
}

void FurnitureItem::LeaveCells() {
    // Drop lists the item in the panel of its anchor cell alone, so that is the one panel to
    // clear, even for an item covering several cells.
    if (FurnitureSlot* cell = targetSlot.Get())
        if (FurnitureSlotPanel* panel = cell->slotPanel.Get()) engine::EraseHandle(panel->itemInsideSlot, this);
    SlotsManagement* board = SlotsManagement::Instance;
    if (board) engine::EraseHandle(board->allFurnitureItemSlot, this);
    if (board) board->BattleButtonActivator();
    // Only the cells that name this item: a neighbour's cell it merely touches keeps its occupant.
    for (const auto& entry : targetSlotList)
        if (FurnitureSlot* cell = entry.Get())
            if (cell->currentItem.Get() == this) cell->currentItem.Reset();
}

// ---- overlaps ----

void FurnitureItem::OnTriggerEnter2D(engine::Collider2D& other) {
    if (FurnitureSlot* cell = other.GetComponent<FurnitureSlot>()) {
        if (engine::ContainsHandle(targetSlotList, cell)) return;
        targetSlotList.push_back(cell);
        // The whole list is judged again because one cell can change the answer: with slotCount 2,
        // the first cell does not fit, and a second of the same slotID makes both fit.
        boarddrag::ShowFit(targetSlotList, IsValidTarget());
        return;
    }
    FurnitureItem* item = other.GetComponent<FurnitureItem>();
    // Items standing on cells have collisionActive false and are not gathered here; Drop finds
    // them as occupants of the cells instead.
    if (item && isDragging && item->collisionActive && IsMergeable(*item) && !engine::ContainsHandle(mergableItems, item))
        mergableItems.push_back(item);
}

void FurnitureItem::OnTriggerExit2D(engine::Collider2D& other) {
    if (FurnitureSlot* cell = other.GetComponent<FurnitureSlot>()) {
        if (FurnitureItem* occupant = cell->currentItem.Get()) {
            cell->DroppedColorInit();
            occupant->SetShake(false);  // nothing hovers over it any more
        } else {
            cell->EmptyColorInit();
        }
        engine::EraseHandle(targetSlotList, cell);
        // With too few cells left the item cannot be placed, so those remaining change to the
        // refusing look, which also shakes their occupants.
        if (int(targetSlotList.size()) < slotCount)
            for (const auto& entry : targetSlotList)
                if (FurnitureSlot* listed = entry.Get()) listed->NoneSelectableColorInit();
        return;
    }
    if (FurnitureItem* item = other.GetComponent<FurnitureItem>(); item && isDragging) engine::EraseHandle(mergableItems, item);
}

// ---- moves ----

void FurnitureItem::StartMove(engine::Routine move) {
    if (move_.Running()) StopRoutine(move_);
    move_ = StartRoutine(std::move(move));
}

engine::Routine FurnitureItem::Slide(glm::vec3 target) {
    const glm::vec3 start = transform().position();
    float c = 0.0f;
    // The min makes the last step land exactly on the target. At 0.02 s a frame, c grows by 0.16
    // and reaches 1 on the seventh step.
    while (c < 1.0f) {
        c = std::min(1.0f, c + kSlideSpeed * world().deltaTime());
        const glm::vec3 at = start + (target - start) * c;
        transform().SetPosition({at.x, at.y, 0.0f});
        co_await engine::NextFrame{};
    }
}

void FurnitureItem::DropInSlot_Item() { StartMove(Drop()); }

engine::Routine FurnitureItem::Drop() {
    collisionActive = false;
    FurnitureSlot* anchor = Nearest(targetSlotList, transform().position(), [](const FurnitureSlot&) { return true; });
    if (!anchor) {
        // No cell under the item (an item asking for no cells): nowhere to stand.
        if (ItemSubSlots* cell = TakeShopCell()) co_await ReturnToShop(cell);
        co_return;
    }
    targetSlot = anchor;
    // A copy, so that trigger callbacks changing targetSlotList cannot disturb the loops below.
    const std::vector<engine::Handle<FurnitureSlot>> listed = targetSlotList;
    // All listed cells are searched for a merge before any occupant is sent away, so a partner on
    // the last cell is found while the others still stand in place.
    for (const auto& entry : listed) {
        FurnitureSlot* cell = entry.Get();
        FurnitureItem* occupant = cell ? cell->currentItem.Get() : nullptr;
        if (occupant && occupant != this && IsMergeable(*occupant)) {
            mergableItems.push_back(occupant);
            // Awaited inside this routine; StartMove would stop the very move that is calling it.
            co_await Merge();
            co_return;
        }
    }
    // The occupants that cannot merge go back to the shop, each once (one standing on two of the
    // listed cells is still one item).
    std::vector<engine::Handle<FurnitureItem>> sentBack;
    for (const auto& entry : listed) {
        FurnitureSlot* cell = entry.Get();
        FurnitureItem* occupant = cell ? cell->currentItem.Get() : nullptr;
        if (!occupant || occupant == this || engine::ContainsHandle(sentBack, occupant)) continue;
        sentBack.push_back(occupant);
        occupant->LeaveCells();
        // LeaveCells clears the cells in the occupant's own overlap list; this frees the current
        // one even if it is missing there.
        cell->currentItem.Reset();
        occupant->GoSubPanel();
    }
    // The cell may be destroyed during the slide, so it is checked through a handle afterwards.
    const engine::Handle<FurnitureSlot> held(anchor);
    co_await Slide(anchor->transform().position());
    if (!held) co_return;
    // Reads the live list and not the copy, because snapping to the anchor can change which cells
    // the item overlaps.
    for (const auto& entry : targetSlotList)
        if (FurnitureSlot* cell = entry.Get()) cell->currentItem = this;
    if (FurnitureSlotPanel* panel = held->slotPanel.Get()) panel->itemInsideSlot.push_back(this);
    if (SlotsManagement* board = SlotsManagement::Instance) {
        board->allFurnitureItemSlot.push_back(this);
        board->BattleButtonActivator();
    }
}

engine::Routine FurnitureItem::Merge() {
    FurnitureItem* partner = Nearest(mergableItems, transform().position(),
                                     [this](const FurnitureItem& other) { return IsMergeable(other); });
    // Emptied whether or not a partner was found, so that the next drag starts without old
    // candidates.
    mergableItems.clear();
    if (!partner) {
        if (ItemSubSlots* cell = TakeShopCell()) co_await ReturnToShop(cell);
        co_return;
    }
    targetItem = partner;
    const engine::Handle<FurnitureItem> held(partner);
    const glm::vec3 start = transform().position();
    float c = 0.0f;
    while (c < 1.0f && held) {
        c = std::min(1.0f, c + kSlideSpeed * world().deltaTime());
        // The partner's position is read anew each frame, so the item still arrives on it if it
        // moves.
        const glm::vec3 at = start + (held->transform().position() - start) * c;
        transform().SetPosition({at.x, at.y, 0.0f});
        co_await engine::NextFrame{};
    }
    // Another merge may have landed on the partner meanwhile: then this one no longer fits.
    if (!held || !IsMergeable(*held)) {
        if (ItemSubSlots* cell = TakeShopCell()) co_await ReturnToShop(cell);
        co_return;
    }
    // Set before the two calls below, which pick the picture and effect by level. A partner at 0
    // receiving a level 1 item becomes 2.
    held->itemMergeLevel += itemMergeLevel + 1;
    held->ItemInitialize();
    held->MergeThis();
    world().Destroy(&gameObject());
}

void FurnitureItem::GoSubPanel() {
    if (ItemSubSlots* cell = TakeShopCell()) StartMove(ReturnToShop(cell));
}

// Claims the cell before the slide begins, so that two items returning together cannot choose the
// same one.
ItemSubSlots* FurnitureItem::TakeShopCell() {
    ItemsCreatorSubPanels* shop = itemCreatorSubPanel.Get();
    if (!shop) return nullptr;
    auto nearestFree = [&] {
        return Nearest(shop->itemSubSlotList, transform().position(),
                       [](const ItemSubSlots& cell) { return !cell.currentFurnitureItem; });
    };
    ItemSubSlots* cell = nearestFree();
    if (!cell) {
        shop->AddNewSlot();
        // Searches again instead of assuming the call gave a cell; the result may still be null.
        cell = nearestFree();
    }
    if (!cell) return nullptr;  // the shop could not add a cell (it says why)
    targetSubSlot = cell;
    cell->currentFurnitureItem = this;
    transform().SetParent(&cell->transform());
    return cell;
}

engine::Routine FurnitureItem::ReturnToShop(engine::Handle<ItemSubSlots> cell) {
    co_await Slide(cell->transform().position());
    if (ItemsCreatorSubPanels* shop = itemCreatorSubPanel.Get()) shop->currentFurnitureItemList.push_back(this);
}
