#pragma once

#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"

#include <ostream>
#include <string>
#include <vector>

namespace Match {

// The `vesk match` command: one watched match printed as a watching player follows it, or many
// matches written as JSON lines with a league summary.
struct MatchCommandOptions {
    MatchOptions match;
    bool quiet = false;
    // The presentation of the match (cut-scenes, commentary, sound cues, screen texts) in order
    // with the play-by-play.
    bool show = false;
    // The lowest log type the console shows: a normal run keeps to warnings and errors.
    Engine::LogType logLevel = Engine::LogType::Warning;
    // Where the screens' object tree is written at the end of every half-inning; empty for none.
    std::string uiDumpPath;
    int games = 1;
    std::string jsonPath;
    std::string dataDir;
    // The folder whose saved settings (volumes, language, camera views) the match plays with;
    // empty: the folder the process already uses.
    std::string persistentDir;
    bool help = false;
};

class MatchCommand {
public:
    static const char* HelpText();
    // Empty when the arguments (after the word "match") were understood; else what was wrong.
    static std::string Parse(const std::vector<std::string>& args, MatchCommandOptions& options);
    // The exit code: 0 when every match ended, 2 when one stalled, 1 when one could not start or
    // the content is missing.
    static int Run(const MatchCommandOptions& options, std::ostream& out, std::ostream& err);

private:
    static int RunOne(const MatchCommandOptions& options, std::ostream& out, std::ostream& err);
    static int RunMany(const MatchCommandOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace Match
