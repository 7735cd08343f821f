/*
 * Checks the cipher's choice of key, its byte and text forms and its errors, then the connection
 * hello that carries such a key. The byte form goes straight back through Decrypt, whereas the
 * text form needs a conversion in between. The hello test compares the build identifier and then
 * reads a body that was cut short.
 */
#include "net/connection/AESCipher.h"
#include "base/net/PROTOCOL_SYSTEM.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "net/connection/NetConnect.h"
#include "net/connection/NetworkConstants.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <cstdint>
#include <string>
#include <vector>

namespace AESCipherTestLocal {

namespace {

using com::sorel::crypt::AESCipher;
using Bytes = std::vector<std::uint8_t>;

std::string Base64(const Bytes& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminator
    // EVP_EncodeBlock writes. For 16 bytes that is 4 * 6 + 1 = 25, of which 24 are kept.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                     static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(size));
    return out;
}

TEST(AESCipher, KeysComeFromTheTextsOrFreshFromTheGenerator) {
    // With both texts given, the key is the bytes of the first, and the second leaves no trace in
    // it.
    const AESCipher fromText(std::string("0123456789abcdef"), std::string("ignored"));
    const std::string key = "0123456789abcdef";
    EXPECT_EQ(fromText.GetKey(), AESCipher::Key(AESCipher::Key{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a',
                                                               'b', 'c', 'd', 'e', 'f'}));
    // A missing or empty text falls back to a random key, as the default does.
    const AESCipher a;
    const AESCipher b(std::string("0123456789abcdef"), std::string());
    const AESCipher c(std::nullopt, std::nullopt);
    EXPECT_NE(a.GetKey(), b.GetKey());
    EXPECT_NE(b.GetKey(), c.GetKey());
    EXPECT_NE(a.GetKey(), AESCipher::Key{});
    // Five characters do not make a 16-byte key, so construction throws instead of padding or
    // cutting the text.
    EXPECT_THROW(AESCipher(std::string("short"), std::string("iv")), Engine::ArgumentException);
}

TEST(AESCipher, BytesRoundTripAndFailuresRaiseArgumentErrors) {
    AESCipher cipher;
    const Bytes plain = {1, 2, 3, 4, 5};
    const Bytes sealed = cipher.Encrypt(plain);
    // Padding fills the five bytes up to one whole 16-byte block.
    EXPECT_EQ(sealed.size(), 16u);
    EXPECT_EQ(cipher.Decrypt(sealed), plain);
    try {
        // 15 bytes are no whole number of blocks, so Decrypt must throw.
        cipher.Decrypt(Bytes(15, 0));
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "text is not a valid string!(Decrypt)");
    }
    // XOR with 0x0f flips the low four bits of each byte, and doing it twice restores the input.
    EXPECT_EQ(AESCipher::EncryptXOR(Bytes{0x00, 0xff, 0x0f}, 0x0f), (Bytes{0x0f, 0xf0, 0x00}));
    EXPECT_EQ(AESCipher::DecryptXOR(Bytes{0x0f, 0xf0, 0x00}, 0x0f), (Bytes{0x00, 0xff, 0x0f}));
}

TEST(AESCipher, TextFormsUseHexOutAndBase64In) {
    AESCipher cipher(std::string("0123456789abcdef"), std::string("0123456789abcdef"));
    const std::string hex = cipher.Encrypt(std::string_view("abc"));
    // "abc" is padded to 16 bytes, which makes 32 hex digits.
    ASSERT_EQ(hex.size(), 32u);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    const Bytes sealed = AESCipher::hex2Byte(hex);
    EXPECT_EQ(AESCipher::byte2Hex(sealed), hex);
    // Encrypt returns hex but Decrypt expects Base64, so its output has to pass through bytes
    // before it can go back in.
    EXPECT_EQ(cipher.Decrypt(std::string_view(Base64(sealed))), "abc");

    EXPECT_EQ(AESCipher::byte2Hex({}), "");
    // A last digit without a partner is dropped: "0aF" gives the single byte 0x0a.
    EXPECT_EQ(AESCipher::hex2Byte("0aF"), (Bytes{0x0a}));
    EXPECT_THROW(AESCipher::hex2Byte("0g"), Engine::ArgumentException);
    EXPECT_THROW(cipher.Decrypt(std::string_view("")), Engine::ArgumentException);
    // Three characters are not a whole Base64 group of four, so this fails as a format error,
    // before any decryption.
    EXPECT_THROW(cipher.Decrypt(std::string_view("abc")), Engine::FormatException);
}

// The layout is the body's (its golden case); here, that the hello names this build and only it.
TEST(NetConnect, TheHelloCarriesTheBuildIdentifierAndTheKey) {
    const AESCipher::Key key = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const Net::BodySys::NET_CONNECT hello = Net::NetConnect::Hello(key);
    EXPECT_EQ(hello.connectUUID, *Engine::Guid::Parse(Net::NetworkConstants::ConnectUUID));
    EXPECT_EQ(hello.key, key);
    EXPECT_TRUE(Net::NetConnect::IsThisBuild(hello));

    Net::BodySys::NET_CONNECT other = hello;
    // The key stays equal, so the identifier alone makes the difference.
    other.connectUUID = *Engine::Guid::Parse("00000000-1111-2222-3333-444444444444");
    EXPECT_FALSE(Net::NetConnect::IsThisBuild(other));

    const std::vector<std::uint8_t> bytes = Net::MessageBytes(hello);
    Net::PacketRead shortBody(Net::SERVER_TYPE::GSERVER, 1, Bytes(bytes.begin(), bytes.end() - 1));
    EXPECT_THROW(Net::ReadBody<Net::BodySys::NET_CONNECT>(shortBody), Net::EndOfStreamException);
}

}  // namespace

}  // namespace AESCipherTestLocal
