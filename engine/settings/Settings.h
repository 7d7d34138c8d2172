#pragma once
// Stored settings for game code: `engine::Settings::GetInt("level", 0)`. A static facade over the
// current store: a memory store until the runner opens the database file in the data directory
// (tests call UseMemory() for a fresh, empty one). Keys are free text; they reach SQL only as
// bound parameters.
//
// An int read of a key stored as a float (and a float read of an int key) returns the default,
// as mainstream engines do; a write of the other kind replaces the value and its kind.

#include <filesystem>
#include <map>
#include <string>

#include "engine/settings/SettingsStore.h"

namespace engine {

class Settings {
public:
    /// The int under `key`, or `defaultValue` when missing (or stored as a float).
    static int GetInt(const std::string& key, int defaultValue = 0);
    /// The int under `key` when it lies in [minimum, maximum], else `defaultValue`: for values
    /// the game cannot take (a level or a wallet out of range), warned about once a key.
    static int GetIntInRange(const std::string& key, int defaultValue, int minimum, int maximum);
    /// Stores an int; committed to the file before the call returns (a second write of the key
    /// within the same frame: at the frame's end).
    static void SetInt(const std::string& key, int value);
    /// The float under `key`, or `defaultValue` when missing (or stored as an int).
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    /// Stores a float; committed as SetInt is.
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Every stored value, sorted by key (for the state dump).
    static const std::map<std::string, SettingValue>& All();

    /// Makes the database at `path` the current store (see SettingsStore::Open for the failure
    /// rules). True when writes reach the file.
    static bool OpenFile(const std::filesystem::path& path);
    /// Makes a fresh, empty memory store current (closing any open file).
    static void UseMemory();
    /// The current store.
    static SettingsStore& Store();
};

}  // namespace engine
