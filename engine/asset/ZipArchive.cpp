/*
 * Opens a zip held in memory, lists its entry names once, and inflates whole entries on demand.
 * Open moves the bytes into the object before libzip sees them, and Read reports success only
 * after the entry has been read to its end and closed without error.
 */
#include "engine/asset/ZipArchive.h"

#include <zip.h>

#include <algorithm>

namespace Engine {

namespace {

// Larger entries than this are refused rather than allocated: a damaged header may claim anything.
constexpr zip_uint64_t MaxEntrySize = 1ull << 31;

}  // namespace

ZipArchive::~ZipArchive() {
    // The destructor body runs before the members go, so bytes_ still exists while libzip lets go
    // of it. The handle is null when Open failed.
    if (archive_) zip_discard(archive_);
}

std::unique_ptr<ZipArchive> ZipArchive::Open(std::vector<std::uint8_t> bytes, std::string& error) {
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<ZipArchive> self(new ZipArchive());
    self->bytes_ = std::move(bytes);
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 tells libzip not to free the buffer; the vector keeps ownership.
    zip_source_t* source = zip_source_buffer_create(self->bytes_.data(), self->bytes_.size(), 0, &zerr);
    if (!source) {
        error = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return nullptr;
    }
    self->archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!self->archive_) {
        error = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        // A successful open hands the source to the archive; after a failed one it is still ours
        // to free.
        zip_source_free(source);
        return nullptr;
    }
    zip_error_fini(&zerr);
    const zip_int64_t count = zip_get_num_entries(self->archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(self->archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // Entries whose name cannot be fetched are skipped, so names_ may be shorter than the
        // archive.
        if (name) self->names_.emplace_back(name);
    }
    return self;
}

bool ZipArchive::Contains(const std::string& entry) const {
    return std::find(names_.begin(), names_.end(), entry) != names_.end();
}

std::optional<std::vector<std::uint8_t>> ZipArchive::Read(const std::string& entry, std::string& error) const {
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be marked valid, since it sets both the allocation and the loop's end.
    if (zip_stat(archive_, entry.c_str(), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        error = "no entry '" + entry + "'";
        return std::nullopt;
    }
    if (st.size > MaxEntrySize) {
        error = "entry '" + entry + "' is too large";
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive_, entry.c_str(), ZIP_FL_ENC_GUESS);
    if (!file) {
        error = std::string("cannot open entry '") + entry + "': " + zip_strerror(archive_);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(static_cast<size_t>(st.size));
    zip_uint64_t done = 0;
    while (done < st.size) {
        const zip_int64_t n = zip_fread(file, out.data() + done, st.size - done);
        // An error (-1) or an early end (0) leaves done short of the size, which is reported
        // below.
        if (n <= 0) break;
        done += static_cast<zip_uint64_t>(n);
    }
    // One more read reaches the end of the stream, where libzip checks the CRC.
    std::uint8_t extra = 0;
    const bool readFailed = done != st.size || zip_fread(file, &extra, 1) != 0;
    // The message is copied out now, because zip_fclose frees the file and its error.
    std::string fileError = zip_error_strerror(zip_file_get_error(file));
    const int closeResult = zip_fclose(file);
    if (readFailed || closeResult != 0) {
        error = "entry '" + entry + "' is damaged: " + fileError;
        return std::nullopt;
    }
    return out;
}

}  // namespace Engine
