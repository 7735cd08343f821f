/*
 * Measures how long the network manager takes to write, queue and send a thousand small messages
 * over a real loopback TCP connection, against copying the same bytes into a buffer. The benchmark
 * connects first, calling frameUpdate until the manager reports a connection, and then times one
 * batch per iteration. DrainingPeer reads on its own thread, which ends when the connection
 * closes. The manager therefore lives in an inner block and is gone before the peer's destructor
 * joins that thread.
 */
#include "bench/AllocationCounter.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "net/connection/INetworkAction.h"
#include "net/connection/NetworkManager.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

struct BenchManager : NetworkManager {};

// Callbacks that do nothing, so whatever the manager reports adds no work to the timed step.
class QuietActions : public INetworkAction {
public:
    void OnReStart() override {}
    void OnBreakGamePlay() override {}
    void OnConnectFail(Net::SERVER_TYPE) override {}
    void OnDisconnect(Net::SERVER_TYPE) override {}
    void OnReconnected() override {}
    void OnPacketLock() override {}
    void OnException(const std::string&) override {}
};

// A loopback peer that accepts one connection and throws away everything it gets.
class DrainingPeer {
public:
    DrainingPeer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero-initialised, so the port asked for is 0 and the system picks a free one;
        // getsockname below reads back which, and no fixed port can clash with another process.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listen_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started after listen, so accept has a listening socket. A client that connects before
        // the thread gets here waits in the backlog.
        thread_ = std::thread([this] {
            const int conn = ::accept(listen_, nullptr, nullptr);
            std::vector<char> sink(1 << 16);
            // recv gives 0 when the other side closes and -1 on an error, and either ends the
            // loop. Reading on keeps the socket buffers from filling up and holding back the
            // sender.
            while (conn >= 0 && ::recv(conn, sink.data(), sink.size(), 0) > 0) {
            }
            if (conn >= 0) ::close(conn);
        });
    }
    // On Linux the shutdown wakes a thread still blocked in accept; it then gets a negative
    // descriptor, skips the loop and can be joined. With a connection accepted, the join waits
    // until the client side has closed.
    ~DrainingPeer() {
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        thread_.join();
    }
    std::uint16_t port() const { return port_; }

private:
    int listen_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

// Small bodies of odd sizes (5 to 23 bytes), seeded.
std::vector<std::vector<std::uint8_t>> SmallBodies(std::size_t count) {
    std::mt19937 random(20261227);
    // 14 bytes on average, so 1,000 bodies come to about 14,000 bytes.
    std::uniform_int_distribution<int> size(5, 23);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::vector<std::uint8_t>> bodies(count);
    for (auto& body : bodies) {
        body.resize(static_cast<std::size_t>(size(random)));
        for (auto& b : body) b = static_cast<std::uint8_t>(byte(random));
    }
    return bodies;
}

// One pump step with 1,000 queued small user messages for the game server: the bodies written
// through PacketEx and queued, then framed and sent. Reported per step: writes and allocations
// per message; against a plain copy of the same body bytes into one buffer.
void BM_NetworkPumpStep(benchmark::State& state) {
    constexpr std::size_t Messages = 1000;
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    DrainingPeer peer;
    QuietActions actions;
    {
        BenchManager manager;
        manager.Initialize(&actions);
        manager.UpdateAddress(Net::SERVER_TYPE::GSERVER, "127.0.0.1", peer.port());
        manager.ConnectToServerEx(nullptr, Net::SERVER_TYPE::GSERVER);
        // A bounded wait: without a connection the benchmark reports an error after five seconds
        // instead of spinning forever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!manager.IsConnected(Net::SERVER_TYPE::GSERVER) && std::chrono::steady_clock::now() < deadline) {
            manager.frameUpdate(0.0f);
        }
        manager.frameUpdate(0.0f);  // the handshake leaves
        if (!manager.IsConnected(Net::SERVER_TYPE::GSERVER)) {
            state.SkipWithError("no loopback connection");
            return;
        }
        Engine::TcpSocket& client = *manager.Socket(Net::SERVER_TYPE::GSERVER)->mClient;

        const auto bodies = SmallBodies(Messages);
        std::vector<std::uint8_t> plain;
        // 32 bytes a message is above the largest body of 23, so the copy never has to grow the
        // buffer and its time is that of copying alone.
        plain.reserve(Messages * 32);
        using Clock = std::chrono::steady_clock;
        // The best step is kept, not the mean, so a step interrupted by the scheduler does not
        // distort the result. The huge start value loses to the first measurement.
        double pumpBest = 1e300;
        double copyBest = 1e300;
        std::uint64_t allocations = 0;
        std::uint64_t writes = 0;
        for (auto _ : state) {
            // The socket's count runs on across steps, so a step's writes are the difference
            // between two readings.
            const std::uint64_t writesBefore = client.WriteCount();
            const Bench::AllocationScope scope;
            const auto pumpStart = Clock::now();
            for (std::size_t i = 0; i < Messages; ++i) {
                Net::PacketWriter writer = manager.PacketEx(Net::PROTOCOL_TYPE::R_ACCOUNT_INFO, Net::PACKET_ENCRYPT_TYPE::pET_NONE);
                // One Serialize call for each byte, so a 23-byte body costs 23 calls.
                for (std::uint8_t b : bodies[i]) writer.Serialize(b);
                writer.SendPacketEx(false);
            }
            manager.frameUpdate(0.0f);
            const auto pumpEnd = Clock::now();
            allocations += scope.Made();
            writes += client.WriteCount() - writesBefore;
            // A single frameUpdate has to send the whole batch. With messages left over, the
            // figures would cover a part of the work and the next step would inherit the rest.
            if (manager.SendQCount() != 0) {
                state.SkipWithError("the step left messages queued");
                return;
            }
            // Clearing keeps the reserved capacity.
            plain.clear();
            for (const auto& body : bodies) plain.insert(plain.end(), body.begin(), body.end());
            benchmark::DoNotOptimize(plain.data());
            const auto copyEnd = Clock::now();
            pumpBest = std::min(pumpBest, std::chrono::duration<double, std::nano>(pumpEnd - pumpStart).count());
            copyBest = std::min(copyBest, std::chrono::duration<double, std::nano>(copyEnd - pumpEnd).count());
        }
        const double steps = static_cast<double>(state.iterations());
        state.counters["writes_per_step"] = static_cast<double>(writes) / steps;
        // Divided by messages as well as steps: 2,000 allocations in one step report as 2.
        state.counters["allocs_per_message"] = static_cast<double>(allocations) / (steps * Messages);
        state.counters["pump_step_ns"] = pumpBest;
        state.counters["plain_copy_ns"] = copyBest;
        state.counters["ratio_vs_copy"] = copyBest > 0 ? pumpBest / copyBest : 0.0;
        manager.Release();
    }
    Engine::Application::Reset();
    Engine::Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_NetworkPumpStep);

}  // namespace
