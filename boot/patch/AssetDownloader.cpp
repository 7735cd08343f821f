#include "boot/patch/AssetDownloader.h"

#include "base/Format.h"
#include "base/JsonLoader.h"
#include "boot/patch/AssetBundle_FTP.h"
#include "boot/patch/AssetBundle_HTTP.h"
#include "engine/log/Debug.h"
#include "engine/object/MonoBehaviour.h"

#include <algorithm>

AssetDownloader::AssetDownloader(PatchOwner& owner, PatchServerSettings patchSettings, bool isFTP)
    : mgr(owner), settings(std::move(patchSettings)) {
    if (isFTP) downloadProtocol = std::make_unique<AssetBundle_FTP>(*this);
    else downloadProtocol = std::make_unique<AssetBundle_HTTP>(*this);
    downloadProtocol->onDownLoading = [this](int current, int count, const std::string& name, float progress) {
        OnDownLoading(current, count, name, progress);
    };
    downloadProtocol->onDownLoadAgreementPopup = [this](std::function<void()> agree, const std::string& size) {
        OnDownLoadAgreementPopup(std::move(agree), size);
    };
    downloadProtocol->onCachedAssetLoading = [this](float done) { OnCachedAssetLoading(done); };
}

AssetDownloader::~AssetDownloader() = default;

void AssetDownloader::Initialize() {
    isDownloading = false;
    downLoadCount = 0;
    retried_.clear();
}

void AssetDownloader::Excute(PatchState patchState, PatchPhase phase) {
    if (!downloadProtocol) return;
    downLoadPhase = phase;
    downloadProtocol->Execute(patchState);
}

std::string AssetDownloader::GetURL(bool IsPatchList, const std::string& file, const std::string& revision,
                                    bool ftp) const {
    const std::string& base = ftp ? settings.ftpAddress : settings.baseAddress;
    std::string version = settings.version;
    std::erase_if(version, [](char c) { return c == '.' || c == '\n' || c == '\r'; });
    if (revision == "0") return Text::Format("{0}/{1}/{2}/{3}", base, "Src", "AOS", file);
    if (IsPatchList) return Text::Format("{0}/{1}/{2}/{3}/{4}", base, version, "AOS", revision, file);
    return Text::Format("{0}/{1}/{2}/{3}", base, version, "AOS", file);
}

std::optional<std::vector<AssetBundlePatchData>> AssetDownloader::ReadPatchList(std::string_view text) {
    try {
        return JsonLoader::Load<std::vector<AssetBundlePatchData>>(text);
    } catch (const JsonLoader::JsonLoaderError& e) {
        Engine::Debug::LogError(Text::Format("[AssetDownloader] patch list not read : {0}", e.what()));
        return std::nullopt;
    }
}

void AssetDownloader::OnDownLoading(int current, int count, const std::string& name, float progress) {
    if (onDownLoading) onDownLoading(current, count, name, progress);
}

void AssetDownloader::OnDownLoadAgreementPopup(std::function<void()> agree, const std::string& dataSize) {
    if (!onDownLoadAgreementPopup) {
        // Nothing can agree, so the download would wait for ever.
        Engine::Debug::LogError("[AssetDownloader] no onDownLoadAgreementPopup: the download waits");
        return;
    }
    onDownLoadAgreementPopup(std::move(agree), dataSize);
}

void AssetDownloader::OnCachedAssetLoading(float done) {
    if (onCachedAssetLoading) onCachedAssetLoading(done);
}

void AssetDownloader::StartTask(Engine::Task task) {
    Engine::MonoBehaviour* host = mgr.patchHost();
    if (!host) {
        Engine::Debug::LogError("[AssetDownloader] no host object to run the patch tasks on");
        return;
    }
    host->StartCoroutine(std::move(task));
}

bool AssetDownloader::MayRetryCached(const std::string& name) {
    if (std::find(retried_.begin(), retried_.end(), name) != retried_.end()) return false;
    retried_.push_back(name);
    return true;
}
