/*
 * Checks how the match command reads its arguments and how it fails without content. Parse fills
 * the options and returns an empty string, or the text of the problem; Run takes such options with
 * two streams and returns an exit code.
 */
#include "match/run/MatchCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Match::MatchCommand;
using Match::MatchCommandOptions;

// Values are given both as the next argument and after an equals sign. The seed -3 shows that a
// value may begin with a dash without being read as an option.
TEST(MatchCommand, ParsesEveryOption) {
    MatchCommandOptions o;
    EXPECT_EQ(MatchCommand::Parse({"--home", "9101", "--away=9102", "--stage", "1001", "--seed", "-3", "--innings", "7",
                                   "--realtime", "--quiet", "--show", "--log-level", "debug", "--games", "5", "--json", "out.jsonl",
                                   "--data", "d"},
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
}

TEST(MatchCommand, RefusesWhatItCannotUse) {
    struct Case { std::vector<std::string> args; const char* problem; };
    // Numbers must be whole, so 1x is refused and not read as 1, and 31 lies just past the upper
    // bound. The count in --games 3 is fine by itself; it is refused because no --json file goes
    // with it.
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
    };
    for (const Case& c : cases) {
        MatchCommandOptions o;
        EXPECT_EQ(MatchCommand::Parse(c.args, o), c.problem) << c.args.front();
    }
}

TEST(MatchCommand, MissingContentFailsWithAClearMessage) {
    MatchCommandOptions o;
    o.dataDir = "/nonexistent/vesk-data";
    std::ostringstream out;
    std::ostringstream err;
    // The problem goes to the error stream and the output stays empty, so a caller that pipes the
    // output gets no message mixed into it.
    EXPECT_EQ(MatchCommand::Run(o, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "vesk match: no sample content in '/nonexistent/vesk-data'\n");
}

}  // namespace
