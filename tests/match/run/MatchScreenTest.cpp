#include "base/EnumNames.h"
#include "boot/scenes/MatchCommand.h"
#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"
#include "match/presentation/IPresentationWatcher.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace MatchScreenTestLocal {

namespace {

struct Screen {
    Match::GameStateType state;
    Match::MatchScreenTexts texts;
};

// Writes down what the match screen shows at each state it enters.
class ScreenWatcher : public Match::IPresentationWatcher {
public:
    void OnDirection(IngameDirectionType, const std::vector<const IngameDirectionConditionData*>&, float) override {}
    void OnCameraShot(CameraType type, std::string_view) override { shots.push_back(type); }
    void OnCommentary(CommentarySituation, std::string_view) override {}
    void OnSound(std::string_view) override {}
    void OnScreen(Match::GameStateType state, const Match::MatchScreenTexts& texts) override {
        screens.push_back({state, texts});
    }

    std::vector<Screen> screens;
    std::vector<CameraType> shots;
};

// A half-inning as the score panel names it ("3회 초" is the top of the third), and its score
// ("[AWAY] : 2, [HOME] : 1"); false for texts that do not read so.
struct Half {
    int inning = 0;
    bool top = true;
    bool operator==(const Half&) const = default;
};

bool ReadHalf(const std::string& text, Half& half) {
    if (std::sscanf(text.c_str(), "%d", &half.inning) != 1) return false;
    const bool top = text.find("초") != std::string::npos;
    const bool bottom = text.find("말") != std::string::npos;
    half.top = top;
    return top != bottom;
}

bool ReadScore(const std::string& text, int& away, int& home) {
    return std::sscanf(text.c_str(), "[AWAY] : %d, [HOME] : %d", &away, &home) == 2;
}

// Runs of one side through the halves before `half`, from the line score.
int RunsBefore(const Match::TeamBox& box, Half half, bool away) {
    int runs = 0;
    for (int i = 1; i <= static_cast<int>(box.inningRuns.size()); ++i) {
        const bool before = i < half.inning || (i == half.inning && away && !half.top);
        const int r = box.inningRuns[static_cast<std::size_t>(i - 1)];
        if (before && r > 0) runs += r;
    }
    return runs;
}

class MatchScreen : public MatchTest::SampleContentTest, public ::testing::WithParamInterface<int> {};
using MatchScreenDump = MatchTest::SampleContentTest;

// The screen of a seeded watched match follows its states: its score panel reads, when each
// half-inning begins, the runs the line score gives for every half before it, and at the end the
// final score; the hit-result panel announces strike-outs and home runs; the camera, set up on
// the stadium's object with every link to the match, takes shots.
TEST_P(MatchScreen, TheScorePanelFollowsTheLineScoreHalfByHalf) {
    Engine::LogCapture log;
    ScreenWatcher watcher;
    Match::MatchParts parts;
    parts.watcher = &watcher;
    Match::MatchOptions options;
    options.seed = GetParam();
    Match::MatchRunner runner(options, std::move(parts));
    const Match::MatchRecord record = runner.Play();
    ASSERT_TRUE(record.ended) << record.stallReport;
    ASSERT_FALSE(watcher.screens.empty());

    Half shown;
    int halves = 0;
    int away = 0;
    int home = 0;
    for (const Screen& screen : watcher.screens) {
        SCOPED_TRACE(EnumName(screen.state) + " " + screen.texts.inning + " " + screen.texts.score);
        Half half;
        ASSERT_TRUE(ReadHalf(screen.texts.inning, half));
        ASSERT_TRUE(ReadScore(screen.texts.score, away, home));
        if (half == shown) continue;
        shown = half;
        ++halves;
        EXPECT_EQ(away, RunsBefore(record.away, half, true));
        EXPECT_EQ(home, RunsBefore(record.home, half, false));
    }
    EXPECT_GE(halves, 17);
    EXPECT_EQ(away, record.away.runs);
    EXPECT_EQ(home, record.home.runs);

    bool strikeOut = false;
    bool homeRun = false;
    for (const Match::PlayLine& play : record.plays) {
        if (!play.plateAppearance) continue;
        strikeOut = strikeOut || play.outcome == Match::PlateOutcome::StrikeOut;
        homeRun = homeRun || play.outcome == Match::PlateOutcome::HomeRun;
    }
    bool strikeOutShown = false;
    bool homeRunShown = false;
    for (const Screen& screen : watcher.screens) {
        const std::string& hit = screen.texts.hitResult;
        strikeOutShown = strikeOutShown || hit.rfind("StrikeOut", 0) == 0;
        homeRunShown = homeRunShown || hit.find("Homerun") != std::string::npos || hit.rfind("Grandslam", 0) == 0;
    }
    EXPECT_EQ(strikeOutShown, strikeOut);
    // The panel shows what the ball did, the record what the batter did: a ball over the fence is
    // always a home run, but a batter who circles the bases on a ball in the park is one too.
    EXPECT_TRUE(!homeRunShown || homeRun);
    EXPECT_FALSE(watcher.shots.empty());
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "[CAMERA]"));
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "enum_Result"));
}

INSTANTIATE_TEST_SUITE_P(TwentySeeds, MatchScreen, ::testing::Range(1, 21));

// `--dump-ui` writes the screens' tree once per half-inning, the score panel's readout in it.
TEST_F(MatchScreenDump, TheTreeIsWrittenAtTheEndOfEveryHalfInning) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vesk-ui-dump-" + std::to_string(::getpid()) + ".txt");
    Match::MatchCommandOptions options;
    ASSERT_EQ(Match::MatchCommand::Parse({"--seed", "3", "--innings", "2", "--dump-ui", file.string()}, options), "");
    options.dataDir = std::string(VESK_SOURCE_DIR) + "/data";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Match::MatchCommand::Run(options, out, err), 0) << err.str();
    std::ifstream in(file);
    std::vector<std::string> sections;
    int readouts = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("== ", 0) == 0) sections.push_back(line);
        if (line.find("label_GameInfo \"") != std::string::npos) ++readouts;
    }
    std::filesystem::remove(file);
    ASSERT_GE(sections.size(), 3u);
    EXPECT_EQ(sections[0], "== end of the top of inning 1 ==");
    EXPECT_EQ(sections[1], "== end of the bottom of inning 1 ==");
    EXPECT_EQ(sections[2], "== end of the top of inning 2 ==");
    EXPECT_EQ(readouts, static_cast<int>(sections.size()));

    Match::MatchCommandOptions bad;
    EXPECT_EQ(Match::MatchCommand::Parse({"--dump-ui"}, bad), "--dump-ui needs a path");
    EXPECT_EQ(Match::MatchCommand::Parse({"--dump-ui", "x", "--json", "y"}, bad),
              "--dump-ui plays one match: not with --json");
}

// The same seed prints the same bytes with and without the show, and the show only adds lines.
TEST_F(MatchScreenDump, TheShowAddsLinesAndTheSameSeedPrintsTheSameBytes) {
    auto printed = [](bool show) {
        Match::MatchCommandOptions options;
        // A seed whose first three innings show the away batter's ready-to-hit screen.
        options.match.seed = 4;
        options.match.innings = 3;
        options.show = show;
        options.dataDir = std::string(VESK_SOURCE_DIR) + "/data";
        std::ostringstream out;
        std::ostringstream err;
        Match::MatchCommand::Run(options, out, err);
        return out.str();
    };
    const std::string shown = printed(true);
    EXPECT_EQ(printed(true), shown);
    std::string stripped;
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  + ", 0) != 0) stripped += line + "\n";
    }
    EXPECT_EQ(stripped, printed(false));
    EXPECT_NE(shown.find("  +   shot "), std::string::npos);
    EXPECT_NE(shown.find("  + screen [Ready2Hit] [AWAY] : "), std::string::npos);
}

}  // namespace

}  // namespace MatchScreenTestLocal
