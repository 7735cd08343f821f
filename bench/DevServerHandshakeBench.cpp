#include "bench/DevServerBench.h"
#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"
#include "net/FrameCodec.h"
#include "net/NetConnect.h"
#include "net/PROTOCOL_SYSTEM.h"
#include "net/PacketWriter.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// One connection's handshake, as the client makes it: connect, NET_CONNECT, wait for the answer.
bool Handshake(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    bool accepted = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        Net::FrameCodec codec;
        Net::PacketWriter writer(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT));
        Net::NetConnect::Write(writer, codec.Cipher().GetKey());
        std::vector<std::uint8_t> bytes;
        codec.PacketEncrpt(writer, bytes);
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::uint8_t buffer[256];
        for (;;) {
            const Net::FrameResult result = codec.Next();
            if (result.status == Net::FrameResult::Status::Frame) {
                accepted = result.frame.packetType == static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT);
                break;
            }
            if (result.status == Net::FrameResult::Status::Rejected) break;
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            codec.Feed(std::span<const std::uint8_t>(buffer, static_cast<size_t>(n)));
        }
    }
    ::close(fd);
    return accepted;
}

// Handshakes per second against the game server on loopback, one client after another.
void BM_DevServerHandshake(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / ("vesk-bench-handshake-" + std::to_string(::getpid()));
    {
        DevServer::LocalServer server(Bench::DevServerOptions(folder));
        std::int64_t refused = 0;
        for (auto _ : state) {
            if (!Handshake(server.gamePort())) ++refused;
        }
        state.counters["handshakes_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["refused"] = static_cast<double>(refused);
    }
    std::filesystem::remove_all(folder);
    Engine::Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_DevServerHandshake)->UseRealTime();

}  // namespace
