#pragma once

#include "base/scene/IState.h"
#include "base/scene/TStateManager.h"
#include "boot/patch/AssetDownloader.h"

#include <functional>
#include <memory>

// The base of the HTTP protocol's states; each ends by calling onFinish (the protocol's Next).
class AssetBundlePatchState : public IState {
public:
    AssetBundlePatchState(AssetDownloader& loader, std::function<void()> finish)
        : downloader(loader), onFinish(std::move(finish)) {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

    AssetDownloader& downloader;
    std::function<void()> onFinish;
};

// Fetches the server configuration and the patch list; a failed fetch ends the analysis with an
// error log and without completing the run.
class AnalisysPatchList : public AssetBundlePatchState {
public:
    using AssetBundlePatchState::AssetBundlePatchState;
    void Enter() override;

private:
    Engine::Task Fetch();
};

// Sorts the list against the bundle cache into the phase lists.
class AnalisysCacheList : public AssetBundlePatchState {
public:
    using AssetBundlePatchState::AssetBundlePatchState;
    void Enter() override;
};

// Downloads the bundles of the run's phase once the user agreed to the size.
class DownloadPatch : public AssetBundlePatchState {
public:
    using AssetBundlePatchState::AssetBundlePatchState;
    void Enter() override;

    AgreementCallback onDownLoadAgreementPopup;
    DownLoadingCallback onDownLoading;
    int currIndex = -1;
    int downloadMaxCount = 0;
    const PatchAnalisysManager::Entries* downList = nullptr;

private:
    void NextFile();
    Engine::Task DownLoad(AssetBundlePatchData entry);
};

// Loads the bundles the cache holds.
class CatchingPatch : public AssetBundlePatchState {
public:
    using AssetBundlePatchState::AssetBundlePatchState;
    void Enter() override;

    CachedLoadingCallback onCachedAssetLoading;
    int currIndex = -1;

private:
    void NextFile();
    Engine::Task Load(AssetBundlePatchData entry);
};

// The HTTP protocol: a state machine over the four patch states.
class AssetBundle_HTTP : public IAssetDownProtocol {
public:
    explicit AssetBundle_HTTP(AssetDownloader& loader);

    void Execute(PatchState state) override;
    void Next() override;
    Engine::Task DownloadAsset() override;

    PatchState currentState() const { return stateMgr.currentState(); }

private:
    AssetDownloader& downloader;
    TStateManager<PatchState> stateMgr;
    std::unique_ptr<AnalisysPatchList> analysisList_;
    std::unique_ptr<AnalisysCacheList> analysisCache_;
    std::unique_ptr<DownloadPatch> download_;
    std::unique_ptr<CatchingPatch> caching_;
};
