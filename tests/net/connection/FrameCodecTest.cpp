/*
 * Checks the codec that packs message bodies into frames and cuts a received byte stream back into
 * them. A frame is an 8-byte header and the body: size at 0, encryption kind at 2, sequence at 3,
 * checksum at 4 and packet type at 6, with two-byte fields low byte first. Senders append frames
 * to a buffer; receivers take bytes through Feed and give one result per call of Next. Both sides
 * count frames, so a test must feed a sender's frames in order and to a receiver that has seen the
 * same number.
 */
#include "base/net/PacketWriter.h"
#include "engine/asset/Aes128Ecb.h"
#include "engine/log/Debug.h"
#include "net/connection/FrameCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace FrameCodecTestLocal {

namespace {

using Net::FrameCodec;
using Net::FrameError;
using Net::FrameResult;
using Net::PACKET_ENCRYPT_TYPE;
using Bytes = std::vector<std::uint8_t>;
using Status = FrameResult::Status;

constexpr com::sorel::crypt::AESCipher::Key TestKey = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87,
                                                       0x98, 0xa9, 0xba, 0xcb, 0xdc, 0xed, 0xfe, 0x0f};

// Each codec has its own counters and buffer but shares the fixed key, so a sender and a receiver
// made here understand each other.
FrameCodec MakeCodec() { return FrameCodec(com::sorel::crypt::AESCipher(TestKey)); }

Bytes Counting(std::size_t count) {
    Bytes out(count);
    // Gives 7, 38, 69 and so on modulo 256. As 31 is odd, the pattern repeats only after 256
    // bytes, so a lost or shifted byte shows up in a comparison.
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return out;
}

std::uint16_t U16(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void SetU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void FixChecksum(Bytes& frame) {
    std::uint32_t sum = 0;
    // The sum starts after the header and keeps its low 16 bits: body 61 62 63 gives 0x0126.
    // Header fields can therefore be changed without making the checksum wrong.
    for (std::size_t i = 8; i < frame.size(); ++i) sum += frame[i];
    SetU16(frame, 4, static_cast<std::uint16_t>(sum));
}

TEST(FrameCodec, FramesEachEncryptionKindAndDecodesItBack) {
    struct Case {
        const char* what;
        PACKET_ENCRYPT_TYPE kind;
        Bytes body;
        // Header plus body as sent, so padding counts.
        std::size_t sizeField;
        std::uint16_t checksum;  // not checked for AES, where the cipher decides it
    };
    // 300 bytes of FF add up to 76500, which leaves 10964 in 16 bits. AES padding always adds at
    // least one byte: 16 bytes grow to 32 and 15 to 16, giving sizes 40 and 24. The XOR key is the
    // sequence, 1 for a first frame, so 61 62 63 is sent as 60 63 62, and the checksum covers
    // those sent bytes.
    const Case cases[] = {
        {"empty plain body", PACKET_ENCRYPT_TYPE::pET_NONE, {}, 8, 0},
        {"FF FF", PACKET_ENCRYPT_TYPE::pET_NONE, {0xff, 0xff}, 10, 0x01fe},
        {"300 bytes of FF", PACKET_ENCRYPT_TYPE::pET_NONE, Bytes(300, 0xff), 308, 10964},
        {"AES of 16 bytes", PACKET_ENCRYPT_TYPE::pET_AES, Counting(16), 40, 0},
        {"AES of 15 bytes", PACKET_ENCRYPT_TYPE::pET_AES, Counting(15), 24, 0},
        {"AES of an empty body", PACKET_ENCRYPT_TYPE::pET_AES, {}, 24, 0},
        {"XOR with the sequence", PACKET_ENCRYPT_TYPE::pET_XOR, {0x61, 0x62, 0x63}, 11, 0x60 + 0x63 + 0x62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameCodec sender = MakeCodec();
        Bytes wire = {0xaa};  // frames are appended after what the buffer holds
        ASSERT_TRUE(sender.PacketEncrpt(7201, c.kind, c.body, wire));
        const Bytes frame(wire.begin() + 1, wire.end());
        ASSERT_EQ(frame.size(), c.sizeField);
        EXPECT_EQ(U16(frame, 0), c.sizeField);
        EXPECT_EQ(frame[2], static_cast<std::uint8_t>(c.kind));
        // A new sender numbers its first frame 1, not 0.
        EXPECT_EQ(frame[3], 1);
        if (c.kind != PACKET_ENCRYPT_TYPE::pET_AES) {
            EXPECT_EQ(U16(frame, 4), c.checksum);
        }
        EXPECT_EQ(U16(frame, 6), 7201);

        FrameCodec receiver = MakeCodec();
        receiver.Feed(frame);
        const FrameResult result = receiver.Next();
        ASSERT_EQ(result.status, Status::Frame);
        EXPECT_EQ(result.frame.packetType, 7201);
        EXPECT_EQ(result.frame.body, c.body);
        // The frame has been taken out of the buffer, so a second call must not deliver it again.
        EXPECT_EQ(receiver.Next().status, Status::Incomplete);
    }
}

TEST(FrameCodec, HeaderBytesOfAPlainFrame) {
    FrameCodec sender = MakeCodec();
    Bytes wire;
    ASSERT_TRUE(sender.PacketEncrpt(0x1234, PACKET_ENCRYPT_TYPE::pET_NONE, Bytes{0xff, 0xff}, wire));
    // In order: size 10, kind 0x0e, sequence 1, checksum 0xff + 0xff = 0x01fe, type 0x1234, then
    // the body.
    EXPECT_EQ(wire, (Bytes{0x0a, 0x00, 0x0e, 0x01, 0xfe, 0x01, 0x34, 0x12, 0xff, 0xff}));
}

TEST(FrameCodec, UnknownEncryptionBytesAreTakenAsPlain) {
    for (std::uint8_t kind : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{255}}) {
        SCOPED_TRACE(int(kind));
        // Size 11 is the 8 header bytes and 3 of body. The two checksum bytes stay zero until
        // FixChecksum fills them in.
        Bytes frame = {0x0b, 0x00, kind, 0x01, 0, 0, 0x05, 0x00, 0x61, 0x62, 0x63};
        FixChecksum(frame);
        FrameCodec receiver = MakeCodec();
        receiver.Feed(frame);
        const FrameResult result = receiver.Next();
        ASSERT_EQ(result.status, Status::Frame);
        // The kind is reported as it came in, even though the body was read as plain.
        EXPECT_EQ(result.frame.encryption, kind);
        EXPECT_EQ(result.frame.body, (Bytes{0x61, 0x62, 0x63}));
    }
}

// The 200th frame carries 200, the 201st 1, and XOR keys follow the sequence.
TEST(FrameCodec, SequenceRunsOneToTwoHundredThenWraps) {
    FrameCodec sender = MakeCodec();
    FrameCodec receiver = MakeCodec();
    std::vector<int> sent;
    std::vector<int> received;
    for (int i = 0; i < 201; ++i) {
        Bytes wire;
        // Alternates the kinds while body lengths run from 0 to 39. AES gets the even lengths,
        // which include an empty body and whole blocks of 16 and 32.
        const auto kind = i % 2 ? PACKET_ENCRYPT_TYPE::pET_XOR : PACKET_ENCRYPT_TYPE::pET_AES;
        ASSERT_TRUE(sender.PacketEncrpt(static_cast<std::uint16_t>(i), kind, Counting(static_cast<std::size_t>(i % 40)), wire));
        sent.push_back(wire[3]);
        receiver.Feed(wire);
        const FrameResult result = receiver.Next();
        ASSERT_EQ(result.status, Status::Frame) << i;
        EXPECT_EQ(result.frame.body, Counting(static_cast<std::size_t>(i % 40)));
        received.push_back(result.frame.sequence);
    }
    EXPECT_EQ(sent[0], 1);
    EXPECT_EQ(sent[199], 200);
    EXPECT_EQ(sent[200], 1);
    EXPECT_EQ(received, sent);
    // The counters hold the last number used, so after 201 frames both stand at 1 again.
    EXPECT_EQ(sender.m_SendCount, 1);
    EXPECT_EQ(receiver.m_RecvCount, 1);
}

TEST(FrameCodec, ASplitFrameWaitsForItsRestAndCountsOnce) {
    FrameCodec sender = MakeCodec();
    Bytes frame;
    ASSERT_TRUE(sender.PacketEncrpt(7003, PACKET_ENCRYPT_TYPE::pET_AES, Counting(21), frame));
    // The cuts fall inside the size field, right after it, one byte short of the header, right
    // after the header, one byte into the body and one byte before the end.
    for (std::size_t cut : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{8}, std::size_t{9},
                            frame.size() - 1}) {
        SCOPED_TRACE(cut);
        FrameCodec receiver = MakeCodec();
        receiver.Feed(std::span<const std::uint8_t>(frame).first(cut));
        EXPECT_EQ(receiver.Next().status, Status::Incomplete);
        // Waiting must not advance the counter. Otherwise the completed frame, which carries
        // sequence 1, would no longer match.
        EXPECT_EQ(receiver.m_RecvCount, 0);
        receiver.Feed(std::span<const std::uint8_t>(frame).subspan(cut));
        const FrameResult result = receiver.Next();
        ASSERT_EQ(result.status, Status::Frame);
        EXPECT_EQ(result.frame.body, Counting(21));
        EXPECT_EQ(receiver.m_RecvCount, 1);
        EXPECT_EQ(receiver.Buffered(), 0u);
    }
}

TEST(FrameCodec, SeveralFramesInOneReadComeOutInOrder) {
    FrameCodec sender = MakeCodec();
    Bytes wire;
    ASSERT_TRUE(sender.PacketEncrpt(1, PACKET_ENCRYPT_TYPE::pET_NONE, Bytes{}, wire));
    ASSERT_TRUE(sender.PacketEncrpt(7001, PACKET_ENCRYPT_TYPE::pET_AES, Counting(33), wire));
    ASSERT_TRUE(sender.PacketEncrpt(5, PACKET_ENCRYPT_TYPE::pET_XOR, Counting(4), wire));
    Bytes next;
    // Made by the same sender, so it carries sequence 4 and fits after the three frames in the
    // first read.
    ASSERT_TRUE(sender.PacketEncrpt(9, PACKET_ENCRYPT_TYPE::pET_NONE, Counting(3), next));
    wire.insert(wire.end(), next.begin(), next.begin() + 5);  // the start of a fourth frame

    FrameCodec receiver = MakeCodec();
    receiver.Feed(wire);
    std::vector<std::uint16_t> types;
    std::vector<Bytes> bodies;
    FrameResult result;
    // Next is called until it stops returning frames. The last result then tells whether the rest
    // is merely incomplete or was rejected.
    while ((result = receiver.Next()).status == Status::Frame) {
        types.push_back(result.frame.packetType);
        bodies.push_back(result.frame.body);
    }
    EXPECT_EQ(result.status, Status::Incomplete);
    EXPECT_EQ(types, (std::vector<std::uint16_t>{1, 7001, 5}));
    EXPECT_EQ(bodies, (std::vector<Bytes>{{}, Counting(33), Counting(4)}));
    // Five bytes are not even a whole header, so they stay buffered until the rest is fed.
    EXPECT_EQ(receiver.Buffered(), 5u);
    receiver.Feed(std::span<const std::uint8_t>(next).subspan(5));
    result = receiver.Next();
    ASSERT_EQ(result.status, Status::Frame);
    EXPECT_EQ(result.frame.body, Counting(3));
}

// Each kind of bad frame closes the connection: the decoder answers Rejected from then on and
// takes no more bytes, so nothing after a bad frame is handed on.
TEST(FrameCodec, RejectedFramesCloseTheDecoderUnlessItDropsBadOnes) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Aes128Ecb aes(TestKey);
    Bytes badPadding = Counting(16);
    // Padding bytes run from 1 to 16, so a block that ends in 0 cannot be valid padding.
    badPadding[15] = 0;
    // Encrypt adds a padding block of its own. The case below takes the first 16 bytes only, so
    // the block ending in 0 becomes the last one the receiver sees. ECB encrypts blocks
    // independently, so that cut is possible.
    const auto badPaddingCipher = aes.Encrypt(badPadding);
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;  // applied to one valid plain frame of 4 body bytes
        FrameError error;
        const char* log;  // nullptr: rejected without a log line
    };
    // Each row spoils one thing and keeps the rest valid. Kind 13 is AES: a body of 4 bytes is no
    // whole block, and an empty one lacks the padding block that even an empty message has.
    const Case cases[] = {
        {"size 7", [](Bytes& f) { SetU16(f, 0, 7); }, FrameError::SizeBelowHeader, nullptr},
        {"size 0", [](Bytes& f) { SetU16(f, 0, 0); }, FrameError::SizeBelowHeader, nullptr},
        {"sequence 2 first", [](Bytes& f) { f[3] = 2; }, FrameError::Sequence,
         "Network!! Packet sequence error!! btSequence:2, m_RecvCount:1"},
        {"checksum one off", [](Bytes& f) { SetU16(f, 4, static_cast<std::uint16_t>(U16(f, 4) + 1)); },
         FrameError::Checksum, "Network!! Packet Check sum error!! usCheckSum:"},
        {"AES body of 4 bytes", [](Bytes& f) { f[2] = 13; }, FrameError::Decrypt, "text is not a valid string!(Decrypt)"},
        {"AES with an empty body", [](Bytes& f) { f.resize(8); f[2] = 13; SetU16(f, 0, 8); FixChecksum(f); },
         FrameError::Decrypt, "text is not a valid string!(Decrypt)"},
        {"AES with bad padding", [&](Bytes& f) {
             f.resize(8);
             f.insert(f.end(), badPaddingCipher->begin(), badPaddingCipher->begin() + 16);
             f[2] = 13;
             // 8 header bytes and one block. Size and checksum are set anew so that the padding is
             // the one thing wrong.
             SetU16(f, 0, 24);
             FixChecksum(f);
         }, FrameError::Decrypt, "text is not a valid string!(Decrypt)"},
    };
    for (const bool drop : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (drop ? ", dropping" : ""));
            FrameCodec sender = MakeCodec();
            Bytes frame;
            ASSERT_TRUE(sender.PacketEncrpt(7001, PACKET_ENCRYPT_TYPE::pET_NONE, Counting(4), frame));
            c.spoil(frame);
            Bytes good;
            // This frame carries sequence 2 and follows the bad one in the same read. When bad
            // frames are dropped it must still decode, so a dropped frame counts as received. In
            // the sequence case both frames carry 2, and the receiver still moves on from 1 to 2.
            ASSERT_TRUE(sender.PacketEncrpt(7003, PACKET_ENCRYPT_TYPE::pET_NONE, Counting(4), good));
            frame.insert(frame.end(), good.begin(), good.end());

            Engine::LogCapture log;
            FrameCodec receiver = MakeCodec();
            // Must be set before the first Next, since a rejection without it closes the decoder.
            receiver.SetDropBadFrames(drop);
            receiver.Feed(frame);
            const FrameResult result = receiver.Next();
            EXPECT_EQ(result.status, Status::Rejected);
            EXPECT_EQ(result.error, c.error);
            if (c.log) {
                EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.log));
            } else {
                EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
            }
            // Only a size below the header is beyond dropping: nothing says where the next frame starts.
            if (drop && c.error != FrameError::SizeBelowHeader) {
                EXPECT_FALSE(receiver.IsClosed());
                const FrameResult next = receiver.Next();
                EXPECT_EQ(next.status, Status::Frame);
                EXPECT_EQ(next.frame.packetType, 7003);
                EXPECT_EQ(next.frame.body, Counting(4));
                continue;
            }
            EXPECT_TRUE(receiver.IsClosed());
            // A closed decoder ignores even a valid frame: the buffer stays empty and Next repeats
            // the first error.
            receiver.Feed(good);
            const FrameResult after = receiver.Next();
            EXPECT_EQ(after.status, Status::Rejected);
            EXPECT_EQ(after.error, c.error);
            EXPECT_EQ(receiver.Buffered(), 0u);
        }
    }
    Engine::Debug::SetConsoleEnabled(true);
}

// A size below 8 can only be told once the header is whole: fewer bytes are still incomplete.
TEST(FrameCodec, AShortHeaderIsIncompleteEvenWithABadSize) {
    FrameCodec receiver = MakeCodec();
    // Seven bytes, one short of a header, with size 3. The eighth byte, fed below, is what turns
    // the result from Incomplete into a rejection.
    receiver.Feed(Bytes{0x03, 0x00, 0x0e, 0x01, 0x00, 0x00, 0x05});
    EXPECT_EQ(receiver.Next().status, Status::Incomplete);
    EXPECT_FALSE(receiver.IsClosed());
    receiver.Feed(Bytes{0x00});
    EXPECT_EQ(receiver.Next().error, FrameError::SizeBelowHeader);
}

TEST(FrameCodec, BodiesOverTheFrameLimitAreRefusedNotWrapped) {
    Engine::Debug::SetConsoleEnabled(false);
    struct Case {
        const char* what;
        PACKET_ENCRYPT_TYPE kind;
        std::size_t plainSize;
        bool sent;
    };
    // The size field holds at most 65535, which leaves 65535 - 8 = 65527 bytes of body. With AES,
    // 65519 bytes pad to 65520 and fit, while 65520 is already a multiple of 16, gains a full
    // block and becomes 65536.
    const Case cases[] = {
        {"plain at the limit", PACKET_ENCRYPT_TYPE::pET_NONE, 65527, true},
        {"plain one over", PACKET_ENCRYPT_TYPE::pET_NONE, 65528, false},
        {"XOR one over", PACKET_ENCRYPT_TYPE::pET_XOR, 65528, false},
        {"AES at the limit", PACKET_ENCRYPT_TYPE::pET_AES, 65519, true},
        {"AES padded past the limit", PACKET_ENCRYPT_TYPE::pET_AES, 65520, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::LogCapture log;
        FrameCodec sender = MakeCodec();
        // The two bytes stand for frames already waiting. A sent frame goes after them, and a
        // refusal must leave them as they are.
        Bytes wire = {1, 2};
        EXPECT_EQ(sender.PacketEncrpt(7001, c.kind, Counting(c.plainSize), wire), c.sent);
        // A refused body uses up no sequence number; otherwise the next frame would leave a gap
        // that the receiver rejects.
        EXPECT_EQ(sender.m_SendCount, c.sent ? 1 : 0);
        if (c.sent) {
            FrameCodec receiver = MakeCodec();
            receiver.Feed(std::span<const std::uint8_t>(wire).subspan(2));
            const FrameResult result = receiver.Next();
            ASSERT_EQ(result.status, Status::Frame);
            EXPECT_EQ(result.frame.body.size(), c.plainSize);
        } else {
            EXPECT_EQ(wire, (Bytes{1, 2}));
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, "packetType:7001"));
        }
    }
    Engine::Debug::SetConsoleEnabled(true);
}

TEST(FrameCodec, AWriterThatRefusedAFieldSendsNothing) {
    Engine::Debug::SetConsoleEnabled(false);
    FrameCodec sender = MakeCodec();
    Net::PacketWriter writer(7012, PACKET_ENCRYPT_TYPE::pET_AES);
    writer.Serialize(std::string(40000, 'x'));
    Bytes wire;
    // This overload takes type and kind from the writer and refuses when the writer has failed.
    // Buffer and counter stay untouched, so the same codec can send the next message.
    EXPECT_FALSE(sender.PacketEncrpt(writer, wire));
    EXPECT_TRUE(wire.empty());
    EXPECT_EQ(sender.m_SendCount, 0);

    Net::PacketWriter fine(7012, PACKET_ENCRYPT_TYPE::pET_AES);
    fine.Serialize("ok");
    ASSERT_TRUE(sender.PacketEncrpt(fine, wire));
    // The refusal left the buffer empty, so header offsets count from its start: kind at 2, type
    // at 6.
    EXPECT_EQ(wire[2], 13);
    EXPECT_EQ(U16(wire, 6), 7012);
    Engine::Debug::SetConsoleEnabled(true);
}

// The server learns its client's key from the handshake and builds its side from it.
TEST(FrameCodec, AServerSideFromTheClientsKeyReadsItsAesFrames) {
    FrameCodec client;
    FrameCodec server;
    // Must come before the first AES frame is decoded, because both codecs start with ciphers of
    // their own. Only the cipher is handed over; each side keeps its own counters.
    server.SetCipher(com::sorel::crypt::AESCipher(client.Cipher().GetKey()));
    Bytes wire;
    ASSERT_TRUE(client.PacketEncrpt(7001, PACKET_ENCRYPT_TYPE::pET_AES, Counting(50), wire));
    server.Feed(wire);
    const FrameResult result = server.Next();
    ASSERT_EQ(result.status, Status::Frame);
    EXPECT_EQ(result.frame.body, Counting(50));
}

}  // namespace

}  // namespace FrameCodecTestLocal
