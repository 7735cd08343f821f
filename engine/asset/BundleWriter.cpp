/*
 * Turns a set of files into one zip archive headed by a JSON manifest. PackFolder gathers the
 * files from disk and hands them to Pack, which sorts them, builds a catalog, imports each asset
 * as a trial, and puts the manifest in front before WriteZip writes the archive. The finished file
 * is then read back for its size and digest. Errors found before the write leave the output file
 * untouched.
 */
#include "engine/asset/BundleWriter.h"

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetCatalog.h"
#include "engine/asset/AssetImporter.h"
#include "engine/asset/FileBytes.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// 1980-01-01 00:00:00, the earliest DOS time: set directly so no time zone takes part.
constexpr zip_uint16_t FixedDosTime = 0;
// A DOS date holds the years since 1980 from bit 9 up, the month in bits 5 to 8 and the day in
// bits 0 to 4, so this is 33. Month and day count from 1.
constexpr zip_uint16_t FixedDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint32_t RegularFileMode = 0100644u;

// Looks at every component, so "a/.tmp/b.png" is hidden as well. It needs the path relative to the
// packed folder: a dot folder further up must not hide everything.
bool IsHiddenPath(const fs::path& relative) {
    for (const auto& part : relative) {
        const std::string s = part.string();
        if (!s.empty() && s.front() == '.') return true;
    }
    return false;
}


// PNG pixel data is deflated already, so a second pass would cost time for little gain.
bool AlreadyCompressed(const std::string& entry) { return AssetCatalog::ToLower(entry).ends_with(".png"); }

}  // namespace

bool BundleWriter::WriteZip(const Entries& entries, const fs::path& outFile, std::string& error) {
    std::error_code ec;
    fs::remove(outFile, ec);
    int code = 0;
    zip_t* archive = zip_open(outFile.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t zerr;
        zip_error_init_with_code(&zerr, code);
        error = "cannot create " + outFile.string() + ": " + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return false;
    }
    for (const auto& [name, bytes] : entries) {
        // libzip reads the buffers at zip_close; `entries` outlives that call.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        // A successful add hands the source over to the archive; after a failed one it still
        // belongs to this function and is freed below. With the overwrite flag a repeated name
        // replaces the earlier entry.
        const zip_int64_t index =
            source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            // The message belongs to the archive, so it is copied out before the discard frees it.
            error = "cannot add " + name + ": " + zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
        const auto i = static_cast<zip_uint64_t>(index);
        // The Unix mode sits in the upper 16 bits of the external attributes, hence the shift.
        if (zip_file_set_dostime(archive, i, FixedDosTime, FixedDosDate, 0) != 0 ||
            zip_set_file_compression(archive, i, AlreadyCompressed(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     AlreadyCompressed(name) ? 0 : 9) != 0 ||
            zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, RegularFileMode << 16) != 0) {
            error = "cannot set the attributes of " + name + ": " + zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
    }
    // The archive is written here, so disk errors show up at this point. A failed close leaves the
    // archive open, and it has to be discarded.
    if (zip_close(archive) != 0) {
        error = "cannot write " + outFile.string() + ": " + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

std::optional<PackedBundle> BundleWriter::PackFolder(const fs::path& folder, const std::string& name,
                                                     const fs::path& outFile) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Debug::LogError("pack: " + folder.string() + " is not a folder");
        return std::nullopt;
    }
    Entries files;
    bool failed = false;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path relative = it->path().lexically_relative(folder);
        if (IsHiddenPath(relative)) {
            // Keeps the walk out of a hidden folder altogether, rather than rejecting its files
            // one by one.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        auto bytes = ReadFileBytes(it->path());
        if (!bytes) {
            Debug::LogError("pack: cannot read " + it->path().string());
            // Goes on after an unreadable file, so one run reports them all.
            failed = true;
            continue;
        }
        // Forward slashes on every platform keep entry names, and so the sort order and the
        // digest, the same.
        files.emplace_back(relative.generic_string(), std::move(*bytes));
    }
    if (ec) {
        Debug::LogError("pack: cannot list " + folder.string() + ": " + ec.message());
        return std::nullopt;
    }
    if (failed) return std::nullopt;
    return Pack(std::move(files), name, outFile);
}

std::optional<PackedBundle> BundleWriter::Pack(Entries files, const std::string& name, const fs::path& outFile) {
    const std::string where = "bundle '" + name + "'";
    std::sort(files.begin(), files.end());
    // The map points into `files`, which must therefore stay unchanged through the catalog build
    // and the trial import. The manifest insert further down shifts its elements.
    std::map<std::string, const std::vector<std::uint8_t>*> byPath;
    for (const auto& [path, bytes] : files) {
        // The manifest's own name is reserved, since Pack adds that entry itself.
        if (!AssetCatalog::IsSafeEntryPath(path) || path == AssetBundle::ManifestEntry) {
            Debug::LogError(where + ": file name '" + path + "' cannot go into a bundle");
            return std::nullopt;
        }
        byPath[path] = &bytes;
    }
    auto read = [&byPath](const std::string& entry) -> std::optional<std::vector<std::uint8_t>> {
        const auto it = byPath.find(entry);
        if (it == byPath.end()) return std::nullopt;
        return *it->second;
    };
    std::vector<std::string> paths;
    for (const auto& f : files) paths.push_back(f.first);
    auto catalog = AssetCatalog::Build(paths, read, where, AssetCatalog::Mode::Bundle);
    if (!catalog) return std::nullopt;

    // Import everything once, so a malformed file fails the pack instead of the game.
    AssetImporter check(*catalog, read, where);
    bool failed = false;
    // Load comes first in the condition so that it runs for every record; with `failed` first, the
    // loop would stop importing after one failure and hide the rest.
    for (size_t i = 0; i < catalog->records().size(); ++i) failed = !check.Load(i) || failed;
    if (failed) return std::nullopt;

    // The ordered type writes keys in the order they were added, which keeps the text identical
    // from run to run.
    nlohmann::ordered_json manifest;
    manifest["format"] = AssetBundle::ManifestFormat;
    manifest["name"] = name;
    manifest["entries"] = nlohmann::ordered_json::array();
    for (const auto& [path, bytes] : files) {
        manifest["entries"].push_back({{"path", path}, {"size", bytes.size()}, {"md5", Md5::Hex(bytes)}});
    }
    manifest["assets"] = catalog->ToJson();
    const std::string text = manifest.dump(1);
    files.insert(files.begin(), {AssetBundle::ManifestEntry, std::vector<std::uint8_t>(text.begin(), text.end())});

    std::error_code ec;
    if (outFile.has_parent_path()) fs::create_directories(outFile.parent_path(), ec);
    std::string error;
    if (!WriteZip(files, outFile, error)) {
        Debug::LogError(where + ": " + error);
        return std::nullopt;
    }
    PackedBundle packed;
    packed.name = name;
    packed.file = outFile;
    packed.bytes = static_cast<std::int64_t>(fs::file_size(outFile, ec));
    auto md5 = Md5::FileHex(outFile);
    // One test covers both steps: a failed file_size sets `ec`, and a failed digest is empty.
    if (ec || !md5) {
        Debug::LogError(where + ": cannot read back " + outFile.string());
        return std::nullopt;
    }
    packed.md5 = *md5;
    // Taken from the manifest text, so it depends on the contents and not on how the archive
    // compressed them.
    packed.contentMd5 = Md5::Hex(text);
    packed.assetCount = catalog->records().size();
    return packed;
}

}  // namespace Engine
