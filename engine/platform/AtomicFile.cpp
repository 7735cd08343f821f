/*
 * Replaces files by way of a temporary one: the bytes go to a uniquely named file in the target's
 * folder, which is renamed over the target once its contents are on disk. Append is a Read
 * followed by a Write, so it goes through the same steps. Read and Write both start by removing
 * temporaries of that file whose writing process has ended. Failures come back as a false result
 * or a status, with errno's text picked up before a later call can change it. The rest makes
 * folders and names and lists files set aside under ".bad" names.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/log/Debug.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace Engine {

namespace {

// Reads errno, so it has to run before another system call can overwrite the value.
std::string ErrorText() { return std::strerror(errno); }

// Loops because write may take fewer bytes than it was given. Empty input succeeds without a call.
// On false, errno still holds the reason and part of the bytes may be in the file.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write only the rest is offered again: of 10 bytes with 4 written, the next
        // round sends the last 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder's entry list is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    // Best effort: by now the rename has happened, so a folder that cannot be opened or synced is
    // not reported.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The letters mkstemp puts at the end of a temporary's name.
constexpr std::size_t UniqueLetters = 6;

// Signal 0 delivers nothing and only checks that the process exists. EPERM means that it exists
// but belongs to another user. An id since taken over by another process also counts as alive, so
// that temporary stays.
bool ProcessAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A temporary is named "<file>.tmp.<writer's process id>.XXXXXX". A writer killed mid-write
// leaves it behind; once its process is gone nobody will rename or remove it. One without a
// process id was made before the names carried it, and its writer is gone too.
bool IsStaleTemporary(std::string_view rest) {
    // `rest` is what follows ".tmp.". For "4242.aB3dE9" the dot is at 4 and 11 - 4 - 1 = 6 letters
    // follow, so the shape fits.
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) return rest.size() == UniqueLetters;
    if (rest.size() - dot - 1 != UniqueLetters) return false;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dot, pid);
    // The digits must run right up to the dot, so "12x.aB3dE9" is left alone. Zero and negative
    // ids are refused because kill takes those to mean groups of processes.
    if (error != std::errc() || end != rest.data() + dot || pid <= 0) return false;
    return !ProcessAlive(pid);
}

// A folder that cannot be listed sets `ec` and ends the loop quietly, since the clean-up must not
// stop the read or write that asked for it.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = path.filename().string() + ".tmp.";
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The size test drops a name that is the bare prefix, so the part handed on is not empty.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!IsStaleTemporary(std::string_view(name).substr(prefix.size()))) continue;
        if (::unlink(it->path().c_str()) == 0) Debug::Log("[File] removed the stale temporary " + it->path().string());
    }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, unsigned permissions) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    RemoveStaleTemporaries(path);
    // Same folder as the target, because rename cannot cross file systems. mkstemp overwrites the
    // X's in place, so `temp` then holds the real name for the rename or unlink. The layout must
    // stay in step with IsStaleTemporary.
    std::string temp =
        (folder / (path.filename().string() + ".tmp." + std::to_string(::getpid()) + "." + std::string(UniqueLetters, 'X')))
            .string();
    // mkstemp creates the file 0600, so the bytes are never readable by others, even briefly.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Debug::LogError("[File] cannot create a temporary file in " + folder.string() + ": " + ErrorText());
        return false;
    }
    // Holds the first step that failed. The chain stops there, and fsync comes before the rename
    // so that the new name never points at bytes still waiting to be written.
    std::string failure;
    if (!WriteAll(fd, bytes)) failure = "write";
    else if (::fchmod(fd, static_cast<mode_t>(permissions)) != 0) failure = "chmod";
    else if (::fsync(fd) != 0) failure = "fsync";
    // Saved now because close may change errno. It stays empty when close or rename is what fails,
    // and the log line then reads errno itself.
    const std::string reason = failure.empty() ? std::string() : ErrorText();
    // close runs whatever happened before, so the descriptor is not leaked, but its error counts
    // only if nothing failed earlier.
    if (::close(fd) != 0 && failure.empty()) failure = "close";
    if (failure.empty() && ::rename(temp.c_str(), path.c_str()) != 0) failure = "rename";
    if (!failure.empty()) {
        Debug::LogError("[File] writing " + path.string() + " failed (" + failure + "): " +
                        (reason.empty() ? ErrorText() : reason));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

// Rewrites the whole file, so the cost grows with its size, and `permissions` apply to the old
// contents as well. A failed read must stop here: going on would replace the old bytes with the
// new ones alone.
bool AtomicFile::Append(const std::filesystem::path& path, std::string_view bytes, unsigned permissions) {
    ReadResult old = Read(path);
    if (old.status == ReadStatus::Failed) {
        Debug::LogError("[File] cannot append to " + path.string() + ": " + old.error);
        return false;
    }
    old.bytes.append(bytes);
    return Write(path, old.bytes, permissions);
}

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& path) {
    RemoveStaleTemporaries(path);
    ReadResult result;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        result.status = ec ? ReadStatus::Failed : ReadStatus::Missing;
        result.error = ec.message();
        return result;
    }
    // Links are followed, so a link to a regular file passes. Folders and pipes are turned away
    // before the open, which could block on a pipe.
    if (!std::filesystem::is_regular_file(path, ec)) {
        result.status = ReadStatus::Failed;
        result.error = "not a regular file";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    // Only `in` is tested. Copying an empty file sets the fail bit on `bytes`, because nothing was
    // inserted, yet that is a good read of zero bytes.
    if (!in || in.bad()) {
        result.status = ReadStatus::Failed;
        result.error = ErrorText();
        return result;
    }
    result.status = ReadStatus::Ok;
    result.bytes = std::move(bytes).str();
    return result;
}

// Makes each prefix in turn: "/a/b" tries "/", "/a" and "/a/b". Folders that already exist keep
// their own permissions.
bool AtomicFile::EnsureFolder(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        Debug::LogError("[File] cannot create folder " + partial.string() + ": " + ErrorText());
        return false;
    }
    std::error_code ec;
    // mkdir also answers EEXIST for a plain file of that name, so the last part is checked here.
    // An empty path skips the loop and fails here too.
    if (!std::filesystem::is_directory(folder, ec)) {
        Debug::LogError("[File] " + folder.string() + " is not a folder");
        return false;
    }
    return true;
}

// Only picks the name; the caller does the move. With "x.bad" and "x.bad.1" present the answer is
// "x.bad.2". The counter bounds the search at ".bad.999".
std::filesystem::path AtomicFile::SetAsidePath(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path bad = file;
    bad += ".bad";
    for (int n = 1; std::filesystem::exists(bad, ec) && n < 1000; ++n) {
        bad = file;
        bad += ".bad." + std::to_string(n);
    }
    return bad;
}

// Collects each match with its write time, sorts on the time alone and returns just the paths. A
// folder that cannot be opened gives an empty list.
std::vector<std::filesystem::path> AtomicFile::SetAsideFiles(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    const std::string prefix = file.filename().string() + ".bad";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string_view suffix = std::string_view(name).substr(prefix.size());
        // Accepts ".2" but not "." or ".old", so other files that merely share the prefix stay
        // out.
        const bool numbered = suffix.size() > 1 && suffix[0] == '.' &&
                              std::all_of(suffix.begin() + 1, suffix.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!suffix.empty() && !numbered) continue;
        // When the time cannot be read, last_write_time returns the smallest time, which puts the
        // file at the end of the list.
        std::error_code timeError;
        found.emplace_back(fs::last_write_time(entry.path(), timeError), entry.path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> out;
    for (auto& entry : found) out.push_back(std::move(entry.second));
    return out;
}

}  // namespace Engine
