#pragma once
// The scene's binding of the support guns, which nothing in the game's flow starts: on levels
// from firstLevelIndex on, when the first battle of the run begins it opens the cooldown panel
// and starts each listed gun once (their timers run only while a battle is live, so one start
// serves every wave); the guns then stop with the GunStop event (the level's end, the hero's
// defeat). On earlier levels the guns are hidden and never start.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class GunSystem;

class SupportGunStarter : public engine::Component {
public:
    std::vector<engine::Handle<GunSystem>> guns;  ///< the support guns to start
    int firstLevelIndex = 0;                      ///< first level (0-based) on which they fight

    void Start() override;
    void Update() override;

private:
    bool armed_ = false;
    bool started_ = false;
};
