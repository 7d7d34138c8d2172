#include "engine/runtime/StateDump.h"

#include <fstream>
#include <type_traits>
#include <variant>

#include "engine/core/Registry.h"
#include "engine/platform/JsonFloat.h"
#include "engine/settings/Settings.h"

namespace engine {

nlohmann::json StateDump::Build() {
    nlohmann::json state = nlohmann::json::object();
    for (const auto& [name, fields] : SharedState::All()) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [field, ref] : fields) {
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
    return {{"settings", std::move(settings)}, {"state", std::move(state)}};
}

std::string StateDump::Text() { return Build().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"; }

bool StateDump::Write(const std::string& path, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Text();
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
