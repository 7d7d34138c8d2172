/*
 * Forwards each call to the one current SettingsStore, which OpenFile and UseMemory replace as a
 * whole. A reference from Store() or All() therefore ends with the store it came from and must not
 * be kept across either call.
 */
#include "engine/settings/Settings.h"

#include <memory>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
std::unique_ptr<SettingsStore>& Current() {
    // Made on first use, so settings work even from code that runs before main.
    static std::unique_ptr<SettingsStore> store = std::make_unique<SettingsStore>();
    return store;
}
}  // namespace

SettingsStore& Settings::Store() { return *Current(); }

int Settings::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
int Settings::GetIntInRange(const std::string& key, int defaultValue, int minimum, int maximum) {
    return Store().GetIntInRange(key, defaultValue, minimum, maximum);
}
void Settings::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
float Settings::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void Settings::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
bool Settings::HasKey(const std::string& key) { return Store().HasKey(key); }
void Settings::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Settings::DeleteAll() { Store().DeleteAll(); }
const std::map<std::string, SettingValue>& Settings::All() { return Store().All(); }

bool Settings::OpenFile(const std::filesystem::path& path) {
    // Until the assignment below there is no current store, so nothing called on the way may go
    // through Settings.
    Current().reset();  // close the old file before a new one (maybe the same) opens
    Current() = SettingsStore::Open(path);
    return Current()->persistent();
}

// The old store is destroyed by the assignment, which commits its held writes and closes its file.
void Settings::UseMemory() { Current() = std::make_unique<SettingsStore>(); }

}  // namespace engine

namespace {
const engine::ProcessReset kProcessReset("settings", &engine::Settings::UseMemory);
}  // namespace
