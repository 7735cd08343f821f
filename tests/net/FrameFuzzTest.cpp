/*
 * Feeds byte streams to Net::FuzzFrameBytes and checks the summary it returns: garbage must show
 * no round-trip mismatch, and valid frames followed by a bad header must yield those frames and
 * then a size error. Garbage draws its bytes from a generator the caller owns, seeded with a
 * constant in each test. Console output is off while a test body runs and on again at its end.
 */
#include "engine/log/Debug.h"
#include "fuzz/harness/FrameFuzz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace FrameFuzzTestLocal {

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Garbage(std::mt19937& random, std::size_t size) {
    // The distribution works on int because the standard does not allow it over an 8-bit type.
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes out(size);
    for (auto& b : out) b = static_cast<std::uint8_t>(byte(random));
    return out;
}

TEST(FrameFuzz, RandomGarbageNeverCrashesAndRoundTripsHold) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::LogCapture log;
    std::mt19937 random(85);
    std::uniform_int_distribution<std::size_t> size(0, 700);
    EXPECT_FALSE(Net::FuzzFrameBytes({}).roundTripMismatch);
    int roundTripped = 0;
    for (int i = 0; i < 400; ++i) {
        const Bytes data = Garbage(random, size(random));
        const Net::FrameFuzzSummary summary = Net::FuzzFrameBytes(data);
        ASSERT_FALSE(summary.roundTripMismatch) << "input " << i;
        roundTripped += summary.bodiesRoundTripped;
    }
    // More than one body per input on average must round-trip, so the mismatch check cannot pass
    // merely because no body got that far.
    EXPECT_GT(roundTripped, 400);
    Engine::Debug::SetConsoleEnabled(true);
}

// Valid frames, then a bad header: the frames come out, then the stream is closed.
TEST(FrameFuzz, ValidFramesThenGarbage) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::LogCapture log;
    std::mt19937 random(7);
    for (int i = 0; i < 50; ++i) {
        Net::FrameCodec sender{com::sorel::crypt::AESCipher(com::sorel::crypt::AESCipher::Key{
            0x56, 0x65, 0x73, 0x6b, 0x20, 0x66, 0x75, 0x7a, 0x7a, 0x20, 0x6b, 0x65, 0x79, 0x21, 0x21, 0x21})};
        Bytes data;
        // An empty first frame: its first byte 08 makes the reads 9 bytes each.
        ASSERT_TRUE(sender.PacketEncrpt(0, Net::PACKET_ENCRYPT_TYPE::pET_NONE, {}, data));
        for (int f = 0; f < 3; ++f) {
            // Sizes run from 0 (i = 0, f = 0) to 149 (i = 49, f = 2), so an empty body is covered
            // too.
            const Bytes body = Garbage(random, static_cast<std::size_t>(i * 3 + f));
            const auto kind = f == 1 ? Net::PACKET_ENCRYPT_TYPE::pET_AES : Net::PACKET_ENCRYPT_TYPE::pET_XOR;
            ASSERT_TRUE(sender.PacketEncrpt(static_cast<std::uint16_t>(7000 + f), kind, body, data));
        }
        // A header with size 7, then garbage.
        const Bytes tail = Garbage(random, 40);
        // The size is little-endian: 07 00 is 7, one less than the 8 of an empty frame.
        data.insert(data.end(), {0x07, 0x00, 0x0e, 0x05, 0x00, 0x00, 0x00, 0x00});
        data.insert(data.end(), tail.begin(), tail.end());
        const Net::FrameFuzzSummary summary = Net::FuzzFrameBytes(data);
        EXPECT_EQ(summary.frames, 4) << i;
        EXPECT_EQ(summary.error, Net::FrameError::SizeBelowHeader) << i;
        EXPECT_FALSE(summary.roundTripMismatch);
    }
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace FrameFuzzTestLocal
