#include "boot/patch/AssetBundle_HTTP.h"

#include "base/Format.h"
#include "boot/login/HttpGet.h"
#include "boot/patch/CachingUtility.h"
#include "engine/asset/BundleWebRequest.h"
#include "engine/asset/Caching.h"
#include "engine/log/Debug.h"
#include "engine/task/Wait.h"

#include <memory>

void AnalisysPatchList::Enter() { downloader.StartTask(Fetch()); }

Engine::Task AnalisysPatchList::Fetch() {
    for (const std::string* file : {&downloader.serverConfig, &downloader.patchFile}) {
        const std::string url = downloader.GetURL(false, *file, "");
        auto get = std::make_unique<HttpGet>(url);
        while (!get->Poll()) co_await Engine::WaitForNextFrame();
        if (!get->ok()) {
            Engine::Debug::LogError(Text::Format("[AssetBundle_HTTP] {0} not fetched : {1}", *file, get->error()));
            co_return;
        }
        if (file == &downloader.patchFile) {
            if (!downloader.mgr.ReadPatchList(get->body())) co_return;
        } else {
            co_await Engine::WaitForNextFrame();
        }
    }
    onFinish();
}

void AnalisysCacheList::Enter() {
    const AssetBundlePatchList& list = downloader.mgr.patchData();
    if (list.patchListCount() > 0) {
        CachingUtility::ReadyCache();
        downloader.analysis.Clear();
        downloader.ForgetRetries();
        for (const AssetBundlePatchData& entry : list.patchList) {
            // The name becomes a cache folder and a file name.
            if (!entry.isPlainName()) {
                Engine::Debug::LogError(Text::Format("[AssetBundle_HTTP] entry skipped, not a plain name : {0}", entry.name));
                continue;
            }
            downloader.analysis.Add(entry);
        }
    }
    onFinish();
}

void DownloadPatch::Enter() {
    AssetDownloader& loader = downloader;
    const PatchAnalisysManager& lists = loader.analysis;
    currIndex = -1;
    if (loader.downLoadPhase == PatchPhase::Optional) loader.downLoadCount = 0;
    std::int64_t size = 0;
    switch (loader.downLoadPhase) {
        case PatchPhase::Essential:
        case PatchPhase::Base:
            downList = loader.downLoadPhase == PatchPhase::Essential ? lists.essentialResc() : lists.baseResc();
            downloadMaxCount = lists.GetPatchFileCount({PatchPhase::Essential, PatchPhase::Base});
            size = lists.GetPatchFileSize({PatchPhase::Essential, PatchPhase::Base});
            break;
        case PatchPhase::Optional:
            downList = lists.optionalResc();
            downloadMaxCount = lists.GetPatchFileCount({PatchPhase::Optional});
            size = lists.GetPatchFileSize({PatchPhase::Optional});
            break;
        default:
            downList = nullptr;
            downloadMaxCount = 0;
            break;
    }
    if (loader.isDownloading) {
        NextFile();
        return;
    }
    // A second tap on the agreement starts nothing more.
    auto agreed = std::make_shared<bool>(false);
    onDownLoadAgreementPopup(
        [this, agreed] {
            if (*agreed) return;
            *agreed = true;
            NextFile();
        },
        CachingUtility::GetDataSize(size));
}

void DownloadPatch::NextFile() {
    ++currIndex;
    if (downList && currIndex < static_cast<int>(downList->size())) {
        downloader.isDownloading = true;
        downloader.StartTask(DownLoad((*downList)[static_cast<size_t>(currIndex)]));
        return;
    }
    downloader.isDownloading = false;
    onFinish();
}

Engine::Task DownloadPatch::DownLoad(AssetBundlePatchData entry) {
    if (entry.downLoadPhase() != downloader.downLoadPhase) {
        NextFile();
        co_return;
    }
    const Engine::Hash128 hash = entry.hash();
    if (Engine::Caching::IsVersionCached(entry.url, hash)) Engine::Caching::MarkAsUsed(entry.url, hash);
    auto request = std::make_unique<Engine::BundleWebRequest>(entry.url, hash, entry.crc);
    while (!request->Poll()) {
        if (onDownLoading)
            onDownLoading(downloader.downLoadCount + 1, downloadMaxCount, entry.desc, request->downloadProgress());
        co_await Engine::WaitForNextFrame();
    }
    if (request->failed()) {
        Engine::Debug::LogWarning(Text::Format("[AssetBundle_HTTP] {0} not downloaded : {1}", entry.name, request->error()));
    } else if (!request->assetBundle()) {
        Engine::Debug::Log(Text::Format("[Cache to Bundle failed - {0}", entry.fileName()));
    } else {
        downloader.mgr.Add(entry.name, request->assetBundle());
        ++downloader.downLoadCount;
    }
    request.reset();
    NextFile();
}

void CatchingPatch::Enter() {
    currIndex = -1;
    NextFile();
}

void CatchingPatch::NextFile() {
    ++currIndex;
    const auto& cached = downloader.analysis.cachedResc();
    if (currIndex < static_cast<int>(cached.size())) {
        if (onCachedAssetLoading)
            onCachedAssetLoading(static_cast<float>(currIndex + 1) / static_cast<float>(cached.size()));
        downloader.StartTask(Load(cached[static_cast<size_t>(currIndex)]));
        return;
    }
    onFinish();
}

Engine::Task CatchingPatch::Load(AssetBundlePatchData entry) {
    if (downloader.mgr.IsContains(entry.name)) {
        NextFile();
        co_return;
    }
    const Engine::Hash128 hash = entry.hash();
    Engine::Caching::MarkAsUsed(entry.url, hash);
    auto request = std::make_unique<Engine::BundleWebRequest>(entry.url, hash, entry.crc);
    while (!request->Poll()) co_await Engine::WaitForNextFrame();
    if (request->assetBundle()) {
        downloader.mgr.Add(entry.name, request->assetBundle());
    } else if (downloader.MayRetryCached(entry.name)) {
        Engine::Debug::LogWarning(Text::Format("[AssetBundle_HTTP] cached {0} not loaded, tried again later : {1}",
                                               entry.name, request->error()));
        downloader.analysis.Add(entry);
    } else {
        // Damaged in the cache: dropped from it, so the next download run fetches it anew.
        Engine::Debug::LogError(Text::Format("[AssetBundle_HTTP] cached {0} not loaded twice, dropped : {1}",
                                             entry.name, request->error()));
        Engine::Caching::ClearCachedVersion(entry.url, hash);
        downloader.analysis.Add(entry);
    }
    request.reset();
    NextFile();
}

AssetBundle_HTTP::AssetBundle_HTTP(AssetDownloader& loader) : downloader(loader) {
    const auto next = [this] { Next(); };
    analysisList_ = std::make_unique<AnalisysPatchList>(loader, next);
    analysisCache_ = std::make_unique<AnalisysCacheList>(loader, next);
    download_ = std::make_unique<DownloadPatch>(loader, next);
    download_->onDownLoadAgreementPopup = [this](std::function<void()> agree, const std::string& size) {
        if (onDownLoadAgreementPopup) onDownLoadAgreementPopup(std::move(agree), size);
    };
    download_->onDownLoading = [this](int current, int count, const std::string& name, float progress) {
        if (onDownLoading) onDownLoading(current, count, name, progress);
    };
    caching_ = std::make_unique<CatchingPatch>(loader, next);
    caching_->onCachedAssetLoading = [this](float done) {
        if (onCachedAssetLoading) onCachedAssetLoading(done);
    };
    stateMgr.Add(PatchState::AnalisysPatchList, analysisList_.get());
    stateMgr.Add(PatchState::AnalisysCacheList, analysisCache_.get());
    stateMgr.Add(PatchState::DownloadPatch, download_.get());
    stateMgr.Add(PatchState::CachingPatch, caching_.get());
}

void AssetBundle_HTTP::Execute(PatchState state) {
    switch (state) {
        case PatchState::AnalisysPatchList:
        case PatchState::CachingPatch:
            stateMgr.ChangeState(state);
            break;
        case PatchState::DownloadPatch: {
            const PatchAnalisysManager& lists = downloader.analysis;
            if (lists.isValidDownLoad() ||
                (downloader.downLoadPhase == PatchPhase::Optional && lists.isValidOptionalDownLoad())) {
                stateMgr.ChangeState(state, true);
            } else {
                downloader.mgr.CompletePatch();
            }
            break;
        }
        default:
            break;
    }
}

void AssetBundle_HTTP::Next() {
    if (stateMgr.IsState(PatchState::AnalisysPatchList)) stateMgr.ChangeState(PatchState::AnalisysCacheList);
    else if (stateMgr.IsState(PatchState::None)) stateMgr.ChangeState(PatchState::AnalisysPatchList);
    else downloader.mgr.CompletePatch();
}

Engine::Task AssetBundle_HTTP::DownloadAsset() { co_await Engine::WaitForNextFrame(); }
