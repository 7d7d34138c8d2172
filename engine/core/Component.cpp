/*
 * Moves a component through creation, enabling and destruction, and passes its routine calls to
 * the world's scheduler. The flags kept here decide which step is still due, and calls made before
 * an owner is set leave the world untouched.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() { RoutineScheduler::Orphan(*this); }

void Component::RunCreate() {
    // Set before the hooks, so an OnCreate that disables and re-enables its own component does not
    // run creation twice.
    created_ = true;
    BeforeCreate();
    OnCreate();
}

void Component::RunDestroy() {
    OnDestroy();
    AfterDestroy();
}

const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Until the owner is live, only the flag changes.
    if (!owner_ || !owner_->live() || IsDestroyed()) return;
    World& w = world();
    if (enabled) {
        if (owner_->activeInHierarchy()) {
            // Creation may still be due here, and must come before enabling.
            if (!created_) RunCreate();
            w.EnableComponent(*this);
        }
    } else {
        w.DisableComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // enabled_ is not checked: a disabled component on an active object can still start routines.
    if (!routine.valid() || IsDestroyed() || !owner_ || !owner_->activeInHierarchy()) return {};
    return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (owner_) world().routines().Stop(routine.id());
}

void Component::StopAllRoutines() {
    if (owner_) world().routines().StopAll(*this);
}

void Component::WakeRoutines() {
    if (owner_ && routines_) world().routines().WakeAll(*this);
}

}  // namespace engine
