/*
 * Checks the key on every update and logs the full path only when TakeSS returns a name that is
 * not empty.
 */
#include "flow/ScreenshotKey.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "flow/UtilScript.h"

void ScreenshotKey::Update() {
    if (!engine::Input::GetKeyDown(kKey)) return;
    const std::string name = UtilScript::TakeSS();
    if (!name.empty())
        engine::Log::Info("screenshot: ", (*UtilScript::ScreenshotFolder(UtilScript::ssFolder) / name).string());
}
