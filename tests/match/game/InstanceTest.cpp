/*
 * Exercises the static front of a match through its whole life: neutral answers while there is
 * none, frame calls held back while it loads, calls forwarded to the manager, its info, acts and
 * defence, and empty pointers after Destroy. The usual path is Start or Initialize, then
 * LoadMatch01 or Loading, then the calls under test. Effects are read from Take for the fixture's
 * recorders and from TakeJournal for the mechanism's.
 */
#include "match/hub/Instance.h"

#include "match/acts/Batting.h"
#include "match/acts/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/setup/GameLoader.h"
#include "match/setup/RescLoader.h"
#include "tables/rules/GameConfigTBL.h"
#include "tables/rules/GlobalConstTBL.h"
#include "tests/match/flow/FlowFixture.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/MechanismFixture.h"

#include <string>
#include <vector>

namespace InstanceTestLocal {

namespace {

using namespace FlowTest;
using Lines = std::vector<std::string>;
using Match::Instance;

using InstanceTest = FlowFixture;

// Neutral is not the same value everywhere: pointers are null, the module type and game mode are
// Max, the sub mode is None, the inning is 0 and the swing type is -1.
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
    // False tells the caller that the handler was not attached.
    EXPECT_FALSE(Instance::AttachDelegate("OnGameEnd", [](const Match::GameInterface::Args&) {}));
    // These calls return nothing, so the check is that they run through without a match and leave
    // no line for the final Take.
    Instance::PlaySound(1);
    Instance::OnBack();
    Instance::Update();
    Instance::FixedUpdate();
    Instance::MatchInfo::pause(true);
    Instance::MatchInfo::gameState(GameStateType::Wait);
    EXPECT_EQ(Instance::MatchInfo::swingType(), -1);
    EXPECT_TRUE(Instance::MatchInfo::listPitching().empty());
    EXPECT_EQ(Instance::MatchInfo::gameSituation(), nullptr);
    // A position written without a match is dropped: the read below gives the default vector, not
    // (1, 2).
    Instance::MatchInfo::hitIndicatorPos({1.0f, 2.0f});
    Instance::MatchInfo::predictionPos({1.0f, 2.0f});
    EXPECT_EQ(Instance::MatchInfo::hitIndicatorPos(), Engine::Vector2{});
    Instance::MatchFunc::OnStealThrow();
    Instance::OnChangePlayer({{3, 10, 11}});
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(InstanceTest, FrameCallsWaitForTheLoaderAndTablesReadTheMatchLevel) {
    // Starts this table at a level other than the match's, so the Hard read below must come from
    // Initialize.
    GameConfigTBL::SetLevel(Match::GameLevel::Normal);
    std::vector<Match::GameLevel> levelsDuringBuild;
    Match::MatchParts only;
    // This factory runs inside Initialize, which makes it a probe: the levels it sees are those in
    // force while the parts are being built. Setting them after the parts would leave Normal in
    // the first entry.
    only.moduleUI = [&] {
        levelsDuringBuild = {GameConfigTBL::level, GlobalConstTBL::level};
        return std::make_unique<RecGameModuleUI>();
    };
    Match::DataManager data(Match::GameMode::Campaign, Match::GameSubMode::Single, Match::PlayType::View);
    data.Initialize();
    data.setInfo().gameLevel = Match::GameLevel::Hard;
    ASSERT_TRUE(Instance::Initialize(&data, nullptr, false, MatchTest::Bare(std::move(only))));
    EXPECT_EQ(levelsDuringBuild, (std::vector<Match::GameLevel>{Match::GameLevel::Hard, Match::GameLevel::Hard}));
    EXPECT_TRUE(Instance::isLoading());
    // Still loading, so neither call reaches the screens and the recorder stays empty.
    Instance::Update();
    Instance::LateUpdate();
    EXPECT_EQ(Take(), Lines{});
    // One call finishes the loading here, and the same Update then reaches the module screens
    // exactly once.
    Instance::Loading();
    EXPECT_FALSE(Instance::isLoading());
    Instance::Update();
    EXPECT_EQ(Take(), (Lines{"UI.Update:None"}));
    // The levels are static and outlive the match, so they are put back for the tests that follow.
    GameConfigTBL::SetLevel(Match::GameLevel::Normal);
    GlobalConstTBL::SetLevel(Match::GameLevel::Normal);
}

TEST_F(InstanceTest, LoadMatchEntersTheModuleOfTheDataAndDestroyClearsEverything) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    // Moves the match to SingleView first, so that CampaignSingleView below can only be the choice
    // of LoadMatch01.
    Match::Instance::ChangePlayModule(PlayModuleType::SingleView, true);
    Instance::LoadMatch01(nullptr);
    EXPECT_EQ(mgr.curModuleType(), PlayModuleType::CampaignSingleView);
    EXPECT_TRUE(Instance::gameInfo()->mainClient());
    std::vector<std::string> seen;
    // OnBack is observed through the pause event: one press gives one entry.
    Instance::AttachDelegate("OnGamePause", [&](const Match::GameInterface::Args&) { seen.push_back("pause"); });
    Instance::OnBack();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause"}));
    // Valid does not mean that a stadium object exists; the next read is null all the same, so
    // callers have to check it separately.
    EXPECT_TRUE(Instance::StadiumInfo::isValid());
    EXPECT_EQ(Instance::StadiumInfo::goStadium(), nullptr);  // no stadium scene is loaded
    Instance::PlaySound(26);
    // Only the last line is compared, because the earlier steps may have written lines of their
    // own.
    EXPECT_EQ(Take().back(), "Sound.Play:26");
    Instance::Destroy();
    EXPECT_EQ(Instance::gameInfo(), nullptr);
    EXPECT_EQ(Instance::gameInterface(), nullptr);
    EXPECT_EQ(Instance::dataMgr(), nullptr);
    EXPECT_EQ(Instance::rescLoader(), nullptr);
}

TEST_F(InstanceTest, LoadMatchAppliesTheSavedGameOfTheDataLast) {
    // A saved game in the bottom of the 4th with one out and two balls, values that a newly
    // started match would not show.
    auto loader = std::make_shared<Match::GameLoader>();
    loader->SetContinue(true);
    loader->SetPlayType(Match::PlayType::View);
    loader->SetPlayTypeBegin(Match::PlayType::View);
    loader->playInning = 4;
    loader->playInningType = Match::InningType::Bottom;
    loader->outCount = 1;
    loader->ballCount = 2;
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    // Handed to the data after Start and before LoadMatch01, which is the step that applies it to
    // the match.
    ASSERT_TRUE(data->ApplyGameLoader(loader));
    Engine::LogCapture capture;
    Instance::LoadMatch01(nullptr);
    const Match::GameInfo& info = *mgr.gameInfo();
    // Reads as inning 4, Bottom (1 as a number), one out, two balls.
    EXPECT_EQ((std::vector<int>{info.inning(), static_cast<int>(info.inningType()), info.outCount(), info.ballCount()}),
              (std::vector<int>{4, 1, 1, 2}));
    // The resumed at-bat is queued after the module entered its first state.
    EXPECT_EQ(mgr.GetNextGameState(), GameStateType::BatterAdmission);
    EXPECT_TRUE(capture.Contains("[LOADER] Match(...) game loading success!"));
}

TEST_F(InstanceTest, MatchReadsForwardTheCountPitchRunnersAndBatting) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    Match::GameInfo& info = *mgr.gameInfo();
    info.SetHoldBase(Match::BaseType::Base_2);
    // The steal is set by its target, but the flags go by the base the runner leaves: a steal of
    // Base_3 turns on isSteal2B and leaves isSteal3B off. The lead is set and read by the same
    // base, so Base_1 gives isOverLead1B.
    info.SetStealBase(Match::BaseType::Base_3, true, 0.0f);
    info.SetOverLeadBase(Match::BaseType::Base_1, true);
    info.AddPitchingData(0.1f, 0.2f);
    info.SetMainClient(true);
    info.isContactMiss = true;
    info.hrModeStartTime = 2.5f;
    using M = Instance::MatchInfo;
    EXPECT_EQ(M::holdBase(), Match::BaseType::Base_2);
    EXPECT_EQ((std::vector<bool>{M::isSteal(), M::isSteal1B(), M::isSteal2B(), M::isSteal3B(), M::isOverLead1B(),
                                 M::isOverLead2B(), M::mainClient(), M::isContactMiss()}),
              (std::vector<bool>{true, false, true, false, true, false, true, true}));
    EXPECT_EQ(M::listPitching().size(), 1u);
    EXPECT_FLOAT_EQ(M::hrModeStartTime(), 2.5f);
    EXPECT_EQ(M::gameSituation(), mgr.gameSituation());
    // Written through the front and then looked up in the batting act, which shows where the value
    // is kept; the prediction is read back through the front.
    M::hitIndicatorPos({0.25f, 0.75f});
    M::predictionPos({-0.5f, 0.5f});
    const Match::GameAct::Batting& batting = *mgr.gameAct()->batting();
    EXPECT_EQ(batting.hitIndicatorPos, (Engine::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(M::predictionPos(), (Engine::Vector2{-0.5f, 0.5f}));
}

// The catcher throws to the base of the lead stealing runner.
TEST_F(InstanceTest, StealThrowGoesToTheLeadStealersBase) {
    // Set before the first Start, since the defence is made while the match is being built.
    mechanism.defense = [] { return std::make_unique<MechanismTest::FakeDefense>(); };
    struct Case {
        std::vector<Match::BaseType> steals;  // the target bases
        std::vector<std::string> calls;
    };
    using B = Match::BaseType;
    // With several runners going, the base furthest along wins: Base_2 with Base_3 gives Base3,
    // and Base_2 with Base_H gives BaseH. With nobody stealing there is no throw at all.
    const Case cases[] = {
        {{}, {}},
        {{B::Base_2}, {"defense.OnBaseButton(Base2)"}},
        {{B::Base_2, B::Base_3}, {"defense.OnBaseButton(Base3)"}},
        {{B::Base_2, B::Base_H}, {"defense.OnBaseButton(BaseH)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steals.size());
        // A new match for each case, so the steals of the case before do not carry over.
        Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
        for (B base : c.steals) mgr.gameInfo()->SetStealBase(base, true, 0.0f);
        MechanismTest::TakeJournal();
        Instance::MatchFunc::OnStealThrow();
        // Compares the whole journal, so a second throw or a call to another recorded part would
        // fail as well.
        EXPECT_EQ(MechanismTest::TakeJournal(), c.calls);
        Instance::Destroy();
    }
}

}  // namespace

}  // namespace InstanceTestLocal
