/*
 * Pushes arbitrary bytes through the frame codec, the body reader and the cipher, gathering the
 * outcome in one summary. The input first goes through a decoder as a stream, then is read as a
 * bare body, then deciphered, and last is cut into bodies that are framed and decoded again. The
 * bytes also act as the script that picks each read, so the same input gives the same run.
 */
#include "fuzz/harness/FrameFuzz.h"

#include "engine/log/Exception.h"
#include "base/net/PacketRead.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace Net {

namespace {

// Shared by every codec here: the receiver in the round trip can only decipher what the sender
// framed because both hold this key.
constexpr com::sorel::crypt::AESCipher::Key FuzzKey = {0x56, 0x65, 0x73, 0x6b, 0x20, 0x66, 0x75, 0x7a,
                                                       0x7a, 0x20, 0x6b, 0x65, 0x79, 0x21, 0x21, 0x21};

void ReadOne(PacketRead& reader, std::uint8_t op) {
    switch (op % 15) {
    case 0: reader.ReadBoolean(); break;
    case 1: reader.ReadByte(); break;
    case 2: reader.ReadInt16(); break;
    case 3: reader.ReadUInt16(); break;
    case 4: reader.ReadInt32(); break;
    case 5: reader.ReadUInt32(); break;
    case 6: reader.ReadInt64(); break;
    case 7: reader.ReadFloat(); break;
    case 8: reader.ReadDouble(); break;
    case 9: reader.ReadGuid(); break;
    case 10: reader.ReadString(); break;
    case 11: reader.ReadStringA(); break;
    // The length comes from the same byte as the choice: 12 asks for 3 characters, 27 for 0.
    case 12: reader.ReadFixedString(op % 9); break;
    case 13: reader.ReadBytes(op % 7); break;
    default: reader.ReadFixedString(-1 + op % 3); break;
    }
}

// Reads fields in the order `script` gives until the body runs out.
int ReadAll(PacketRead& reader, std::span<const std::uint8_t> script) {
    int fields = 0;
    // The script repeats when the body outlasts it. The cap ends the loop when reads keep
    // succeeding without using up input, and the size test keeps an empty script from a modulo by
    // zero.
    for (std::size_t i = 0; script.size() > 0 && i < 4096; ++i) {
        try {
            ReadOne(reader, script[i % script.size()]);
            ++fields;
        } catch (const Engine::Exception&) {
            // A failed read with bytes left only skips that field, since a later, narrower one may
            // still fit.
            if (reader.Remaining() == 0) break;
        }
    }
    return fields;
}

void DecodeStream(std::span<const std::uint8_t> data, FrameFuzzSummary& summary) {
    FrameCodec codec{com::sorel::crypt::AESCipher(FuzzKey)};
    // Gives 1 to 17 bytes a read, so headers and bodies get split: a first byte of 20 gives 20 %
    // 17 + 1 = 4.
    const std::size_t chunk = data.empty() ? 1 : data[0] % 17 + 1;
    for (std::size_t at = 0; at < data.size() && !codec.IsClosed(); at += chunk) {
        codec.Feed(data.subspan(at, std::min(chunk, data.size() - at)));
        for (;;) {
            FrameResult result = codec.Next();
            if (result.status != FrameResult::Status::Frame) break;
            ++summary.frames;
            // Copied before the body is moved into the reader, as the script must outlive that
            // move.
            const std::vector<std::uint8_t> script = result.frame.body;
            PacketRead reader(SERVER_TYPE::GSERVER, result.frame.packetType, std::move(result.frame.body));
            summary.fieldsRead += ReadAll(reader, script);
        }
    }
    summary.error = codec.CloseError();
}

void RoundTrip(std::span<const std::uint8_t> data, FrameFuzzSummary& summary) {
    static constexpr PACKET_ENCRYPT_TYPE kinds[] = {PACKET_ENCRYPT_TYPE::pET_NONE, PACKET_ENCRYPT_TYPE::pET_AES,
                                                    PACKET_ENCRYPT_TYPE::pET_XOR};
    FrameCodec sender{com::sorel::crypt::AESCipher(FuzzKey)};
    FrameCodec receiver{com::sorel::crypt::AESCipher(FuzzKey)};
    std::vector<std::uint8_t> wire;
    std::vector<std::span<const std::uint8_t>> bodies;
    std::vector<std::uint16_t> types;
    for (std::size_t at = 0; at < data.size();) {
        // The length byte is part of its own body: 5 takes up to 15 bytes from itself on, and 5 %
        // 3 picks XOR. A 0 makes an empty body, and the step below still advances by one.
        const std::size_t length = std::min<std::size_t>(data[at] * 3u, data.size() - at);
        const auto body = data.subspan(at, length);
        const auto type = static_cast<std::uint16_t>(at * 7919u);
        if (sender.PacketEncrpt(type, kinds[data[at] % 3], body, wire)) {
            bodies.push_back(body);
            types.push_back(type);
        }
        at += std::max<std::size_t>(length, 1);
    }
    receiver.Feed(wire);
    // Frames must come back in sending order, and only those the sender accepted are expected.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const FrameResult result = receiver.Next();
        if (result.status != FrameResult::Status::Frame || result.frame.packetType != types[i] ||
            !std::equal(bodies[i].begin(), bodies[i].end(), result.frame.body.begin(), result.frame.body.end())) {
            summary.roundTripMismatch = true;
            return;
        }
        ++summary.bodiesRoundTripped;
    }
    if (receiver.Buffered() != 0) summary.roundTripMismatch = true;
}

}  // namespace

FrameFuzzSummary FuzzFrameBytes(std::span<const std::uint8_t> data) {
    FrameFuzzSummary summary;
    try {
        DecodeStream(data, summary);

        PacketRead whole(SERVER_TYPE::ASERVER, 0, std::vector<std::uint8_t>(data.begin(), data.end()));
        summary.fieldsRead += ReadAll(whole, data);

        com::sorel::crypt::AESCipher cipher(FuzzKey);
        // Caught here so that a refused input length does not keep the round trip from running.
        try {
            cipher.Decrypt(data);
        } catch (const Engine::ArgumentException&) {
        }

        RoundTrip(data, summary);
    } catch (const std::exception&) {
        // Only a fault of ours gets here: every expected failure is caught where it is raised.
        summary.roundTripMismatch = true;
    }
    return summary;
}

}  // namespace Net
