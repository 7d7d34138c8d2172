/*
 * Drives the hero in battle. At start it clones the gun templates of up to four hands, then
 * registers and starts the copies; every frame it copies the settings' factors into Globals. On
 * request it picks the nearest living enemy for the Targeter, turns the hero toward a shot, and
 * shows the gesture that fits the health ratio or the defeat.
 */
#include "units/Player.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "units/Enemy.h"
#include "units/HandAttackAnimation.h"
#include "units/PlayerManager.h"
#include "units/PlayersSettings.h"
#include "units/Targeter.h"
#include "weapons/GunSystem.h"
#include "weapons/WeaponCooldownManager.h"

namespace {
// Local x of each hand when the hero faces right or left. The tables mirror each other with the
// hands of a pair swapped: hand 0 at -0.264 facing right matches hand 1 at 0.264 facing left.
const float kHandRightX[4] = {-0.264f, 0.2f, -0.287f, 0.229f};
const float kHandLeftX[4] = {-0.2f, 0.264f, -0.229f, 0.287f};
}  // namespace

void Player::Start() {
    // The factors are in Globals before any gun is registered or started.
    CopyFactors();
    HandGunsStart();
}

void Player::HandGunsStart() {
    const std::vector<engine::Handle<GunSystem>>* lists[4] = {&guns_1, &guns_2, &guns_3, &guns_4};
    engine::Transform* hands[4] = {hand_1_PosTR.Get(), hand_2_PosTR.Get(), hand_3_PosTR.Get(), hand_4_PosTR.Get()};
    engine::Transform* anchors[4] = {gunPos_1_PosTR.Get(), gunPos_2_PosTR.Get(), gunPos_3_PosTR.Get(),
                                     gunPos_4_PosTR.Get()};
    for (int hand = 0; hand < 4; ++hand)
        if (!lists[hand]->empty()) GunSetUp(hands[hand], anchors[hand], *lists[hand], hand);
    // A second pass, so that currentGuns holds the guns of every hand before the first one starts.
    for (const auto& entry : currentGuns)
        if (GunSystem* gun = entry.Get()) {
            gun->RegisterGun();
            gun->GunStart();
        }
}

void Player::Update() {
    // Listeners run before the copy, so a factor they change in the settings reaches Globals in
    // this same frame. A value written straight to Globals lasts only until the next copy.
    if (!OnUpdate.empty()) OnUpdate.Raise();
    CopyFactors();
}

void Player::CopyFactors() const {
    if (!_playerSettings) return;
    Globals::defaultRangeFactor = _playerSettings->defaultRangeFactor;
    Globals::defaultMoveSpeedFactor = _playerSettings->defaultMoveSpeedFactor;
    Globals::attackCooldownFactor = _playerSettings->attackCooldownFactor;
    Globals::defaultExplosionFactor = _playerSettings->defaultExplosionFactor;
}

void Player::AttackAnim(engine::Transform* enemyPosTR) {
    // The flag limits the animation to one per cooldown; calls made in between do nothing.
    if (!attackAnimActive || !enemyPosTR) return;
    const bool right = enemyPosTR->position().x > transform().position().x;
    if (characterAnim) characterAnim->SetTrigger(right ? "attackright" : "attackleft");
    const float* xs = right ? kHandRightX : kHandLeftX;
    // Four is the length of the offset tables. Only x changes, so each hand keeps its height and
    // depth.
    for (size_t i = 0; i < handListGO.size() && i < 4; ++i) {
        if (engine::GameObject* hand = handListGO[i].Get()) {
            glm::vec3 local = hand->transform().localPosition();
            local.x = xs[i];
            hand->transform().SetLocalPosition(local);
        }
    }
    attackAnimActive = false;
    StartRoutine(AttackCooldown());
}

engine::Routine Player::AttackCooldown() {
    co_await engine::WaitForSeconds(attackCooldown);
    attackAnimActive = true;
}

void Player::SelectTarget() {
    // Cleared first, so a search that finds nobody leaves no stale target here.
    targetEnemy.Reset();
    if (PlayerManager::Need("Player.SelectTarget")) {
        float best = std::numeric_limits<float>::infinity();
        for (Enemy* enemy : PlayerManager::Instance->LiveEnemies()) {
            if (!enemy->enemyAlive) continue;
            const float d = glm::distance(enemy->transform().position(), transform().position());
            // The infinite start lets the first living enemy win, and the strict comparison keeps
            // the earlier of two at equal distance.
            if (d < best) {
                best = d;
                targetEnemy = &enemy->transform();
            }
        }
    }
    if (!targetEnemy) return;
    if (Targeter* targeter = GetComponent<Targeter>()) {
        targeter->targetTr = targetEnemy;
        targeter->targetTrMachinegun = targetEnemy;
    }
}

void Player::PlayerFail() {
    currentBehaviour = PlayerStates::dead;
    GameEventSystem::GunStopEvent();
    if (characterAnim) characterAnim->SetTrigger("fail");
    // Gesture 5 lies beyond the 0..4 that the health ratio can choose, so it appears only through
    // a direct call such as this one.
    GestureSet(5);
    if (WeaponCooldownManager::Instance) WeaponCooldownManager::Instance->CooldownPanelClose();
    for (auto& hand : handListGO)
        if (hand) hand->SetActive(false);
}

// Hiding all of them first leaves at most one gesture visible; an index outside the list or an
// empty entry leaves none.
void Player::GestureSet(int gestureID) {
    for (auto& gesture : gestureList_GO)
        if (gesture) gesture->SetActive(false);
    if (gestureID >= 0 && size_t(gestureID) < gestureList_GO.size() && gestureList_GO[size_t(gestureID)])
        gestureList_GO[size_t(gestureID)]->SetActive(true);
}

int Player::GestureForRatio(float ratio) {
    // The exact test holds at full health, since a nonzero value divided by itself is exactly 1.
    // Each later bound belongs to the step below it: 300 of 400 is 0.75 and gives 2, not 1.
    if (ratio == 1.0f) return 0;
    if (ratio > 0.75f) return 1;
    if (ratio > 0.5f) return 2;
    if (ratio > 0.25f) return 3;
    return 4;
}

void Player::HealthRatioCheck(float currentHealth, float totalHealth) {
    // A total of zero counts as ratio 0 and shows gesture 4 instead of dividing by zero.
    GestureSet(GestureForRatio(totalHealth != 0.0f ? currentHealth / totalHealth : 0.0f));
}

void Player::GunSetUp(engine::Transform* handTR, engine::Transform* gunTR,
                      const std::vector<engine::Handle<GunSystem>>& gunTemplates, int handID) {
    // The strict comparison keeps the first of equals: with damages 10, 25 and 25 the second
    // template goes to the hand, and the first and third to the gun anchor.
    const GunSystem* strongest = nullptr;
    for (const auto& entry : gunTemplates)
        if (const GunSystem* gun = entry.Get())
            if (!strongest || gun->prjectileDamage > strongest->prjectileDamage) strongest = gun;
    for (const auto& entry : gunTemplates) {
        const GunSystem* source = entry.Get();
        if (!source) continue;
        const bool strong = source == strongest;
        // The strongest is made only when it does damage, and then in the hand.
        if (strong && source->prjectileDamage <= 0.0f) continue;
        engine::Transform* at = strong ? handTR : gunTR;
        // A missing hand or anchor skips only the guns meant for it.
        if (!at) continue;
        // The template itself stays untouched; the copy is placed at the hand or anchor and
        // parented to it.
        engine::GameObject* copy = world().Clone(source->gameObject(), at->position(), at->rotation(), at);
        if (!copy) continue;
        // Switched on explicitly, so a template kept inactive still gives an active gun.
        copy->SetActive(true);
        GunSystem* gun = copy->GetComponent<GunSystem>();
        if (!gun) continue;
        currentGuns.emplace_back(gun);
        if (!strong) continue;
        gun->strongestWeapon = true;
        // handTR cannot be null here, because for the strongest gun it is the `at` tested above.
        // Only this gun gets the hand's recoil; the others keep their own setting.
        if (HandAttackAnimation* hand = handTR->gameObject().GetComponent<HandAttackAnimation>()) {
            hand->handID = handID;
            gun->handAttackAnimation = hand;
        }
    }
}
