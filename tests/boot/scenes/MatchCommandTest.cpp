/*
 * Checks the match command from its argument list to its output. Parse fills an options object and
 * returns an empty string, or returns the problem as text; Run takes such options, writes to the
 * two streams it is given and returns an exit code. The failure tests expect code 1, one line on
 * the error stream and nothing on the output stream. The last test plays real one-inning matches
 * and changes the process-wide settings folder, which it puts back at the end.
 */
#include "boot/scenes/MatchCommand.h"

#include "base/settings/GameSetting.h"
#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

namespace MatchCommandTestLocal {

namespace {

using Match::MatchCommand;
using Match::MatchCommandOptions;

TEST(MatchCommand, ParsesEveryOption) {
    MatchCommandOptions o;
    // Covers both ways to give a value, as the next argument and after an equals sign. It also
    // shows that "-3" after --seed is taken as a number, not as another option.
    EXPECT_EQ(MatchCommand::Parse({"--home", "9101", "--away=9102", "--stage", "1001", "--seed", "-3", "--innings", "7",
                                   "--realtime", "--quiet", "--show", "--log-level", "debug", "--games", "5", "--json", "out.jsonl",
                                   "--data", "d", "--persistent", "p"},
                                  o),
              "");
    EXPECT_EQ(o.match.homeTeam, 9101);
    EXPECT_EQ(o.match.awayTeam, 9102);
    EXPECT_EQ(o.match.stageID, 1001);
    EXPECT_EQ(o.match.seed, -3);
    EXPECT_EQ(o.match.innings, 7);
    EXPECT_TRUE(o.match.realtime);
    EXPECT_TRUE(o.quiet);
    EXPECT_TRUE(o.show);
    EXPECT_EQ(o.logLevel, Engine::LogType::Info);  // the traces are logged at info
    EXPECT_EQ(o.games, 5);
    EXPECT_EQ(o.jsonPath, "out.jsonl");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.persistentDir, "p");
}

TEST(MatchCommand, RefusesWhatItCannotUse) {
    struct Case { std::vector<std::string> args; const char* problem; };
    // A missing value and a malformed one give the same text, so "1x" is refused whole and not
    // read as 1. An empty value after the equals sign counts as missing, and 31 is the first value
    // above the innings range.
    const Case cases[] = {
        {{"--seed"}, "--seed needs a whole number"},
        {{"--seed", "1x"}, "--seed needs a whole number"},
        {{"--home", "0"}, "--home needs a positive id"},
        {{"--innings", "31"}, "--innings needs a number from 1 to 30"},
        {{"--games", "3"}, "--games needs --json FILE"},
        {{"--json="}, "--json needs a path"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--log-level", "loud"}, "--log-level needs debug, info, warning or error"},
        {{"--log-level"}, "--log-level needs debug, info, warning or error"},
        {{"--persistent"}, "--persistent needs a folder"},
    };
    for (const Case& c : cases) {
        // Fresh options for each case, so nothing parsed by one row can affect the next.
        MatchCommandOptions o;
        EXPECT_EQ(MatchCommand::Parse(c.args, o), c.problem) << c.args.front();
    }
}

TEST(MatchCommand, MissingContentFailsWithAClearMessage) {
    MatchCommandOptions o;
    o.dataDir = "/nonexistent/vesk-data";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(MatchCommand::Run(o, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "vesk match: no sample content in '/nonexistent/vesk-data'\n");
}

// A run that cannot keep its lines says so before it loads anything, so nothing else is logged.
TEST(MatchCommand, AJsonFileInAMissingFolderFailsBeforeTheContentLoads) {
    MatchCommandOptions o;
    // The content folder is the real one, which leaves the output path as the only reason to fail.
    o.dataDir = std::string(VESK_SOURCE_DIR) + "/data";
    o.jsonPath = "/nonexistent/vesk-json/out.jsonl";
    o.games = 2;
    std::ostringstream out;
    std::ostringstream err;
    // Must exist before Run starts, as it has to see whatever the run would log.
    Engine::LogCapture log;
    EXPECT_EQ(MatchCommand::Run(o, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "vesk match: cannot write '/nonexistent/vesk-json/out.jsonl'\n");
    EXPECT_TRUE(log.Entries().empty());
}

// The match plays with the settings of the folder it is given: muted effects there are heard
// muted, a folder without settings plays at the shipped volumes.
TEST(MatchCommand, TheSettingsComeFromTheGivenFolder) {
    namespace fs = std::filesystem;
    const std::string previous = Engine::Paths::persistentDataPath();
    // The process id keeps test processes running at the same time out of each other's folders;
    // leftovers under the same name are removed first.
    const fs::path root = fs::temp_directory_path() / ("vesk-match-settings-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path muted = root / "muted";
    const fs::path empty = root / "empty";
    fs::create_directories(muted);
    fs::create_directories(empty);
    // The path has to change before the reload and the update, otherwise the muted volume would be
    // saved into the folder that was in use before.
    Engine::Paths::SetPersistentDataPath(muted.string());
    Engine::PlayerPrefs::Reload();
    GameSetting::UpdateSetting(SettingType::Volume_EFFECT, 0.0f);
    ASSERT_TRUE(Engine::PlayerPrefs::Save());

    auto shown = [](const fs::path& folder) {
        MatchCommandOptions o;
        o.dataDir = std::string(VESK_SOURCE_DIR) + "/data";
        // The folder reaches the run only through its options. The second call starts while the
        // muted settings are still in memory, so it passes only if Run reads the settings again.
        o.persistentDir = folder.string();
        o.match.innings = 1;
        o.show = true;
        std::ostringstream out;
        std::ostringstream err;
        Engine::Debug::SetConsoleEnabled(false);
        EXPECT_EQ(MatchCommand::Run(o, out, err), 0) << err.str();
        Match::MatchRunner::ReleaseContent();
        Engine::Debug::SetConsoleEnabled(true);
        return out.str();
    };
    const std::string mutedShow = shown(muted);
    const std::string defaultShow = shown(empty);
    EXPECT_NE(mutedShow.find("sound effect"), std::string::npos);
    EXPECT_NE(mutedShow.find("(volume 0)"), std::string::npos);
    // Effects must appear in this output too; otherwise the next check would pass simply because
    // no effect was shown.
    EXPECT_NE(defaultShow.find("sound effect"), std::string::npos);
    EXPECT_EQ(defaultShow.find("(volume 0)"), std::string::npos);
    // Having no saved settings is a normal start and must not be treated as a damaged file.
    EXPECT_FALSE(fs::exists(empty / "prefs.json.bad"));

    // Path first, then the stored values, then the settings built from them, so later tests in
    // this process see the earlier state again.
    Engine::Paths::SetPersistentDataPath(previous);
    Engine::PlayerPrefs::Reload();
    GameSetting::Initialize();
    fs::remove_all(root);
}

}  // namespace

}  // namespace MatchCommandTestLocal
