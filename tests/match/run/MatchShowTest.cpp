/*
 * Plays seeded matches through the match runner and the match command, and checks what they
 * present. The first test records every cut-scene request on one side and every cut-scene and
 * screen state on the other, both stamped from the same game clock, and compares the two records
 * once the match is over. The second compares the command's printed text with and without the show
 * option. The last feeds hand-made screens straight to the show and checks the lines it emits.
 */
#include "boot/scenes/MatchCommand.h"
#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "match/direction/MatchDirection.h"
#include "match/run/MatchShow.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace MatchShowTestLocal {

namespace {

struct Request {
    IngameDirectionType type;
    float seconds;
    bool waits;  // asked for in the frame another started: queued behind it
    // Read after the base call has returned, on the same clock as Moment::at, so the two can be
    // compared directly.
    double at;
};

// One list holds both kinds of entry in the order they happened. isState tells which fields count:
// a state entry leaves direction at None and seconds at 0, a cut-scene entry leaves state at None.
struct Moment {
    double at;  // seconds of game time
    bool isState;
    Match::GameStateType state;
    IngameDirectionType direction;
    float seconds;
};

// The real direction of the match, with every request the flow makes and its answer written down.
class RecordedDirection : public Match::MatchDirection {
public:
    // The match takes this object as a unique_ptr, so the list stays with the test and must
    // outlive the match.
    RecordedDirection(Match::DirectionStage::Parts parts, std::vector<Request>& requests)
        : MatchDirection(parts), requests_(requests) {}
    float PlayDirection(IngameDirectionType type, bool mirror, Vesk::Mechanism::E_PLAYER_POSITION position,
                        bool link) override {
        const float seconds = MatchDirection::PlayDirection(type, mirror, position, link);
        // A zero length alone does not count as waiting: the type must also stand in
        // nextDirectionType after the call. Any other zero is stored with waits false and then
        // fails the test's length check.
        const bool waits = seconds == 0.0f && nextDirectionType == type;
        requests_.push_back({type, seconds, waits, Engine::Time::timeAsDouble()});
        return seconds;
    }

private:
    std::vector<Request>& requests_;
};

// Writes down the cut-scenes and the states on the game clock.
class MomentWatcher : public Match::IPresentationWatcher {
public:
    void OnDirection(IngameDirectionType type, const std::vector<const IngameDirectionConditionData*>&,
                     float seconds) override {
        moments.push_back({Engine::Time::timeAsDouble(), false, Match::GameStateType::None, type, seconds});
    }
    void OnCameraShot(CameraType, std::string_view) override {}
    void OnCommentary(CommentarySituation situation, std::string_view) override { commentary.push_back(situation); }
    void OnSound(std::string_view) override {}
    void OnScreen(Match::GameStateType state, const Match::MatchScreenTexts&) override {
        moments.push_back({Engine::Time::timeAsDouble(), true, state, IngameDirectionType::None, 0.0f});
    }

    std::vector<Moment> moments;
    std::vector<CommentarySituation> commentary;
};

bool IsStrikeOut(IngameDirectionType type) {
    using D = IngameDirectionType;
    return type == D::StrikeOut_L || type == D::StrikeOut_R || type == D::Looking_StrikeOut_L ||
           type == D::Looking_StrikeOut_R || type == D::StrikeOut_Pitcher_L || type == D::StrikeOut_Pitcher_R ||
           type == D::StrikeOut_Change_L || type == D::StrikeOut_Change_R;
}

class ShownMatch : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the content is set up before the body runs
    // and outlives the locals in it.
    const MatchTest::SampleContent content;
};

// Every cut-scene the flow asks for in a seeded match plays with its length (one asked for in
// the frame another started, later), a strike-out's keeps the match on it for that long, every
// commentary request finds its row, and nothing is logged as an error about the presentation.
TEST_F(ShownMatch, CutScenesPlayTheirLengthAndEveryCommentaryFindsItsRow) {
    ASSERT_TRUE(content.ready);
    Engine::LogCapture log;
    std::vector<Request> requests;
    MomentWatcher watcher;
    Match::MatchParts parts;
    parts.watcher = &watcher;
    // The lambda and the direction it makes hold references to watcher and requests. Both are
    // declared before the runner, so they are destroyed after it.
    parts.direction = [&](Match::GameManager& match) {
        return std::make_unique<RecordedDirection>(Match::DirectionStage::Parts{match, &watcher}, requests);
    };
    Match::MatchOptions options;
    options.seed = 1;
    Match::MatchRunner runner(options, std::move(parts));
    const Match::MatchRecord record = runner.Play();
    // Stops here on a stalled match, since its records would be cut short and the checks below
    // would mislead.
    ASSERT_TRUE(record.ended) << record.stallReport;

    ASSERT_FALSE(requests.empty());
    for (const Request& r : requests) {
        SCOPED_TRACE(EnumName(r.type));
        if (!r.waits) {
            EXPECT_GT(r.seconds, 0.0f);
            continue;
        }
        // A waiting request is matched by type to a strictly later cut-scene: asked at 12.0 s, one
        // of its type at 15.5 s with a positive length satisfies it.
        const bool played = std::any_of(watcher.moments.begin(), watcher.moments.end(), [&r](const Moment& m) {
            return !m.isState && m.direction == r.type && m.at > r.at && m.seconds > 0.0f;
        });
        EXPECT_TRUE(played) << "waited and never played";
    }

    int strikeOuts = 0;
    for (std::size_t i = 0; i < watcher.moments.size(); ++i) {
        const Moment& m = watcher.moments[i];
        if (m.isState || !IsStrikeOut(m.direction)) continue;
        ++strikeOuts;
        // The pitch's end, where the strike-out's cut-scene plays, ends no sooner than the cut-scene.
        for (std::size_t j = i + 1; j < watcher.moments.size(); ++j) {
            const Moment& next = watcher.moments[j];
            if (!next.isState || next.state == Match::GameStateType::ThrowEnd) continue;
            SCOPED_TRACE(EnumName(m.direction) + " at " + std::to_string(m.at));
            // Only the first state after the cut-scene other than ThrowEnd is compared. A
            // cut-scene at 20.0 s lasting 2.5 s needs that state at 22.5 s or later, and the small
            // margin absorbs rounding in the times.
            EXPECT_GE(watcher.moments[j].at + 1e-4, m.at + m.seconds);
            break;
        }
    }
    // Without a strike-out in the seeded match the loop above would pass having compared nothing.
    EXPECT_GT(strikeOuts, 0);

    EXPECT_FALSE(watcher.commentary.empty());
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "CommentatorTBL"));
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "in-game direction"));
}

// Expectations here are non-fatal because GoogleTest's ASSERT macros need a function returning
// void. The data folder is set after parsing, so it holds whatever the arguments say, and errors
// go to their own stream to keep the returned text pure output.
std::string Printed(const std::vector<std::string>& args) {
    Match::MatchCommandOptions options;
    EXPECT_EQ(Match::MatchCommand::Parse(args, options), "");
    options.dataDir = std::string(VESK_SOURCE_DIR) + "/data";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Match::MatchCommand::Run(options, out, err), 0) << err.str();
    return out.str();
}

// The show adds its lines among the play-by-play and changes nothing of it; the same seed
// prints the same bytes.
TEST_F(ShownMatch, ShowIsTheSameForTheSameSeedAndLeavesThePlayByPlayAlone) {
    ASSERT_TRUE(content.ready);
    const std::string plain = Printed({"--seed", "2"});
    const std::string shown = Printed({"--seed", "2", "--show"});
    EXPECT_EQ(Printed({"--seed", "2", "--show"}), shown);

    std::istringstream lines(shown);
    std::string line;
    std::string withoutShow;
    int cutScenes = 0;
    int commentary = 0;
    int sounds = 0;
    int screens = 0;
    while (std::getline(lines, line)) {
        // rfind from position 0 can match only at the line's start, so this is a prefix test.
        // getline drops the newline, so it is put back for the exact comparison with the plain
        // text.
        if (line.rfind("  + ", 0) != 0) {
            withoutShow += line + "\n";
            continue;
        }
        cutScenes += line.rfind("  + cut-scene ", 0) == 0;
        commentary += line.rfind("  + commentary ", 0) == 0;
        sounds += line.rfind("  + sound ", 0) == 0;
        screens += line.rfind("  + screen ", 0) == 0;
    }
    EXPECT_EQ(withoutShow, plain);
    EXPECT_GT(cutScenes, 0);
    EXPECT_GT(commentary, 0);
    EXPECT_GT(sounds, 0);
    EXPECT_GT(screens, 0);
}

TEST(MatchShowLines, FormatTheScreenAndSkipAnUnchangedOne) {
    std::vector<std::string> out;
    Match::MatchShow show([&](const std::string& line) { out.push_back(line); });
    Match::MatchScreenTexts texts{"Away 1 - 0 Home", "Top 2", "B1 S2 O1", "1--", ""};
    show.OnScreen(Match::GameStateType::Ready2Hit, texts);
    // The state differs from the call before but the texts do not, so no line is expected: a new
    // state alone does not print.
    show.OnScreen(Match::GameStateType::ThrowWait, texts);
    texts.hitResult = "StrikeOut";
    show.OnScreen(Match::GameStateType::ThrowEnd, texts);
    EXPECT_EQ(out, (std::vector<std::string>{
                       "  + screen [Ready2Hit] Away 1 - 0 Home | Top 2 | B1 S2 O1 | bases 1--",
                       "  + screen [ThrowEnd] Away 1 - 0 Home | Top 2 | B1 S2 O1 | bases 1-- | StrikeOut"}));
}

}  // namespace

}  // namespace MatchShowTestLocal
