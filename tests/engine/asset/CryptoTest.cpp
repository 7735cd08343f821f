/*
 * Pins down the digest, identifier and random-byte helpers against fixed values and text forms.
 * MD5 is checked first on known inputs and then on a file, and Hash128 is tied to it by sharing
 * the digest of "abc". The Guid tests fix byte order, accepted spellings and the version marks of
 * new values. No fixture is used, so the test that logs an error mutes the console and turns it
 * back on itself.
 */
#include "engine/asset/Guid.h"
#include "engine/asset/Hash128.h"
#include "engine/asset/Md5.h"
#include "engine/asset/SecureRandom.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace CryptoTestLocal {

namespace {

using namespace Engine;

TEST(Md5, KnownDigestsInLowerCaseHex) {
    struct Case {
        std::string in;
        const char* hex;
    };
    // The last input is given its length of 2, because a plain literal would end at its leading
    // zero byte and be hashed as empty text.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string("\x00\xff", 2), "d07d34efac6328007ad67c7e0a985e00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Md5::Hex(c.in), c.hex);
    }
}

TEST(Md5, FileDigestEqualsTheDigestOfItsBytes) {
    const auto file = std::filesystem::temp_directory_path() / ("vesk-md5-" + std::to_string(::getpid()));
    // Longer than one read buffer, so the streaming is exercised.
    std::string content;
    // The bytes repeat after 251 steps, which fits no power-of-two buffer size, so a block that
    // was skipped, repeated or swapped would change the digest.
    for (int i = 0; i < 200000; ++i) content.push_back(static_cast<char>(i * 31 % 251));
    std::ofstream(file, std::ios::binary) << content;
    EXPECT_EQ(Md5::FileHex(file), Md5::Hex(content));
    // With the file gone, the same path now serves the failure case, which must give no digest and
    // name the path in the log.
    std::filesystem::remove(file);

    Debug::SetConsoleEnabled(false);
    LogCapture log;
    EXPECT_FALSE(Md5::FileHex(file));
    EXPECT_TRUE(log.Contains(LogType::Error, file.string()));
    Debug::SetConsoleEnabled(true);
}

TEST(Guid, TextAndBytesFollowTheRuntimeLayout) {
    const auto g = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    ASSERT_TRUE(g);
    // The first three groups are stored low byte first, so 00112233 becomes 33 22 11 00; the last
    // eight bytes keep the order of the text.
    EXPECT_EQ(g->ToByteArray(), (std::array<std::uint8_t, 16>{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88,
                                                              0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}));
    EXPECT_EQ(g->ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    const auto bytes = g->ToByteArray();
    EXPECT_EQ(Guid::FromBytes(bytes), g);
    // One byte short of sixteen gives no value; the input is not padded.
    EXPECT_FALSE(Guid::FromBytes(std::span<const std::uint8_t>(bytes.data(), 15)));
}

TEST(Guid, ParseAcceptsTheUsualFormsAndRejectsOthers) {
    const auto expected = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    for (const char* text : {"00112233445566778899aabbccddeeff", "{00112233-4455-6677-8899-AABBCCDDEEFF}",
                             "(00112233-4455-6677-8899-aabbccddeeff)"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Guid::Parse(text), expected);
    }
    // The third text has the right length and 32 digits, but its first hyphen is one place early.
    // The others are empty, a digit short, not hexadecimal, closed by the wrong bracket, or a
    // digit too long.
    for (const char* text : {"", "00112233-4455-6677-8899-aabbccddeef", "0011223-34455-6677-8899-aabbccddeeff",
                             "00112233-4455-6677-8899-aabbccddeefg", "{00112233-4455-6677-8899-aabbccddeeff)",
                             "00112233-4455-6677-8899-aabbccddeeff0"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Guid::Parse(text));
    }
}

TEST(Guid, NewGuidIsRandomVersionFour) {
    const Guid a = Guid::NewGuid();
    const Guid b = Guid::NewGuid();
    EXPECT_NE(a, b);
    const std::string text = a.ToString();
    // Index 14 follows 8 digits, a hyphen, 4 digits and a hyphen, and holds the version. Index 19
    // opens the fourth group, whose top two bits are 10, which leaves 8, 9, a or b.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
    EXPECT_EQ(Guid::Parse(text), a);
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Hash128, ParsesDigestTextBothWaysAndRejectsOtherText) {
    // The MD5 of "abc" in upper case: parsing ignores case, while ToString writes lower case.
    const auto h = Hash128::Parse("900150983CD24FB0D6963F7D28E17F72");
    ASSERT_TRUE(h);
    EXPECT_EQ(*h, Hash128::Compute("abc"));
    EXPECT_EQ(h->ToString(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(h->isValid());
    EXPECT_FALSE(Hash128().isValid());
    EXPECT_FALSE(Hash128::Parse("900150983cd24fb0d6963f7d28e17f7"));
    EXPECT_FALSE(Hash128::Parse("900150983cd24fb0d6963f7d28e17f7x"));
}

TEST(SecureRandom, GivesTheCountAskedFor) {
    EXPECT_EQ(SecureRandom::Bytes(0).size(), 0u);
    const auto a = SecureRandom::Bytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two equal draws of 32 random bytes have a chance of 1 in 2^256, so equality would mean that
    // the source repeats itself.
    EXPECT_NE(a, SecureRandom::Bytes(32));
}

}  // namespace

}  // namespace CryptoTestLocal
