#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file reads and crash-safe replacement: every file the client writes (preferences, ids,
// the bundle cache, logs, exports) goes through Write or Append, so a run killed mid-write
// leaves the old file or the new one, never a torn one. What such a run leaves is its temporary
// file; the next write or read of the file removes the temporaries whose writer is gone.
class AtomicFile {
public:
    // Writes a temporary file beside the target, flushes it to disk and renames it over the
    // target, so a reader sees either the old bytes or the new ones, never a torn file. The
    // file gets the given permissions (owner-only by default). False, with the error logged, on failure.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, unsigned permissions = 0600);
    // Write of the old bytes followed by `bytes` (a missing file counts as empty): for logs,
    // whose lines stay whole however the run ends.
    static bool Append(const std::filesystem::path& path, std::string_view bytes, unsigned permissions = 0600);

    enum class ReadStatus { Ok, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string error;  // why it failed, for the caller's log line
    };
    static ReadResult Read(const std::filesystem::path& path);

    // Creates every missing folder of the path with owner-only access (0700). False, with the
    // error logged, when one cannot be made.
    static bool EnsureFolder(const std::filesystem::path& folder);

    // Where an unreadable file is moved aside: "NAME.bad", or the first free "NAME.bad.N", so
    // an earlier one is kept too.
    static std::filesystem::path SetAsidePath(const std::filesystem::path& file);
    // The files moved aside from `file` by those names, the most recently written first.
    static std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& file);
};

}  // namespace Engine
