#include "boot/patch/AssetBundleLoader.h"

#include "base/Format.h"
#include "base/text/StringUtil.h"
#include "core/assets/AssetManager.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"

void AssetBundleLoader::Add(const std::string& bundleName, std::shared_ptr<Engine::AssetBundle> bundle) {
    hashBundle.try_emplace(bundleName, std::move(bundle));
}

std::pair<std::string, std::string> AssetBundleLoader::VerifyPath(std::string_view path, std::string_view name) {
    const size_t slash = name.rfind('/');
    std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (last.empty()) last = name;
    return {Text::Replace(path, '/', '_'), std::string(last)};
}

std::string AssetBundleLoader::ResFolder(RESOURCE_TYPE type, std::string_view path, std::string_view subPath,
                                         std::string_view file) const {
    std::string folder(EnumName(type));
    if (!path.empty()) folder = Text::Format("{0}/{1}", folder, path);
    if (mgr->mode() == BundleMode::patch) {
        const auto [newPath, newName] = VerifyPath(folder, file);
        if (mgr->patchData().Get2Name(Text::ToLower(newPath))) return folder;
    }
    if (!subPath.empty()) folder = Text::Format("{0}/{1}", folder, subPath);
    return folder;
}

std::shared_ptr<Engine::Asset> AssetBundleLoader::Load(std::string_view path, std::string_view file,
                                                       std::optional<Engine::AssetKind> kind,
                                                       bool (*isKind)(const Engine::Asset&)) {
    const auto [newPath, newName] = VerifyPath(path, file);
    std::shared_ptr<Engine::Asset> asset;
    auto it = hashBundle.find(Text::ToLower(newPath));
    if (it != hashBundle.end() && it->second) {
        asset = kind ? it->second->LoadAsset(newName, *kind) : it->second->LoadAsset(newName);
        if (asset && !isKind(*asset)) asset.reset();
    } else {
        Engine::Debug::LogWarning(Text::Format("[LoadAsset] AssetBundle Load Failed. Not Found Bundle {0} / {1}", newPath, newName));
    }
    if (asset) return asset;

    Engine::Debug::LogWarning(Text::Format("[LoadAsset] AssetBundle Load Failed - {0} / {1}", path, file));
    asset = LoadResource(path, file, kind, isKind);
    if (!asset) Engine::Debug::LogError(Text::Format("[LoadAsset] Load Failed - {0} / {1}", path, file));
    return asset;
}

std::vector<std::shared_ptr<Engine::Asset>> AssetBundleLoader::LoadAll(std::string_view path,
                                                                       std::optional<Engine::AssetKind> kind) {
    if (mgr->mode() != BundleMode::patch) return LoadAllResources(path, kind);
    auto it = hashBundle.find(Text::ToLower(Text::Replace(path, '/', '_')));
    if (it == hashBundle.end() || !it->second) return {};
    return kind ? it->second->LoadAllAssets(*kind) : it->second->LoadAllAssets();
}

std::shared_ptr<Engine::Asset> AssetBundleLoader::LoadResource(std::string_view path, std::string_view name,
                                                               std::optional<Engine::AssetKind> kind,
                                                               bool (*isKind)(const Engine::Asset&)) {
    const std::string full = Text::Format("{0}/{1}", path, name);
    auto asset = kind ? Engine::Resources::Load(full, *kind) : Engine::Resources::Load(full);
    return asset && isKind(*asset) ? asset : nullptr;
}

std::vector<std::shared_ptr<Engine::Asset>> AssetBundleLoader::LoadAllResources(std::string_view path,
                                                                                std::optional<Engine::AssetKind> kind) {
    return kind ? Engine::Resources::LoadAll(path, *kind) : Engine::Resources::LoadAll(path);
}
