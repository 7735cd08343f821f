#include "bench/DevServerBench.h"
#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Boot to the lobby and quit: the download box and the club's creation only come on a first run.
constexpr const char* LobbyScript =
    "timeout 60\n"
    "press-if MessageBoxUI(Clone)/Frame/btnOK 10\n"
    "press-if goGameStart/btnGameStart 5\n"
    "press-if TeamCreateSceneUI(Clone)/btnTeamCreate 5\n"
    "wait-path LobbySceneUI(Clone)\n"
    "quit\n";

// The whole client to its lobby, as a process: true when it got there.
bool BootToLobby(const fs::path& vesk, const fs::path& device, const fs::path& script) {
    const std::string command = "'" + vesk.string() + "' --quiet --persistent '" + device.string() + "' --script '" +
                                script.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A second run's boot to the lobby (nothing to download, the club known) of the `vesk` client
// against its in-process server, beside one bare login round trip (connect, handshake, login,
// the four loads) to a local server in the same run. Headless, the waits the boot prescribes run
// on the virtual clock flat out, so the wall time is what lies beyond them: at most 0.3 s.
void BM_BootToLobbySecondRun(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    const fs::path vesk = fs::path(VESK_BUNDLE_DIR).parent_path() / "app" / "vesk";
    const fs::path folder = fs::temp_directory_path() / ("vesk-bench-boot-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "lobby.txt";
    std::ofstream(script) << LobbyScript;
    const fs::path device = folder / "device";
    if (!fs::exists(vesk)) {
        state.SkipWithError("no vesk client beside the bundles");
    } else if (!BootToLobby(vesk, device, script)) {
        state.SkipWithError("the first run did not reach the lobby");
    } else {
        DevServer::LocalServer server(Bench::DevServerOptions(folder / "server"));
        {
            Bench::LoginClient first(server.gamePort());
            if (!first.Handshake() || !first.LogIn("bench-boot", 4) || !first.Create()) state.SkipWithError("no club");
        }
        std::int64_t failed = 0;
        double bootSeconds = 0.0;
        double loginSeconds = 0.0;
        for (auto _ : state) {
            const auto boot = std::chrono::steady_clock::now();
            if (!BootToLobby(vesk, device, script)) ++failed;
            bootSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - boot).count();
            const auto login = std::chrono::steady_clock::now();
            Bench::LoginClient client(server.gamePort());
            if (!client.Handshake() || !client.LogIn("bench-boot", 0)) ++failed;
            loginSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - login).count();
        }
        const double iterations = static_cast<double>(state.iterations());
        state.counters["boot_seconds"] = bootSeconds / iterations;
        state.counters["login_round_trip_seconds"] = loginSeconds / iterations;
        state.counters["beyond_budget_seconds"] = bootSeconds / iterations - 0.3;
        state.counters["failed"] = static_cast<double>(failed);
    }
    fs::remove_all(folder);
    Engine::Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_BootToLobbySecondRun)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
