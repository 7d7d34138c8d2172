#pragma once
// The loader scene's one component: initialises the analytics package, plays the opening
// animation at 0.5 s and loads "MainScene" after StartDelaySecond seconds.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

class LoadSceneScript : public engine::Component {
public:
    /// Seconds from the opening animation's trigger to its start.
    static constexpr float kAnimationDelay = 0.5f;

    std::string StartSceneName = "MainScene";   ///< kept for the designers; the load names "MainScene"
    float StartDelaySecond = 5.0f;              ///< seconds from start to the scene load
    engine::Handle<engine::Animator> StartAnimator;  ///< gets the trigger "Start"

    /// Starts the scene-load sequence.
    void StartDelayFunction();
    /// Starts the opening-animation sequence.
    void StartDelayAnimationFunction();

    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnInitialized();
    engine::Routine StartDelay();
    engine::Routine StartDelayAnimation();
};
