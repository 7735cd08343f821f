/*
 * Hashes memory or whole files with OpenSSL's MD5 and turns digests into hex text. Compute and
 * ComputeFile both feed a DigestContext, through Update and then one Final, and the hex forms pass
 * the result to ToHex. A file goes through in pieces, so its size does not decide the memory used.
 */
#include "engine/asset/Md5.h"

#include "engine/log/Debug.h"

#include <openssl/evp.h>

#include <cerrno>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {

// Owns one EVP context for a single digest. Copying is deleted because two owners would free the
// same context twice.
struct DigestContext {
    DigestContext() : ctx(EVP_MD_CTX_new()) { EVP_DigestInit_ex(ctx, EVP_md5(), nullptr); }
    ~DigestContext() { EVP_MD_CTX_free(ctx); }
    DigestContext(const DigestContext&) = delete;
    DigestContext& operator=(const DigestContext&) = delete;

    void Update(const void* data, size_t size) { EVP_DigestUpdate(ctx, data, size); }
    Md5::Digest Final() {
        Md5::Digest out{};
        unsigned int length = 0;
        EVP_DigestFinal_ex(ctx, out.data(), &length);
        return out;
    }

    EVP_MD_CTX* ctx;
};

}  // namespace

Md5::Digest Md5::Compute(std::span<const std::uint8_t> bytes) {
    DigestContext ctx;
    ctx.Update(bytes.data(), bytes.size());
    return ctx.Final();
}

std::string Md5::Hex(std::span<const std::uint8_t> bytes) { return ToHex(Compute(bytes)); }

std::string Md5::Hex(std::string_view bytes) {
    return Hex(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<Md5::Digest> Md5::ComputeFile(const std::filesystem::path& path) {
    // Plain descriptor reads: the patch check hashes many small bundles, where a stream's set-up
    // cost more than the hashing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Debug::LogError("MD5: cannot open " + path.string());
        return std::nullopt;
    }
    // Kept per thread, so hashing many files allocates the 64 KiB once for each thread and threads
    // never share the bytes.
    thread_local std::vector<char> buffer(64 * 1024);
    DigestContext ctx;
    bool failed = false;
    for (;;) {
        // A read may return fewer bytes than asked for, so only the count in got is hashed. Zero
        // means end of file, and EINTR falls through to another try.
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0) {
            ctx.Update(buffer.data(), static_cast<size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            failed = true;
            break;
        }
    }
    ::close(fd);
    // Checked after the close, so the descriptor is released on both outcomes. A partial digest is
    // never returned.
    if (failed) {
        Debug::LogError("MD5: read failed for " + path.string());
        return std::nullopt;
    }
    return ctx.Final();
}

std::optional<std::string> Md5::FileHex(const std::filesystem::path& path) {
    auto digest = ComputeFile(path);
    if (!digest) return std::nullopt;
    return ToHex(*digest);
}

std::string Md5::ToHex(const Digest& digest) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint8_t b : digest) {
        // High nibble first: 0xa7 gives 'a' from 0xa7 >> 4 = 10, then '7' from 0xa7 & 0x0f.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

}  // namespace Engine
