#pragma once
// Scene-wide registry of targets with cone-and-distance searches. At most five non-player targets
// are active at once; later ones wait hidden and are promoted as active ones are removed. Only its
// one-second development log runs in this game; its operations are there for the scene. Entries
// whose objects are gone are skipped by every search and count.

#include <limits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class Target;
class Targeter;

class TargetDetectManager : public Singleton<TargetDetectManager> {
public:
    /// Non-player targets active at once; the rest wait.
    static constexpr int kActiveTargets = 5;
    /// Objects of removed targets kept visible.
    static constexpr int kDeadKept = 3;
    /// How far up a promoted target is moved, world units.
    static constexpr float kPromoteRise = 20.0f;

    std::vector<engine::Handle<Target>> targets;        ///< active targets
    std::vector<engine::Handle<Target>> allTargets_ai;  ///< waiting targets, hidden until promoted
    float maxAttackableDistanceRocket = std::numeric_limits<float>::infinity();      ///< world units
    float attackableAngleRocket = 90.0f;                                             ///< degrees
    float maxAttackableDistanceMachinegun = std::numeric_limits<float>::infinity();  ///< world units
    float attackableAngleMachinegun = 5.0f;                                          ///< degrees
    float maxFollowableDistance = std::numeric_limits<float>::infinity();            ///< not read
    float followableAngle = 90.0f;                                                   ///< degrees
    engine::Handle<engine::Transform> playerTr;          ///< the player's own target
    int aiCount = 0;                                     ///< targets other than the player
    std::vector<engine::Handle<engine::GameObject>> deadCars;  ///< objects of removed targets
    engine::Handle<engine::Text> carCountText;           ///< shows the count

    void AddTarget(Target* target);
    /// Removes `target`; with `weaponID` >= 0 also trims the dead list and promotes a waiting target.
    void RemoveTarget(Target* target, Targeter* targeter, int weaponID);
    engine::Transform* FindAttackableTargetRocket(engine::Transform* currentTargetTr) const;
    engine::Transform* FindAttackableTargetMachinegun(engine::Transform* currentTargetTr) const;
    /// Always the player's target.
    engine::Transform* FindFollowTargetForAIs(engine::Transform* currentTargetTr) const;
    bool IsInAttackableAngleRocket(engine::Transform* currentTargetTr, engine::Transform* targetTr) const;
    bool IsInAttackableAngleMachinegun(engine::Transform* currentTargetTr, engine::Transform* targetTr) const;
    bool IsInFollowableAngle(engine::Transform* currentTargetTr, engine::Transform* targetTr) const;

    void Start() override;

private:
    int LiveCount() const;
    void ShowCount(int count);
    static bool InAngle(engine::Transform* currentTargetTr, engine::Transform* targetTr, float limit);
    engine::Transform* FindNearest(engine::Transform* currentTargetTr, float distance, float angle) const;
    engine::Routine DevelopmentLog();
};
