#pragma once
// Shared set-up of the flow tests: a fresh world, memory settings, default Globals, empty static
// events and platform records, a 1080 x 1920 screen, and helpers to load the main scene with a
// level of a chosen wave count and to step whole seconds of 60 fps frames.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/settings/Settings.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "tests/support/GameTestWorld.h"
#include "units/EnemiesSettings.h"
#include "units/EnemySpawners.h"
#include "units/PlayerController.h"
#include "units/PlayersSettings.h"

namespace flowtest {

using gametest::kFrame;

class FlowTestWorld : public gametest::GameTestWorld {
protected:
    /// Loads "MainScene" with a level of `waves` waves and the given tuning, then steps one frame
    /// (every start step has run after it).
    void LoadMainScene(int waves) {
        levelRecord.chapterCount = waves;
        world->LoadSceneNow("MainScene");
        EnemySpawners* spawners = EnemySpawners::Instance;
        if (!spawners) spawners = world->CreateObject("EnemySpawners")->AddComponent<EnemySpawners>();
        spawners->enemySettingsList = {&levelRecord};
        spawners->enemySettings = &levelRecord;
        PlayerController* base = PlayerController::Instance;
        if (!base) base = world->CreateObject("Base")->AddComponent<PlayerController>();
        base->_playerSettings = &tuning;
        world->Frame(kFrame);
    }

    /// Lines of the publisher SDK log that name `event`.
    static int SdkEvents(const std::string& event) {
        int count = 0;
        for (const std::string& line : engine::PublisherSdk::Events().lines())
            if (line.find("\"event\":\"" + event + "\"") != std::string::npos) ++count;
        return count;
    }

    EnemiesSettings levelRecord;
    PlayersSettings tuning;
};

}  // namespace flowtest
