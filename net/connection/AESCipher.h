#pragma once

#include "engine/asset/Aes128Ecb.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace com::sorel::crypt {

// The body cipher of one connection: AES-128-ECB with PKCS#7 under a 16-byte key. The client
// makes one per connection with a fresh random key and hands the key to the server in clear in
// the connect handshake; the server builds its side from those key bytes. ECB and the clear key
// are what the peer expects, not a protection of the bodies.
class AESCipher {
public:
    using Key = Engine::Aes128Ecb::Key;

    // A fresh random key (the IV, unused by ECB, equals the key).
    AESCipher();
    // With both texts present and not empty the key is the key text's ASCII bytes, which must
    // be 16 (an ArgumentException otherwise); else a fresh random key.
    AESCipher(const std::optional<std::string>& key, const std::optional<std::string>& iv);
    // The server's side of a connection, from the key its client sent.
    explicit AESCipher(const Key& key);

    const Key& GetKey() const { return aes_.GetKey(); }

    // One whole AES operation; an ArgumentException "text is not a valid string!(Encrypt)" or
    // "(Decrypt)" on failure (a cipher length that is not a multiple of 16, bad padding).
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> bytes);

    static std::vector<std::uint8_t> EncryptXOR(std::span<const std::uint8_t> bytes, std::uint8_t key);
    static std::vector<std::uint8_t> DecryptXOR(std::span<const std::uint8_t> bytes, std::uint8_t key);

    // Text forms, unused by the network: Encrypt gives upper-case hex of the enciphered ASCII
    // bytes; Decrypt reads Base64 (not hex) and gives the deciphered ASCII text.
    std::string Encrypt(std::string_view text);
    std::string Decrypt(std::string_view text);
    static std::vector<std::uint8_t> hex2Byte(std::string_view hex);
    static std::string byte2Hex(std::span<const std::uint8_t> bytes);

    // The frame codec's forms, writing into its buffers; false or nullopt instead of throwing.
    bool EncryptInto(std::span<const std::uint8_t> plain, std::span<std::uint8_t> out) { return aes_.EncryptInto(plain, out); }
    std::optional<std::size_t> DecryptInto(std::span<const std::uint8_t> cipher, std::span<std::uint8_t> out) {
        return aes_.DecryptInto(cipher, out);
    }

private:
    Engine::Aes128Ecb aes_;
};

}  // namespace com::sorel::crypt
