#include "bench/DevServerBench.h"
#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// One connection's handshake, as the client makes it: connect, NET_CONNECT, wait for the answer.
bool Handshake(int port) { return Bench::LoginClient(port).Handshake(); }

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
