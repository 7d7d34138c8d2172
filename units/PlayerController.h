#pragma once
// The base at the player's end of the battlefield: the wall's health and bar, the conveyor, the
// global tuning record and every anchor others aim at or walk to (lane follow positions, the
// boss's follow position, soldiers' first targets, the guns' range origin, collect points). It
// starts each battle, refills the wall on request and turns the wall's fall into a failed level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "units/PlayerStates.h"
#include "units/PlayersSettings.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Conveyor;
class GunSystem;
class PlayerHealthController;

class PlayerController : public Singleton<PlayerController> {
public:
    engine::Handle<Conveyor> _conveyor;                 ///< the soldier conveyor
    engine::Handle<engine::GameObject> healthBarGO;     ///< the wall's bar, shown at battle start
    PlayersSettings* _playerSettings = nullptr;         ///< the tuning record
    std::vector<engine::Handle<engine::Transform>> followPosParentList;  ///< follow position per lane
    engine::Handle<engine::Transform> followBossPos;    ///< the boss's follow position
    engine::Handle<PlayerHealthController> playerHealthController;  ///< the wall's health
    engine::Handle<engine::Transform> gunPosTR;         ///< not read
    std::vector<engine::Handle<GunSystem>> guns;        ///< not read
    bool playerAlive = true;                            ///< false once the wall has fallen
    PlayerStates currentBehaviour = PlayerStates::idle; ///< dead once the wall has fallen
    engine::Handle<engine::Transform> gunRangeStartPosTR;  ///< origin of the base guns' range checks
    engine::Handle<engine::Transform> gurzTR, fireProjectileTR;  ///< not read
    std::vector<engine::Handle<engine::Transform>> cannonBallSpawnList;  ///< not read
    engine::Handle<engine::Transform> soldierFirstTargetTR;  ///< a collected soldier's first anchor
    std::vector<engine::Handle<engine::Transform>> soldierFirstTargetListTR;  ///< first anchors off the conveyor
    engine::Handle<engine::Transform> soldierLastTargetTR;    ///< fallback target of soldiers
    engine::Handle<engine::Transform> soldierShamanTargetTR;  ///< where an idle shaman goes
    engine::Handle<engine::Transform> projectileTargetTR;     ///< aim point on the wall
    engine::Handle<engine::Transform> collectGoPos_TR;        ///< collected pit pieces fly here
    engine::Handle<engine::Transform> collectAbilityPos_TR, collectAbilityLigthingPos_TR;  ///< not read
    engine::Handle<engine::Transform> soldierPosTR;           ///< soldiers from pit pieces appear here
    std::vector<engine::Handle<engine::Transform>> soldierSpawnList;  ///< their first anchors

    /// Shows the wall's bar and clears the wall's armour (armour never carries over a wave).
    void BattleStart();
    /// Refills the wall to its total health (max-health card).
    void HealthInitialize();
    /// The wall has fallen: the base is marked dead and the level fails.
    void PlayerDeath();

    void Start() override;
    void Update() override;

private:
    void CopyFactors() const;
};
