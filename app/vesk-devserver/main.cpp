#include "devserver/DevServerCommand.h"
#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <pthread.h>

// The local server on its own: prints its ports and serves until SIGINT or SIGTERM.
int main(int argc, char** argv) {
    DevServer::LocalServerOptions options;
    // The build's own pack output, wherever the build folder is.
    options.files = Engine::Paths::dataPath() + "/server";
    options.content = VESK_BUNDLE_DIR;
    // The store outlives the folder the server was started from, beside the client's data and
    // apart from the store of the client's in-process server.
    options.data = Engine::Paths::userDataPath("vesk-devserver");
    bool help = false;
    const std::string problem = DevServer::DevServerCommand::Parse(std::vector<std::string>(argv + 1, argv + argc), options, help);
    if (!problem.empty()) {
        std::fprintf(stderr, "vesk-devserver: %s\n%s", problem.c_str(), DevServer::DevServerCommand::HelpText());
        return 2;
    }
    if (help) {
        std::fputs(DevServer::DevServerCommand::HelpText(), stdout);
        return 0;
    }
    if (const std::string warning = DevServer::DevServerCommand::ListenWarning(options.listen); !warning.empty())
        Engine::Debug::LogWarning(warning);
    if (options.faults.Any()) Engine::Debug::LogWarning("vesk-devserver: test fault set: " + options.faults.Describe());

    // Blocked before any thread starts, so only the wait below takes the signals.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        DevServer::LocalServer server(std::move(options));
        std::printf("http-port %d\ngame-port %d\nmatch-port %d\nbase %s\n", server.httpPort(), server.gamePort(),
                    server.matchPort(), server.baseAddress().c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&signals, &signal);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("vesk-devserver: ") + e.what());
        return 1;
    }
    return 0;
}
