#pragma once
// The JSON written by --dump-state: {"state": {NAME: {field: value}}, "settings": {key: value}}
// for every registered piece of shared state and every stored setting. Keys are sorted and
// floats written in their shortest exact form, so equal runs give equal bytes.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class StateDump {
public:
    static nlohmann::json Build();
    /// Build() as indented text with a final newline.
    static std::string Text();
    /// Writes Text() to `path`; false with a reason on failure.
    static bool Write(const std::string& path, std::string* error);
};

}  // namespace engine
