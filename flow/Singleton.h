#pragma once
// Base of a scene manager that is reached through a static `Instance`: the manager stores itself
// when it is created (the last one created wins) and clears the static when it is destroyed while
// still the one stored, so `Instance` never names a freed object. Callers test it for null.

#include "engine/core/Component.h"

template <class T>
class Singleton : public engine::Component {
public:
    /// The scene's manager of type T, or nullptr when none is alive.
    static inline T* Instance = nullptr;

    void OnCreate() override { Instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }
};
