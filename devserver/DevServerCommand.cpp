/*
 * Turns the program's argument list into a LocalServerOptions, and supplies the usage text and the
 * warning for a listen address. Parse walks the arguments once, takes an option's value from the
 * same argument or the one after it, and hands numbers to small parsers that write their output
 * only on success. The first problem ends the walk and comes back as a message, with the options
 * read before it already stored, so the options are complete only when the message is empty.
 */
#include "devserver/DevServerCommand.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace DevServer {

namespace {

// A positive number such as 1, 20 or 0.5.
bool ParseSpeed(const std::string& text, double& out) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: from_chars stops at the first character it can't use, so
    // 2x reads as 2 but ends early and is refused. It also accepts inf and nan, hence the tests on
    // the value; !(value > 0) is true for nan, where value <= 0 would let it through.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Gives nothing for an empty text, trailing characters, a leading plus or space, or a value beyond
// int, such as 99999999999.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Both bounds are allowed values, and out keeps its old value on failure, so a caller can pass an
// option field directly.
bool ParseWithin(const std::string& text, int low, int high, int& out) {
    const std::optional<int> value = WholeNumber(text);
    if (!value || *value < low || *value > high) return false;
    out = *value;
    return true;
}

bool ParsePort(const std::string& text, int& out) { return ParseWithin(text, 0, 65535, out); }

// A whole number of seconds or a count, from 1 up.
bool ParsePositive(const std::string& text, int& out) { return ParseWithin(text, 1, std::numeric_limits<int>::max(), out); }

}  // namespace

// The defaults named here are only text. Parse leaves an option that isn't given as the caller set
// it, so a changed default needs its line here changed as well.
const char* DevServerCommand::HelpText() {
    return "usage: vesk-devserver [options]\n"
           "  --http-port N     port of the bundle server (0, the default, takes a free one)\n"
           "  --game-port N     port of the game server (0 takes a free one)\n"
           "  --match-port N    port of the match server (0 takes a free one)\n"
           "  --data DIR        folder of the database (default: $XDG_DATA_HOME/vesk-devserver,\n"
           "                    else ~/.local/share/vesk-devserver)\n"
           "  --content DIR     the pack output to publish: patch.json and its bundles (default: the build folder's bundles)\n"
           "  --files DIR       config.json and the files it names (default: data/server of the source)\n"
           "  --listen ADDR     address to listen on (default 127.0.0.1; anything else serves in clear)\n"
           "  --advertise HOST  the address clients are told to connect to (default: the listen address;\n"
           "                    for 0.0.0.0, the machine's first non-loopback address)\n"
           "  --developer ID    let the account of this identifier use the developer commands (repeatable)\n"
           "  --sample-account ID  give the account of this identifier a ready club of every card (repeatable)\n"
           "  --min-version V   refuse logins of client versions below V\n"
           "  --season-speed N  stream the season's games N times faster than their pace (default 1:\n"
           "                    a turn every 20 s at play speed 1)\n"
           "  --maintenance     admit only whitelisted accounts\n"
           "  --handshake-timeout S  close a game or match connection without its connect handshake after S seconds (default 10)\n"
           "  --idle-timeout S  close a game or match connection that sends no frame for S seconds (default 300)\n"
           "  --max-connections N  connections each of the game and match servers keeps open at once (default 2048)\n"
           "  --max-connections-per-address N  of those, from one address (default 256)\n"
           "  --fault-kill-before-commit R_NAME  test fault: die by SIGKILL once this request's handler\n"
           "                    has run, before its transaction commits\n"
           "  --fault-kill-after-commit R_NAME   test fault: die by SIGKILL once this request has\n"
           "                    committed, before its answer is sent\n"
           "  --fault-cut-answer A_NAME  test fault: send this answer with only the first half of its body\n"
           "  --help            show this text\n"
           "The ports are printed once the servers listen; the server runs until interrupted.\n";
}

// A repeated port, folder or limit replaces the earlier one, while the two account lists grow with
// each use. Help only sets its flag and the walk goes on, so a bad option after it is still
// reported.
std::string DevServerCommand::Parse(const std::vector<std::string>& args, LocalServerOptions& options, bool& help) {
    help = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first equals sign, so --data=/srv/a=b gives the folder /srv/a=b. Only
        // arguments that start with two dashes are split.
        if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Called only by options that need a value. An inline value wins; otherwise this moves i
        // onto the next argument, so the loop doesn't read that argument again as an option. False
        // means the arguments ran out.
        auto next = [&]() {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--http-port" || arg == "--game-port" || arg == "--match-port") {
            // A reference to the chosen field, so ParsePort stores straight into it.
            int& port = arg == "--http-port" ? options.httpPort : arg == "--game-port" ? options.gamePort : options.matchPort;
            if (!next() || !ParsePort(value, port)) return arg + " needs a port from 0 to 65535";
        } else if (arg == "--data" || arg == "--content" || arg == "--files") {
            // An argument such as --data= passes next() with an empty value, so emptiness is
            // tested apart from absence.
            if (!next() || value.empty()) return arg + " needs a folder";
            (arg == "--data" ? options.data : arg == "--content" ? options.content : options.files) = value;
        } else if (arg == "--developer") {
            if (!next() || value.empty()) return "--developer needs an account identifier";
            options.developers.push_back(value);
        } else if (arg == "--sample-account") {
            if (!next() || value.empty()) return "--sample-account needs an account identifier";
            options.sampleAccounts.push_back(value);
        } else if (arg == "--min-version") {
            if (!next() || value.empty()) return "--min-version needs a version";
            options.rules.minimumVersion = value;
        } else if (arg == "--handshake-timeout" || arg == "--idle-timeout") {
            int seconds = 0;
            if (!next() || !ParsePositive(value, seconds)) return arg + " needs a whole number of seconds from 1";
            (arg == "--handshake-timeout" ? options.limits.handshakeSeconds : options.limits.idleSeconds) = seconds;
        } else if (arg == "--max-connections" || arg == "--max-connections-per-address") {
            int count = 0;
            if (!next() || !ParsePositive(value, count)) return arg + " needs a count from 1";
            (arg == "--max-connections" ? options.limits.maxConnections : options.limits.maxPerAddress) = count;
        } else if (arg == "--season-speed") {
            double speed = 0;
            if (!next() || !ParseSpeed(value, speed)) return "--season-speed needs a number above 0";
            // The clock takes real time per play time, the inverse of the speed: 20 gives 0.05.
            // ParseSpeed has already refused 0, so the division is defined.
            options.seasonClock.realPerPlay = 1.0 / speed;
        } else if (arg == "--maintenance") {
            options.rules.maintenance = true;
        } else if (arg == "--fault-kill-before-commit" || arg == "--fault-kill-after-commit") {
            if (!next() || value.empty()) return arg + " needs a request name";
            const auto when = arg == "--fault-kill-before-commit" ? FaultPlan::Kill::BeforeCommit : FaultPlan::Kill::AfterCommit;
            // SetKill checks the name and refuses a second kill, so giving both kill options, or
            // one of them twice, ends the parse here.
            if (std::string problem = options.faults.SetKill(when, value); !problem.empty()) return arg + ": " + problem;
        } else if (arg == "--fault-cut-answer") {
            if (!next() || value.empty()) return arg + " needs an answer name";
            if (std::string problem = options.faults.SetCut(value); !problem.empty()) return arg + ": " + problem;
        } else if (arg == "--listen") {
            if (!next() || value.empty()) return "--listen needs an address";
            options.listen = value;
        } else if (arg == "--advertise") {
            if (!next() || value.empty()) return "--advertise needs a host name or address";
            options.advertise = value;
        } else {
            // No branch has called next() on this path, so args[i] is still the argument as typed,
            // while arg may have lost its value part.
            return "unknown option '" + args[i] + "'";
        }
    }
    return {};
}

std::string DevServerCommand::ListenWarning(const std::string& listen) {
    if (listen == "127.0.0.1" || listen == "::1" || listen == "localhost") return {};
    return "vesk-devserver: listening on " + listen +
           ": configuration, bundles and game traffic travel in clear (the body key is sent unprotected)";
}

}  // namespace DevServer
