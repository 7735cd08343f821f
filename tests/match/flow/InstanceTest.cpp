/*
 * Exercises the static access point to the running match, from having no match through loading to
 * destruction. Without a match its reads give neutral values and its calls do nothing. Initialize
 * builds the manager and its parts but holds back the frame calls until Loading has finished, and
 * LoadMatch01 then enters the module that the match data asks for. Since the state is static, a
 * match has to be destroyed before its parts and data count as gone.
 */
#include "match/flow/Instance.h"

#include "match/setup/RescLoader.h"
#include "tables/GameConfigTBL.h"
#include "tables/GlobalConstTBL.h"
#include "tests/match/flow/FlowFixture.h"

#include <string>
#include <vector>

namespace {

using namespace FlowTest;
using Lines = std::vector<std::string>;
using Match::Instance;

using InstanceTest = FlowFixture;

TEST_F(InstanceTest, WithoutAMatchEveryReadIsNeutral) {
    EXPECT_EQ(Instance::gameMgr(), nullptr);
    EXPECT_EQ(Instance::gameInfo(), nullptr);
    EXPECT_EQ(Instance::gameInterface(), nullptr);
    EXPECT_FALSE(Instance::isLoading());
    EXPECT_EQ(Instance::playModuleType(), PlayModuleType::Max);
    EXPECT_FALSE(Instance::MatchInfo::isValid());
    EXPECT_EQ(Instance::MatchInfo::gameMode(), Match::GameMode::Max);
    EXPECT_EQ(Instance::MatchInfo::gameSubMode(), Match::GameSubMode::None);
    EXPECT_EQ(Instance::MatchInfo::inning(), 0);
    EXPECT_FALSE(Instance::MatchInfo::isAutoTracking());
    EXPECT_FALSE(Instance::StadiumInfo::isValid());
    EXPECT_EQ(Instance::GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION::ePP_P), nullptr);
    // Attaching reports failure by returning false, so a caller can tell that its handler was not
    // registered.
    EXPECT_FALSE(Instance::AttachDelegate("OnGameEnd", [](const Match::GameInterface::Args&) {}));
    Instance::PlaySound(1);
    Instance::OnBack();
    Instance::Update();
    Instance::FixedUpdate();
    Instance::MatchInfo::pause(true);
    Instance::MatchInfo::gameState(GameStateType::Wait);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(InstanceTest, FrameCallsWaitForTheLoaderAndTablesReadTheMatchLevel) {
    // Starting from Normal makes the Hard seen later a real change. The factory below notes both
    // table levels while the parts are being built, which shows that the level is set before any
    // part could read a table.
    GameConfigTBL::SetLevel(Match::GameLevel::Normal);
    std::vector<Match::GameLevel> levelsDuringBuild;
    Match::MatchPartFactories parts;
    parts.moduleUI = [&] {
        levelsDuringBuild = {GameConfigTBL::level, GlobalConstTBL::level};
        return std::make_unique<RecGameModuleUI>();
    };
    Match::GameManager::SetPartFactories(parts);
    Match::DataManager data(Match::GameMode::Campaign, Match::GameSubMode::Single, Match::PlayType::View);
    data.Initialize();
    data.setInfo().gameLevel = Match::GameLevel::Hard;
    ASSERT_TRUE(Instance::Initialize(&data, nullptr, false));
    EXPECT_EQ(levelsDuringBuild, (std::vector<Match::GameLevel>{Match::GameLevel::Hard, Match::GameLevel::Hard}));
    EXPECT_TRUE(Instance::isLoading());
    // These frame calls come while loading still runs, so they must leave no line. The same Update
    // after Loading does reach the UI.
    Instance::Update();
    Instance::LateUpdate();
    EXPECT_EQ(Take(), Lines{});
    Instance::Loading();
    EXPECT_FALSE(Instance::isLoading());
    Instance::Update();
    EXPECT_EQ(Take(), (Lines{"UI.Update:None"}));
    // The levels are static and would stay at Hard for later tests.
    GameConfigTBL::SetLevel(Match::GameLevel::Normal);
    GlobalConstTBL::SetLevel(Match::GameLevel::Normal);
}

TEST_F(InstanceTest, LoadMatchEntersTheModuleOfTheDataAndDestroyClearsEverything) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    // The switch to SingleView makes sure that the module found after LoadMatch01 comes from the
    // match data and was not simply left running.
    Match::Instance::ChangePlayModule(PlayModuleType::SingleView, true);
    Instance::LoadMatch01(nullptr);
    EXPECT_EQ(mgr.curModuleType(), PlayModuleType::CampaignSingleView);
    EXPECT_TRUE(Instance::gameInfo()->mainClient());
    std::vector<std::string> seen;
    Instance::AttachDelegate("OnGamePause", [&](const Match::GameInterface::Args&) { seen.push_back("pause"); });
    Instance::OnBack();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause"}));
    EXPECT_TRUE(Instance::StadiumInfo::isValid());
    EXPECT_EQ(Instance::StadiumInfo::goStadium(), nullptr);  // no stadium scene is loaded
    Instance::PlaySound(26);
    // The module changes above have left lines in the record as well, so only the last one is
    // compared.
    EXPECT_EQ(Take().back(), "Sound.Play:26");
    Instance::Destroy();
    EXPECT_EQ(Instance::gameInfo(), nullptr);
    EXPECT_EQ(Instance::gameInterface(), nullptr);
    EXPECT_EQ(Instance::dataMgr(), nullptr);
    EXPECT_EQ(Instance::rescLoader(), nullptr);
}

}  // namespace
