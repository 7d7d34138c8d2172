#pragma once
// A development key: F12 saves a timestamped screenshot of the screen (UtilScript::TakeSS) and
// logs where it went.

#include "engine/core/Component.h"

class ScreenshotKey : public engine::Component {
public:
    /// The key that saves a screenshot.
    static constexpr const char* kKey = "f12";

    void Update() override;
};
