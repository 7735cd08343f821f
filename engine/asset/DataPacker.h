#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// One bundle of the patch list, as the client's patching reads it.
struct PatchEntry {
    std::string dir;         // folder on the server below the version and market folders
    std::string bundleName;  // the bundle key; the file name on the device
    std::string hash1;       // MD5 of the bundle file, 32 lower-case hex digits
    std::string hash2;       // MD5 of the bundle's manifest: changes only when the content does
    std::int64_t bytes = 0;
};

// Packs the sample content: every folder <data>/bundles/<key>/ becomes the bundle <key>
// (lower-cased) at <out>/<dir>/<key><extension>, and <out>/patch.json lists them in key order.
class DataPacker {
public:
    static constexpr const char* PatchListName = "patch.json";

    struct Options {
        std::string dir = "bundles";
        std::string extension = ".g";
    };

    using Progress = std::function<void(const std::string& line)>;

    // nullopt, with every failure logged, when any bundle fails; the patch list is then not written.
    static std::optional<std::vector<PatchEntry>> PackAll(const std::filesystem::path& dataDir,
                                                          const std::filesystem::path& outDir, const Options& options,
                                                          const Progress& progress = {});

    // Compact JSON with the fields in patch-list order.
    static std::string PatchListJson(const std::vector<PatchEntry>& entries);
    // A valid bundle key: lower-case letters, digits, '_', '-' and '.', not starting with '.'.
    static bool IsBundleKey(const std::string& key);
};

}  // namespace Engine
