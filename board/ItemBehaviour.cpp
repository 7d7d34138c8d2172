/*
 * Runs the shared cooldown of a board item's behaviours: Start has the kind read its table and
 * copies the cooldown to the item, and Rearm chains the pop, the drain, the light and a pause
 * before the trigger comes back.
 */
#include "board/ItemBehaviour.h"

#include "board/Items.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "flow/OpenElasticManuel.h"

void ItemBehaviour::Start() {
    if (!ReadTable()) engine::Log::Warning(name(), ": no table entry for merge level ", spawnerLevel, "; defaults kept");
    if (Items* item = _item.Get()) item->cooldownTime = spawnCooldown;
}

void ItemBehaviour::SetFill(float amount) const {
    if (engine::Image* fill = fillCooldown.Get()) fill->fillAmount = amount;
}

void ItemBehaviour::PopItem() const {
    const Items* item = _item.Get();
    if (!item || item->itemMergeLevel < 0 || size_t(item->itemMergeLevel) >= item->itemSpriteList.size()) return;
    if (engine::GameObject* visual = item->itemSpriteList[size_t(item->itemMergeLevel)].Get())
        if (auto* pop = visual->GetComponent<OpenElasticManuel>()) pop->ScaleAnimation();
}

void ItemBehaviour::LightItem() const {
    if (const Items* item = _item.Get())
        if (engine::Animator* light = item->lightTrigAnim.Get()) light->SetTrigger("light");
}

engine::Routine ItemBehaviour::Cooldown() {
    // Time is added before the fill is set, so a 2 s cooldown shows 0.75 after 0.5 s and a full
    // run ends at 0. A cooldown of 0 skips the loop and leaves the fill as it was.
    for (float c = 0.0f; c < spawnCooldown && spawnActive;) {
        c += world().deltaTime();
        SetFill(1.0f - engine::mathf::Clamp01(c / spawnCooldown));
        co_await engine::NextFrame{};
    }
}

engine::Routine ItemBehaviour::Rearm(float pause, bool Items::*trigger) {
    PopItem();
    co_await Cooldown();
    LightItem();
    co_await engine::WaitForSeconds(pause);
    // The item can be destroyed during the two waits, so its handle is read again before the
    // trigger is written.
    Items* item = _item.Get();
    if (!item) co_return;
    item->*trigger = true;
    if (!spawnActive) {
        item->*trigger = false;
        SetFill(0.0f);
    }
}
