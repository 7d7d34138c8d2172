#pragma once
// The JSON written by --dump-state: {"state": {NAME: {field: value}}, "settings": {key: value},
// "objects": [...]} for every registered piece of shared state, every stored setting and every
// active object on screen (see ScreenObjects), in creation order:
//   {"path": "Canvas/Shop/Buy", "point": [x, y], "text": "Buy", "interactable": true}
// "point" is in the input script's reference pixels (null when no camera sees the object);
// "text" and "interactable" appear where the object has them. Keys are sorted and floats
// written in their shortest exact form, so equal runs give equal bytes.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class World;

class StateDump {
public:
    /// The dump; "objects" lists those of `world` (empty without one).
    static nlohmann::json Build(World* world);
    /// Build() as indented text with a final newline.
    static std::string Text(World* world);
    /// Writes Text() to `path`; false with a reason on failure.
    static bool Write(const std::string& path, World* world, std::string* error);
};

}  // namespace engine
