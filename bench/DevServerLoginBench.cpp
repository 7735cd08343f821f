/*
 * Compares two loops of equal length against one in-process server: full logins first, then bare
 * handshakes. The club is created once before either loop, and each pass opens a connection of its
 * own that closes on leaving scope. Failures of both loops add up in one counter, and a failed
 * pass still counts towards the time.
 */
#include "bench/DevServerBench.h"
#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// Logins per second of a known club (connect, handshake, login, the four loads), against
// handshakes per second in the same run: the ratio must stay at 0.25 or above.
void BM_DevServerLoginAgainstHandshake(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / ("vesk-bench-login-" + std::to_string(::getpid()));
    {
        DevServer::LocalServer server(Bench::DevServerOptions(folder));
        {
            // The first login expects code 4 and is followed by Create; after that the timed loop
            // expects 0 for the same identifier.
            Bench::LoginClient first(server.gamePort());
            if (!first.Handshake() || !first.LogIn("bench-club", 4) || !first.Create()) state.SkipWithError("no club");
        }
        std::int64_t failed = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            Bench::LoginClient client(server.gamePort());
            if (!client.Handshake() || !client.LogIn("bench-club", 0)) ++failed;
        }
        const double loginSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto handshakes = std::chrono::steady_clock::now();
        // The iteration count is final once the loop above has ended, so both loops run equally
        // often.
        for (std::int64_t i = 0; i < state.iterations(); ++i) {
            Bench::LoginClient client(server.gamePort());
            if (!client.Handshake()) ++failed;
        }
        const double handshakeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - handshakes).count();
        const double iterations = static_cast<double>(state.iterations());
        state.counters["logins_per_second"] = iterations / loginSeconds;
        state.counters["handshakes_per_second"] = iterations / handshakeSeconds;
        // With equal counts the two rates divide to a quotient of times: 1 s of handshakes over 4
        // s of logins is 0.25.
        state.counters["ratio"] = handshakeSeconds / loginSeconds;
        state.counters["failed"] = static_cast<double>(failed);
    }
    // Stands outside the block so that the server is destroyed before its folder goes.
    std::filesystem::remove_all(folder);
    Engine::Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_DevServerLoginAgainstHandshake)->UseRealTime();

}  // namespace
