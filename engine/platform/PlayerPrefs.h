#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The device's key-value preference store: one JSON file, "prefs.json", in the persistent data
// folder, read on first use and written by Save (the loop saves at quit). Each value keeps its
// kind, so reading a key with another kind's getter gives that getter's default.
// A file that cannot be read or parsed is moved aside as "prefs.json.bad" and the store starts
// empty; the old values stay in that file, and what is still whole there can be salvaged.
// Callable from any thread.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file atomically, owner-only (0600), when anything changed since the last
    // save. False, with the error logged, when it could not; the values stay in memory.
    static bool Save();

    // Forgets what is in memory, unsaved changes included, and reads the file again on next
    // use, as a restart of the app would.
    static void Reload();
    // Another folder for the file (empty: the persistent data folder). Pending changes are
    // saved to the old folder first.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path FilePath();

    // The string values under `key` that are still whole in the files set aside as unreadable
    // ("prefs.json.bad", "prefs.json.bad.N"), the most recently written file first. A torn file
    // keeps the entries before the tear; an entry that is itself damaged gives nothing.
    static std::vector<std::string> SalvageStrings(std::string_view key);
};

}  // namespace Engine
