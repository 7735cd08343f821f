/*
 * Runs matches from the command line: Parse turns the arguments into options, and Run prepares the
 * content and settings before any match is played. With a JSON path the work goes to RunMany,
 * which plays a series and writes a file; otherwise RunOne plays a single match and prints it.
 * Results go to out and problems to err, and the returned number is meant as the process exit
 * code. The settings are shared state, so Run has to set them before a runner is built.
 */
#include "boot/scenes/MatchCommand.h"

#include "base/settings/GameSetting.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "match/run/BoxScore.h"
#include "match/run/MatchJson.h"
#include "match/run/MatchShow.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace Match {

namespace {

// Accepts the text only if the number fills all of it: "12" passes, while "12a", "", " 5" and "+5"
// fail, as does a value too large for int. A minus sign is allowed, so callers check the range
// themselves. For "12a", out already holds 12 when false is returned, so it must not be used after
// a failure.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

const char* MatchCommand::HelpText() {
    return "usage: vesk match [options]\n"
           "  --home TEAM     computer team id of the home side (default 9001)\n"
           "  --away TEAM     computer team id of the away side (default 9002)\n"
           "  --stage ID      play the campaign stage; its user side is played by the chosen club\n"
           "  --seed N        seed of the match (default 1)\n"
           "  --innings N     regulation innings\n"
           "  --realtime      pace frames by the wall clock\n"
           "  --quiet         print only the line score and the box score\n"
           "  --show          print what a watching player sees and hears with the play-by-play\n"
           "  --dump-ui FILE  write the screens' object tree at the end of every half-inning\n"
           "  --log-level L   lowest log level on stderr: debug, info, warning (default), error\n"
           "  --games N       play N matches with seeds N, N+1, ... (needs --json)\n"
           "  --json FILE     write one JSON line per match and a summary line\n"
           "  --data DIR      folder of the sample content\n"
           "  --persistent DIR\n"
           "                  folder of the saved settings the match plays with (default: a folder of\n"
           "                  its own in the client's, holding none until you put some there: the\n"
           "                  shipped defaults)\n";
}

// Returns an empty string on success, otherwise the message for the first bad argument; options
// read before it are already stored by then. A repeated option overwrites the earlier value.
// --help does not end the loop, so a bad argument after it is still reported.
std::string MatchCommand::Parse(const std::vector<std::string>& args, MatchCommandOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=', so "--data=a=b" gives the option "--data" and the value "a=b".
        // Text without the leading "--" is left whole.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Fetches the option's value: the inline part if there was one, else the following
        // argument, which also moves i past it. That argument is taken whatever it starts with, so
        // "--seed -5" yields -5.
        auto next = [&](std::string& out) {
            if (inlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        int n = 0;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--realtime") {
            options.match.realtime = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--show") {
            options.show = true;
        } else if (arg == "--log-level") {
            // A missing value and an unknown level both end as nullopt and share one message.
            const auto level = next(v) ? Engine::ParseLogLevel(v) : std::nullopt;
            if (!level) return "--log-level needs debug, info, warning or error";
            options.logLevel = *level;
        } else if (arg == "--home" || arg == "--away" || arg == "--stage") {
            if (!next(v) || !ParseInt(v, n) || n <= 0) return arg + " needs a positive id";
            (arg == "--home" ? options.match.homeTeam : arg == "--away" ? options.match.awayTeam : options.match.stageID) = n;
        } else if (arg == "--seed") {
            // Zero and negative seeds are accepted, unlike the team and stage ids.
            if (!next(v) || !ParseInt(v, n)) return "--seed needs a whole number";
            options.match.seed = n;
        } else if (arg == "--innings") {
            if (!next(v) || !ParseInt(v, n) || n < 1 || n > 30) return "--innings needs a number from 1 to 30";
            options.match.innings = n;
        } else if (arg == "--games") {
            if (!next(v) || !ParseInt(v, n) || n < 1) return "--games needs a positive number";
            options.games = n;
        } else if (arg == "--json" || arg == "--data" || arg == "--dump-ui") {
            if (!next(v) || v.empty()) return arg + " needs a path";
            (arg == "--json" ? options.jsonPath : arg == "--data" ? options.dataDir : options.uiDumpPath) = v;
        } else if (arg == "--persistent") {
            if (!next(v) || v.empty()) return arg + " needs a folder";
            options.persistentDir = v;
        } else {
            // Names the argument as typed, since arg may have lost its "=value" part.
            return "unknown option '" + args[i] + "'";
        }
    }
    // Rules between options are checked after the loop, so their order on the command line does
    // not matter. "--games 1" needs no file.
    if (options.games > 1 && options.jsonPath.empty()) return "--games needs --json FILE";
    if (!options.uiDumpPath.empty() && !options.jsonPath.empty()) return "--dump-ui plays one match: not with --json";
    return {};
}

namespace {

// The folder the JSON lines go to must be there before anything loads: a run that cannot keep
// its result says so first, not after the content's log.
bool JsonFolderExists(const std::string& jsonPath) {
    const std::filesystem::path path(jsonPath);
    std::error_code ec;
    // A bare name such as "out.json" has no parent path, so the current folder is tested. The
    // error_code overload answers false on a failed lookup instead of throwing.
    return std::filesystem::is_directory(path.has_parent_path() ? path.parent_path() : ".", ec);
}

}  // namespace

int MatchCommand::Run(const MatchCommandOptions& options, std::ostream& out, std::ostream& err) {
    const Engine::ConsoleLevelScope level(options.logLevel);
    if (!options.jsonPath.empty() && !JsonFolderExists(options.jsonPath)) {
        err << "vesk match: cannot write '" << options.jsonPath << "'\n";
        return 1;
    }
    if (!MatchRunner::PrepareContent(options.dataDir)) {
        err << "vesk match: no sample content in '" << options.dataDir << "'\n";
        return 1;
    }
    if (!options.persistentDir.empty()) {
        // The folder is set before the reload, and both come before GameSetting::Initialize, so
        // that the settings are read from the chosen folder.
        Engine::Paths::SetPersistentDataPath(options.persistentDir);
        Engine::PlayerPrefs::Reload();
    }
    // The saved settings, as the client's start-up reads them: the sound volumes among them.
    GameSetting::Initialize();
    // The printed match stays in the content's first language on every machine: the start-up
    // would follow the device's language, and the same seed would print other bytes elsewhere.
    GameSetting::Language = GameSetting::LANGUAGE::KOR;
    GameSetting::Name_Language = GameSetting::LANGUAGE::KOR;
    // The JSON path decides, not the number of games: a single match with --json also goes through
    // RunMany and prints just the summary.
    return options.jsonPath.empty() ? RunOne(options, out, err) : RunMany(options, out, err);
}

int MatchCommand::RunOne(const MatchCommandOptions& options, std::ostream& out, std::ostream& err) {
    MatchShow show([&out](const std::string& line) { out << line << "\n"; });
    MatchParts parts;
    // The runner gets a pointer to show, which is declared before it and therefore outlives it.
    if (options.show) parts.watcher = &show;
    MatchRunner runner(options.match, std::move(parts));
    std::ofstream dump;
    if (!options.uiDumpPath.empty()) {
        // Opened before the match, so a path that cannot be written fails at once and not after a
        // whole game. Binary mode keeps the line ends the same on every platform.
        dump.open(options.uiDumpPath, std::ios::binary | std::ios::trunc);
        if (!dump) {
            err << "vesk match: cannot write '" << options.uiDumpPath << "'\n";
            return 1;
        }
        runner.halfInningEnded = [&dump](int inning, bool top) {
            dump << "== end of the " << (top ? "top" : "bottom") << " of inning " << inning << " ==\n"
                 << MatchRunner::DumpScreens();
        };
    }
    const MatchRecord record = runner.Play([&](const PlayLine& play) {
        if (!options.quiet) out << BoxScore::FormatPlay(play) << "\n";
    });
    // Checked before the record is used: a match that could not start has no score to print.
    if (!runner.startError().empty()) {
        err << "vesk match: " << runner.startError() << "\n";
        return 1;
    }
    // Flushing brings out errors still hidden in the buffer, and a write that failed earlier has
    // left the stream in a failed state, so this one test covers the whole dump.
    if (dump.is_open() && !dump.flush()) {
        err << "vesk match: cannot write '" << options.uiDumpPath << "'\n";
        return 1;
    }
    out << "\n" << BoxScore::FormatLineScore(record) << "\n" << BoxScore::FormatBoxScore(record);
    // A stall or an inconsistency is reported after the scores and does not return early; the exit
    // code is derived from the record.
    if (record.stalled) err << "vesk match: the match " << record.stallReport << "\n";
    for (const std::string& fault : BoxScore::CheckConsistency(record)) err << "vesk match: inconsistent: " << fault << "\n";
    return MatchRunner::ExitCode(record);
}

// Returns 0 when the series was played and written, 2 when at least one match stalled, and 1 when
// a match could not start or the file could not be written.
int MatchCommand::RunMany(const MatchCommandOptions& options, std::ostream& out, std::ostream& err) {
    // The lines are kept until the last match, then replace the file at once: a run stopped
    // part-way leaves the file of the run before.
    const std::filesystem::path jsonPath(options.jsonPath);
    std::ostringstream json;
    LeagueTotals league;
    int code = 0;
    for (int i = 0; i < options.games; ++i) {
        MatchOptions match = options.match;
        // Counts from the seed given: seed 10 with three games plays 10, 11 and 12, so one line
        // can be replayed alone by its seed.
        match.seed = options.match.seed + i;
        MatchRunner runner(match);
        const MatchRecord record = runner.Play();
        if (!runner.startError().empty()) {
            err << "vesk match: seed " << match.seed << ": " << runner.startError() << "\n";
            // Gives up the whole series; lines already collected are dropped and the file is not
            // touched.
            return 1;
        }
        // An inconsistent record is passed on to the totals and to its own line, but it does not
        // change the exit code.
        const bool consistent = BoxScore::CheckConsistency(record).empty();
        league.Add(record, consistent);
        json << MatchJson::Line(record, consistent) << "\n";
        if (record.stalled) {
            err << "vesk match: seed " << match.seed << ": the match " << record.stallReport << "\n";
            // The series goes on after a stall, and later good matches do not reset the code.
            code = 2;
        }
    }
    const std::string summary = league.SummaryLine();
    json << summary << "\n";
    // 0644 is octal: the owner may read and write the file, others may read it. A failure here
    // returns 1 even if code is already 2.
    if (!Engine::AtomicFile::Write(jsonPath, json.str(), 0644)) {
        err << "vesk match: cannot write '" << options.jsonPath << "'\n";
        return 1;
    }
    // Printed after the write succeeded, so a summary on out means the file holds the same line.
    out << summary << "\n";
    return code;
}

}  // namespace Match
