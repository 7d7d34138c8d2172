#pragma once
// Scene component above the hero that records a behaviour type; nothing reads it.

#include "engine/core/Component.h"
#include "flow/Singleton.h"

enum class PlayerBehaviourType : int { Idle = 0, PlayerMove = 1, PlayerAttack = 2 };

class PlayerParent : public Singleton<PlayerParent> {
public:
    PlayerBehaviourType _playerBehaviour = PlayerBehaviourType::Idle;

    void Start() override { _playerBehaviour = PlayerBehaviourType::PlayerMove; }
};
