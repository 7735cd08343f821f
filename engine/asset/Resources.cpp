/*
 * Serves the built-in resources through one lazily built AssetImporter over the root folder. Loads
 * check the path, ask the importer's catalog for matching entries and let the importer load them.
 * SetRoot and Refresh only drop the importer, and the next load lists the folder again.
 * Asynchronous requests and the unloading of unused assets go through AssetLoadQueue and do their
 * work when stepped.
 */
#include "engine/asset/Resources.h"

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetCatalog.h"
#include "engine/asset/AssetImporter.h"
#include "engine/asset/FileBytes.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/ResourceRequest.h"
#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct State {
    fs::path root;  // empty: the application's data folder's "resources"
    // Null until the first load, and again after SetRoot or Refresh.
    std::unique_ptr<AssetImporter> importer;
};

State& S() {
    static State state;
    return state;
}


// Returns the current importer, or lists the root folder and builds one. The reference is good
// only until SetRoot or Refresh resets the importer, so callers fetch it anew for each operation.
AssetImporter& Importer() {
    State& s = S();
    if (s.importer) return *s.importer;
    // Called for its side effect: it fills s.root with the default when that is still empty.
    Resources::root();
    std::vector<std::string> files;
    std::error_code ec;
    if (fs::is_directory(s.root, ec)) {
        // A listed path is the root's text, a separator and the file's relative path; the
        // relative path is cut from it, with lexically_relative (a path object per part) only
        // where the texts do not line up so.
        const std::string root = s.root.generic_string();
        // increment(ec) reports a listing failure through ec where ++ would throw. The loop then
        // ends, the error is logged below, and the files found so far still go into the catalog.
        for (auto it = fs::recursive_directory_iterator(s.root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string path = it->path().generic_string();
            // With root "/app/resources", the path "/app/resources/ui/a.png" has its '/' at index
            // 14 and is cut from 15, giving "ui/a.png". Testing the separator keeps a sibling such
            // as "/app/resources2" from matching.
            if (path.size() > root.size() + 1 && path.starts_with(root) && path[root.size()] == '/') {
                files.push_back(path.substr(root.size() + 1));
            } else {
                files.push_back(it->path().lexically_relative(s.root).generic_string());
            }
        }
    }
    if (ec) Debug::LogError("Resources: cannot list " + s.root.string() + ": " + ec.message());
    const fs::path root = s.root;
    // Holds its own copy of the root, because the importer is given this reader and goes on after
    // the local variable is gone.
    auto read = [root](const std::string& entry) { return ReadFileBytes(root / entry); };
    auto catalog = AssetCatalog::Build(std::move(files), read, "Resources", AssetCatalog::Mode::Folder);
    // If the catalog cannot be built, an empty one takes its place, so the folder is not listed
    // again on each load.
    s.importer = std::make_unique<AssetImporter>(catalog ? std::move(*catalog) : AssetCatalog(), read, "Resources");
    return *s.importer;
}

// Splits "a/b/name" into folder and name; nullopt (error logged) for a path that is not a
// plain relative path inside the folder.
std::optional<std::pair<std::string, std::string>> Split(std::string_view path) {
    if (!AssetCatalog::IsSafeEntryPath(path)) {
        Debug::LogError("Resources: path '" + std::string(path) + "' is not inside the resources folder");
        return std::nullopt;
    }
    const std::string folder = AssetCatalog::FolderOf(path);
    // For "a/b/name" the folder "a/b" has 3 characters, so the name starts at 4, past the slash.
    // Without a folder there is no slash to skip.
    return std::make_pair(folder, std::string(path.substr(folder.empty() ? 0 : folder.size() + 1)));
}

std::shared_ptr<Asset> LoadPath(std::string_view path, std::optional<AssetKind> kind) {
    const auto parts = Split(path);
    if (!parts) return nullptr;
    AssetImporter& importer = Importer();
    return importer.LoadFirst(importer.catalog().FindInFolder(parts->first, parts->second), kind, path);
}

std::vector<std::shared_ptr<Asset>> LoadFolder(std::string_view folder, std::optional<AssetKind> kind) {
    // The empty folder stands for the root and skips the path check, which is meant for named
    // paths.
    if (!folder.empty() && !Split(folder)) return {};
    AssetImporter& importer = Importer();
    // A folder gives everything below it; a file's path gives what that file holds (a sheet's sprites).
    std::vector<size_t> found = importer.catalog().Under(folder);
    if (!folder.empty()) {
        const auto ofFile = importer.catalog().OfFile(folder);
        found.insert(found.end(), ofFile.begin(), ofFile.end());
        // Both look-ups can give the same entry. Sorting the indices puts them in catalog order
        // and brings duplicates together, which unique needs.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    return importer.LoadAll(found, kind);
}

// Defers the clean-up to the queue's step, where the resources and then each loaded bundle drop
// what is unused.
class UnloadUnusedOperation : public AssetLoadOperation {
public:
    void Step() override {
        Importer().UnloadUnused();
        for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->UnloadUnusedAssets();
        Finish();
    }
};

}  // namespace

void Resources::SetRoot(const fs::path& folder) {
    // An empty folder is stored as it is; root() replaces it with the default when next asked.
    S().root = folder;
    S().importer.reset();
}

const fs::path& Resources::root() {
    if (S().root.empty()) S().root = fs::path(Paths::dataPath()) / "resources";
    return S().root;
}

void Resources::Refresh() { S().importer.reset(); }

std::shared_ptr<Asset> Resources::Load(std::string_view path) { return LoadPath(path, std::nullopt); }

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetKind kind) { return LoadPath(path, kind); }

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder) {
    return LoadFolder(folder, std::nullopt);
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder, AssetKind kind) {
    return LoadFolder(folder, kind);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    // The request takes its own string, since the caller's view may no longer be valid when the
    // queue steps it.
    auto request = std::make_shared<ResourceRequest>(std::string(path), std::nullopt);
    AssetLoadQueue::Enqueue(request);
    return request;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, AssetKind kind) {
    auto request = std::make_shared<ResourceRequest>(std::string(path), kind);
    AssetLoadQueue::Enqueue(request);
    return request;
}

void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    // Without an importer nothing has been loaded from here, so none is built just to unload.
    if (asset && S().importer) S().importer->Unload(asset.get());
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<UnloadUnusedOperation>();
    AssetLoadQueue::Enqueue(operation);
    return operation;
}

}  // namespace Engine
