#pragma once
// What the game registers with the engine: scenes and templates (builder functions, by name) and
// pieces of shared state (named fields, for state dumps and for test scripts that set a field).
// The engine names none of them.

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class World;
class GameObject;

/// Builds the objects of a scene into the world.
using SceneBuilder = std::function<void(World&)>;
/// Builds one object tree and returns its root (not yet live: fields may still be set).
using TemplateBuilder = std::function<GameObject*(World&)>;

/// A named template; empty when unset.
struct Template {
    std::string name;
    Template() = default;
    Template(std::string templateName) : name(std::move(templateName)) {}  // NOLINT
    Template(const char* templateName) : name(templateName) {}             // NOLINT
    bool valid() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

class Scenes {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static const SceneBuilder* Find(const std::string& name);
    static std::vector<std::string> Names();
    /// The scene a run starts in when none is named.
    static void SetDefault(const std::string& name);
    static const std::string& Default();
};

class Templates {
public:
    static void Register(const std::string& name, TemplateBuilder builder);
    static const TemplateBuilder* Find(const std::string& name);
    static std::vector<std::string> Names();
};

/// Shared state exposed to dumps and scripts: a name and its fields.
class SharedState {
public:
    using FieldRef = std::variant<int*, float*, bool*, double*, std::string*>;
    using Fields = std::map<std::string, FieldRef>;
    static void Register(const std::string& name, Fields fields);
    static const std::map<std::string, Fields>& All();
    /// Sets STATE.FIELD from text; false (with a reason) when unknown or not parseable.
    static bool Set(const std::string& state, const std::string& field, const std::string& value,
                    std::string* error = nullptr);
};

/// Runs `body` once at static initialisation: `static engine::Registration r([]{ ... });`.
struct Registration {
    explicit Registration(const std::function<void()>& body) { body(); }
};

}  // namespace engine
