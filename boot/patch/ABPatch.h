#pragma once

#include "boot/patch/PatchJson.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AB {

// The download queue of one patch analysis, with the local list that the downloader updates.
// Shared by the analysis step and the downloader on "[Patch]"; the queue remembers which remote
// entries it holds by their address, so it is neither copied nor moved.
class ABPatch {
public:
    ABPatch(std::optional<PatchJson> local, PatchJson remote)
        : localPatchJson(std::move(local)), remotePatchJson(std::move(remote)) {}
    ABPatch(const ABPatch&) = delete;
    ABPatch& operator=(const ABPatch&) = delete;

    // Queues the entry unless this very entry is already queued; two entries of one name are two.
    void UpdateDownLoadList(const PatchData& entry);
    void UpdateRemoveList(const PatchData& entry);
    bool isNeedPatch() const { return downLoadList.has_value() || removeLoadList.has_value(); }
    int downLoadCount() const { return downLoadList ? static_cast<int>(downLoadList->size()) : 0; }
    const PatchData* Get(int index) const;

    // The analysis: queues every remote bundle whose file is missing or differs, deletes the
    // bundles the remote list dropped and rewrites the local list when it changed. False, with
    // nothing written or deleted, when the remote list names a file outside the bundle folder.
    bool Analyse();

    // "{svrName}/{short version}/{market name}": the folder of the patch list and the bundles.
    static std::string RemoteFolder();
    // "{RemoteFolder}/patch.json".
    static std::string RemotePatchListUri();

    // Digests compare without regard to letter case: a list written in upper case still matches.
    static bool SameDigest(std::string_view a, std::string_view b);
    // Every bundleName a plain file name and every dir a relative path without "..".
    static bool IsSafeList(const PatchJson& list);
    static bool IsSafeDir(std::string_view dir);
    // Replaces the local patch list file atomically; false, with the error logged, on failure.
    static bool WriteLocalList(const PatchJson& list);

    std::optional<PatchJson> localPatchJson;
    PatchJson remotePatchJson;
    std::int64_t totalDownLoadBytes = 0;
    std::optional<std::vector<PatchData>> downLoadList;
    std::optional<std::vector<std::string>> removeLoadList;

private:
    // True when the local list gained the entry.
    bool CheckRemoteEntry(const PatchData& entry, const std::filesystem::path& path);
    // True when at least one name was removed from the local list.
    bool RemoveDropped();

    std::vector<const PatchData*> queued_;
};

}  // namespace AB
