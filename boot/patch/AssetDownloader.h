#pragma once

#include "boot/patch/AssetBundlePatchList.h"
#include "boot/patch/PatchAnalisysManager.h"
#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AssetBundle;
class MonoBehaviour;
}  // namespace Engine

enum class PatchState : int { None = 0, AnalisysPatchList = 1, AnalisysCacheList = 2, DownloadPatch = 3, CachingPatch = 4, Max = 5 };

using DownLoadingCallback = std::function<void(int current, int count, const std::string& name, float progress)>;
using AgreementCallback = std::function<void(std::function<void()> agree, const std::string& dataSize)>;
using CachedLoadingCallback = std::function<void(float done)>;

// Where the second patch pipeline fetches from; the FTP account is sent only to the FTP address
// and never logged.
struct PatchServerSettings {
    std::string baseAddress;  // the bundle server's HTTP base address, without a trailing '/'
    std::string ftpAddress;   // the FTP base address; empty: no FTP
    std::string ftpUser = "drav3";
    std::string ftpPassword = "qbmfx";
    std::string version;      // the version text of the addresses; empty in this build
};

// What the pipeline needs of its owner (the asset manager): the patch list, the bundle registry,
// the host object whose frames run the tasks, and the run's completion.
class PatchOwner {
public:
    virtual ~PatchOwner() = default;
    virtual bool ReadPatchList(std::string_view text) = 0;
    virtual const AssetBundlePatchList& patchData() const = 0;
    virtual void Add(const std::string& bundleName, std::shared_ptr<Engine::AssetBundle> bundle) = 0;
    virtual bool IsContains(const std::string& bundleName) const = 0;
    // Null when no run was started with a host.
    virtual Engine::MonoBehaviour* patchHost() const = 0;
    virtual void CompletePatch() = 0;
};

class IAssetDownProtocol {
public:
    virtual ~IAssetDownProtocol() = default;
    virtual void Execute(PatchState state) = 0;
    virtual void Next() = 0;
    virtual Engine::Task DownloadAsset() = 0;

    DownLoadingCallback onDownLoading;
    CachedLoadingCallback onCachedAssetLoading;
    AgreementCallback onDownLoadAgreementPopup;
};

// Runs the second patch pipeline for its owner through the protocol chosen when it is made.
class AssetDownloader {
public:
    AssetDownloader(PatchOwner& owner, PatchServerSettings settings, bool isFTP = false);
    ~AssetDownloader();

    void Initialize();
    void Excute(PatchState patchState, PatchPhase downLoadPhase);
    bool existOptionalPatch() const { return analysis.isValidOptionalDownLoad(); }
    // The address of a file on the bundle server (FTP: the FTP address).
    std::string GetURL(bool IsPatchList, const std::string& file, const std::string& revision,
                       bool ftp = false) const;
    static std::optional<std::vector<AssetBundlePatchData>> ReadPatchList(std::string_view text);

    void OnDownLoading(int current, int count, const std::string& name, float progress);
    void OnDownLoadAgreementPopup(std::function<void()> agree, const std::string& dataSize);
    void OnCachedAssetLoading(float done);

    // Starts a task on the owner's host object; logs an error naming the missing host.
    void StartTask(Engine::Task task);
    // A cached bundle that failed once is tried once more in a run, then dropped.
    bool MayRetryCached(const std::string& name);
    void ForgetRetries() { retried_.clear(); }

    PatchOwner& mgr;
    PatchServerSettings settings;
    std::string patchFile = "PatchList.json";
    std::string serverConfig = "server_config.json";
    std::unique_ptr<IAssetDownProtocol> downloadProtocol;
    PatchAnalisysManager analysis;
    bool isDownloading = false;
    int downLoadCount = 0;
    PatchPhase downLoadPhase = PatchPhase::None;

    DownLoadingCallback onDownLoading;
    AgreementCallback onDownLoadAgreementPopup;
    CachedLoadingCallback onCachedAssetLoading;

private:
    std::vector<std::string> retried_;
};
