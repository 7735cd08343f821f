#include "boot/patch/PatchAnalisysManager.h"

#include "boot/patch/CachingUtility.h"
#include "engine/asset/Caching.h"

namespace {

constexpr PatchPhase DownloadPhases[] = {PatchPhase::Essential, PatchPhase::Base, PatchPhase::Optional};

}  // namespace

PatchAnalisysManager::PatchAnalisysManager() {
    for (PatchPhase phase : DownloadPhases) resources_[phase];
}

const PatchAnalisysManager::Entries* PatchAnalisysManager::List(PatchPhase phase) const {
    const auto it = resources_.find(phase);
    return it == resources_.end() ? nullptr : &it->second;
}

void PatchAnalisysManager::Clear() {
    cachedResc_.clear();
    for (auto& [phase, list] : resources_) list.clear();
}

void PatchAnalisysManager::Add(const AssetBundlePatchData& entry) {
    const Engine::Hash128 hash = entry.hash();
    if (hash.isValid() && Engine::Caching::IsVersionCached(entry.url, hash)) {
        cachedResc_.push_back(entry);
        return;
    }
    const auto it = resources_.find(entry.downLoadPhase());
    if (it != resources_.end()) it->second.push_back(entry);
}

std::uint32_t PatchAnalisysManager::GetFlag(std::initializer_list<PatchPhase> phases) {
    std::uint32_t flag = 0;
    for (PatchPhase phase : phases) flag |= 1u << (static_cast<std::uint32_t>(phase) % 32u);
    return flag;
}

int PatchAnalisysManager::GetPatchFileCount(std::initializer_list<PatchPhase> phases) const {
    const std::uint32_t flag = GetFlag(phases);
    int count = 0;
    for (PatchPhase phase : DownloadPhases) {
        const Entries* list = List(phase);
        if (list && (flag & GetFlag({phase}))) count += static_cast<int>(list->size());
    }
    return count;
}

std::int64_t PatchAnalisysManager::GetPatchFileSize(std::initializer_list<PatchPhase> phases) const {
    const std::uint32_t flag = GetFlag(phases);
    std::int64_t size = 0;
    for (PatchPhase phase : DownloadPhases) {
        const Entries* list = List(phase);
        if (list && (flag & GetFlag({phase}))) size += CachingUtility::GetDownLoadDataSize(*list);
    }
    return size;
}
