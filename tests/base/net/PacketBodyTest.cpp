/*
 * Pins the byte layout of packet bodies by writing values, comparing the bytes and reading them
 * back. The writer appends fields to a body and the reader consumes them from the front, so both
 * sides must use the same order and types. Further tests cover reads that run past the end, which
 * throw, and texts too long for their 16-bit count, which the writer refuses. The last one covers
 * a writer that works on a buffer owned by the caller.
 */
#include "engine/log/Debug.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PacketBodyTestLocal {

namespace {

using Net::PacketRead;
using Net::PacketWriter;
using Bytes = std::vector<std::uint8_t>;

// The body is moved into the reader, so a case's own bytes are untouched and each reader starts at
// the first byte.
PacketRead ReaderOver(Bytes body) { return PacketRead(Net::SERVER_TYPE::GSERVER, 7001, std::move(body)); }

// Every digit pair differs, so bytes that are swapped or misplaced show up in the comparison.
Engine::Guid TestGuid() { return *Engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"); }

// Each case writes one value, compares the whole body, then reads it back and checks that the
// body is used up. Cases without a writer start from their bytes alone.
TEST(PacketBody, WritesTheWireBytesAndReadsThemBack) {
    struct Case {
        const char* what;
        std::function<void(PacketWriter&)> write;  // empty: the body is `bytes` as they stand
        // Serves as the expected output when the case has a writer, and as the reader's input when
        // it has none.
        Bytes bytes;
        std::function<void(PacketRead&)> read;
    };
    // Numbers go out lowest byte first, so the short -2, 0xfffe, becomes fe ff. In a GUID the
    // first three groups are reversed that way and the last eight bytes keep their order. Text
    // starts with a 16-bit count of bytes, not characters: "abc" takes 6 bytes as UTF-16 and 3 as
    // ASCII. U+1F600 becomes the pair d83d de00, so with the "a" before it the count is 6. ASCII
    // text replaces anything above 7F by a question mark, 3f.
    const Case cases[] = {
        {"bool true", [](PacketWriter& w) { w.Serialize(true); }, {0x01},
         [](PacketRead& r) { EXPECT_TRUE(r.ReadBoolean()); }},
        {"bool false", [](PacketWriter& w) { w.Serialize(false); }, {0x00},
         [](PacketRead& r) { EXPECT_FALSE(r.ReadBoolean()); }},
        {"ReadBoolean of 02", {}, {0x02}, [](PacketRead& r) { EXPECT_TRUE(r.ReadBoolean()); }},
        {"byte", [](PacketWriter& w) { w.Serialize(std::uint8_t{0xab}); }, {0xab},
         [](PacketRead& r) { EXPECT_EQ(r.ReadByte(), 0xab); }},
        {"short -2", [](PacketWriter& w) { w.Serialize(std::int16_t{-2}); }, {0xfe, 0xff},
         [](PacketRead& r) { EXPECT_EQ(r.ReadInt16(), -2); }},
        {"ushort", [](PacketWriter& w) { w.Serialize(std::uint16_t{0x1234}); }, {0x34, 0x12},
         [](PacketRead& r) { EXPECT_EQ(r.ReadUInt16(), 0x1234); }},
        {"int -2", [](PacketWriter& w) { w.Serialize(std::int32_t{-2}); }, {0xfe, 0xff, 0xff, 0xff},
         [](PacketRead& r) { EXPECT_EQ(r.ReadInt32(), -2); }},
        {"uint", [](PacketWriter& w) { w.Serialize(std::uint32_t{0xdeadbeef}); }, {0xef, 0xbe, 0xad, 0xde},
         [](PacketRead& r) { EXPECT_EQ(r.ReadUInt32(), 0xdeadbeefu); }},
        {"long", [](PacketWriter& w) { w.Serialize(std::int64_t{-0x0102030405060708}); },
         {0xf8, 0xf8, 0xf9, 0xfa, 0xfb, 0xfc, 0xfd, 0xfe},
         [](PacketRead& r) { EXPECT_EQ(r.ReadInt64(), -0x0102030405060708); }},
        {"float", [](PacketWriter& w) { w.Serialize(1.5f); }, {0x00, 0x00, 0xc0, 0x3f},
         [](PacketRead& r) { EXPECT_EQ(r.ReadFloat(), 1.5f); }},
        {"double", [](PacketWriter& w) { w.Serialize(-2.25); }, {0, 0, 0, 0, 0, 0, 0x02, 0xc0},
         [](PacketRead& r) { EXPECT_EQ(r.ReadDouble(), -2.25); }},
        {"GUID layout", [](PacketWriter& w) { w.Serialize(TestGuid()); },
         {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff},
         [](PacketRead& r) { EXPECT_EQ(r.ReadGuid(), TestGuid()); }},
        {"text abc", [](PacketWriter& w) { w.Serialize("abc"); }, {0x06, 0x00, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00},
         [](PacketRead& r) { EXPECT_EQ(r.ReadString(), "abc"); }},
        {"ASCII text abc", [](PacketWriter& w) { w.SerializeA("abc"); }, {0x03, 0x00, 0x61, 0x62, 0x63},
         [](PacketRead& r) { EXPECT_EQ(r.ReadStringA(), "abc"); }},
        {"text outside the BMP counts two units", [](PacketWriter& w) { w.Serialize("a\U0001F600"); },
         {0x06, 0x00, 0x61, 0x00, 0x3d, 0xd8, 0x00, 0xde},
         [](PacketRead& r) { EXPECT_EQ(r.ReadString(), "a\U0001F600"); }},
        {"Hangul text", [](PacketWriter& w) { w.Serialize("김"); }, {0x02, 0x00, 0x40, 0xae},
         [](PacketRead& r) { EXPECT_EQ(r.ReadString(), "김"); }},
        {"ASCII text of an accented e", [](PacketWriter& w) { w.SerializeA("\u00e9"); }, {0x01, 0x00, 0x3f},
         [](PacketRead& r) { EXPECT_EQ(r.ReadStringA(), "?"); }},
        {"empty texts", [](PacketWriter& w) { w.Serialize(""); w.SerializeA(""); }, {0x00, 0x00, 0x00, 0x00},
         [](PacketRead& r) { EXPECT_EQ(r.ReadString(), ""); EXPECT_EQ(r.ReadStringA(), ""); }},
        {"ReadStringA of a byte above 7F", {}, {0x02, 0x00, 0x41, 0xe9},
         [](PacketRead& r) { EXPECT_EQ(r.ReadStringA(), "A?"); }},
        {"ReadString of an odd byte count", {}, {0x03, 0x00, 0x61, 0x00, 0x62},
         [](PacketRead& r) { EXPECT_EQ(r.ReadString(), "a\uFFFD"); }},
        {"ReadFixedString trims", {}, {0x20, 0x00, 0x61, 0x00, 0x62, 0x00, 0x00, 0x00},
         [](PacketRead& r) { EXPECT_EQ(r.ReadFixedString(8), "ab"); }},
        {"ReadFixedString cuts at the first NUL", {}, {0x61, 0x00, 0x00, 0x00, 0x62, 0x00, 0x20, 0x00},
         [](PacketRead& r) { EXPECT_EQ(r.ReadFixedString(8), "a"); }},
        {"ReadBytes", {}, {0x01, 0x02, 0x03}, [](PacketRead& r) { EXPECT_EQ(r.ReadBytes(3), (Bytes{1, 2, 3})); }},
        {"fields in order", [](PacketWriter& w) { w.Serialize(std::uint8_t{7}); w.Serialize("x"); w.Serialize(true); },
         {0x07, 0x02, 0x00, 0x78, 0x00, 0x01},
         [](PacketRead& r) {
             // Seven, then a text of one unit (count 2, bytes 78 00), then the bool. Each read has
             // to start where the previous one stopped.
             EXPECT_EQ(r.ReadByte(), 7);
             EXPECT_EQ(r.ReadString(), "x");
             EXPECT_TRUE(r.ReadBoolean());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes body = c.bytes;
        // An empty function tests as false, so cases that only read skip the writer and keep their
        // bytes.
        if (c.write) {
            PacketWriter writer(7001);
            c.write(writer);
            EXPECT_FALSE(writer.IsRefused());
            body.assign(writer.Body().begin(), writer.Body().end());
            EXPECT_EQ(body, c.bytes);
        }
        PacketRead reader = ReaderOver(body);
        c.read(reader);
        // A read that returns the right value but takes too few bytes would leave some here.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(PacketBody, ReadsPastTheEndRaise) {
    struct Case {
        const char* what;
        Bytes body;
        std::function<void(PacketRead&)> read;
        // The two errors tell apart a body that ends too early from a count that promises more
        // than is left. In the long text case the count 0a 00 asks for 10 bytes and 2 remain,
        // which is an argument error. With the lone byte 06 the count itself cannot be read, so
        // that is end of stream.
        bool argumentError;  // else end of stream
    };
    const Case cases[] = {
        {"byte of an empty body", {}, [](PacketRead& r) { r.ReadByte(); }, false},
        {"int over 3 bytes", {1, 2, 3}, [](PacketRead& r) { r.ReadInt32(); }, false},
        {"once more after the last byte", {1, 2},
         [](PacketRead& r) { EXPECT_EQ(r.ReadUInt16(), 0x0201); r.ReadBoolean(); }, false},
        {"GUID over 15 bytes", Bytes(15), [](PacketRead& r) { r.ReadGuid(); }, false},
        {"fixed text over 2 bytes", {0x61, 0x00}, [](PacketRead& r) { r.ReadFixedString(4); }, false},
        {"raw bytes over 2 bytes", {1, 2}, [](PacketRead& r) { r.ReadBytes(3); }, false},
        {"text with half a count", {0x06}, [](PacketRead& r) { r.ReadString(); }, false},
        {"text longer than the body", {0x0a, 0x00, 0x61, 0x00}, [](PacketRead& r) { r.ReadString(); }, true},
        {"ASCII text longer than the body", {0x05, 0x00, 0x61}, [](PacketRead& r) { r.ReadStringA(); }, true},
        {"a reader without a body", {}, [](PacketRead&) { PacketRead none; none.ReadByte(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new reader for each case, since a failed read may leave the position anywhere.
        PacketRead reader = ReaderOver(c.body);
        if (c.argumentError) {
            EXPECT_THROW(c.read(reader), Engine::ArgumentException);
        } else {
            EXPECT_THROW(c.read(reader), Net::EndOfStreamException);
        }
    }
    // A reader built without a packet has no server, which it reports as -1.
    EXPECT_EQ(PacketRead().GetServerType(), -1);
}

// A count wrapped to 16 bits would make the peer read the rest of the body as text.
TEST(PacketBody, TextsOverSixteenBitCountsAreRefusedNotWrapped) {
    // The refused cases log errors on purpose; this keeps them off the console while LogCapture
    // still counts them.
    Engine::Debug::SetConsoleEnabled(false);
    struct Case {
        const char* what;
        std::function<void(PacketWriter&)> write;
        bool refused;
        // What the body holds afterwards: 1 for the leading byte, plus 2 for the count and the
        // text's bytes if it fits. A refused text adds nothing, not even its count.
        std::size_t bodySize;
    };
    // The count can reach 65535. As UTF-16, 32767 units take 65534 bytes and fit, while 32768 take
    // 65536 and do not. ASCII text uses one byte for each character, so its limit is 65535
    // characters.
    const Case cases[] = {
        {"32767 units fit", [](PacketWriter& w) { w.Serialize(std::string(32767, 'a')); }, false, 1 + 2 + 65534},
        {"32768 units", [](PacketWriter& w) { w.Serialize(std::string(32768, 'a')); }, true, 1},
        {"surrogate pairs past the limit", [](PacketWriter& w) {
             // Each of these characters needs two units, so 16384 of them take 16384 * 4 = 65536
             // bytes, one more than the count can hold.
             std::string text;
             for (int i = 0; i < 16384; ++i) text += "\U0001F600";
             w.Serialize(text);
         }, true, 1},
        {"65535 ASCII characters fit", [](PacketWriter& w) { w.SerializeA(std::string(65535, 'a')); }, false,
         1 + 2 + 65535},
        {"65536 ASCII characters", [](PacketWriter& w) { w.SerializeA(std::string(65536, 'a')); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each case, so an error logged by one row is not counted in the next.
        Engine::LogCapture log;
        PacketWriter writer(7012);
        // A field written before the text shows that a refusal leaves earlier content in place.
        writer.Serialize(std::uint8_t{9});
        c.write(writer);
        EXPECT_EQ(writer.IsRefused(), c.refused);
        EXPECT_EQ(writer.Body().size(), c.bodySize);
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.refused ? 1u : 0u);
    }
    Engine::Debug::SetConsoleEnabled(true);
}

TEST(PacketBody, AWriterOverASharedBufferRewindsIt) {
    std::vector<std::uint8_t> shared = {9, 9, 9};
    // The writer fills the caller's vector directly, so that vector must outlive it. The three old
    // bytes are dropped first; appending after them would give seven bytes instead of four.
    PacketWriter writer(shared, 7001, Net::PACKET_ENCRYPT_TYPE::pET_AES);
    writer.Serialize(std::int32_t{1});
    EXPECT_EQ(shared, (Bytes{1, 0, 0, 0}));
    // The encryption type is only carried along at this stage: the body above is still the plain
    // integer.
    EXPECT_EQ(writer._pEnc(), Net::PACKET_ENCRYPT_TYPE::pET_AES);
    EXPECT_EQ(writer._pType(), 7001);
}

}  // namespace

}  // namespace PacketBodyTestLocal
