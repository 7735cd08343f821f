/*
 * Turns keys, bytes and text into the forms the connection cipher takes, and wraps Aes128Ecb so
 * that a failed operation throws instead of returning an empty optional. The text forms convert at
 * the edges and run the byte forms in between: Encrypt goes from text to ASCII bytes, cipher and
 * hex, Decrypt from Base64 to cipher, bytes and ASCII text. The key is settled in the constructors
 * and not changed by the methods here.
 */
#include "net/connection/AESCipher.h"

#include "engine/asset/SecureRandom.h"
#include "engine/log/Exception.h"
#include "engine/serialize/HexDigit.h"

#include <openssl/evp.h>

#include <algorithm>

namespace com::sorel::crypt {

namespace {

AESCipher::Key RandomKey() {
    AESCipher::Key key{};
    Engine::SecureRandom::Fill(key);
    return key;
}

AESCipher::Key KeyFromTexts(const std::optional<std::string>& key, const std::optional<std::string>& iv) {
    // The iv decides only whether the key text is used; its content goes nowhere. A missing or
    // empty half means a random key, not an error.
    if (!key || key->empty() || !iv || iv->empty()) return RandomKey();
    if (key->size() != AESCipher::Key().size()) {
        throw Engine::ArgumentException("Specified key is not a valid size for this algorithm.");
    }
    AESCipher::Key out{};
    // A byte outside ASCII becomes '?', so the key keeps its 16 bytes; the size check above counts
    // bytes, not characters.
    std::transform(key->begin(), key->end(), out.begin(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return static_cast<std::uint8_t>(b < 0x80 ? b : '?');
    });
    return out;
}

// XOR undoes itself, so both directions share this: 0x41 with key 0x05 gives 0x44, and 0x44 with
// 0x05 gives 0x41 again.
std::vector<std::uint8_t> XorAll(std::span<const std::uint8_t> bytes, std::uint8_t key) {
    std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
    for (auto& b : out) b ^= key;
    return out;
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsciiText(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::uint8_t b : bytes) out.push_back(b < 0x80 ? static_cast<char>(b) : '?');
    return out;
}

std::vector<std::uint8_t> AsciiBytes(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(b < 0x80 ? b : '?');
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    std::string clean;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean.push_back(c);
    }
    // Base64 comes in groups of four characters, so this also makes the buffer below, three bytes
    // a group, exactly large enough.
    if (clean.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out(clean.size() / 4 * 3);
    const int size = EVP_DecodeBlock(out.data(), Bytes(clean).data(), static_cast<int>(clean.size()));
    if (size < 0) return std::nullopt;
    // EVP_DecodeBlock keeps the bytes that the '=' padding stands for.
    std::size_t padding = 0;
    // "QUI=" decodes to 3 bytes, 'A', 'B' and a zero; one '=' is counted and the result is cut to
    // 2. At most two can be padding.
    for (std::size_t i = clean.size(); i > 0 && clean[i - 1] == '=' && padding < 2; --i) ++padding;
    out.resize(static_cast<std::size_t>(size) - padding);
    return out;
}

}  // namespace

AESCipher::AESCipher() : aes_(RandomKey()) {}

AESCipher::AESCipher(const std::optional<std::string>& key, const std::optional<std::string>& iv)
    : aes_(KeyFromTexts(key, iv)) {}

AESCipher::AESCipher(const Key& key) : aes_(key) {}

std::vector<std::uint8_t> AESCipher::Encrypt(std::span<const std::uint8_t> bytes) {
    auto out = aes_.Encrypt(bytes);
    if (!out) throw Engine::ArgumentException("text is not a valid string!(Encrypt)");
    return std::move(*out);
}

std::vector<std::uint8_t> AESCipher::Decrypt(std::span<const std::uint8_t> bytes) {
    auto out = aes_.Decrypt(bytes);
    if (!out) throw Engine::ArgumentException("text is not a valid string!(Decrypt)");
    return std::move(*out);
}

std::vector<std::uint8_t> AESCipher::EncryptXOR(std::span<const std::uint8_t> bytes, std::uint8_t key) {
    return XorAll(bytes, key);
}

std::vector<std::uint8_t> AESCipher::DecryptXOR(std::span<const std::uint8_t> bytes, std::uint8_t key) {
    return XorAll(bytes, key);
}

// The vector converts to a span, so the inner call picks the byte overload and does not recurse.
std::string AESCipher::Encrypt(std::string_view text) { return byte2Hex(Encrypt(AsciiBytes(text))); }

std::string AESCipher::Decrypt(std::string_view text) {
    if (text.empty()) throw Engine::ArgumentException("text is not null.");
    const auto cipher = FromBase64(text);
    if (!cipher) throw Engine::FormatException("The input is not a valid Base-64 string.");
    return AsciiText(Decrypt(*cipher));
}

std::vector<std::uint8_t> AESCipher::hex2Byte(std::string_view hex) {
    // Halving the length keeps hex[2 * i + 1] inside the text. "4F" gives 4 * 16 + 15 = 79.
    std::vector<std::uint8_t> out(hex.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = Engine::HexDigitValue(hex[2 * i]);
        const int low = Engine::HexDigitValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) throw Engine::ArgumentException("hex is not a valid hex number!");
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return out;
}

std::string AESCipher::byte2Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

}  // namespace com::sorel::crypt
