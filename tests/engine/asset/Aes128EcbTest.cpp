/*
 * Checks AES-128 in ECB mode with whole-block padding, through both the calls that return a new
 * buffer and those that fill the caller's. A known block pins the cipher itself, round trips pin
 * the padding, and hand-made blocks show which paddings Decrypt turns down. Failure is reported by
 * an empty optional or false, not by an exception.
 */
#include "engine/asset/Aes128Ecb.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Aes128EcbTestLocal {

namespace {

using Engine::Aes128Ecb;
using Bytes = std::vector<std::uint8_t>;

constexpr Aes128Ecb::Key TestKey = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                    0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};

// The cast wraps values past 255: byte 14 is 241, and byte 15 is 258, which becomes 2.
Bytes Counting(std::size_t count) {
    Bytes out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(i * 17 + 3);
    return out;
}

TEST(Aes128Ecb, EnciphersTheStandardVectorAndPadsAWholeBlock) {
    Aes128Ecb aes(TestKey);
    const Bytes plain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                         0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    // A plain text that already fills its block still gets 16 bytes of padding, hence 32 bytes and
    // not 16.
    const auto cipher = aes.Encrypt(plain);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    const Bytes firstBlock(cipher->begin(), cipher->begin() + 16);
    EXPECT_EQ(firstBlock, (Bytes{0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                                 0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a}));
    EXPECT_EQ(aes.Decrypt(*cipher), plain);
}

TEST(Aes128Ecb, RoundTripsEveryLengthAroundTheBlockSize) {
    Aes128Ecb aes(TestKey);
    // The cipher is always longer than the text: 0 and 15 give 16 bytes, 16 gives 32, 33 gives 48
    // and 1000 gives 1008.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 1000u}) {
        SCOPED_TRACE(length);
        const Bytes plain = Counting(length);
        const auto cipher = aes.Encrypt(plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), Aes128Ecb::EncryptedSize(length));
        EXPECT_EQ(cipher->size() % 16, 0u);
        EXPECT_GT(cipher->size(), length);
        EXPECT_EQ(aes.Decrypt(*cipher), plain);
    }
}

// A lone first block of a two-block cipher deciphers to the plain block itself, so its last
// byte stands for the padding: that is how the bad paddings below are made.
Bytes FirstBlockOf(Aes128Ecb& aes, const Bytes& plainBlock) {
    // ECB enciphers each block on its own, so cutting off the padding block leaves a first block
    // that still deciphers. The given block must be 16 bytes long.
    const auto cipher = aes.Encrypt(plainBlock);
    return Bytes(cipher->begin(), cipher->begin() + 16);
}

TEST(Aes128Ecb, DecryptRefusesBadLengthsAndPaddings) {
    Aes128Ecb aes(TestKey);
    Bytes padZero = Counting(16);
    padZero[15] = 0;
    Bytes padTooLarge = Counting(16);
    padTooLarge[15] = 17;
    // The last byte claims two bytes of padding, but the one before it holds 3, so the two
    // disagree.
    Bytes padMixed = Counting(16);
    padMixed[14] = 3;
    padMixed[15] = 2;
    Bytes padOne = Counting(16);
    padOne[15] = 1;

    struct Case {
        const char* what;
        Bytes cipher;
        std::optional<Bytes> plain;
    };
    // Only "pad byte 1" is well formed: one byte is dropped and 15 remain.
    const Case cases[] = {
        {"empty", {}, std::nullopt},
        {"15 bytes", Counting(15), std::nullopt},
        {"17 bytes", Counting(17), std::nullopt},
        {"pad byte 0", FirstBlockOf(aes, padZero), std::nullopt},
        {"pad byte 17", FirstBlockOf(aes, padTooLarge), std::nullopt},
        {"pad bytes differ", FirstBlockOf(aes, padMixed), std::nullopt},
        {"pad byte 1", FirstBlockOf(aes, padOne), Bytes(padOne.begin(), padOne.end() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(aes.Decrypt(c.cipher), c.plain);
    }
    // A refused body leaves the cipher usable.
    EXPECT_EQ(aes.Decrypt(*aes.Encrypt(Counting(5))), Counting(5));
}

TEST(Aes128Ecb, IntoFormsCheckTheOutputRoom) {
    Aes128Ecb aes(TestKey);
    const Bytes plain = Counting(16);
    // One byte short of the 32 that a padded 16-byte text needs.
    Bytes small(31);
    EXPECT_FALSE(aes.EncryptInto(plain, small));
    Bytes room(32);
    ASSERT_TRUE(aes.EncryptInto(plain, room));
    // The text itself is 16 bytes, yet that room is refused for a 32-byte cipher; with 32 bytes
    // the call succeeds and returns the text's length, 16.
    Bytes tooSmall(16);
    EXPECT_FALSE(aes.DecryptInto(room, tooSmall));
    Bytes out(32);
    EXPECT_EQ(aes.DecryptInto(room, out), 16u);
}

TEST(Aes128Ecb, AMovedCipherKeepsItsKey) {
    Aes128Ecb first(TestKey);
    const auto cipher = first.Encrypt(Counting(20));
    Aes128Ecb moved(std::move(first));
    EXPECT_EQ(moved.GetKey(), TestKey);
    EXPECT_EQ(moved.Decrypt(*cipher), Counting(20));
}

}  // namespace

}  // namespace Aes128EcbTestLocal
