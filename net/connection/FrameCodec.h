#pragma once

#include "base/EnumNames.h"
#include "base/net/PACKET_ENCRYPT_TYPE.h"
#include "net/connection/AESCipher.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Net {

class PacketWriter;

// One received frame's header and decoded body.
struct Frame {
    std::uint16_t packetType = 0;
    std::uint8_t encryption = 0;  // as received; a byte that is no PACKET_ENCRYPT_TYPE meant plain
    std::uint8_t sequence = 0;
    std::vector<std::uint8_t> body;
};

// Why a frame was rejected. A size below the header always closes the connection; the others
// close it unless the codec drops bad frames.
VESK_ENUM(FrameError, int,
          (None, 0),
          (SizeBelowHeader, 1),  // a size field below 8
          (Sequence, 2),         // not the sequence number the receive counter expects
          (Checksum, 3),         // the body's byte sum differs from the header's
          (Decrypt, 4))          // an AES body of a bad length or padding

// What the decoder gives for the bytes on hand: a frame, the need for more bytes, or a
// rejection.
struct FrameResult {
    enum class Status { Frame, Incomplete, Rejected };
    Status status = Status::Incomplete;
    FrameError error = FrameError::None;
    Frame frame;
};

// The frame layer of one connection, the same on the client's socket and on the server: it owns
// the connection's cipher and its two sequence counters. Give it a body and it appends the framed
// bytes; feed it received bytes in any cut and take whole frames out. After a rejection the
// connection is done (unless bad frames are dropped, see SetDropBadFrames): the decoder is
// closed, keeps answering Rejected with the same error, and its owner closes the socket. Not
// shared between threads.
class FrameCodec {
public:
    // A fresh random key: the client's side.
    FrameCodec() = default;
    // The server's side, or a test's fixed key.
    explicit FrameCodec(com::sorel::crypt::AESCipher cipher) : cipher_(std::move(cipher)) {}

    com::sorel::crypt::AESCipher& Cipher() { return cipher_; }
    // The server learns the key from the handshake, after the codec exists.
    void SetCipher(com::sorel::crypt::AESCipher cipher) { cipher_ = std::move(cipher); }

    // Appends one frame to `out` and advances the send counter. A body that would exceed 65,527
    // bytes as transmitted, or that AES cannot encipher, is refused: false, an error logged,
    // nothing appended and the counter left alone.
    bool PacketEncrpt(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eNC, std::span<const std::uint8_t> body,
                      std::vector<std::uint8_t>& out);
    // The writer's message number, kind and body; false as well for a writer that refused a value.
    bool PacketEncrpt(const PacketWriter& writer, std::vector<std::uint8_t>& out);

    // Appends received bytes (ignored once the decoder is closed).
    void Feed(std::span<const std::uint8_t> bytes);
    // Takes the next whole frame from the fed bytes.
    FrameResult Next();
    // Decodes one frame at the front of `bytes` without buffering; `consumed` gets the frame's
    // size when a frame came out, else 0. Incomplete until 8 header bytes and the whole size are
    // on hand; the receive counter moves only for a complete frame.
    FrameResult PacketDecrpt(std::span<const std::uint8_t> bytes, std::size_t& consumed);

    // The client's side: a whole frame that fails its sequence, checksum or decryption is skipped
    // by its size (Rejected, with `consumed` set) and the frames behind it still come out.
    void SetDropBadFrames(bool drop) { dropBadFrames_ = drop; }

    bool IsClosed() const { return closeError_ != FrameError::None; }
    FrameError CloseError() const { return closeError_; }
    std::size_t Buffered() const { return received_.size() - readOffset_; }

    int m_SendCount = 0;
    int m_RecvCount = 0;

private:
    static int Advance(int counter);
    FrameResult Reject(FrameError error);
    // A whole bad frame: closes, or is skipped in drop mode.
    FrameResult RejectFrame(FrameError error, std::size_t size, std::size_t& consumed);
    bool DecodeBody(std::span<const std::uint8_t> wire, std::uint8_t encryption, Frame& frame);

    com::sorel::crypt::AESCipher cipher_;
    std::vector<std::uint8_t> received_;
    std::size_t readOffset_ = 0;
    FrameError closeError_ = FrameError::None;
    bool dropBadFrames_ = false;
};

}  // namespace Net
