#include "app/vesk/SessionLog.h"
#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "base/settings/Config.h"
#include "base/settings/SceneList.h"
#include "boot/scenes/LoginScene.h"
#include "boot/scenes/MatchCommand.h"
#include "boot/scenes/ScreenScenes.h"
#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/AutomationScript.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the command line asked for. The bundle folder is what the in-process server publishes.
struct ClientOptions {
    std::optional<long long> frames;
    std::optional<double> seconds;
    bool realtime = false;
    std::optional<int> seed;
    std::string dataDir;
    std::string bundlesDir;
    std::string persistentDir;
    std::string server;
    std::string script;  // empty: the default script; "none": no script
    std::string logFile;  // the session log goes here too, with the warnings and errors
    bool quiet = false;   // no session log on stdout
    bool verbose = false; // the per-pitch reports on stdout too
    Engine::LogType logLevel = Engine::LogType::Warning;
    bool help = false;
};

// With neither limit given the client runs until it quits, but never past this headless.
constexpr double SafetySeconds = 600.0;

const char* const HelpText =
    "usage: vesk [options]\n"
    "  --frames N        run at most N frames\n"
    "  --seconds S       run at most S seconds of virtual time\n"
    "  --realtime        pace frames by the wall clock instead of running flat out\n"
    "  --seed N          seed of the random stream, and of the match's when the game-play scene starts it\n"
    "  --data DIR        folder of the built-in data (default: the one the build was configured with)\n"
    "  --bundles DIR     folder of the packed bundles the in-process server publishes\n"
    "  --persistent DIR  folder of the saved state: preferences, downloaded bundles, the in-process server's store\n"
    "                    (default: $XDG_DATA_HOME/vesk, else ~/.local/share/vesk)\n"
    "  --server URL      configuration base address of a running server (e.g. http://host:8080/zorb);\n"
    "                    without it a local server starts in-process on free loopback ports\n"
    "  --script FILE     follow this automation script (default: automation/session.txt of the data; none: no script)\n"
    "  --log-level L     lowest log level on stderr: debug, info, warning (default), error\n"
    "  --log FILE        write the session log to FILE too, with the warnings and errors\n"
    "  --quiet           no session log on stdout\n"
    "  --verbose         the reports sent at every pitch on stdout too (the log file always has them)\n"
    "  --help            show this text\n"
    "       vesk match [options]  play a watched match headless (vesk match --help)\n";

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Empty when the arguments were understood; otherwise what was wrong.
std::string Parse(int argc, char** argv, ClientOptions& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto next = [&](std::string_view& out) {
            if (inlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--log") {
            if (!next(v) || v.empty()) return "--log needs a file";
            options.logFile = std::string(v);
        } else if (arg == "--frames") {
            long long n = 0;
            if (!next(v) || !ParseNumber(v, n) || n < 0) return "--frames needs a whole number of frames";
            options.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!next(v) || !ParseNumber(v, s) || !(s >= 0)) return "--seconds needs a number of seconds";
            options.seconds = s;
        } else if (arg == "--seed") {
            int n = 0;
            if (!next(v) || !ParseNumber(v, n)) return "--seed needs a whole number";
            options.seed = n;
        } else if (arg == "--data" || arg == "--bundles" || arg == "--persistent") {
            if (!next(v) || v.empty()) return std::string(arg) + " needs a folder";
            std::string& target = arg == "--data" ? options.dataDir
                                  : arg == "--bundles" ? options.bundlesDir
                                                       : options.persistentDir;
            target = std::string(v);
        } else if (arg == "--script") {
            if (!next(v) || v.empty()) return "--script needs a file (or none)";
            options.script = std::string(v);
        } else if (arg == "--log-level") {
            const auto level = next(v) ? Engine::ParseLogLevel(v) : std::nullopt;
            if (!level) return "--log-level needs debug, info, warning or error";
            options.logLevel = *level;
        } else if (arg == "--server") {
            if (!next(v) || !(v.rfind("http://", 0) == 0 || v.rfind("https://", 0) == 0))
                return "--server needs an http:// or https:// address";
            options.server = std::string(v);
            while (!options.server.empty() && options.server.back() == '/') options.server.pop_back();
        } else {
            return "unknown option '" + std::string(argv[i]) + "'";
        }
    }
    return {};
}

void Configure(const ClientOptions& options) {
    if (options.seed) Engine::Random::InitState(*options.seed);
    if (!options.dataDir.empty()) Engine::Paths::SetDataPath(options.dataDir);
    if (!options.persistentDir.empty()) Engine::Paths::SetPersistentDataPath(options.persistentDir);
    Engine::Application::SetRealtimePace(options.realtime);
}

// The engine's scene list comes from data/scenes.json; the first scene is the one the app opens.
std::optional<std::string> RegisterScenes() {
    const auto names = SceneList::Read(std::filesystem::path(Engine::Paths::dataPath()) / "scenes.json");
    if (!names || names->empty()) return std::nullopt;
    SceneList::Register(*names);
    LoginScene::RegisterScene(LoginSceneServices::FromClient());
    RegisterScreenScenes();
    return names->front();
}

// Without a server address the client brings its own: the local server on free loopback
// ports, publishing the packed bundles, its database in the persistent folder.
std::unique_ptr<DevServer::LocalServer> StartServer(const ClientOptions& options) {
    if (!options.server.empty()) {
        Config::svrName = options.server;
        return nullptr;
    }
    DevServer::LocalServerOptions server;
    server.content = options.bundlesDir.empty() ? std::string(VESK_BUNDLE_DIR) : options.bundlesDir;
    server.files = std::filesystem::path(Engine::Paths::dataPath()) / "server";
    server.data = std::filesystem::path(Engine::Paths::persistentDataPath()) / "devserver";
    auto running = std::make_unique<DevServer::LocalServer>(std::move(server));
    Config::svrName = running->baseAddress();
    return running;
}

// The script to follow: the one named, the default one beside the data, or none.
std::optional<std::filesystem::path> ScriptFile(const ClientOptions& options) {
    if (options.script == "none") return std::nullopt;
    if (!options.script.empty()) return std::filesystem::path(options.script);
    const auto fallback = std::filesystem::path(Engine::Paths::dataPath()) / "automation" / "session.txt";
    if (std::filesystem::exists(fallback)) return fallback;
    return std::nullopt;
}

// False when the script failed.
bool Run(const ClientOptions& options, Engine::AutomationScript* script, SessionMatch& match) {
    // A script bounds the run itself: each of its waits has a wall-clock limit.
    const double safety = script ? -1.0 : SafetySeconds;
    const double limitSeconds = options.seconds ? *options.seconds : (options.frames ? -1.0 : safety);
    const long long limitFrames = options.frames ? *options.frames : -1;
    while (!Engine::Application::isQuitting()) {
        if (limitFrames >= 0 && Engine::Time::frameCount() >= limitFrames) break;
        if (limitSeconds >= 0.0 && Engine::Time::unscaledTimeAsDouble() + 1e-6 >= limitSeconds) break;
        if (script) {
            script->Update();
            if (script->finished()) return !script->failed();
        }
        Engine::Application::RunFrame();
        match.AfterFrame();
    }
    return true;
}

// `vesk match ...`: the watched match from the command line.
int RunMatchCommand(int argc, char** argv) {
    Match::MatchCommandOptions options;
    const std::vector<std::string> args(argv + 2, argv + argc);
    const std::string problem = Match::MatchCommand::Parse(args, options);
    if (!problem.empty()) {
        std::fprintf(stderr, "vesk match: %s\n%s", problem.c_str(), Match::MatchCommand::HelpText());
        return 1;
    }
    if (options.help) {
        std::fputs(Match::MatchCommand::HelpText(), stdout);
        return 0;
    }
    if (options.dataDir.empty()) options.dataDir = Engine::Paths::dataPath();
    // A folder of its own: the user's settings (a muted sound, a language, a camera view) would
    // change what a seed prints, and a damaged preference file of the client's is not the
    // match's to set aside.
    if (options.persistentDir.empty())
        options.persistentDir = (std::filesystem::path(Engine::Paths::persistentDataPath()) / "match").string();
    try {
        return Match::MatchCommand::Run(options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("vesk match: stopped by an error: ") + e.what());
        return 1;
    } catch (...) {
        Engine::Debug::LogError("vesk match: stopped by an unknown error");
        return 1;
    }
}

int MatchMain(int argc, char** argv) {
    const int code = RunMatchCommand(argc, argv);
    // The match's content stays loaded to the end of the process, its asset source with it.
    Assets::Bind(nullptr);
    // A piped play-by-play sits in the buffers until here: hand it over on every way out.
    std::cout.flush();
    std::fflush(stdout);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "match") return MatchMain(argc, argv);
    ClientOptions options;
    const std::string problem = Parse(argc, argv, options);
    if (!problem.empty()) {
        std::fprintf(stderr, "vesk: %s\n%s", problem.c_str(), HelpText);
        return 2;
    }
    if (options.help) {
        std::fputs(HelpText, stdout);
        return 0;
    }
    const Engine::ConsoleLevelScope level(options.logLevel);
    std::ofstream logFile;
    if (!options.logFile.empty()) {
        logFile.open(options.logFile, std::ios::binary | std::ios::trunc);
        if (!logFile) {
            std::fprintf(stderr, "vesk: cannot write the log '%s'\n", options.logFile.c_str());
            return 2;
        }
    }
    std::vector<SessionLog::Output> outputs;
    if (!options.quiet) outputs.push_back({&std::cout, false, options.verbose});
    if (logFile.is_open()) outputs.push_back({&logFile, true, true});
    SessionLog log(std::move(outputs));
    SessionMatch match(log, options.seed);
    try {
        Configure(options);
        const auto server = StartServer(options);
        const auto first = RegisterScenes();
        if (!first) {
            Engine::Debug::LogError("vesk: no scene list, nothing to open");
            return 1;
        }
        std::unique_ptr<Engine::AutomationScript> script;
        if (const auto file = ScriptFile(options)) {
            std::string scriptProblem;
            auto steps = Engine::AutomationScript::Load(*file, scriptProblem);
            if (!steps) {
                Engine::Debug::LogError("vesk: " + scriptProblem);
                return 2;
            }
            script = std::make_unique<Engine::AutomationScript>(std::move(*steps));
        }
        Engine::SceneManager::LoadScene(*first);
        const bool followed = Run(options, script.get(), match);
        // The end of a run is the app quitting: behaviours hear it and the preferences are saved,
        // so the next run logs in to the same account.
        if (!Engine::Application::isQuitting()) Engine::Application::Quit();
        log.Write(Text::Format("vesk: {0} frames, {1:F3} virtual seconds, {2} matches watched",
                               Engine::Time::frameCount(), Engine::Time::unscaledTimeAsDouble(),
                               match.matchesWatched()));
        Engine::Application::Reset();
        Assets::Bind(nullptr);
        if (!followed) return 1;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("vesk: stopped by an error: ") + e.what());
        return 1;
    }
    return 0;
}
