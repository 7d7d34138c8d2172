/*
 * Holds the tables behind the registration classes: builders for scenes and templates, the default
 * scene's name, and pointers to shared fields. Each is a function-local static, created on first
 * use, so registrations made during static initialisation work whatever the order of the files.
 * Register replaces an earlier entry of the same name, and the Find functions return null for an
 * unknown one. SharedState::Set writes text through a registered pointer, so the variable behind
 * it must still exist at that time.
 */
#include "engine/core/Registry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
std::map<std::string, SceneBuilder>& SceneMap() {
    static std::map<std::string, SceneBuilder> scenes;
    return scenes;
}
std::string& DefaultScene() {
    static std::string name;
    return name;
}
std::map<std::string, TemplateBuilder>& TemplateMap() {
    static std::map<std::string, TemplateBuilder> templates;
    return templates;
}
std::map<std::string, SharedState::Fields>& StateMap() {
    static std::map<std::string, SharedState::Fields> states;
    return states;
}
// Names come out sorted, as std::map iterates in key order.
template <class Map> std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> names;
    for (const auto& [name, value] : map) names.push_back(name);
    return names;
}
}  // namespace

void Scenes::Register(const std::string& name, SceneBuilder builder) { SceneMap()[name] = std::move(builder); }
const SceneBuilder* Scenes::Find(const std::string& name) {
    auto found = SceneMap().find(name);
    return found == SceneMap().end() ? nullptr : &found->second;
}
std::vector<std::string> Scenes::Names() { return Keys(SceneMap()); }
// Stored without a lookup, so the default may be set before that scene is registered.
void Scenes::SetDefault(const std::string& name) { DefaultScene() = name; }
const std::string& Scenes::Default() { return DefaultScene(); }

void Templates::Register(const std::string& name, TemplateBuilder builder) {
    TemplateMap()[name] = std::move(builder);
}
const TemplateBuilder* Templates::Find(const std::string& name) {
    auto found = TemplateMap().find(name);
    return found == TemplateMap().end() ? nullptr : &found->second;
}
std::vector<std::string> Templates::Names() { return Keys(TemplateMap()); }

void SharedState::Register(const std::string& name, Fields fields) { StateMap()[name] = std::move(fields); }
const std::map<std::string, SharedState::Fields>& SharedState::All() { return StateMap(); }

// Looks up the state, then the field, and lets the pointer type held by the variant choose the
// parser. The target is written only after the whole text has been accepted, so a failed call
// leaves it as it was.
bool SharedState::Set(const std::string& state, const std::string& field, const std::string& value,
                      std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    auto found = StateMap().find(state);
    if (found == StateMap().end()) return fail("no shared state named \"" + state + "\"");
    auto slot = found->second.find(field);
    if (slot == found->second.end()) return fail("\"" + state + "\" has no field \"" + field + "\"");
    const char* begin = value.data();
    const char* end = value.data() + value.size();
    return std::visit(
        [&](auto* target) -> bool {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, bool>) {
                // The comma operator stores the value first and then returns true for success,
                // which the next line does even when it stores false.
                if (value == "true" || value == "1") return *target = true, true;
                if (value == "false" || value == "0") return *target = false, true;
                return fail("expected true or false, got \"" + value + "\"");
            } else if constexpr (std::is_same_v<T, std::string>) {
                *target = value;
                return true;
            } else if constexpr (std::is_same_v<T, int>) {
                int parsed = 0;
                auto [at, ec] = std::from_chars(begin, end, parsed);
                // from_chars stops at the first character it cannot use, so "12x" parses 12 but
                // leaves at before end and fails. A number too large for int fails through ec.
                if (ec != std::errc() || at != end) return fail("expected a whole number, got \"" + value + "\"");
                *target = parsed;
                return true;
            } else {
                char* stop = nullptr;
                const double parsed = std::strtod(value.c_str(), &stop);
                // On empty text strtod consumes nothing, which would pass the end check and yield
                // 0, hence the separate test.
                if (value.empty() || stop != value.c_str() + value.size())
                    return fail("expected a number, got \"" + value + "\"");
                // NaN and infinities (and doubles too large for the field) would poison physics.
                if (!std::isfinite(T(parsed))) return fail("expected a finite number, got \"" + value + "\"");
                *target = T(parsed);
                return true;
            }
        },
        slot->second);
}

}  // namespace engine
