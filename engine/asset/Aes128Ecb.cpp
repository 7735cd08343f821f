/*
 * Encrypts and decrypts byte spans through two OpenSSL contexts, one per direction, keyed once in
 * the constructor and re-armed at the start of each call. Encrypt and Decrypt size a vector and
 * hand it to EncryptInto and DecryptInto, which do the work. OpenSSL adds the padding when
 * encrypting, while DecryptInto checks and strips it by hand.
 */
#include "engine/asset/Aes128Ecb.h"

#include "engine/log/Debug.h"

#include <openssl/evp.h>

#include <climits>

namespace Engine {

struct Aes128Ecb::Contexts {
    explicit Contexts(const Key& key) : encrypt(EVP_CIPHER_CTX_new()), decrypt(EVP_CIPHER_CTX_new()) {
        // The && chain stops at the first failure, so a null context never reaches OpenSSL; ready
        // is then false and both Into methods refuse to run.
        ready = encrypt && decrypt && EVP_EncryptInit_ex(encrypt, EVP_aes_128_ecb(), nullptr, key.data(), nullptr) == 1 &&
                EVP_DecryptInit_ex(decrypt, EVP_aes_128_ecb(), nullptr, key.data(), nullptr) == 1 &&
                EVP_CIPHER_CTX_set_padding(decrypt, 0) == 1;
        if (!ready) Debug::LogError("AES-128-ECB: OpenSSL could not set up the cipher");
    }
    ~Contexts() {
        EVP_CIPHER_CTX_free(encrypt);
        EVP_CIPHER_CTX_free(decrypt);
    }
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    EVP_CIPHER_CTX* encrypt;
    EVP_CIPHER_CTX* decrypt;
    bool ready = false;
};

Aes128Ecb::Aes128Ecb(const Key& key) : key_(key), contexts_(std::make_unique<Contexts>(key)) {}
// This and the moves are defaulted here because unique_ptr needs the complete Contexts. A
// moved-from object has null contexts_, which the Into methods test for.
Aes128Ecb::~Aes128Ecb() = default;
Aes128Ecb::Aes128Ecb(Aes128Ecb&&) noexcept = default;
Aes128Ecb& Aes128Ecb::operator=(Aes128Ecb&&) noexcept = default;

bool Aes128Ecb::EncryptInto(std::span<const std::uint8_t> plain, std::span<std::uint8_t> out) {
    const std::size_t total = EncryptedSize(plain.size());
    if (!contexts_ || !contexts_->ready || out.size() < total || plain.size() > INT_MAX - BlockSize) return false;
    EVP_CIPHER_CTX* ctx = contexts_->encrypt;
    // Re-arming with no cipher and no key keeps the key schedule and only resets the state.
    int written = 0;
    int last = 0;
    // For 20 plain bytes the update writes one block of 16 and the final call the padded second
    // one, 32 in all, matching EncryptedSize(20).
    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, nullptr) != 1 ||
        EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx, out.data() + written, &last) != 1) {
        return false;
    }
    return static_cast<std::size_t>(written + last) == total;
}

std::optional<std::size_t> Aes128Ecb::DecryptInto(std::span<const std::uint8_t> cipher, std::span<std::uint8_t> out) {
    if (!contexts_ || !contexts_->ready || cipher.empty() || cipher.size() % BlockSize != 0 ||
        cipher.size() > INT_MAX || out.size() < cipher.size()) {
        return std::nullopt;
    }
    // The padding is checked here rather than by OpenSSL, so the output never exceeds the input.
    EVP_CIPHER_CTX* ctx = contexts_->decrypt;
    int written = 0;
    if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, nullptr) != 1 ||
        EVP_DecryptUpdate(ctx, out.data(), &written, cipher.data(), static_cast<int>(cipher.size())) != 1 ||
        static_cast<std::size_t>(written) != cipher.size()) {
        return std::nullopt;
    }
    const std::uint8_t pad = out[cipher.size() - 1];
    if (pad == 0 || pad > BlockSize) return std::nullopt;
    // The range check above keeps the start index from wrapping. With 32 bytes ending in 12, bytes
    // 20 to 31 must each be 12, and the plain length is 20.
    for (std::size_t i = cipher.size() - pad; i < cipher.size(); ++i) {
        if (out[i] != pad) return std::nullopt;
    }
    return cipher.size() - pad;
}

std::optional<std::vector<std::uint8_t>> Aes128Ecb::Encrypt(std::span<const std::uint8_t> plain) {
    std::vector<std::uint8_t> out(EncryptedSize(plain.size()));
    if (!EncryptInto(plain, out)) return std::nullopt;
    return out;
}

std::optional<std::vector<std::uint8_t>> Aes128Ecb::Decrypt(std::span<const std::uint8_t> cipher) {
    std::vector<std::uint8_t> out(cipher.size());
    const auto size = DecryptInto(cipher, out);
    if (!size) return std::nullopt;
    // Drops the padding; a cipher holding one block of pure padding gives an empty vector, not
    // nullopt.
    out.resize(*size);
    return out;
}

}  // namespace Engine
