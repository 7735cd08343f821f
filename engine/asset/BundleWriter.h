#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// What packing one bundle produced.
struct PackedBundle {
    std::string name;
    std::filesystem::path file;
    std::int64_t bytes = 0;
    std::string md5;         // of the bundle file
    std::string contentMd5;  // of its manifest, which lists every entry's size and digest
    size_t assetCount = 0;
};

// Packs a folder of asset files into a bundle: a zip archive with the files and a manifest.
// The output is deterministic (sorted entries, fixed time stamps and attributes), so the same
// files give the same bytes and digest on every run.
class BundleWriter {
public:
    using Entries = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

    // Every file below `folder` (hidden ones skipped) is checked by importing it; nullopt,
    // with the errors logged, when a file is unreadable, malformed or clashes with another.
    static std::optional<PackedBundle> PackFolder(const std::filesystem::path& folder, const std::string& name,
                                                  const std::filesystem::path& outFile);
    // The same from files in memory (relative path and bytes).
    static std::optional<PackedBundle> Pack(Entries files, const std::string& name,
                                            const std::filesystem::path& outFile);

    // The bare archive writer, without a manifest or checks: entries in the order given.
    static bool WriteZip(const Entries& entries, const std::filesystem::path& outFile, std::string& error);
};

}  // namespace Engine
