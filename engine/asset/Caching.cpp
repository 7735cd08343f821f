/*
 * Keeps downloaded bundles on disk by name and version, with the folder tree itself as the index.
 * All methods share one root folder, and until SetCacheFolder gives it a value, lookups find
 * nothing and stores fail. BundleNameOf reduces an address to a folder name and VersionFolder
 * builds the path from it, so storing, finding and clearing agree on the place. A version counts
 * as cached when its data file exists, not merely its folder.
 */
#include "engine/asset/Caching.h"

#include "engine/log/Debug.h"
#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* DataFileName = "__data";

// A local static is built on first use, so other static initialisers may call in at any time. An
// empty path means that no folder is set.
fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// Separators are left out, so a name cannot reach beyond one folder level. Percent signs are too:
// an escaped name such as "my%20ui" is refused, not decoded.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// The version folder, or nullopt (with the reason logged) when the cache cannot hold the name.
std::optional<fs::path> VersionFolder(std::string_view nameOrUrl, const Hash128& hash, bool logMiss) {
    // Store passes logMiss as true because a refusal there loses data; lookups and clears pass
    // false, since a miss is an ordinary answer.
    if (Folder().empty()) {
        if (logMiss) Debug::LogError("Caching: no cache folder is set");
        return std::nullopt;
    }
    const auto name = Caching::BundleNameOf(nameOrUrl);
    if (!name) {
        if (logMiss) Debug::LogError("Caching: '" + std::string(nameOrUrl) + "' is not a usable bundle name");
        return std::nullopt;
    }
    return Folder() / *name / hash.ToString();
}

bool IsVersionFolderName(const std::string& name) { return Hash128::Parse(name).has_value(); }

}  // namespace

std::optional<std::string> Caching::BundleNameOf(std::string_view nameOrUrl) {
    std::string_view s = nameOrUrl;
    // The query goes first, as it may contain slashes itself: "a/ui.bundle?from=x/y" becomes
    // "a/ui.bundle", then "ui.bundle". Addresses that differ only before the last slash or in the
    // query share one name, and the hash must tell them apart.
    const size_t cut = s.find_first_of("?#");
    if (cut != std::string_view::npos) s = s.substr(0, cut);
    const size_t slash = s.rfind('/');
    if (slash != std::string_view::npos) s = s.substr(slash + 1);
    // An address ending in a slash leaves nothing here. The dot names pass the character check
    // below but would point at the cache root or its parent.
    if (s.empty() || s == "." || s == "..") return std::nullopt;
    for (char c : s) {
        if (!IsNameChar(c)) return std::nullopt;
    }
    return std::string(s);
}

void Caching::SetCacheFolder(const fs::path& folder) { Folder() = folder; }

const fs::path& Caching::cacheFolder() { return Folder(); }

bool Caching::ready() {
    if (Folder().empty()) return false;
    std::error_code ec;
    fs::create_directories(Folder(), ec);
    // The result of the creation is not looked at; whether a folder exists now is what counts.
    return fs::is_directory(Folder(), ec);
}

bool Caching::IsVersionCached(std::string_view nameOrUrl, const Hash128& hash) {
    return CachedFile(nameOrUrl, hash).has_value();
}

std::optional<fs::path> Caching::CachedFile(std::string_view nameOrUrl, const Hash128& hash) {
    const auto folder = VersionFolder(nameOrUrl, hash, false);
    if (!folder) return std::nullopt;
    std::error_code ec;
    const fs::path file = *folder / DataFileName;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

std::vector<Hash128> Caching::GetCachedVersions(std::string_view nameOrUrl) {
    std::vector<Hash128> out;
    const auto name = BundleNameOf(nameOrUrl);
    if (Folder().empty() || !name) return out;
    std::error_code ec;
    // A bundle that was never cached has no folder: the iterator then starts at its end and the
    // list stays empty.
    for (const auto& e : fs::directory_iterator(Folder() / *name, ec)) {
        const auto hash = Hash128::Parse(e.path().filename().string());
        if (hash && fs::is_regular_file(e.path() / DataFileName, ec)) out.push_back(*hash);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool Caching::Store(std::string_view nameOrUrl, const Hash128& hash, std::span<const std::uint8_t> bytes) {
    const auto folder = VersionFolder(nameOrUrl, hash, true);
    if (!folder) return false;
    std::error_code ec;
    fs::create_directories(*folder, ec);
    if (ec) {
        Debug::LogError("Caching: cannot make " + folder->string() + ": " + ec.message());
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return AtomicFile::Write(*folder / DataFileName, text, 0644);
}

bool Caching::StoreFile(std::string_view nameOrUrl, const Hash128& hash, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Caching: cannot read " + file.string());
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogError("Caching: cannot read " + file.string());
        return false;
    }
    return Store(nameOrUrl, hash, bytes);
}

bool Caching::MarkAsUsed(std::string_view nameOrUrl, const Hash128& hash) {
    const auto file = CachedFile(nameOrUrl, hash);
    if (!file) return false;
    std::error_code ec;
    fs::last_write_time(*file, fs::file_time_type::clock::now(), ec);
    return !ec;
}

bool Caching::ClearCachedVersion(std::string_view nameOrUrl, const Hash128& hash) {
    const auto folder = VersionFolder(nameOrUrl, hash, false);
    if (!folder) return false;
    std::error_code ec;
    // An absent version removes nothing and gives false. On an error the count is the largest
    // value, which is above 0, so `ec` has to be tested too.
    return fs::remove_all(*folder, ec) > 0 && !ec;
}

bool Caching::ClearOtherCachedVersions(std::string_view nameOrUrl, const Hash128& hash) {
    bool ok = true;
    for (const auto& version : GetCachedVersions(nameOrUrl)) {
        // The clear stands before `ok` so that a failure does not stop the remaining versions from
        // being removed. With no other versions the result is true.
        if (version != hash) ok = ClearCachedVersion(nameOrUrl, version) && ok;
    }
    return ok;
}

bool Caching::ClearAllCachedVersions(std::string_view nameOrUrl) {
    bool ok = true;
    for (const auto& version : GetCachedVersions(nameOrUrl)) ok = ClearCachedVersion(nameOrUrl, version) && ok;
    return ok;
}

bool Caching::ClearCache() {
    if (Folder().empty()) return false;
    std::error_code ec;
    // Paths are collected first and deleted afterwards, so no directory is changed while an
    // iterator walks it.
    std::vector<fs::path> versions;
    std::vector<fs::path> emptied;
    for (const auto& bundle : fs::directory_iterator(Folder(), ec)) {
        if (!bundle.is_directory(ec)) continue;
        bool onlyVersions = true;
        for (const auto& version : fs::directory_iterator(bundle.path(), ec)) {
            // All three conditions must hold before a folder is deleted with its contents;
            // anything else also keeps its parent off the `emptied` list.
            if (version.is_directory(ec) && IsVersionFolderName(version.path().filename().string()) &&
                fs::is_regular_file(version.path() / DataFileName, ec)) {
                versions.push_back(version.path());
            } else {
                onlyVersions = false;
            }
        }
        if (onlyVersions) emptied.push_back(bundle.path());
    }
    bool ok = true;
    for (const auto& v : versions) {
        // Each removal has its own error code, so one failure is remembered in `ok` while the loop
        // carries on.
        std::error_code rm;
        fs::remove_all(v, rm);
        ok = ok && !rm;
    }
    for (const auto& b : emptied) fs::remove(b, ec);  // removes only a folder left empty
    return ok;
}

}  // namespace Engine
