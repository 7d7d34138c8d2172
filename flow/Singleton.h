#pragma once
// The one way a scene manager is reached through a static `Instance`:
//
//     class LevelManager : public Singleton<LevelManager> { ... };      // a plain component
//     class Foo : public Singleton<Foo, SomeBase> { ... };               // keeps another base
//
// The manager stores itself when it is created (the last one created wins) and clears the static
// when it is destroyed while still the one stored, so `Instance` never names a freed object.
// Both run from the engine's bookkeeping hooks, so the manager may override OnCreate and
// OnDestroy freely without calling up. A caller that needs the manager asks through Need, which
// logs a missing one once as an error naming the caller:
//
//     if (UIManager* ui = UIManager::Need("GameManager.Win")) ui->WinPanelOpen();

#include "engine/core/Component.h"
#include "engine/core/Wiring.h"

template <class T, class Base = engine::Component>
class Singleton : public Base {
public:
    /// The scene's manager of type T, or nullptr when none is alive.
    static inline T* Instance = nullptr;
    /// Instance for a caller that needs it; when none is alive, reports it missing for `caller`
    /// ("Class.Operation") and returns nullptr.
    static T* Need(const char* caller) {
        if (!Instance) engine::ReportMissing(caller, engine::TypeName<T>());
        return Instance;
    }

protected:
    void BeforeCreate() override {
        Base::BeforeCreate();
        Instance = static_cast<T*>(this);
    }
    void AfterDestroy() override {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
        Base::AfterDestroy();
    }
};
