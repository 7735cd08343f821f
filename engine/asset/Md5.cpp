#include "engine/asset/Md5.h"

#include "engine/log/Debug.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <vector>

namespace Engine {

namespace {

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("MD5: cannot open " + path.string());
        return std::nullopt;
    }
    DigestContext ctx;
    std::vector<char> buffer(64 * 1024);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.gcount() > 0) ctx.Update(buffer.data(), static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) {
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
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

}  // namespace Engine
