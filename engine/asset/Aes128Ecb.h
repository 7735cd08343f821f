#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// AES-128 in ECB mode with PKCS#7 padding over OpenSSL. One object per key; it keeps its
// cipher contexts between calls (so a stream of small bodies costs no key set-up each), which
// makes it unfit for sharing between threads. Movable, not copyable.
class Aes128Ecb {
public:
    using Key = std::array<std::uint8_t, 16>;
    static constexpr std::size_t BlockSize = 16;

    explicit Aes128Ecb(const Key& key);
    ~Aes128Ecb();
    Aes128Ecb(Aes128Ecb&&) noexcept;
    Aes128Ecb& operator=(Aes128Ecb&&) noexcept;
    Aes128Ecb(const Aes128Ecb&) = delete;
    Aes128Ecb& operator=(const Aes128Ecb&) = delete;

    const Key& GetKey() const { return key_; }

    // Padding always adds 1 to 16 bytes: a whole block when the plain length is a multiple of 16.
    static constexpr std::size_t EncryptedSize(std::size_t plainSize) { return (plainSize / BlockSize + 1) * BlockSize; }

    // Writes EncryptedSize(plain.size()) bytes to `out`, which must hold them (checked: false
    // and nothing written otherwise). False also when OpenSSL fails.
    bool EncryptInto(std::span<const std::uint8_t> plain, std::span<std::uint8_t> out);
    // Writes the plain bytes to `out` (at least cipher.size() bytes) and gives their count;
    // nullopt for a length that is not a positive multiple of 16 or bad padding. The caller
    // reports the failure: the bytes come from outside and it knows where from.
    std::optional<std::size_t> DecryptInto(std::span<const std::uint8_t> cipher, std::span<std::uint8_t> out);

    std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain);
    std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher);

private:
    struct Contexts;

    Key key_{};
    std::unique_ptr<Contexts> contexts_;
};

}  // namespace Engine
