/*
 * Runs a gun block through paths that share its merge level: ball hits fire the level's gun, the
 * pointer drags the block, and a drop merges or returns it. Update starts and follows the drag,
 * the trigger callbacks keep mergeActive, differentItemActive and obstacleActive current, and
 * Release reads them to choose a routine. TapItem slows the game and turns the collider into a
 * trigger, and DropItem has to follow to undo both. The static selectedObject keeps a second block
 * from being picked up meanwhile.
 */
#include "arena/ItemGun.h"

#include <algorithm>

#include "arena/ArenaDrag.h"
#include "arena/ArenaTally.h"
#include "arena/Ball.h"
#include "arena/PuzzleArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/CameraManager.h"
#include "flow/Globals.h"
#include "flow/OpenElasticManuel.h"
#include "flow/ScaleAnimation.h"
#include "weapons/GunSystem.h"

namespace {

template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int index) {
    // A level without an entry, or an index below zero, gives null, which the callers treat as
    // nothing to show or fire.
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].Get() : nullptr;
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetSortingOrder(const std::vector<engine::Handle<engine::GameObject>>& list, int order) {
    for (const auto& entry : list)
        if (engine::GameObject* object = entry.Get())
            if (auto* sprite = object->GetComponent<engine::ShapeRenderer>()) sprite->sortingOrder = order;
}

}  // namespace

// ---- levels and looks ----

void ItemGun::LevelUp() {
    // With two levels the top index is 1, so a block at 1 stays there and just shows the feedback
    // again.
    if (itemMergeLevel < itemMaxLevel - 1) itemMergeLevel += 1;
    MergeThis();
}

void ItemGun::MergeThis() {
    // The effect belongs to the step up: level 1 uses entry 0, while level 0 asks for entry -1 and
    // gets none.
    if (!mergeParticleList.empty())
        if (engine::GameObject* effect = At(mergeParticleList, itemMergeLevel - 1)) effect->SetActive(true);
    SetLevelPulse(false);
    ItemInitialize();
}

void ItemGun::ItemInitialize() {
    for (const auto& sprite : itemSpriteList) Show(sprite, false);
    if (engine::GameObject* sprite = At(itemSpriteList, itemMergeLevel)) sprite->SetActive(true);
}

void ItemGun::SetLevelPulse(bool on) {
    if (engine::GameObject* sprite = At(itemScaleAnimList, itemMergeLevel))
        if (auto* pulse = sprite->GetComponent<ScaleAnimation>()) pulse->SetEnabled(on);
}

void ItemGun::OpenLevelText() {
    for (const auto& text : canvasListGO) Show(text, true);
}

void ItemGun::CloseLevelText() {
    for (const auto& text : canvasListGO) Show(text, false);
}

void ItemGun::OrderNoCanvas(int orderNo) {
    SetSortingOrder(itemScaleAnimList, orderNo);
    SetSortingOrder(itemWeaponList, orderNo + 1);
}

void ItemGun::ElasticScale(float value, float lastValue, float duration, engine::Ease ease) {
    const std::vector<engine::Handle<engine::GameObject>> sprites = itemSpriteList;
    engine::TweenFloat(this, value, lastValue, duration, ease, [sprites](float scale) {
        for (const auto& entry : sprites)
            if (engine::GameObject* sprite = entry.Get()) sprite->transform().SetLocalScale(glm::vec3(scale));
    });
}

// ---- firing ----

void ItemGun::Attack(const engine::Template& projectileTR, glm::vec3 hitPos) {
    if (!attackActive) return;
    if (GunSystem* gun = At(gunList, itemMergeLevel)) {
        gun->projectileTR = projectileTR;
        gun->AttackSpesific(0.0f, hitPos);
        ArenaTally::ballHits += 1;
    }
    // The icon is looked up apart from the gun, so it can pop at a level that has no gun entry.
    if (engine::GameObject* icon = At(gunIconList, itemMergeLevel))
        if (auto* pop = icon->GetComponent<OpenElasticManuel>()) pop->ScaleAnimationManuel(0.8f, 1.0f, 0.6f);
}

void ItemGun::AttackAnimation() {
    if (!attackAnimActive) return;
    engine::Animator* animator = At(itemAnimList, itemMergeLevel);
    if (!animator) return;
    // The bool has to fall before it can rise again; setting it true while it is already true
    // would change nothing.
    animator->SetBool("attack", false);
    StartRoutine(AttackAnimationReplay(animator));
}

engine::Routine ItemGun::AttackAnimationReplay(engine::Handle<engine::Animator> animator) {
    co_await engine::WaitForSeconds(0.1);
    if (engine::Animator* still = animator.Get()) still->SetBool("attack", true);
}

void ItemGun::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!itemActive || !collision.gameObject) return;
    if (const Ball* ball = collision.gameObject->GetComponent<Ball>())
        Attack(ball->projectileTR, ball->transform().position());
}

// ---- drag ----

void ItemGun::Start() {
    // Blocks take what their drag needs themselves: the camera, the layer and their collider.
    if (const CameraManager* cameras = CameraManager::Instance) draggableCamera = cameras->draggableCam;
    draggableLayerMask = engine::Layers::Mask({"Draggable"});
    polygonCollider2D = GetComponent<engine::PolygonCollider2D>();
    ItemInitialize();
}

void ItemGun::TapItem() {
    Globals::gameSpeedFactor = kHeldSpeedFactor;
    // As a trigger the block passes through balls and other blocks without pushing them, and its
    // overlaps reach OnTriggerStay2D.
    if (engine::PolygonCollider2D* collider = polygonCollider2D.Get()) collider->SetIsTrigger(true);
}

void ItemGun::DropItem() {
    Globals::gameSpeedFactor = 1.0f;
    if (engine::PolygonCollider2D* collider = polygonCollider2D.Get()) collider->SetIsTrigger(false);
}

void ItemGun::Update() {
    if (!itemActive) return;
    // Tested before the live check, so a block held when the game ends is still released.
    if (isDragging && engine::Input::GetPointerUp()) {
        Release();
        return;
    }
    const bool live = Globals::gameActive && !Globals::winFailActive;
    if (!live) return;
    const glm::vec3 pointer = ArenaDrag::PointerWorld(draggableCamera.Get());
    if (engine::Input::GetPointerDown() && !isDragging && !selectedObject &&
        ArenaDrag::Hits(world(), pointer, draggableLayerMask, gameObject())) {
        isDragged = false;
        selectedObject = &gameObject();
        isDragging = true;
        isSelected = true;
        mousePos = pointer;
        // Keeps the grabbed spot under the pointer, so the block's centre does not jump there.
        offset = transform().position() - pointer;
        TapItem();
        const glm::vec3 at = transform().position();
        firstTapPos = {at.x, at.y};
        // Held sprites use 520 and 521, above the 510 and 511 that Release gives.
        OrderNoCanvas(520);
        ElasticScale(1.0f, 1.1f, 0.5f, engine::Ease::Flash);
        SetLevelPulse(true);
        Show(glowGO, true);
        // Press and release fell in one frame, and the test at the top ran before isDragging was
        // set; a later frame would not report this release.
        if (ArenaDrag::ReleasedAtOnce()) {
            Release();
            return;
        }
    }
    if (isDragging) ArenaDrag::HeldStep(transform(), pointer, offset, mousePos, isDragged);
}

void ItemGun::Release() {
    OrderNoCanvas(510);
    ElasticScale(1.1f, 1.0f, 1.0f, engine::Ease::OutElastic);
    SetLevelPulse(false);
    Show(glowGO, false);
    if (selectedObject.Get() == &gameObject()) selectedObject.Reset();
    isDragging = false;
    if (mergeActive) {
        StartRoutine(GoMerge(itemMergeLevel));
        DropItem();
    } else if (obstacleActive || differentItemActive) {
        // DropItem waits until the block is home, so it stays a trigger and the game stays slow on
        // the way back.
        StartRoutine(GoFirstPos());
    } else {
        DropItem();
    }
    StartRoutine(SelectedDelay());
    // A release ends the move tutorial, whose loop in PuzzleArea watches this flag.
    if (PuzzleArea* arena = PuzzleArea::Instance) arena->moveTutorialActive = false;
}

engine::Routine ItemGun::GoMerge(int thisLevel) {
    // A copy, since an overlap can set targetItem to another block during the glide.
    const engine::Handle<ItemGun> partner = targetItem;
    co_await ArenaDrag::Glide(transform(), [partner]() -> std::optional<glm::vec3> {
        if (const ItemGun* target = partner.Get()) return target->transform().position();
        return std::nullopt;
    });
    ItemGun* target = partner.Get();
    if (!target) co_return;  // the partner went during the glide: this block stays where it is
    // Levels are 0-based and add up: level 1 dropped on level 0 gives 0 + 1 + 1 = 2. MergeThis
    // must come after, as it shows the sprite of the level it finds.
    target->itemMergeLevel += thisLevel + 1;
    target->MergeThis();
    ArenaTally::merges += 1;
    // Taken out of the arena's list before the destroy, so loops over the list do not carry a dead
    // entry.
    if (PuzzleArea* arena = PuzzleArea::Instance)
        std::erase_if(arena->itemGunList, [this](const engine::Handle<ItemGun>& entry) { return entry.Get() == this; });
    world().Destroy(&gameObject());
}

engine::Routine ItemGun::GoFirstPos() {
    const glm::vec3 home{firstTapPos, 0.0f};
    co_await ArenaDrag::Glide(transform(), [home]() -> std::optional<glm::vec3> { return home; });
    // Cleared by hand, because leaving the border outward keeps it set and the next drop would be
    // refused.
    obstacleActive = false;
    DropItem();
}

engine::Routine ItemGun::SelectedDelay() {
    co_await engine::WaitForSeconds(1.0);
    // A block picked up again within this second stays selected, so it can still find partners.
    if (!isDragging) isSelected = false;
}

void ItemGun::OnTriggerStay2D(engine::Collider2D& other) {
    if (!itemActive) return;
    ArenaDrag::Overlap(this, isSelected, other.gameObject(), {mergeActive, differentItemActive, obstacleActive}, targetItem);
}

void ItemGun::OnTriggerExit2D(engine::Collider2D& other) {
    ArenaDrag::Leave(other.gameObject(), transform().position(), {mergeActive, differentItemActive, obstacleActive});
}

void ItemGun::OnDestroy() {
    // Destroyed while held (a merge, a scene reload): the drop that would restore the speed never comes.
    if (isDragging) Globals::gameSpeedFactor = 1.0f;
}
