/*
 * Takes a campaign match from table data to a finished load. Two teams built by the factory go
 * into a data manager, which Instance receives together with an asynchronous loader that already
 * holds one step. The appearance caching then registers its own steps on that loader, the test
 * appends two more, and frames run until the loader is done. The order of the steps is read back
 * from the captured log, so the capture has to exist before loading starts.
 */
#include "club/card/PlayerBase.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/setup/DataManager.h"
#include "match/setup/RescAsyncLoader.h"
#include "match/setup/RescCaching.h"
#include "tests/match/setup/SampleTablesFixture.h"
#include "tests/match/state/BareParts.h"
#include "tests/mechanism/HubParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace MatchSetupFlowTestLocal {

namespace {

using Match::DataManager;
using Match::FieldType;

// The appearance caching made by the match manager for a shown match.
class MatchSetupFlowTest : public SampleTablesFixture {
protected:
    void SetUp() override {
        SampleTablesFixture::SetUp();
        Match::MatchParts given;
        // The expected step list below includes the caching's own steps, so this maker has to
        // supply a real one.
        given.rescCaching = [] { return std::make_unique<Match::RescCaching>(); };
        parts = MatchTest::Bare(std::move(given));
    }
    void TearDown() override {
        // The match goes first, while the tables and assets set up by the base class still exist.
        Match::Instance::Destroy();
        SampleTablesFixture::TearDown();
    }

    Match::MatchParts parts;

    // As the campaign's stage set-up fills the one data manager it keeps.
    static void SetStage(DataManager& data, int awayAiTeam, int homeAiTeam) {
        // Both teams are built before the old ones are cleared, so a failed build leaves the data
        // manager as it was. The assertion returns from this helper only; the calling test goes
        // on.
        auto away = TeamFactory::Make_Team_ByAiTeamID(awayAiTeam, FieldType::Away, false);
        auto home = TeamFactory::Make_Team_ByAiTeamID(homeAiTeam, FieldType::Home, false);
        ASSERT_TRUE(away && home);
        data.teamMgr().Cleanup();
        data.teamMgr().AddTeam(away);
        data.teamMgr().AddTeam(home);
        data.setInfo().SetStadium(220001);
        data.SetGameMode(Match::GameMode::Campaign, Match::GameSubMode::Single);
        data.SetPlayType(Match::PlayType::View);
    }
};

}  // namespace

TEST_F(MatchSetupFlowTest, CampaignDataManagerLoadsThroughTheAsynchronousLoader) {
    DataManager data(Match::GameMode::Campaign, Match::GameSubMode::Single, Match::PlayType::View);
    ASSERT_TRUE(data.Initialize());
    SetStage(data, 9101, 9102);
    ASSERT_EQ(data.moduleType(), Match::PlayModuleType::CampaignSingleView);
    EXPECT_EQ(data.GetStadiumRes(), "VS_Stadium01");
    // A factory-built team names its starter by lineup slot 14, the first pitcher slot.
    const auto home = data.teamMgr().homeTeam();
    ASSERT_TRUE(home->startPitcher());
    EXPECT_EQ(home->startPitcher()->lineupIndex(), 14);

    auto* host = Engine::GameObject::Create("GamePlayScene")->AddComponent<Engine::MonoBehaviour>();
    auto loader = std::make_shared<Match::RescAsyncLoader>(host);
    // Added before Instance is initialised, so this step stands ahead of those the caching
    // registers and is the first type logged.
    loader->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Stadium, [] { return true; }));
    ASSERT_TRUE(Match::Instance::Initialize(&data, loader, false, parts));
    ASSERT_EQ(Match::Instance::rescLoader(), loader);
    std::vector<std::string> finished;
    // Appended after initialisation, so these run behind the caching's removal step.
    for (const char* tag : {"first", "last"})
        loader->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Match, [&finished, tag] {
            finished.push_back(tag);
            return true;
        }));
    const int steps = loader->rescCount();
    EXPECT_GT(steps, 3 + 4);  // the scene's three, the caching's stadium and removal steps, and appearance

    Engine::LogCapture log;
    ASSERT_TRUE(Match::Instance::Loading());
    // The load ratio averages step progress with this value, so finished steps alone would not
    // bring it to 1.
    loader->loadStaidum = 1.0f;
    EXPECT_TRUE(Engine::Application::RunUntil([&] { return loader->isDone(); }, steps + 10));
    EXPECT_FLOAT_EQ(loader->loadRatio(), 1.0f);
    EXPECT_EQ(finished, (std::vector<std::string>{"first", "last"}));
    std::vector<std::string> types;
    // Only successful steps match, so a count equal to the registered steps means each one
    // succeeded.
    const std::regex step(R"(\[LOAD\.A\] .* : game resc\(\d+\.(\w+)\) load step ok!)");
    for (const std::string& line : log.Messages(Engine::LogType::Info)) {
        std::smatch m;
        if (std::regex_search(line, m, step)) types.push_back(m[1]);
    }
    ASSERT_EQ(static_cast<int>(types.size()), steps);
    EXPECT_EQ(types.front(), "Stadium");
    // The last six are the caching's three stadium steps and its removal step, then the two tagged
    // steps.
    EXPECT_EQ(std::vector<std::string>(types.end() - 6, types.end()),
              (std::vector<std::string>{"Stadium", "Stadium", "Stadium", "Match", "Match", "Match"}));
}

}  // namespace MatchSetupFlowTestLocal
