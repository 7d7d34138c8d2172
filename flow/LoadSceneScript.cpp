/*
 * Initializes analytics, then runs two independent timers: one loads "MainScene" after
 * StartDelaySecond, the other fires the animator's "Start" trigger after kAnimationDelay.
 */
#include "flow/LoadSceneScript.h"

#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/render/Animator.h"

void LoadSceneScript::OnCreate() {
    // Subscribes only while the SDK is still starting up.
    if (!engine::PublisherSdk::IsInitialized())
        engine::PublisherSdk::onInitialized.Add(this, &LoadSceneScript::OnInitialized);
}

// Runs whether or not OnCreate subscribed, so the event keeps no entry for a disabled component.
void LoadSceneScript::OnDisable() { engine::PublisherSdk::onInitialized.Remove(this, &LoadSceneScript::OnInitialized); }

void LoadSceneScript::OnInitialized() {}

void LoadSceneScript::Start() {
    engine::Analytics::Initialize();
    StartDelayFunction();
    StartDelayAnimationFunction();
}

void LoadSceneScript::StartDelayFunction() { StartRoutine(StartDelay()); }

void LoadSceneScript::StartDelayAnimationFunction() { StartRoutine(StartDelayAnimation()); }

engine::Routine LoadSceneScript::StartDelay() {
    co_await engine::WaitForSeconds(StartDelaySecond);
    world().LoadScene("MainScene");
}

engine::Routine LoadSceneScript::StartDelayAnimation() {
    co_await engine::WaitForSeconds(kAnimationDelay);
    // The animator is read after the wait, and an empty reference skips the trigger.
    if (engine::Animator* animator = StartAnimator) animator->SetTrigger("Start");
}
