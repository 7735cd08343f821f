/*
 * Downloads the queued bundles in parallel slots and installs each one after its digest matches.
 * Apply must come first, since it sets the folders, the queue and the total that StartDownLoad and
 * Progress use. StartDownLoad fills free slots; a DownLoad coroutine that runs to its end calls
 * OnDownLoaded, which verifies the file and then starts more work or finishes. downLoadCount
 * counts entries handed out and doneCount entries verified, so the run succeeds when doneCount
 * reaches the queue's size. Success and failure both finish in EndDownLoad.
 */
#include "boot/patch/ABDownLoad.h"

#include "base/Format.h"
#include "boot/login/HttpGet.h"
#include "core/assets/ABConfig.h"
#include "core/assets/ABUtil.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/task/Wait.h"

#include <system_error>


namespace AB {

void ABDownLoad::Apply(std::shared_ptr<ABPatch> patch, Engine::StallLimit stall) {
    remotePath = ABPatch::RemoteFolder();
    localPath = (ABConfig::localSavePath() / ABConfig::localSaveFolder).string();
    Engine::Debug::Log(Text::Format("Download Remote Path : {0}", remotePath));
    Engine::Debug::Log(Text::Format("Download Save Path : {0}", localPath));
    Engine::AtomicFile::EnsureFolder(localPath);
    down_ = {};
    stall_ = std::move(stall);
    patchList_ = std::move(patch);
    totalByte = patchList_ ? patchList_->totalDownLoadBytes : 0;
}

void ABDownLoad::StartDownLoad() {
    if (!patchList_) {
        Engine::Debug::LogError("[Patch] the downloader was started without a queue");
        return;
    }
    // With five entries the first call starts three; the first two verified files each free a slot
    // for one more, and later calls find downLoadCount at 5 and start none.
    for (int n = 0; n < SlotCount && downLoadCount < patchList_->downLoadCount(); ++n) {
        if (down_[static_cast<size_t>(n)]) continue;
        const PatchData entry = *patchList_->Get(downLoadCount++);
        Engine::Debug::Log(Text::Format("[Patch] slot {0} : {1}", n, entry.bundleName));
        down_[static_cast<size_t>(n)].emplace();
        down_[static_cast<size_t>(n)]->Idown = StartCoroutine(DownLoad(n, entry));
    }
}

Engine::Task ABDownLoad::DownLoad(int slot, PatchData entry) {
    const std::string url = Text::Format("{0}/{1}/{2}{3}", remotePath, entry.dir, entry.bundleName, ABConfig::extName);
    // One temporary per slot: two queued entries of one name may be in flight together.
    const std::filesystem::path received =
        std::filesystem::path(localPath) / Text::Format("{0}.{1}.part", entry.bundleName, slot);
    const auto get = std::make_unique<HttpGet>(url, received, stall_);
    while (!get->Poll()) {
        // The transfer reports a fraction, so 0.25 of a 4000-byte entry counts as 1000 bytes in
        // flight.
        if (auto& record = down_[static_cast<size_t>(slot)])
            record->currentDownLoadBytes = static_cast<std::int32_t>(get->progress() * static_cast<float>(entry.bytes));
        Engine::Debug::Log(Text::Format("Downloaded {0:P1} : {1}, {2}", get->progress(), entry.bundleName, entry.hash1));
        co_await Engine::WaitForSeconds(0.01f);
    }
    if (!get->ok()) {
        OnDownLoaded(slot, entry, get->error(), received);
        co_return;
    }
    Engine::Debug::Log(Text::Format("Downloaded 100%, {0}, {1}", entry.bundleName, entry.hash1));
    OnDownLoaded(slot, entry, std::nullopt, received);
}

void ABDownLoad::OnDownLoaded(int slot, const PatchData& entry, const std::optional<std::string>& error,
                              const std::filesystem::path& received) {
    // The slot is emptied first: the bytes are then not counted both in flight and as done, the
    // slot is free for StartDownLoad, and AbortDownLoad does not stop the coroutine that is making
    // this call.
    down_[static_cast<size_t>(slot)].reset();
    if (ended_) return;
    if (error) {
        EndDownLoad(Text::Format("[{0}] {1}", entry.bundleName, *error));
        return;
    }
    if (auto failure = Verify(entry, received)) {
        EndDownLoad(*failure);
        return;
    }
    ++doneCount;
    currentByte += entry.bytes;
    if (doneCount < patchList_->downLoadCount()) {
        StartDownLoad();
        return;
    }
    EndDownLoad(std::nullopt);
}

std::optional<std::string> ABDownLoad::Verify(const PatchData& entry, const std::filesystem::path& received) {
    std::error_code ec;
    const auto target = ABUtil::LocalBundlePath(entry.bundleName);
    const std::string digest = Engine::Md5::FileHex(received).value_or(std::string());
    if (!target || !ABPatch::SameDigest(digest, entry.hash1)) {
        // The old file stays: a damaged download never replaces it.
        std::filesystem::remove(received, ec);
        return Text::Format("{0} file hash Error !", entry.bundleName);
    }
    // The list is updated only after the rename, so it does not take the new entry when the
    // replacement failed.
    std::filesystem::rename(received, *target, ec);
    if (ec) {
        std::filesystem::remove(received, ec);
        return Text::Format("[{0}] {1}", entry.bundleName, "cannot replace the bundle file");
    }
    if (!patchList_->localPatchJson) patchList_->localPatchJson.emplace();
    patchList_->localPatchJson->UpdateData(entry);
    // Saved per file, so a run cut short keeps the record of the bundles already in place.
    if (!ABPatch::WriteLocalList(*patchList_->localPatchJson))
        return Text::Format("[{0}] {1}", entry.bundleName, "cannot write patch.json");
    return std::nullopt;
}

void ABDownLoad::AbortDownLoad() {
    for (auto& record : down_) {
        if (record) StopCoroutine(record->Idown);
        record.reset();
    }
}

void ABDownLoad::EndDownLoad(const std::optional<std::string>& error) {
    // Set before the abort and the callbacks, so OnDownLoaded ignores a transfer that still
    // reports afterwards.
    ended_ = true;
    AbortDownLoad();
    if (error) {
        if (onError) onError(*error);
    } else {
        if (onProgress) onProgress(1.0f);
        if (onDone) onDone();
    }
    // An Update after this point reports no more progress.
    onProgress = nullptr;
    Destroy(gameObject());
}

float ABDownLoad::Progress() const {
    // Guards the division; otherwise 400 verified and 100 in flight of 1000 bytes give 0.5.
    if (totalByte <= 0) return 1.0f;
    std::int64_t bytes = currentByte;
    for (const auto& record : down_) {
        if (record) bytes += record->currentDownLoadBytes;
    }
    return static_cast<float>(bytes) / static_cast<float>(totalByte);
}

void ABDownLoad::Update() {
    if (onProgress && patchList_) onProgress(Progress());
}

}  // namespace AB
