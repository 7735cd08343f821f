#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// One TCP client connection, driven from the main thread by polling: the connect never blocks
// (each poll is zero-wait and moves to the next address of the list when one fails), reads take
// only what is there, and writes block at most for the send time-out. Owned by one object;
// movable, not copyable. Every failure leaves its text in LastError().
class TcpSocket {
public:
    enum class ConnectState { Idle, Connecting, Connected, Failed };

    static constexpr int DefaultTimeoutMs = 1000;

    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Starts connecting to the addresses (dotted IPv4 or IPv6 texts) in order at the port. False
    // when no address could even be tried (empty list, bad texts, no socket); the state is Failed.
    bool BeginConnect(const std::vector<std::string>& addresses, std::uint16_t port);
    // Zero-wait: where the connect stands now.
    ConnectState PollConnect();
    ConnectState State() const { return state_; }
    bool Connected() const { return state_ == ConnectState::Connected; }
    // The address family of the first address of the last BeginConnect (AF_INET or AF_INET6), 0 before.
    int AddressFamily() const { return family_; }

    // Both time-outs in milliseconds; set to DefaultTimeoutMs when the connect completes.
    bool SetTimeouts(int sendMs, int receiveMs);
    int SendTimeoutMs() const { return sendTimeoutMs_; }
    int ReceiveTimeoutMs() const { return receiveTimeoutMs_; }

    // Zero-wait readability (data, an orderly close or an error all count as readable).
    bool PollReadable() const;
    // One byte peeked without taking it: 1 for a byte, 0 for an orderly close by the peer,
    // -1 for a failure or nothing to peek.
    int Peek() const;
    // Bytes that a read would return at once.
    std::size_t Available() const;
    // Takes up to out.size() bytes without waiting: the count (0 when nothing was there), or
    // nothing on failure or close by the peer.
    std::optional<std::size_t> Read(std::span<std::uint8_t> out);
    // Writes every byte, waiting at most the send time-out for room; false on failure.
    bool Write(std::span<const std::uint8_t> bytes);

    void Shutdown();
    void Close();

    const std::string& LastError() const { return lastError_; }
    // Write calls made on this socket (each one a whole buffer).
    std::uint64_t WriteCount() const { return writeCount_; }

    // Waits up to `seconds` until one of the connected sockets is readable or a connecting one
    // completes; true when one did. Used to spend a pacing wait usefully.
    static bool WaitAny(std::span<TcpSocket* const> sockets, double seconds);

private:
    bool TryNextAddress();
    void Fail(const std::string& what, int error);
    void CloseDescriptor();

    int fd_ = -1;
    ConnectState state_ = ConnectState::Idle;
    std::vector<std::string> addresses_;
    std::size_t nextAddress_ = 0;
    std::uint16_t port_ = 0;
    int family_ = 0;
    int sendTimeoutMs_ = 0;
    int receiveTimeoutMs_ = 0;
    std::string lastError_;
    std::uint64_t writeCount_ = 0;
};

}  // namespace Engine
