#pragma once

#include "boot/patch/ABPatch.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/platform/StallLimit.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace AB {

// The bundle downloader, a component of the persistent object "[Patch]": up to three files at
// a time, each received into a temporary file that replaces the bundle only once its digest
// matches, the local list rewritten after every verified file. The first failure ends it all;
// at the end the object destroys itself. The queue is shared with the analysis that made it.
class ABDownLoad : public Engine::MonoBehaviour {
public:
    static constexpr int SlotCount = 3;

    struct DW {
        // Declared, so the slot is default-constructible while the class is still being read
        // (clang asks before the member initialisers are seen).
        DW() {}
        Engine::Coroutine Idown;
        std::int32_t currentDownLoadBytes = 0;
    };

    // stall: how long a file may receive nothing before the download ends with its error.
    void Apply(std::shared_ptr<ABPatch> patch, Engine::StallLimit stall = {});
    void StartDownLoad();
    void AbortDownLoad();
    void EndDownLoad(const std::optional<std::string>& error);
    // received: the temporary file the slot's transfer wrote.
    void OnDownLoaded(int slot, const PatchData& entry, const std::optional<std::string>& error,
                      const std::filesystem::path& received);

    void Update() override;

    // (verified bytes + bytes in flight) / total; 1 for a total of 0.
    float Progress() const;
    const ABPatch* patchList() const { return patchList_.get(); }
    const std::optional<DW>& slot(int index) const { return down_[static_cast<size_t>(index)]; }

    std::string remotePath;
    std::string localPath;
    std::int32_t downLoadCount = 0;
    std::int32_t doneCount = 0;
    std::int64_t currentByte = 0;
    std::int64_t totalByte = 0;

    std::function<void(const std::string&)> onError;
    std::function<void(float)> onProgress;
    std::function<void()> onDone;

private:
    Engine::Task DownLoad(int slot, PatchData entry);
    // Nothing when the file matched and is now in place and in the list; else the error text.
    std::optional<std::string> Verify(const PatchData& entry, const std::filesystem::path& received);

    std::shared_ptr<ABPatch> patchList_;
    Engine::StallLimit stall_;
    std::array<std::optional<DW>, SlotCount> down_;
    bool ended_ = false;
};

}  // namespace AB
