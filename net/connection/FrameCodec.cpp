/*
 * Builds and parses the frames of one connection: an 8-byte header with size, encryption,
 * sequence, checksum and packet type, then the body. Sending computes the wire size, enciphers
 * straight into the output and fills the header last. Receiving goes through Feed, then Next until
 * it says Incomplete; Next runs PacketDecrpt over the unread part of the buffer, which checks
 * size, sequence and checksum before decoding. The two counters must step in time with the peer's,
 * since the sequence is also the XOR key.
 */
#include "net/connection/FrameCodec.h"

#include "base/Format.h"
#include "base/net/PacketWriter.h"
#include "engine/asset/Aes128Ecb.h"
#include "engine/log/Debug.h"
#include "net/connection/NetworkConstants.h"

#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Net {

namespace {

constexpr std::size_t HeaderSize = static_cast<std::size_t>(NetworkConstants::HEADER_SIZE);
constexpr std::size_t MaxBodySize = static_cast<std::size_t>(NetworkConstants::MAX_BODY_SIZE);

std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Little-endian whatever the machine: bytes 23 01 read as 0x0123.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void PutU16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

// Runs over every body twice per frame, as long as the cipher itself takes, so it sums 16
// bytes a step where the machine allows.
std::uint16_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t sum = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    __m128i lanes = _mm_setzero_si128();
    for (; i + 16 <= bytes.size(); i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        // Against zero, the sum of absolute differences is the plain byte sum, eight bytes to a
        // 64-bit lane, so nothing overflows between blocks.
        lanes = _mm_add_epi64(lanes, _mm_sad_epu8(block, _mm_setzero_si128()));
    }
    sum = static_cast<std::uint64_t>(_mm_cvtsi128_si64(lanes)) +
          static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(lanes, lanes)));
#endif
    for (; i < bytes.size(); ++i) sum += bytes[i];
    // Modulo 65536: 300 bytes of 0xFF sum to 76500 and give 10964.
    return static_cast<std::uint16_t>(sum);
}

void XorInto(std::span<const std::uint8_t> in, std::uint8_t key, std::uint8_t* out) {
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = in[i] ^ key;
}

std::size_t WireSize(PACKET_ENCRYPT_TYPE eNC, std::size_t plainSize) {
    // PKCS#7 always pads, so 15 bytes become 16 and 16 become 32. The largest AES body is thus
    // 65519 bytes, sent as 65520; one more would need 65536, above the limit of 65527.
    return eNC == PACKET_ENCRYPT_TYPE::pET_AES ? Engine::Aes128Ecb::EncryptedSize(plainSize) : plainSize;
}

}  // namespace

// Runs from 1 to 200 and back to 1, so it fits the header's single byte. The counters start at 0,
// and the first frame carries 1.
int FrameCodec::Advance(int counter) { return counter < NetworkConstants::MAX_PACKET_SEQUENCE ? counter + 1 : 1; }

bool FrameCodec::PacketEncrpt(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eNC, std::span<const std::uint8_t> body,
                              std::vector<std::uint8_t>& out) {
    const std::size_t wireSize = WireSize(eNC, body.size());
    // A wrapped size field would desynchronise the peer's framing for good.
    if (wireSize > MaxBodySize) {
        Engine::Debug::LogError(Text::Format("Network!! Packet too large!! packetType:{0}, size:{1}", packetType, wireSize));
        return false;
    }
    const std::size_t start = out.size();
    // The resize may move the buffer, so the pointers are taken after it and body must not be a
    // view into out.
    out.resize(start + HeaderSize + wireSize);
    std::uint8_t* header = out.data() + start;
    std::uint8_t* wire = header + HeaderSize;
    // Kept local until the body is written: a refused frame must not use up a number, or the peer
    // would see a gap.
    const int sequence = Advance(m_SendCount);
    switch (eNC) {
    case PACKET_ENCRYPT_TYPE::pET_AES:
        if (!cipher_.EncryptInto(body, std::span<std::uint8_t>(wire, wireSize))) {
            out.resize(start);
            Engine::Debug::LogError(Text::Format("Network!! Packet encrypt error!! packetType:{0}", packetType));
            return false;
        }
        break;
    case PACKET_ENCRYPT_TYPE::pET_XOR:
        XorInto(body, static_cast<std::uint8_t>(sequence), wire);
        break;
    default:
        if (!body.empty()) std::copy(body.begin(), body.end(), wire);
        break;
    }
    m_SendCount = sequence;
    PutU16(header, static_cast<std::uint16_t>(HeaderSize + wireSize));
    header[2] = static_cast<std::uint8_t>(eNC);
    header[3] = static_cast<std::uint8_t>(sequence);
    // Taken over the enciphered bytes, so the receiver can test it before decoding.
    PutU16(header + 4, Checksum(std::span<const std::uint8_t>(wire, wireSize)));
    PutU16(header + 6, packetType);
    return true;
}

bool FrameCodec::PacketEncrpt(const PacketWriter& writer, std::vector<std::uint8_t>& out) {
    if (writer.IsRefused()) {
        Engine::Debug::LogError(Text::Format("Network!! Packet not sent, a field was refused!! packetType:{0}", writer._pType()));
        return false;
    }
    return PacketEncrpt(writer._pType(), writer._pEnc(), writer.Body(), out);
}

void FrameCodec::Feed(std::span<const std::uint8_t> bytes) {
    if (IsClosed()) return;
    // Drop the consumed front only when it outweighs what is left, so a stream of small reads
    // does not move the tail each time.
    if (readOffset_ > 0 && readOffset_ >= received_.size() - readOffset_) {
        received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(readOffset_));
        readOffset_ = 0;
    }
    received_.insert(received_.end(), bytes.begin(), bytes.end());
}

FrameResult FrameCodec::Next() {
    std::size_t consumed = 0;
    FrameResult result =
        PacketDecrpt(std::span<const std::uint8_t>(received_).subspan(readOffset_), consumed);
    readOffset_ += consumed;
    // A rejection with the decoder still open is a skipped frame, and the bytes behind it must
    // stay.
    if (result.status == FrameResult::Status::Rejected && IsClosed()) {
        received_.clear();
        readOffset_ = 0;
    } else if (readOffset_ == received_.size()) {
        received_.clear();
        readOffset_ = 0;
    }
    return result;
}

FrameResult FrameCodec::Reject(FrameError error) {
    closeError_ = error;
    FrameResult result;
    result.status = FrameResult::Status::Rejected;
    result.error = error;
    return result;
}

FrameResult FrameCodec::RejectFrame(FrameError error, std::size_t size, std::size_t& consumed) {
    // Closing leaves consumed at 0; in drop mode closeError_ stays unset, so decoding goes on
    // behind the frame.
    if (!dropBadFrames_) return Reject(error);
    consumed = size;
    FrameResult result;
    result.status = FrameResult::Status::Rejected;
    result.error = error;
    return result;
}

FrameResult FrameCodec::PacketDecrpt(std::span<const std::uint8_t> bytes, std::size_t& consumed) {
    consumed = 0;
    if (IsClosed()) return Reject(closeError_);
    if (bytes.size() < HeaderSize) return {};
    const std::uint16_t size = U16At(bytes, 0);
    // Below the header a frame would never consume its own header: the stream cannot resync.
    if (size < HeaderSize) return Reject(FrameError::SizeBelowHeader);
    // Nothing is consumed or counted yet, so the same bytes can be offered again once more have
    // arrived.
    if (size > bytes.size()) return {};

    // Steps by one for a whole frame, good or bad: if frame 5 is dropped for its checksum, 6 is
    // expected next, as the sender numbers it.
    m_RecvCount = Advance(m_RecvCount);
    const std::uint8_t encryption = bytes[2];
    const std::uint8_t sequence = bytes[3];
    const std::uint16_t checksum = U16At(bytes, 4);
    if (sequence != m_RecvCount) {
        Engine::Debug::LogError(
            Text::Format("Network!! Packet sequence error!! btSequence:{0}, m_RecvCount:{1}", sequence, m_RecvCount));
        return RejectFrame(FrameError::Sequence, size, consumed);
    }
    // The size test above keeps this subtraction from wrapping; a size of 8 gives an empty body.
    const auto wire = bytes.subspan(HeaderSize, size - HeaderSize);
    const std::uint16_t sum = Checksum(wire);
    if (sum != checksum) {
        Engine::Debug::LogError(Text::Format("Network!! Packet Check sum error!! usCheckSum:{0}, packetCheckSum:{1}", sum, checksum));
        return RejectFrame(FrameError::Checksum, size, consumed);
    }
    FrameResult result;
    result.frame.packetType = U16At(bytes, 6);
    result.frame.encryption = encryption;
    result.frame.sequence = sequence;
    if (!DecodeBody(wire, encryption, result.frame)) {
        Engine::Debug::LogError(Text::Format("text is not a valid string!(Decrypt) packetType:{0}", result.frame.packetType));
        return RejectFrame(FrameError::Decrypt, size, consumed);
    }
    result.status = FrameResult::Status::Frame;
    consumed = size;
    return result;
}

bool FrameCodec::DecodeBody(std::span<const std::uint8_t> wire, std::uint8_t encryption, Frame& frame) {
    // Decoding does not lengthen a body, so the wire size is room enough; AES then cuts off its
    // padding.
    frame.body.resize(wire.size());
    switch (static_cast<PACKET_ENCRYPT_TYPE>(encryption)) {
    case PACKET_ENCRYPT_TYPE::pET_AES: {
        const auto size = cipher_.DecryptInto(wire, frame.body);
        if (!size) return false;
        frame.body.resize(*size);
        return true;
    }
    case PACKET_ENCRYPT_TYPE::pET_XOR:
        // Equals the frame's own sequence here, because PacketDecrpt has already compared the two.
        XorInto(wire, static_cast<std::uint8_t>(m_RecvCount), frame.body.data());
        return true;
    default:
        if (!wire.empty()) std::copy(wire.begin(), wire.end(), frame.body.begin());
        return true;
    }
}

}  // namespace Net
