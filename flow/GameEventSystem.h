#pragma once
// The game's eight static parameterless events. Add appends a callback, Remove takes out the last
// equal one (same owner and member), a raise walks a snapshot in the order added and skips
// callbacks whose owner was destroyed. The component empties every list when it is created (so a
// reloaded scene starts clean; subscribe in Start or later) and raises GameUpdate each frame and
// GameFixedUpdate each physics step.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameEventSystem : public engine::Component {
public:
    static inline engine::Event<> RPG_Start;
    static inline engine::Event<> RPG_End;
    static inline engine::Event<> GameUpdate;
    static inline engine::Event<> GameFixedUpdate;
    static inline engine::Event<> GunStart;
    static inline engine::Event<> GunStop;
    static inline engine::Event<> PZL_Start;
    static inline engine::Event<> GameFail;

    static void RPGStartEvent();
    static void RPGEndEvent();
    static void GunStartEvent();
    static void GunStopEvent();
    static void PuzzleStartEvent();
    static void GameFailEvent();

    /// Empties all eight lists.
    static void ResetEvents();

    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;
};
