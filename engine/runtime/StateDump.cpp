/*
 * Gathers shared state, settings and on-screen objects into one JSON value and writes it out as
 * text. Build collects the three parts, Text formats them and Write puts the text into a file, so
 * all three give the same content. Nothing is cached: each call reads the values as they are at
 * that moment.
 */
#include "engine/runtime/StateDump.h"

#include <cmath>
#include <fstream>
#include <type_traits>
#include <variant>

#include "engine/core/Registry.h"
#include "engine/platform/JsonFloat.h"
#include "engine/runtime/ScreenObjects.h"
#include "engine/settings/Settings.h"

namespace engine {

namespace {

// Two decimals of a reference pixel: enough to aim at, short to read.
double Pixels(float value) { return std::round(double(value) * 100.0) / 100.0; }

nlohmann::json Objects(World* world) {
    nlohmann::json objects = nlohmann::json::array();
    // Without a world the list is still present, as an empty array.
    if (!world) return objects;
    for (const ScreenObject& entry : ScreenObjects::List(*world)) {
        nlohmann::json object = {{"path", entry.path}};
        object["point"] = entry.point ? nlohmann::json::array({Pixels(entry.point->x), Pixels(entry.point->y)})
                                      : nlohmann::json(nullptr);
        if (entry.text) object["text"] = *entry.text;
        if (entry.interactable) object["interactable"] = *entry.interactable;
        objects.push_back(std::move(object));
    }
    return objects;
}

}  // namespace

nlohmann::json StateDump::Build(World* world) {
    nlohmann::json state = nlohmann::json::object();
    for (const auto& [name, fields] : SharedState::All()) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [field, ref] : fields) {
            // Each reference is a variant of pointers to the live values. A null pointer is
            // written as JSON null, floats go through JsonFloat, and other types are stored as
            // they are.
            std::visit(
                [&](auto* value) {
                    using T = std::remove_pointer_t<decltype(value)>;
                    if (!value)
                        object[field] = nullptr;
                    else if constexpr (std::is_same_v<T, float>)
                        object[field] = JsonFloat(*value);
                    else
                        object[field] = *value;
                },
                ref);
        }
        state[name] = std::move(object);
    }
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& [key, value] : Settings::All()) {
        if (const int* number = std::get_if<int>(&value))
            settings[key] = *number;
        else
            settings[key] = JsonFloat(std::get<float>(value));
    }
    return {{"objects", Objects(world)}, {"settings", std::move(settings)}, {"state", std::move(state)}};
}

// With the replace handler, bytes that are not UTF-8 come out as the replacement character; the
// default handler would throw and lose the whole dump.
std::string StateDump::Text(World* world) { return Build(world).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"; }

bool StateDump::Write(const std::string& path, World* world, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Text(world);
    // Closed before the test, so that an error met only when the last buffered bytes are written
    // counts as a failure too. A path that could not be opened ends in the same test.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
