/*
 * Compares the server's patch list with the files on the device and works out what to download and
 * what to delete. Analyse first refuses a list with unfit names, then hashes the local file of
 * each remote entry, queueing the missing or different ones, and last removes bundles the remote
 * list no longer names. The local list is corrected on the way and written once at the end if it
 * changed. Other functions here build the remote addresses and give the downloader its queue
 * access, digest comparison and list writing.
 */
#include "boot/patch/ABPatch.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "boot/login/Request.h"
#include "boot/service/ServiceKit.h"
#include "core/assets/ABConfig.h"
#include "core/assets/ABUtil.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"
#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <span>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AB {

namespace {

// The whole file in one read into a buffer kept between calls: the analysis hashes every
// bundle at every login, and per file only one open, one stat and the reads are paid.
// Nothing when there is no regular file to read (the reason of a failed read is logged).
std::optional<std::string> FileDigest(const std::filesystem::path& path) {
    // resize keeps the capacity, so later files reuse the memory; thread_local keeps two threads
    // from sharing the buffer.
    static thread_local std::vector<std::uint8_t> buffer;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    size_t done = 0;
    if (ok) {
        buffer.resize(static_cast<size_t>(info.st_size));
        while (done < buffer.size()) {
            const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
            // A signal may interrupt the read before it moves any bytes; that is retried, while 0
            // means the file ended early.
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        // A file cut meanwhile is a read failure; one that grew gives a digest that differs.
        ok = done == buffer.size();
        if (!ok) Engine::Debug::LogError(Text::Format("[AB] cannot read the bundle file : {0}", path.string()));
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return Engine::Md5::Hex(std::span<const std::uint8_t>(buffer.data(), buffer.size()));
}

}  // namespace

void ABPatch::UpdateDownLoadList(const PatchData& entry) {
    if (!downLoadList) downLoadList.emplace();
    // Entries are told apart by address, not by name: the same object is queued and its bytes
    // counted once, while two list entries of one name both go in.
    if (std::find(queued_.begin(), queued_.end(), &entry) != queued_.end()) return;
    queued_.push_back(&entry);
    totalDownLoadBytes += entry.bytes;
    downLoadList->push_back(entry);
}

void ABPatch::UpdateRemoveList(const PatchData& entry) {
    if (!removeLoadList) removeLoadList.emplace();
    removeLoadList->push_back(entry.bundleName);
}

// The pointer leads into the queue's vector and is valid only until the next entry is added.
const PatchData* ABPatch::Get(int index) const {
    if (index < 0 || index >= downLoadCount()) return nullptr;
    return &(*downLoadList)[static_cast<size_t>(index)];
}

std::string ABPatch::RemoteFolder() {
    const service::IEnvironment& env = ServiceKit::getEnv();
    return Text::Format("{0}/{1}/{2}", ABConfig::svrName(), www::Request::EscapeSegment(env.VersionNameShort()),
                        EnumName(env.MarketCode()));
}

std::string ABPatch::RemotePatchListUri() { return Text::Format("{0}/{1}", RemoteFolder(), ABConfig::jsonName); }

// Hex digits may come in either case, so "A1b2" matches "a1B2"; the casts are needed because
// tolower is undefined for negative values other than EOF.
bool ABPatch::SameDigest(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool ABPatch::IsSafeDir(std::string_view dir) {
    if (dir.empty()) return false;
    size_t start = 0;
    // For "a/b" the parts are 0 to 1 and 2 to 3, then start is 4 and the loop ends. Running while
    // start equals the size lets the empty part behind a trailing slash reach the check as well.
    while (start <= dir.size()) {
        const size_t end = std::min(dir.find('/', start), dir.size());
        if (!ABUtil::IsPlainFileName(dir.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

// A single unfit entry refuses the whole list; a list without entries passes.
bool ABPatch::IsSafeList(const PatchJson& list) {
    const auto* entries = list.GetList();
    if (!entries) return true;
    for (const PatchData& entry : *entries) {
        if (!ABUtil::IsPlainFileName(entry.bundleName) || !IsSafeDir(entry.dir)) {
            Engine::Debug::LogError(Text::Format("[AB] patch list entry \"{0}\" in \"{1}\" is not a plain name and folder",
                                                 entry.bundleName, entry.dir));
            return false;
        }
    }
    return true;
}

bool ABPatch::WriteLocalList(const PatchJson& list) {
    const std::filesystem::path path = ABUtil::LocalPatchListPath();
    if (!Engine::AtomicFile::EnsureFolder(path.parent_path())) return false;
    return Engine::AtomicFile::Write(path, list.ToJson());
}

bool ABPatch::Analyse() {
    if (!IsSafeList(remotePatchJson)) return false;
    bool localChanged = false;
    // Every name was checked plain above, so it joins the folder as it stands.
    const std::filesystem::path folder = ABConfig::localSavePath() / ABConfig::localSaveFolder;
    if (const auto* entries = remotePatchJson.GetList()) {
        // The reference matters, since UpdateDownLoadList compares addresses and a loop copy could
        // look already queued. The |= does not short-circuit, so every entry is checked even after
        // a change.
        for (const PatchData& entry : *entries) localChanged |= CheckRemoteEntry(entry, folder / entry.bundleName);
    }
    if (localPatchJson) localChanged |= RemoveDropped();
    if (localChanged && localPatchJson) WriteLocalList(*localPatchJson);
    return true;
}

// True means that the local list changed, not that a download is needed; the downloader updates a
// queued bundle's entry once the received file is verified.
bool ABPatch::CheckRemoteEntry(const PatchData& entry, const std::filesystem::path& path) {
    const std::optional<std::string> read = FileDigest(path);
    std::error_code ec;
    if (!read && !std::filesystem::exists(path, ec)) {
        Engine::Debug::Log(Text::Format("#patch : UpdateDownLoadList : {0}", path.string()));
        UpdateDownLoadList(entry);
        return false;
    }
    const std::string digest = read.value_or(std::string());
    if (!SameDigest(digest, entry.hash1)) {
        Engine::Debug::Log(Text::Format("#patch : UpdateDownLoadList : {0} {1}", digest, entry.hash1));
        UpdateDownLoadList(entry);
        return false;
    }
    // A verified file the local list forgot (a list lost or cut short) would never be loaded.
    if (localPatchJson && localPatchJson->isExists(entry)) return false;
    if (!localPatchJson) localPatchJson.emplace();
    localPatchJson->Add(entry);
    return true;
}

bool ABPatch::RemoveDropped() {
    std::vector<std::string> dropped;
    if (const auto* entries = localPatchJson->GetList()) {
        for (const PatchData& entry : *entries) {
            if (remotePatchJson.GetData(entry.bundleName)) continue;
            dropped.push_back(entry.bundleName);
            // A local name that is no plain file name is dropped from the list, never used as a path.
            const auto path = ABUtil::LocalBundlePath(entry.bundleName);
            std::error_code ec;
            // remove would also delete an empty folder, so only a regular file is passed on. The
            // entry leaves the list even when the file cannot be deleted.
            if (path && std::filesystem::is_regular_file(*path, ec) && std::filesystem::remove(*path, ec)) {
                Engine::Debug::Log(Text::Format("File Deleted : {0}", path->string()));
            } else {
                Engine::Debug::LogWarning(Text::Format("File Deleted Error! : {0}", path ? path->string() : entry.bundleName));
            }
        }
    }
    // Deleting inside the loop above would change the list while it is being walked.
    for (const std::string& name : dropped) localPatchJson->Delete(name);
    return !dropped.empty();
}

}  // namespace AB
