#pragma once
// Loud wiring: a component that needs something its scene must set (a manager, a handle, a
// template) reports a missing one as an error naming itself and the missing thing, once per
// caller and thing, instead of skipping the work in silence.
//
//     if (UIManager* ui = engine::Need(UIManager::Instance, "LevelManager.LevelEnd", "UIManager"))
//         ui->WinPanelOpen();
//
//     void LevelManager::Start() {
//         engine::CheckRequired(*this, "LevelManager", {{"waveText", waveText}, {"levelBG", levelBG}});
//         ...
//     }

#include <initializer_list>
#include <string>
#include <typeinfo>

#include "engine/core/Handle.h"

namespace engine {

class Component;

/// The readable name of a type, for messages.
std::string TypeName(const std::type_info& type);
template <class T> std::string TypeName() { return TypeName(typeid(T)); }

/// Logs "CALLER: missing WHAT" as an error the first time this caller and thing meet (until the
/// process state is reset).
void ReportMissing(const std::string& caller, const std::string& what);

/// `thing` when set; otherwise reports it missing and returns nullptr.
template <class T> T* Need(T* thing, const char* caller, const char* what) {
    if (!thing) ReportMissing(caller, what);
    return thing;
}
template <class T> T* Need(const Handle<T>& thing, const char* caller, const char* what) {
    return Need(thing.Get(), caller, what);
}

/// One field a component needs its scene to set: its name and whether it is set.
struct Required {
    const char* name;
    bool set;
    template <class T> Required(const char* fieldName, const Handle<T>& field)  // NOLINT
        : name(fieldName), set(field.alive()) {}
    template <class T> Required(const char* fieldName, const T* field)  // NOLINT
        : name(fieldName), set(field != nullptr) {}
    Required(const char* fieldName, bool isSet) : name(fieldName), set(isSet) {}
};

/// Reports each unset field as missing for "CLASS on OBJECT" (once per class and field); true
/// when every field is set. Managers call it at start.
bool CheckRequired(const Component& owner, const char* className, std::initializer_list<Required> fields);

}  // namespace engine
