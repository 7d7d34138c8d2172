/*
 * Takes a shop offer from its creation to a purchase, a merge or a refusal. Start prices it and
 * StartSequence opens it for dragging; Update then runs the drag and hands the letting go to
 * Release, which picks BuyItem, GoMerge or GoFirstPos. That choice rests on the overlap flags,
 * which the trigger callbacks keep up to date while the offer is held with its colliders turned
 * into triggers. The shared selectedObject keeps a second offer from being picked up during a
 * drag.
 */
#include "arena/SelectableItem.h"

#include <algorithm>
#include <string>

#include "arena/ArenaDrag.h"
#include "arena/ArenaTally.h"
#include "arena/Ball.h"
#include "arena/ItemGun.h"
#include "arena/PuzzleArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleList.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/settings/Settings.h"
#include "flow/CameraManager.h"
#include "flow/Globals.h"
#include "flow/OpenElasticManuel.h"
#include "flow/UIManager.h"

namespace {

constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void SelectableItem::Start() {
    // The price is fixed here from the purchases made so far: a base of 10 after three purchases
    // gives 10 + 3 * 5 = 25. Offers already on display keep their price when another one is
    // bought.
    cost += Globals::itemBuyCounter * kPriceStep;
    const glm::vec3 at = transform().position();
    firstTapPos = {at.x, at.y};
    if (const CameraManager* cameras = CameraManager::Instance) draggableCamera = cameras->draggableCam;
    draggableLayerMask = engine::Layers::Mask({"Draggable"});
    _collider2D.clear();
    for (engine::Collider2D* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true))
        _collider2D.emplace_back(collider);
    if (!itemActive) {
        if (engine::GameObject* ticket = costTicketGO.Get()) ticket->SetActive(true);
        if (engine::TextRenderer* price = costText.Get()) price->text = std::to_string(cost);
    }
    StartRoutine(StartSequence());
}

engine::Routine SelectableItem::StartSequence() {
    // For the first half second the colliders are triggers, so the new piece does not push others,
    // and draggableActive is still false.
    SetColliderTriggers(true);
    co_await engine::WaitForSeconds(0.5);
    SetColliderTriggers(false);
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    draggableActive = true;
    if (!itemActive && Globals::moneyAmount < cost) SetPriceColor(kRed);
}

void SelectableItem::SetColliderTriggers(bool trigger) {
    // A ball's pulse circle is the ball's own: a trigger between its pulses. Made solid here it
    // would be a second solid circle on the body, doubling every contact and wedging the ball in
    // corners.
    const Ball* ball = GetComponent<Ball>();
    const engine::Collider2D* pulse = ball ? ball->triggerCollider.Get() : nullptr;
    for (const auto& entry : _collider2D)
        if (engine::Collider2D* collider = entry.Get(); collider && collider != pulse) collider->SetIsTrigger(trigger);
}

void SelectableItem::SetPriceColor(glm::vec4 color) {
    if (engine::TextRenderer* price = costText.Get()) price->color = color;
}

void SelectableItem::CheckEnoughMoney() { SetPriceColor(Globals::moneyAmount >= cost ? kWhite : kRed); }

void SelectableItem::TapItem() { SetColliderTriggers(true); }

void SelectableItem::DropItem() { SetColliderTriggers(false); }

// ---- drag ----

void SelectableItem::Update() {
    if (itemActive || !draggableActive) return;
    // The release is handled before a new press is looked for, and the return keeps both from
    // happening in one frame.
    if (isDragging && engine::Input::GetPointerUp()) {
        Release();
        return;
    }
    const glm::vec3 pointer = ArenaDrag::PointerWorld(draggableCamera.Get());
    if (engine::Input::GetPointerDown() && !isDragging && !selectedObject &&
        ArenaDrag::Hits(world(), pointer, draggableLayerMask, gameObject())) {
        isDragging = true;
        isDragged = false;
        isSelected = true;
        selectedObject = &gameObject();
        mousePos = pointer;
        offset = transform().position() - pointer;
        TapItem();
        if (ArenaDrag::ReleasedAtOnce()) {
            Release();
            return;
        }
    }
    if (isDragging) ArenaDrag::HeldStep(transform(), pointer, offset, mousePos, isDragged);
}

// The drag lock goes first, so another offer can be picked up while this one glides. A possible
// merge wins over the border and wrong-block flags. With a cost of 15 and 10 money the merge test
// fails and the second test catches it, so the plain purchase is reached only with enough money.
void SelectableItem::Release() {
    if (selectedObject.Get() == &gameObject()) selectedObject.Reset();
    isDragging = false;
    const ItemGun* block = GetComponent<ItemGun>();
    if (mergeActive && block && Globals::moneyAmount >= cost) {
        StartRoutine(GoMerge(block->itemMergeLevel));
    } else if (obstacleActive || differentItemActive || Globals::moneyAmount < cost) {
        StartRoutine(GoFirstPos());
        StartRoutine(NoBuyTextAnim());
    } else {
        BuyItem();
    }
    StartRoutine(SelectedDelay());
}

// Does not look at the wallet itself; Release has compared it with the cost before either path
// leads here.
void SelectableItem::BuyItem() {
    itemActive = true;
    if (ItemGun* block = GetComponent<ItemGun>()) {
        block->itemActive = true;
        if (PuzzleArea* arena = PuzzleArea::Instance) arena->itemGunList.emplace_back(block);
    }
    if (Ball* ball = GetComponent<Ball>()) {
        ball->itemActive = true;
        // DropItem below skips this collider, so it stays a trigger when the others turn solid.
        if (engine::CircleCollider2D* trigger = ball->triggerCollider.Get()) trigger->SetIsTrigger(true);
        if (auto* pop = GetComponent<OpenElasticManuel>()) pop->ScaleAnimationManuel(1.5f, 1.0f, 1.0f);
    }
    if (engine::GameObject* ticket = costTicketGO.Get()) ticket->SetActive(false);
    if (engine::Settings::GetInt("mergetutorial", 0) > 1) {
        if (UIManager* ui = UIManager::Instance)
            ui->MoneyUpdate(-cost);
        else
            Globals::moneyAmount -= cost;
    }
    PuzzleArea* arena = PuzzleArea::Instance;
    // The offer leaves the display list before CheckEnoughAllItems runs, and the payment comes
    // earlier still, so the remaining prices are coloured by the reduced wallet.
    if (arena) engine::EraseHandle(arena->currentSelectableItemList, this);
    Globals::itemBuyCounter += 1;
    DropItem();
    if (arena) arena->CheckEnoughAllItems();
}

engine::Routine SelectableItem::GoMerge(int thisLevel) {
    ItemGun* own = GetComponent<ItemGun>();
    // The partner is copied before the glide, because OnTriggerStay2D can replace targetItem while
    // the offer is moving. The handle also shows afterwards whether the block still exists.
    const engine::Handle<ItemGun> partner = own ? own->targetItem : engine::Handle<ItemGun>();
    co_await ArenaDrag::Glide(transform(), [partner]() -> std::optional<glm::vec3> {
        if (const ItemGun* target = partner.Get()) return target->transform().position();
        return std::nullopt;
    });
    ItemGun* target = partner.Get();
    if (!target) {
        // The block went during the glide: the offer goes home unbought.
        co_await GoFirstPos();
        co_return;
    }
    // Two blocks at 0 give 0 + 0 + 1 = 1, and two at 1 give 1 + 1 + 1 = 3. The sum is stored
    // before MergeThis and OpenLevelText are called.
    target->itemMergeLevel += thisLevel + 1;
    target->MergeThis();
    target->OpenLevelText();
    ArenaTally::merges += 1;
    BuyItem();
    // BuyItem has just listed this block as placed; it is taken out again because only the partner
    // stays in the arena.
    if (PuzzleArea* arena = PuzzleArea::Instance)
        if (own) engine::EraseHandle(arena->itemGunList, static_cast<const ItemGun*>(own));
    world().Destroy(&gameObject());
}

// The colliders remain triggers until the glide ends, so the offer passes through pieces on its
// way home; DropItem makes them solid on arrival.
engine::Routine SelectableItem::GoFirstPos() {
    const glm::vec3 home{firstTapPos, 0.0f};
    co_await ArenaDrag::Glide(transform(), [home]() -> std::optional<glm::vec3> { return home; });
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    DropItem();
}

engine::Routine SelectableItem::NoBuyTextAnim() {
    float t = 0.0f;
    // t grows by 2 per second, so the flash lasts about one second. CheckEnoughMoney then sets the
    // lasting colour, which is white if the drop was refused for its place and not for its price.
    while (t < 2.0f) {
        SetPriceColor(kRed + (kWhite - kRed) * ArenaDrag::BackAndForth(t));
        t += 2.0f * world().deltaTime();
        co_await engine::NextFrame{};
    }
    CheckEnoughMoney();
}

engine::Routine SelectableItem::SelectedDelay() {
    co_await engine::WaitForSeconds(1.0);
    // A drag begun during the wait keeps the flag set.
    if (!isDragging) isSelected = false;
}

// ---- overlaps ----

void SelectableItem::OnTriggerStay2D(engine::Collider2D& other) {
    if (itemActive) return;
    ItemGun* own = GetComponent<ItemGun>();
    engine::Handle<ItemGun> partner;
    ArenaDrag::Overlap(own, isSelected, other.gameObject(), {mergeActive, differentItemActive, obstacleActive}, partner);
    // An overlap that yields no partner leaves the last one in place. A ball offer has no ItemGun,
    // so it stores none.
    if (own && partner) own->targetItem = partner;
}

void SelectableItem::OnTriggerExit2D(engine::Collider2D& other) {
    ArenaDrag::Leave(other.gameObject(), transform().position(), {mergeActive, differentItemActive, obstacleActive});
}
