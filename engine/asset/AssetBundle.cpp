/*
 * Opens zip archives as asset bundles and keeps the opened ones in a process-wide list. File and
 * memory loads meet in Open, which opens the archive, has ReadManifest build the importer, and
 * registers the bundle only when all of that worked. Asset loads then go through the importer,
 * whose reader checks an entry's size and MD5 against the manifest. Unload takes the bundle out of
 * the list and drops importer and archive, after which Usable turns loads away.
 */
#include "engine/asset/AssetBundle.h"

#include "engine/asset/AssetBundleCreateRequest.h"
#include "engine/asset/AssetBundleRequest.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/Md5.h"
#include "engine/asset/ZipArchive.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct EntryInfo {
    std::uint64_t size = 0;
    std::string md5;
};

// An empty file gives an empty vector; nullopt means the file could not be opened or a read broke.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

AssetBundle::AssetBundle(Passkey, std::string source, std::string canonicalPath)
    : source_(std::move(source)), path_(std::move(canonicalPath)) {}

// Defined here because the unique_ptr members need ZipArchive complete. zip_ is declared before
// importer_, so it is destroyed after the importer, whose reader points to it.
AssetBundle::~AssetBundle() = default;

std::vector<std::shared_ptr<AssetBundle>>& AssetBundle::Loaded() {
    static std::vector<std::shared_ptr<AssetBundle>> loaded;
    return loaded;
}

std::vector<std::string>& AssetBundle::Pending() {
    static std::vector<std::string> pending;
    return pending;
}

// Resolves links and dots so that two spellings of one file compare equal. weakly_canonical
// accepts a path whose tail does not exist; when it fails, the path is only normalised as text.
std::string AssetBundle::CanonicalPath(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) p = fs::absolute(path, ec).lexically_normal();
    return p.string();
}

bool AssetBundle::RefuseIfLoaded(const std::string& source, const std::string& canonicalPath,
                                 const std::string& bundleName) {
    // An empty path or name takes no part in the comparison: memory bundles have no path, and the
    // name is unknown until the manifest is read. Otherwise two memory bundles would clash on
    // their empty paths.
    const bool clash = std::any_of(Loaded().begin(), Loaded().end(), [&](const auto& b) {
        return (!canonicalPath.empty() && b->path_ == canonicalPath) || (!bundleName.empty() && b->name == bundleName);
    });
    if (clash) {
        Debug::LogError("The AssetBundle '" + source +
                        "' can't be loaded because another AssetBundle with the same files is already loaded.");
    }
    return clash;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    const std::string canonical = CanonicalPath(path);
    // Early test by path alone, which spares reading the file; Open repeats it once the name is
    // known.
    if (RefuseIfLoaded(path, canonical, "")) return nullptr;
    // An asynchronous load enters Loaded only at its last step, so until then Pending is what
    // shows that the file is taken.
    if (std::find(Pending().begin(), Pending().end(), canonical) != Pending().end()) {
        Debug::LogError("The AssetBundle '" + path + "' can't be loaded because it is being loaded already.");
        return nullptr;
    }
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        Debug::LogError("AssetBundle: cannot read '" + path + "'");
        return nullptr;
    }
    return Open(std::move(*bytes), path, canonical);
}

// Refuses nothing itself: clashes and read errors surface from the request's first Step on, with
// assetBundle left null.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>(path);
    AssetLoadQueue::Enqueue(request);
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    // With no path, only the manifest name can reveal a duplicate.
    return Open(std::move(bytes), "<memory>", "");
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<std::uint8_t> bytes, const std::string& source,
                                               const std::string& canonicalPath) {
    auto bundle = std::make_shared<AssetBundle>(Passkey{}, source, canonicalPath);
    std::string error;
    bundle->zip_ = ZipArchive::Open(std::move(bytes), error);
    if (!bundle->zip_) {
        Debug::LogError("AssetBundle '" + source + "' is not a readable bundle: " + error);
        return nullptr;
    }
    // Read straight from the archive without a digest check, since the digests are in the manifest
    // itself.
    auto manifest = bundle->zip_->Read(ManifestEntry, error);
    if (!manifest) {
        Debug::LogError("AssetBundle '" + source + "' has no readable manifest: " + error);
        return nullptr;
    }
    if (!bundle->ReadManifest(std::move(*manifest))) return nullptr;
    // The bundle is not in the list yet, so it cannot clash with itself.
    if (RefuseIfLoaded(source, canonicalPath, bundle->name)) return nullptr;
    Loaded().push_back(bundle);
    return bundle;
}

bool AssetBundle::ReadManifest(std::vector<std::uint8_t> bytes) {
    const std::string where = "AssetBundle '" + source_ + "'";
    auto fail = [&](const std::string& why) {
        Debug::LogError(where + ": " + why);
        return false;
    };
    // The final false turns off parse exceptions: bad JSON comes back as a discarded value. Types
    // are tested before each get below, because get throws on a mismatch.
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("the manifest is not a JSON object");
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer() || format->get<int>() != ManifestFormat) {
        return fail("unknown manifest format");
    }
    const auto nameIt = doc.find("name");
    if (nameIt == doc.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
        return fail("the manifest has no bundle name");
    }
    name = nameIt->get<std::string>();

    // Shared, so the reader lambda below keeps the map alive after this method returns.
    auto entries = std::make_shared<std::map<std::string, EntryInfo>>();
    const auto list = doc.find("entries");
    if (list == doc.end() || !list->is_array()) return fail("the manifest has no \"entries\" list");
    // One bad entry rejects the whole bundle. A path listed twice keeps the size and digest given
    // last.
    for (const auto& e : *list) {
        // contains comes before each [] because indexing a const object by an absent key is
        // undefined. is_number_unsigned turns away negative and fractional sizes.
        if (!e.is_object() || !e.contains("path") || !e["path"].is_string() || !e.contains("size") ||
            !e["size"].is_number_unsigned() || !e.contains("md5") || !e["md5"].is_string()) {
            return fail("a manifest entry lacks its path, size or md5");
        }
        const std::string path = e["path"].get<std::string>();
        if (!AssetCatalog::IsSafeEntryPath(path)) return fail("manifest path '" + path + "' escapes the bundle");
        if (!zip_->Contains(path)) return fail("manifest names entry '" + path + "' that the archive lacks");
        (*entries)[path] = {e["size"].get<std::uint64_t>(), e["md5"].get<std::string>()};
    }
    auto catalog = AssetCatalog::FromJson(
        doc.value("assets", nlohmann::json()), [&](const std::string& p) { return entries->contains(p); }, where);
    if (!catalog) return false;

    // Every read is checked against the manifest, so a damaged entry fails alone and loudly.
    ZipArchive* zip = zip_.get();
    // Holds the archive as a raw pointer, so the importer that takes this lambda must be gone
    // before zip_ is.
    auto read = [zip, entries, where](const std::string& entry) -> std::optional<std::vector<std::uint8_t>> {
        const auto info = entries->find(entry);
        // An archive file that the manifest does not list is not served, and no error is logged
        // here.
        if (info == entries->end()) return std::nullopt;
        std::string error;
        auto data = zip->Read(entry, error);
        if (!data) {
            Debug::LogError(where + ": " + error);
            return std::nullopt;
        }
        // The size is compared first, so a wrong length fails without hashing. Digests are
        // compared as text, so the manifest must spell them as Md5::Hex does, letter case
        // included.
        if (data->size() != info->second.size || Md5::Hex(*data) != info->second.md5) {
            Debug::LogError(where + ": entry '" + entry + "' does not match its manifest digest");
            return std::nullopt;
        }
        return data;
    };
    importer_ = std::make_unique<AssetImporter>(std::move(*catalog), std::move(read), "AssetBundle '" + name + "'");
    return true;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return Loaded(); }

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // A copy, because Unload erases from the list that would otherwise be walked.
    const auto all = Loaded();
    for (const auto& b : all) b->Unload(unloadAllObjects);
}

// Must pass before importer_ is used for a load, as Unload resets it.
bool AssetBundle::Usable(std::string_view what) const {
    if (!unloaded_) return true;
    Debug::LogError("AssetBundle '" + name + "' was unloaded; cannot load " + std::string(what));
    return false;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName) {
    if (!Usable("'" + std::string(assetName) + "'")) return nullptr;
    return importer_->LoadFirst(importer_->catalog().Find(assetName), std::nullopt, assetName);
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName, AssetKind kind) {
    if (!Usable("'" + std::string(assetName) + "'")) return nullptr;
    return importer_->LoadFirst(importer_->catalog().Find(assetName), kind, assetName);
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName) {
    // The request shares ownership of the bundle, but that does not stop an Unload: if one comes
    // before its Step, the load logs an error and gives null.
    auto request = std::make_shared<AssetBundleRequest>(shared_from_this(), std::string(assetName), std::nullopt);
    AssetLoadQueue::Enqueue(request);
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, AssetKind kind) {
    auto request = std::make_shared<AssetBundleRequest>(shared_from_this(), std::string(assetName), kind);
    AssetLoadQueue::Enqueue(request);
    return request;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets() { return LoadAllOf(std::nullopt); }

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets(AssetKind kind) { return LoadAllOf(kind); }

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllOf(std::optional<AssetKind> kind) {
    if (!Usable("its assets")) return {};
    return importer_->LoadAll(importer_->catalog().Under(""), kind);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    std::set<std::string> seen;
    if (!importer_) return out;
    for (const auto& r : importer_->catalog().records()) {
        // Names differing only in case count once, under the first spelling: "Hero" then "hero"
        // lists just "Hero".
        if (seen.insert(AssetCatalog::ToLower(r.name)).second) out.push_back(r.name);
    }
    return out;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return importer_ && !unloaded_ && !importer_->catalog().Find(assetName).empty();
}

size_t AssetBundle::UnloadUnusedAssets() { return importer_ ? importer_->UnloadUnused() : 0; }

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // A second call does nothing, so the first call's choice about the loaded objects stands.
    if (unloaded_) return;
    const auto self = shared_from_this();  // the list below may hold the last reference
    unloaded_ = true;
    if (importer_) importer_->UnloadAll(unloadAllLoadedObjects);
    // The importer goes first because its reader points to the archive.
    importer_.reset();
    zip_.reset();
    auto& loaded = Loaded();
    loaded.erase(std::remove_if(loaded.begin(), loaded.end(), [this](const auto& b) { return b.get() == this; }),
                 loaded.end());
}

}  // namespace Engine
