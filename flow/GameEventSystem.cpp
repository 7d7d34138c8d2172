/*
 * Holds callback lists that belong to the class and not to an instance, so callers can raise them
 * without a component. The per-frame and per-physics-step lists are raised here only while a
 * component exists to receive those engine calls.
 */
#include "flow/GameEventSystem.h"

#include "engine/core/ProcessState.h"

void GameEventSystem::RPGStartEvent() { RPG_Start.Raise(); }
void GameEventSystem::RPGEndEvent() { RPG_End.Raise(); }
void GameEventSystem::GunStartEvent() { GunStart.Raise(); }
void GameEventSystem::GunStopEvent() { GunStop.Raise(); }
void GameEventSystem::PuzzleStartEvent() { PZL_Start.Raise(); }
void GameEventSystem::GameFailEvent() { GameFail.Raise(); }

void GameEventSystem::ResetEvents() {
    RPG_Start.Clear();
    RPG_End.Clear();
    GameUpdate.Clear();
    GameFixedUpdate.Clear();
    GunStart.Clear();
    GunStop.Clear();
    PZL_Start.Clear();
    GameFail.Clear();
}

void GameEventSystem::OnCreate() { ResetEvents(); }

void GameEventSystem::Update() {
    if (!GameUpdate.empty()) GameUpdate.Raise();
}

void GameEventSystem::FixedUpdate() {
    if (!GameFixedUpdate.empty()) GameFixedUpdate.Raise();
}

namespace {
// Static lists outlive the scene, so they are also emptied on a process reset, when no component
// need exist.
const engine::ProcessReset kProcessReset("static events", &GameEventSystem::ResetEvents, engine::ResetStage::Game);
}  // namespace
