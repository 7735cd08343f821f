/*
 * Turns the folders under the data directory's bundles folder into bundle files and then writes
 * the JSON list that describes them. PackAll checks the options, gathers the folders by
 * lower-cased key, has BundleWriter pack them one at a time and hands the entries to
 * PatchListJson. A bad folder or failed bundle sets a flag instead of stopping, so one run can log
 * several problems. The list is written last, after that flag is checked, so bundle files may be
 * left behind without a new list.
 */
#include "engine/asset/DataPacker.h"

#include "engine/asset/AssetCatalog.h"
#include "engine/asset/BundleWriter.h"
#include "engine/log/Debug.h"
#include "engine/platform/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

bool DataPacker::IsBundleKey(const std::string& key) {
    // The empty test comes first because front() on an empty string is undefined and all_of would
    // accept one.
    if (key.empty() || key.front() == '.') return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    });
}

std::string DataPacker::PatchListJson(const std::vector<PatchEntry>& entries) {
    // ordered_json keeps insertion order, where the plain type sorts by name. Starting from
    // array() makes an empty input print as {"patchData":[]} and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& e : entries) {
        nlohmann::ordered_json item;
        item["dir"] = e.dir;
        item["bundleName"] = e.bundleName;
        item["hash1"] = e.hash1;
        item["hash2"] = e.hash2;
        item["bytes"] = e.bytes;
        list.push_back(std::move(item));
    }
    nlohmann::ordered_json doc;
    doc["patchData"] = std::move(list);
    return doc.dump();
}

std::optional<std::vector<PatchEntry>> DataPacker::PackAll(const fs::path& dataDir, const fs::path& outDir,
                                                           const Options& options, const Progress& progress) {
    const fs::path source = dataDir / "bundles";
    std::error_code ec;
    // With an error code the call returns false instead of throwing, so an unreadable path ends
    // here like a missing one.
    if (!fs::is_directory(source, ec)) {
        Debug::LogError("pack: no bundle folder at " + source.string());
        return std::nullopt;
    }
    if (!options.dir.empty() && !AssetCatalog::IsSafeEntryPath(options.dir)) {
        Debug::LogError("pack: the bundle folder '" + options.dir + "' must be a plain relative path");
        return std::nullopt;
    }
    // The extension is glued to the key to form the file name, so a separator would move the
    // bundle to another folder.
    if (options.extension.find_first_of("/\\") != std::string::npos) {
        Debug::LogError("pack: the extension '" + options.extension + "' must not hold a path separator");
        return std::nullopt;
    }

    std::map<std::string, fs::path> folders;  // by key, so the list comes out in key order
    bool failed = false;
    for (const auto& e : fs::directory_iterator(source, ec)) {
        const std::string folderName = e.path().filename().string();
        if (!e.is_directory(ec) || folderName.front() == '.') continue;
        const std::string key = AssetCatalog::ToLower(folderName);
        if (!IsBundleKey(key)) {
            Debug::LogError("pack: '" + folderName + "' is not a bundle key (letters, digits, '_', '-', '.')");
            // emplace keeps the first folder of a key: "Foo" and "foo" both give "foo", and the
            // second is reported.
            failed = true;
        } else if (!folders.emplace(key, e.path()).second) {
            Debug::LogError("pack: two folders give the bundle key '" + key + "'");
            failed = true;
        }
    }
    if (ec) {
        Debug::LogError("pack: cannot list " + source.string() + ": " + ec.message());
        return std::nullopt;
    }

    const fs::path bundleDir = options.dir.empty() ? outDir : outDir / options.dir;
    fs::create_directories(bundleDir, ec);
    // The code is tested, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        Debug::LogError("pack: cannot create " + bundleDir.string() + ": " + ec.message());
        return std::nullopt;
    }
    std::vector<PatchEntry> entries;
    for (const auto& [key, folder] : folders) {
        const auto packed = BundleWriter::PackFolder(folder, key, bundleDir / (key + options.extension));
        if (!packed) {
            Debug::LogError("pack: bundle '" + key + "' failed");
            failed = true;
            continue;
        }
        // The size is known only after packing, so a bundle refused here has already been handed
        // to the writer. 2147483647 bytes still passes.
        if (packed->bytes > std::numeric_limits<std::int32_t>::max()) {
            Debug::LogError("pack: bundle '" + key + "' is larger than a patch list can describe");
            failed = true;
            continue;
        }
        entries.push_back({options.dir, key, packed->md5, packed->contentMd5, packed->bytes});
        if (progress) {
            progress("packed " + key + ": " + std::to_string(packed->assetCount) + " assets, " +
                     std::to_string(packed->bytes) + " bytes, md5 " + packed->md5);
        }
    }
    // Leaving before the write keeps a partial list from replacing an earlier one.
    if (failed) return std::nullopt;
    // Served to every client, so readable by all.
    if (!AtomicFile::Write(outDir / PatchListName, PatchListJson(entries), 0644)) return std::nullopt;
    if (progress) {
        progress("wrote " + (outDir / PatchListName).string() + " (" + std::to_string(entries.size()) + " bundles)");
    }
    return entries;
}

}  // namespace Engine
