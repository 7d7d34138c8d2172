#pragma once
// The hero at the base: four hands that play attack poses when guns fire, a left or right
// attack pose with a cool-down, the nearest-enemy choice for its targeter, and a face gesture
// chosen by the wall's health. When it starts it arms itself: each hand's gun set-up from its
// gun list, then every gun made is registered for the GunStart and GunStop events and started
// (a gun fires only while a battle runs; the level end's GunStop ends it).

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "units/PlayerStates.h"
#include "flow/Singleton.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class GunSystem;
class PlayerHealthController;
class Targeter;
struct PlayersSettings;

class Player : public Singleton<Player> {
public:
    engine::Event<> OnUpdate;                          ///< raised every frame when it has subscribers
    PlayerStates currentBehaviour = PlayerStates::idle;///< dead after PlayerFail
    engine::Handle<Targeter> playerTargeter;           ///< not read
    engine::Handle<PlayerHealthController> playerHealthController;  ///< not read
    engine::Handle<engine::Transform> targetEnemy;     ///< nearest enemy found by SelectTarget
    PlayersSettings* _playerSettings = nullptr;        ///< the tuning record copied into Globals
    engine::Handle<engine::Transform> enemyFollowPosTR;///< not read
    engine::Handle<engine::Transform> hand_1_PosTR, hand_2_PosTR, hand_3_PosTR, hand_4_PosTR;  ///< hand anchors
    engine::Handle<engine::Transform> gunPos_1_PosTR, gunPos_2_PosTR, gunPos_3_PosTR, gunPos_4_PosTR;  ///< gun anchors
    /// Gun templates per hand: guns kept inactive in the scene, copied by GunSetUp.
    std::vector<engine::Handle<GunSystem>> guns_1, guns_2, guns_3, guns_4;
    std::vector<engine::Handle<engine::GameObject>> handListGO;  ///< the four hands, index = hand id
    std::vector<engine::Handle<GunSystem>> currentGuns;          ///< guns made by the gun set-up
    engine::Handle<engine::Transform> characterTR;     ///< not read
    engine::Handle<engine::Animator> characterAnim;    ///< triggers "attackright", "attackleft", "fail"
    float attackCooldown = 0.5f;                       ///< seconds between two attack poses
    bool attackAnimActive = true;                      ///< an attack pose may play
    std::vector<engine::Handle<engine::Transform>> followPosParentList;  ///< not read
    std::vector<engine::Handle<engine::GameObject>> gestureList_GO;      ///< face gestures, one shown

    /// Left or right attack pose toward `enemyPosTR`, at most once per attackCooldown.
    void AttackAnim(engine::Transform* enemyPosTR);
    /// targetEnemy = the nearest live enemy (also written to the hero's targeter).
    void SelectTarget();
    /// Hero defeat: stops the guns, plays "fail", gesture 5, hides the hands.
    void PlayerFail();
    /// Shows gesture `gestureID` alone.
    void GestureSet(int gestureID);
    /// Gesture by the health ratio: 1 gives 0, above 0.75 gives 1, above 0.5 gives 2, above
    /// 0.25 gives 3, else 4.
    void HealthRatioCheck(float currentHealth, float totalHealth);
    /// The gesture HealthRatioCheck picks for a ratio.
    static int GestureForRatio(float ratio);
    /// Gun set-up of hand `handID`: the template with the highest damage (the first of equal
    /// ones) is the strongest; the others are copied under `gunTR` at its pose; the strongest is
    /// copied only when its damage is above 0, under `handTR`, marked strongest and given that
    /// hand's attack animation. Every copy is added to currentGuns.
    void GunSetUp(engine::Transform* handTR, engine::Transform* gunTR,
                  const std::vector<engine::Handle<GunSystem>>& gunTemplates, int handID);

    void Start() override;
    void Update() override;

private:
    void CopyFactors() const;
    void HandGunsStart();
    engine::Routine AttackCooldown();
};
