#pragma once
// Turns reward requests into pickups that fly to the HUD (stub: the reward pickups complete this
// class with the pooled banknotes, energy points and stars). Until then each request credits its
// pickups at once, one wallet change per pickup, so the economy already works end to end.

#include <glm/glm.hpp>

#include "flow/Singleton.h"

class MoneyManager : public Singleton<MoneyManager> {
public:
    /// Money reward from the HUD's wave-reward anchor: `moneyCount` pickups worth `banknoteValue`.
    void MoneyCreateUIPosToWorld(int moneyCount, int banknoteValue, bool shakeActive, bool scaleActive);
    /// Star reward from the HUD's star anchor.
    void StarCreateUIPosToWorld(int moneyCount, int banknoteValue, bool shakeActive);
    /// Money dropped at a world position (enemies, earner soldiers).
    void MoneyCreateWorld(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive,
                          bool scaleActive);
    /// Energy dropped at a world position.
    void EnergyCreateWorld(glm::vec3 position, int moneyCount, int banknoteValue, bool shakeActive,
                           bool scaleActive);
};
