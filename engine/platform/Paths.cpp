/*
 * Works out the application's folders from overrides, environment variables and fallbacks, and
 * keeps them in one locked state. The persistent and cache paths are resolved and created on first
 * use, then remembered; the data and streaming paths are derived on each call unless a setter has
 * replaced them. An empty string in the state stands for the default, so setters and Reset share
 * that one convention.
 */
#include "engine/platform/Paths.h"

#include "engine/platform/AtomicFile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#ifndef VESK_DATA_DIR
#error "VESK_DATA_DIR names the content folder; the build sets it"
#endif

namespace Engine {

namespace {

namespace fs = std::filesystem;

struct PathState {
    std::recursive_mutex mutex;  // a log listener may ask for a folder while one is made
    std::string persistent;
    std::string data;
    std::string streaming;
    std::string cache;
    bool persistentMade = false;
    bool cacheMade = false;
};

PathState& Folders() {
    static PathState state;
    return state;
}

// Tries an absolute HOME, then the user database, then a folder under the temporary directory
// whose name carries the user id, so that users sharing that directory get different names.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // The strings found by getpwuid_r lie in the local buffer, so the folder is copied into the
    // returned string before the buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr && found->pw_dir) {
        return found->pw_dir;
    }
    std::error_code ec;
    return (fs::temp_directory_path(ec) / ("vesk-" + std::to_string(getuid()))).string();
}

// The XDG variables count only when absolute, as the base-directory rules require.
std::string XdgFolder(const char* variable, const char* fallbackUnderHome, const std::string& name = "vesk") {
    // With XDG_DATA_HOME=/srv/data the result is /srv/data/vesk; unset, or relative like "data",
    // it becomes .local/share/vesk under the home folder.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return (fs::path(value) / name).string();
    }
    return (fs::path(HomeFolder()) / fallbackUnderHome / name).string();
}

// Expects the caller to hold the lock.
std::string DataFolder(PathState& state) {
    return state.data.empty() ? std::string(VESK_DATA_DIR) : state.data;
}

std::string MadeFolder(std::string& path, bool& made, const char* variable, const char* fallbackUnderHome) {
    // The resolved path is stored, so later changes to the environment have no effect until the
    // path is emptied.
    if (path.empty()) path = XdgFolder(variable, fallbackUnderHome);
    // The flag stays false when the folder could not be made, so the next request tries again; the
    // path is returned either way.
    if (!made) made = AtomicFile::EnsureFolder(path);
    return path;
}

}  // namespace

std::string Paths::persistentDataPath() {
    PathState& s = Folders();
    std::lock_guard lock(s.mutex);
    return MadeFolder(s.persistent, s.persistentMade, "XDG_DATA_HOME", ".local/share");
}

std::string Paths::dataPath() {
    PathState& s = Folders();
    std::lock_guard lock(s.mutex);
    return DataFolder(s);
}

std::string Paths::streamingAssetsPath() {
    PathState& s = Folders();
    std::lock_guard lock(s.mutex);
    // Built from the current data folder, so SetDataPath moves this one too unless it has its own
    // override.
    return s.streaming.empty() ? (fs::path(DataFolder(s)) / "StreamingAssets").string() : s.streaming;
}

std::string Paths::temporaryCachePath() {
    PathState& s = Folders();
    std::lock_guard lock(s.mutex);
    return MadeFolder(s.cache, s.cacheMade, "XDG_CACHE_HOME", ".cache");
}

std::string Paths::userDataPath(const std::string& name) { return XdgFolder("XDG_DATA_HOME", ".local/share", name); }

void Paths::SetPersistentDataPath(std::string path) {
    PathState& s = Folders();
    std::lock_guard lock(s.mutex);
    s.persistent = std::move(path);
    // The new path may not exist yet; clearing the flag makes the next getter create it.
    s.persistentMade = false;
}

void Paths::SetDataPath(std::string path) {
    PathState& s = Folders();
    std::lock_guard lock(s.mutex);
    s.data = std::move(path);
}

void Paths::SetStreamingAssetsPath(std::string path) {
    PathState& s = Folders();
    std::lock_guard lock(s.mutex);
    s.streaming = std::move(path);
}

void Paths::SetTemporaryCachePath(std::string path) {
    PathState& s = Folders();
    std::lock_guard lock(s.mutex);
    s.cache = std::move(path);
    s.cacheMade = false;
}

void Paths::Reset() {
    PathState& s = Folders();
    std::lock_guard lock(s.mutex);
    s.persistent.clear();
    s.data.clear();
    s.streaming.clear();
    s.cache.clear();
    s.persistentMade = false;
    s.cacheMade = false;
}

}  // namespace Engine
