#pragma once
// Scene component above the hero that records a behaviour type; nothing reads it.

#include "engine/core/Component.h"

enum class PlayerBehaviourType : int { Idle = 0, PlayerMove = 1, PlayerAttack = 2 };

class PlayerParent : public engine::Component {
public:
    static inline PlayerParent* Instance = nullptr;
    PlayerBehaviourType _playerBehaviour = PlayerBehaviourType::Idle;

    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void Start() override { _playerBehaviour = PlayerBehaviourType::PlayerMove; }
};
