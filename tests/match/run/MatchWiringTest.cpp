#include "boot/scenes/MatchRunner.h"
#include "engine/asset/Material.h"
#include "engine/object/Object.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawingHold.h"
#include "engine/ui/EventSystem.h"
#include "match/camera/DepthOfFieldSetter.h"
#include "match/presentation/stadium/ScrollUVAnimator.h"
#include "match/presentation/stadium/TileUVAnimator.h"
#include "match/presentation/stadium/UVanimator.h"
#include "match/run/MatchJson.h"
#include "match/run/MatchShow.h"
#include "mechanism/ball/BallTrail.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace MatchWiringTestLocal {

namespace {

// Real watched matches, built by the game-play scene as the client builds them.
class MatchWiring : public MatchTest::SampleContentTest {
protected:
    static Match::MatchRecord Play(int seed, int stage) {
        Match::MatchOptions options;
        options.seed = seed;
        options.stageID = stage;
        Match::MatchRunner runner(options);
        Match::MatchRecord record = runner.Play();
        EXPECT_EQ(runner.startError(), "");
        EXPECT_TRUE(record.ended) << record.stallReport;
        return record;
    }
};

// A campaign stage is watched in the campaign module, which applies the players' skills before
// each pitch: the sample cards' skills take hold and their log reaches the match screen.
TEST_F(MatchWiring, AStageMatchTriggersSkillsAndTheirLogReachesTheMatchScreen) {
    const Match::MatchRecord record = Play(1, 1001);
    ASSERT_FALSE(record.skillLogs.empty());
    for (const std::string& line : record.skillLogs) EXPECT_NE(line.find("스킬발동"), std::string::npos) << line;
}

// The computer's planned steals and pick-offs reach the match: runners steal and are caught,
// pitchers throw over, and the counts reach the JSON line.
TEST_F(MatchWiring, ComputerStealsAndPickOffsHappenInSeededMatches) {
    Match::LeagueTotals league;
    for (int seed = 1; seed <= 3; ++seed) {
        const Match::MatchRecord record = Play(seed, 0);
        league.Add(record, true);
        const std::string line = Match::MatchJson::Line(record, true);
        for (const char* key : {"\"stolen_bases\":", "\"caught_stealing\":", "\"pickoff_attempts\":"})
            EXPECT_NE(line.find(key), std::string::npos) << key;
    }
    EXPECT_GT(league.stolenBases() + league.caughtStealing(), 0);
    EXPECT_GT(league.pickoffAttempts(), 0);
}

// How many of each kind, and how many of them enabled, as "enabled/found".
template <class T>
std::string EnabledOf() {
    int found = 0;
    int enabled = 0;
    for (const T* behaviour : Engine::Object::FindObjectsOfType<T>(true)) {
        ++found;
        enabled += behaviour->enabled() ? 1 : 0;
    }
    return std::to_string(enabled) + "/" + std::to_string(found);
}

// The stadium's texture scrolls, the ball's trail, the camera's focus follow, the sky's turn and
// the screens' scaling and input and all drawing only change what would be drawn or answer a touch:
// a match nobody watches switches them off once it has loaded, a watched one keeps them running.
// Drawing runs again once the match is over.
TEST_F(MatchWiring, DrawingOnlyBehavioursRunOnlyWhenSomeoneWatches) {
    struct Case {
        const char* name;
        bool watched;
        std::map<std::string, std::string> states;
    };
    const Case cases[] = {
        {"nobody watches", false,
         {{"uv", "0/1"}, {"tile uv", "0/1"}, {"scroll uv", "0/1"}, {"trail", "0/1"}, {"focus", "0/1"},
          {"scaler", "0/4"}, {"input", "0/3"}, {"drawing", "held"}, {"sky", "still"}}},
        {"watched", true,
         {{"uv", "1/1"}, {"tile uv", "1/1"}, {"scroll uv", "1/1"}, {"trail", "1/1"}, {"focus", "1/1"},
          {"scaler", "4/4"}, {"input", "3/3"}, {"drawing", "runs"}, {"sky", "turns"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Watched as `vesk match --show` watches, its lines dropped.
        Match::MatchShow show([](const std::string&) {});
        Match::MatchParts parts;
        if (c.watched) parts.watcher = &show;
        Match::MatchOptions options;
        options.seed = 1;
        options.innings = 1;
        Match::MatchRunner runner(options, std::move(parts));
        std::map<std::string, std::string> states;
        // The sky's turn at each half-inning's end.
        std::vector<float> turns;
        runner.halfInningEnded = [&states, &turns](int, bool) {
            const auto& sky = Engine::RenderSettings::skybox();
            turns.push_back(sky ? sky->GetFloat("_Rotation") : 0.0f);
            if (!states.empty()) return;
            states = {{"uv", EnabledOf<UVanimator>()},
                      {"tile uv", EnabledOf<TileUVAnimator>()},
                      {"scroll uv", EnabledOf<ScrollUVAnimator>()},
                      {"trail", EnabledOf<BallTrail>()},
                      {"focus", EnabledOf<Match::DepthOfFieldSetter>()},
                      {"scaler", EnabledOf<Engine::CanvasScaler>()},
                      {"input", EnabledOf<Engine::EventSystem>()},
                      {"drawing", Engine::DrawingHold::held() ? "held" : "runs"}};
        };
        const Match::MatchRecord record = runner.Play();
        EXPECT_TRUE(record.ended) << record.stallReport;
        ASSERT_GE(turns.size(), 2u);
        states["sky"] = turns[0] != turns[1] ? "turns" : "still";
        EXPECT_EQ(states, c.states);
        EXPECT_FALSE(Engine::DrawingHold::held());
    }
}

}  // namespace

}  // namespace MatchWiringTestLocal
