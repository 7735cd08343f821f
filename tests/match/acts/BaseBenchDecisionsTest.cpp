#include "base/TableLoadError.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "match/acts/ChangeManager.h"
#include "match/acts/Hold.h"
#include "match/acts/OverLead.h"
#include "match/acts/Shift.h"
#include "match/acts/Steal.h"
#include "match/hub/MatchParts.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/Player.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/hub/Option.h"
#include "tables/ai/AIChangeConstTBL.h"
#include "tables/ai/AIDefenseConstTBL.h"
#include "tables/ai/AIPlayerChangeInduceTBL.h"
#include "tables/ai/AIRunnerConditionTBL.h"
#include "tables/ai/AISituationTBL.h"
#include "tables/ai/AutoDefenseFormationTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tests/match/acts/ActsFixture.h"
#include "tests/mechanism/HubParts.h"

#include <set>

namespace BaseBenchDecisionsTestLocal {

namespace {

using Match::BaseType;
using Match::GameAct;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

// The players on the field by role, as a scene's player manager answers: runners are the
// batting team's players at the chosen batting slots.
class FieldPlayers : public Match::IPlayerManager {
public:
    explicit FieldPlayers(Match::GameManager*& mgr) : mgr_(mgr) {}
    void Initialize(bool) override {}
    void Update() override {}
    void Destroy() override {}
    Match::Player* GetPlayer(Role role) const override {
        if (!mgr_) return nullptr;
        const int n = static_cast<int>(role);
        if (n >= 11 && n <= 13) {
            const auto it = runners.find(role);
            return it == runners.end() ? nullptr : mgr_->attackTeam()->FindBatterByIndex(it->second);
        }
        if (role == Role::ePP_BATTER) return mgr_->attackTeam()->curBatter();
        if (n >= 1 && n <= 9) return mgr_->defenseTeam()->GetDefender(static_cast<PlayerPosition>(n));
        return nullptr;
    }
    static inline std::map<Role, int> runners;

private:
    Match::GameManager*& mgr_;
};

// Two rosters with a bench and a bullpen, a player manager that knows who is on base, and the
// steal, situation, shift and change tables as each test writes them.
class BaseBenchTest : public ActsTest::ActsFixture {
protected:
    static constexpr int BenchCF = 1109, BenchSB = 1110, BenchC = 1111;
    static constexpr int Reliever1 = 1115, Reliever2 = 1116, Closer = 1117, Starter2 = 1118;

    void SetUp() override {
        ActsFixture::SetUp();
        FieldPlayers::runners.clear();
        parts.playerMgr = [this](Match::GameManager*) { return std::make_unique<FieldPlayers>(raw); };
        for (int tid : {BenchCF, BenchSB, BenchC, Reliever1, Reliever2, Closer, Starter2}) stats[tid] = std::vector<int>(10, 50);
        mainPos = {{BenchCF, PlayerPosition::CF}, {BenchSB, PlayerPosition::SB}, {BenchC, PlayerPosition::C},
                   {1105, PlayerPosition::LF}, {1102, PlayerPosition::SB}, {ActsTest::PitcherCard, PlayerPosition::SP},
                   {Reliever1, PlayerPosition::RP}, {Reliever2, PlayerPosition::RP}, {Closer, PlayerPosition::CP},
                   {Starter2, PlayerPosition::SP}};
        extendRoster = [this](Match::TeamInfo& team, bool) {
            team.players.push_back(Card(BenchCF, 9, PlayerPosition::Max));
            team.players.push_back(Card(BenchSB, 10, PlayerPosition::Max));
            team.players.push_back(Card(BenchC, 11, PlayerPosition::Max));
            team.players.push_back(Card(Starter2, 15, PlayerPosition::SP));
            team.players.push_back(Card(Reliever1, 19, PlayerPosition::RP));
            team.players.push_back(Card(Reliever2, 20, PlayerPosition::RP));
            team.players.push_back(Card(Closer, 24, PlayerPosition::CP));
        };
    }
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{&AISituationTBL::Inst(), &AIRunnerConditionTBL::Inst(),
                                                            &AutoDefenseFormationTBL::Inst(), &DefaultRunnerConstTBL::Inst()})
            table->Destroy();
        raw = nullptr;
        ActsFixture::TearDown();
    }
    void Begin() {
        Start();
        raw = mgr.get();
    }
    void Table(ITable& table, const std::string& name, const std::string& text) {
        Provide(name, text);
        Load(table);
    }
    void Count(int outs, int balls, int strikes) {
        info().outCount(outs);
        info().ballCount(balls);
        info().strikeCount(strikes);
    }
    GameAct& act() { return *mgr->gameAct(); }
    // Gives the player a mechanism actor in the role.
    void Bind(Match::Player& player, Role role) {
        Engine::GameObject* model = Engine::GameObject::Create("figure");
        Vesk::Mechanism::Actor* actor = Vesk::Mechanism::Instance::CreateActor(
            player.isHomeTeam, player.cardTID(), model, role, false, Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr,
            0, 1, player.cardTID());
        ASSERT_NE(actor, nullptr);
        ASSERT_TRUE(player.Initialize(actor, false));
    }
    Match::Player* Batter(int tid) { return mgr->attackTeam()->FindBatter(tid); }

    Match::GameManager* raw = nullptr;
};

TEST_F(BaseBenchTest, ComputerPickOffTargetsTheLeadRunnerItCanReach) {
    Begin();
    struct Case {
        std::map<Role, int> runners;
        int outs, balls, strikes;
        BaseType target;
    };
    const Case cases[] = {
        {{}, 0, 0, 0, BaseType::Max},
        {{{Role::ePP_RUNNER_1B, 0}}, 0, 0, 0, BaseType::Base_1},
        {{{Role::ePP_RUNNER_2B, 1}}, 1, 1, 1, BaseType::Base_2},
        {{{Role::ePP_RUNNER_1B, 0}, {Role::ePP_RUNNER_3B, 2}}, 0, 0, 0, BaseType::Base_1},
        {{{Role::ePP_RUNNER_2B, 1}, {Role::ePP_RUNNER_3B, 2}}, 0, 0, 0, BaseType::Max},
        {{{Role::ePP_RUNNER_3B, 2}}, 0, 0, 0, BaseType::Max},
        {{{Role::ePP_RUNNER_1B, 0}}, 2, 3, 2, BaseType::Max},
    };
    for (const Case& c : cases) {
        FieldPlayers::runners = c.runners;
        Count(c.outs, c.balls, c.strikes);
        Match::Player* runner = nullptr;
        EXPECT_EQ(act().hold()->FindRunnerHoldTarget(runner), c.target);
        EXPECT_EQ(runner != nullptr, c.target != BaseType::Max);
    }
}

TEST_F(BaseBenchTest, PickOffChanceFollowsTheRunnersSpeedAndTheOption) {
    gc[int(GlobalConstType::AI_1BRunner_Hold_PROTAGE_MIN)] = 100.0f;
    gc[int(GlobalConstType::AI_1BRunner_Hold_PROTAGE_MAX)] = 100.0f;
    Begin();
    FieldPlayers::runners = {{Role::ePP_RUNNER_1B, 0}, {Role::ePP_RUNNER_2B, 1}};
    Bind(*mgr->attackTeam()->FindBatterByIndex(0), Role::ePP_RUNNER_1B);
    Bind(*mgr->attackTeam()->FindBatterByIndex(1), Role::ePP_RUNNER_2B);
    FieldPlayers::runners.erase(Role::ePP_RUNNER_2B);
    GameAct::Hold& hold = *act().hold();
    hold.CheckHoldBaseByAI();
    EXPECT_EQ(hold.holdBase, BaseType::Base_1);

    hold.Reset();
    Vesk::Mechanism::Instance::OPTION()->SetFlag(Vesk::Mechanism::Option::Flag::Disable_AI_Hold);
    hold.CheckHoldBaseByAI();
    EXPECT_EQ(hold.holdBase, BaseType::Max);
    Vesk::Mechanism::Instance::OPTION()->AddFlag(Vesk::Mechanism::Option::Flag::Disable_AI_Hold, false);

    // The second-base runner's pair is zero: never.
    FieldPlayers::runners = {{Role::ePP_RUNNER_2B, 1}};
    for (int i = 0; i < 20; ++i) {
        hold.CheckHoldBaseByAI();
        EXPECT_EQ(hold.holdBase, BaseType::Max);
    }
}

TEST_F(BaseBenchTest, PickOffStartsOnlyForTheThreeBases) {
    Begin();
    for (BaseType base : {BaseType::Base_1, BaseType::Base_2, BaseType::Base_3, BaseType::Base_H, BaseType::Max}) {
        info().SetHoldBase(base);
        EXPECT_EQ(act().hold()->OnActive(), static_cast<int>(base) <= 3) << EnumName(base);
    }
}

TEST_F(BaseBenchTest, OverLeadFlagsReachTheMatchStateAndClear) {
    Begin();
    GameAct::OverLead& overLead = *act().overLead();
    overLead.SetOverLeadRunner(Role::ePP_RUNNER_2B, true);
    overLead.SetOverLeadRunner(Role::ePP_BATTER, true);
    EXPECT_TRUE(overLead.isOverLead2B);
    EXPECT_FALSE(overLead.isOverLead1B || overLead.isOverLead3B);
    EXPECT_TRUE(info().isOverLead2B());
    overLead.OnLeadRunner();
    EXPECT_FALSE(overLead.isOverLead2B);
}

TEST_F(BaseBenchTest, StealRaceClassesAtTheMargin) {
    Begin();
    std::string runnerConst;  // the value in the third cell
    for (int i = 0; i < DefaultRunnerConstTBL::Count; ++i)
        runnerConst += std::string("x,x,") + (i == int(DefaultRunnerConstType::Steel_Success_Protage) ? "0.5" : "0") + "\n";
    Table(DefaultRunnerConstTBL::Inst(), "DefaultRunnerConstTBL", runnerConst);
    struct Case {
        float run, pitch, throwTime;
        int race;
    };
    const Case cases[] = {{3.0f, 2.0f, 1.6f, 1}, {3.0f, 2.0f, 1.5f, 1}, {3.0f, 2.0f, 1.0f, 0},
                          {3.0f, 2.0f, 0.5f, 2}, {3.0f, 2.0f, 0.4f, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(GameAct::Steal::RaceClass(c.run, c.pitch, c.throwTime), c.race) << c.throwTime;
}

TEST_F(BaseBenchTest, StealRateLooksUpTheSituationAndItsRow) {
    Begin();
    Table(AISituationTBL::Inst(), "AISituation", "1,0,1,2,2,3,-1,-1,-1\n2,0,1,-1,-1,-1,-1,-1,-1\n");
    Table(AIRunnerConditionTBL::Inst(), "AIRunnerCondition",
          "1,0,200,-1,0,1,1\n1,0,200,1,0,1,2\n1,0,200,0,0,0,2\n");
    FieldPlayers::runners = {{Role::ePP_RUNNER_1B, 0}};
    GameAct::Steal& steal = *act().steal();
    EXPECT_TRUE(steal.TryStealRate(1, 1));
    EXPECT_FALSE(steal.TryStealRate(1, 0));  // a rate of 0 never steals
    EXPECT_FALSE(steal.TryStealRate(2, 1));  // no row for that base
    // A full count with two out takes the race class -1 whatever the race was.
    Count(2, 3, 2);
    EXPECT_TRUE(steal.TryStealRate(1, 0));
    EXPECT_TRUE(steal.TryStealRate(1, 2));
}

TEST_F(BaseBenchTest, StealVerificationDropsStealsIntoAStandingRunner) {
    Begin();
    GameAct::Steal& steal = *act().steal();
    FieldPlayers::runners = {{Role::ePP_RUNNER_1B, 0}, {Role::ePP_RUNNER_2B, 1}};
    steal.isSteal1Bto2B = true;
    steal.OnVerifyStealState();
    EXPECT_FALSE(steal.isSteal1Bto2B);
    steal.isSteal1Bto2B = steal.isSteal2Bto3B = true;
    steal.OnVerifyStealState();
    EXPECT_TRUE(steal.isSteal1Bto2B && steal.isSteal2Bto3B);
    // Bases loaded, only the lead runner stays: both trailing steals go, second first.
    FieldPlayers::runners = {{Role::ePP_RUNNER_1B, 0}, {Role::ePP_RUNNER_2B, 1}, {Role::ePP_RUNNER_3B, 2}};
    steal.isSteal1Bto2B = steal.isSteal2Bto3B = true;
    steal.isSteal3BtoHB = false;
    steal.OnVerifyStealState();
    EXPECT_FALSE(steal.isSteal1Bto2B || steal.isSteal2Bto3B);
}

TEST_F(BaseBenchTest, ComputerStealsFollowTheEnableFlagsUnlessForbidden) {
    Begin();
    GameAct::Steal& steal = *act().steal();
    steal.isEnable1Bto2B = true;
    steal.isEnable3BtoHB = true;
    steal.CheckStealBaseByAI();
    EXPECT_TRUE(steal.isSteal1Bto2B && steal.isSteal3BtoHB);
    EXPECT_FALSE(steal.isSteal2Bto3B);
    steal.OnResetRunner();
    steal.isEnable1Bto2B = true;
    Vesk::Mechanism::Instance::OPTION()->SetFlag(Vesk::Mechanism::Option::Flag::Disable_AI_Steal);
    steal.CheckStealBaseByAI();
    EXPECT_FALSE(steal.isSteal1Bto2B);
    EXPECT_TRUE(steal.isEnable1Bto2B);
}

TEST(AISituationTBLTest, LookupsByStateAndWindow) {
    struct Case {
        BaseRunnerState state;
        int outs, balls, strikes;
        ScoreType score;
        int unit;
        int id;  // 0: none
    };
    // Row 1: first only, two out, behind; row 2: runs -1..3 any count; row 3: both bounds -1.
    const std::vector<AISituationData> rows = {
        {1, 0, BaseRunnerState::Base1B, ballCountType::Two, ballCountType::Any, ballCountType::Any, ScoreType::Chase, -5, -1},
        {2, 0, BaseRunnerState::Base1B, ballCountType::Any, ballCountType::Any, ballCountType::Any, ScoreType::Any, -1, 3},
        {3, 0, BaseRunnerState::Base2B, ballCountType::Any, ballCountType::Any, ballCountType::Any, ScoreType::Any, -1, -1},
    };
    const Case cases[] = {
        {BaseRunnerState::Base1B, 2, 0, 0, ScoreType::Chase, -2, 1},
        {BaseRunnerState::Base1B, 1, 0, 0, ScoreType::Chase, -1, 2},
        {BaseRunnerState::Base1B, 1, 0, 0, ScoreType::Chase, -2, 0},  // -2 below the window
        {BaseRunnerState::Base2B, 0, 3, 2, ScoreType::Lead, 9, 3},
        {BaseRunnerState::Base3B, 0, 0, 0, ScoreType::Draw, 0, 0},
    };
    for (const Case& c : cases) {
        const AISituationData* found = nullptr;
        for (const AISituationData& row : rows) {
            if (row.AcceptsUnit(c.unit) && row.AcceptsState(c.state, c.outs, c.balls, c.strikes, c.score)) {
                found = &row;
                break;
            }
        }
        EXPECT_EQ(found ? found->id : 0, c.id) << EnumName(c.state) << " " << c.unit;
    }
}

TEST_F(BaseBenchTest, ChangeTablesLoadAndReportBadCells) {
    Table(AIPlayerChangeConstTBL::Inst(), "AIPlayerChangeConst", SampleText("AIPlayerChangeConst"));
    EXPECT_EQ(AIPlayerChangeConstTBL::GetData().size(), 9u);
    EXPECT_EQ(AIPlayerChangeConstTBL::GetData()[0].stamina, 92.0f);
    EXPECT_EQ(AIPlayerChangeConstTBL::Inst().ToString(), "AIPlayerChangeConstTBL(9)");
    AIBatterChangeConstTBL::Inst().Destroy();
    Provide("AIBatterChangeConst", "0,-1,0,1,x,20\n");
    EXPECT_THROW(AIBatterChangeConstTBL::Inst().Initialize(), TableLoadError);
    // The prompt table keeps what it read before a bad line and still loads. Its rows are never
    // emptied, so an earlier load of the run may have left some.
    Provide("AIPlayerChangeInduce", "1,10,-1,4,-1,-1,1101101\n2,x,1,1,1,1,1\n3,11,9,-1,3,-1,1101103\n");
    const size_t before = AIPlayerChangeInduceTBL::Inst().GetData().size();
    Load(AIPlayerChangeInduceTBL::Inst());
    EXPECT_EQ(AIPlayerChangeInduceTBL::Inst().GetData().size(), before + 1);
    AIPlayerChangeConstTBL::Inst().Destroy();
    AIBatterChangeConstTBL::Inst().Destroy();
}

TEST_F(BaseBenchTest, ShiftTakesTheFittingRuleWithTheLowestId) {
    Provide("AIDefenseConst", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9\n");
    Load(AIDefenseConstTBL::Inst());
    Begin();
    // TID, group, score, inning, outs, strikes, balls windows, eight runner flags, three speed
    // windows, hit type, hitter speed and power windows, icon.
    const std::string any = "-99,99,1,12,0,3,0,3,0,4";
    const std::string speeds = "0,200,0,200,0,200";
    const std::string hitter = "0,200,0,200,1";
    Table(AutoDefenseFormationTBL::Inst(), "AutoDefenseFormation",
          "7,70," + any + ",1,1,1,1,1,1,1,1," + speeds + ",0," + hitter + "\n" +
          "3,30," + any + ",1,1,1,1,1,1,1,1," + speeds + ",0," + hitter + "\n" +
          "1,10," + any + ",0,0,0,0,1,0,0,0," + speeds + ",0," + hitter + "\n" +
          "2,20," + any + ",1,1,1,1,1,1,1,1," + speeds + ",3," + hitter + "\n");
    GameAct::Shift& shift = *act().shift();
    EXPECT_EQ(shift.GetAutoShiftFormationTID(), 30);  // 1 wants first and second only, 2 a hit type no batter has
    FieldPlayers::runners = {{Role::ePP_RUNNER_1B, 0}, {Role::ePP_RUNNER_2B, 1}};
    EXPECT_EQ(shift.GetAutoShiftFormationTID(), 10);
    // Bases loaded: rule 1's first-and-second flag does not cover them.
    FieldPlayers::runners[Role::ePP_RUNNER_3B] = 2;
    EXPECT_EQ(shift.GetAutoShiftFormationTID(), 30);
    Count(0, 5, 0);  // outside every ball window: the default formation
    EXPECT_EQ(shift.GetAutoShiftFormationTID(), 9);
}

TEST_F(BaseBenchTest, ShiftKeepsTheUsersChoiceButNotTheComputers) {
    Begin();
    Table(AutoDefenseFormationTBL::Inst(), "AutoDefenseFormation",
          "1,10,-99,99,1,12,0,3,0,3,0,4,1,1,1,1,1,1,1,1,0,200,0,200,0,200,0,0,200,0,200,1\n");
    GameAct::Shift& shift = *act().shift();
    shift.shiftFormTID = 44;
    shift.OnDefenseFormation();
    EXPECT_EQ(shift.shiftFormTID, 44);
    EXPECT_EQ(board().formationID, 44);
    // The home team fields in the top half; run by the computer it always takes the rules' choice.
    mgr->defenseTeam()->controlType = Match::ControlType::AI;
    info().SetMainClient(true);
    shift.OnDefenseFormation();
    EXPECT_EQ(shift.shiftFormTID, 10);
    EXPECT_EQ(board().formationID, 10);
}

TEST_F(BaseBenchTest, ChangeManagerReturnCodes) {
    Begin();
    Match::ChangeManager manager(mgr.get());
    // The away batter leads off in the top of the first: a catcher, with bench players.
    EXPECT_EQ(manager.Start(true), Match::ChangeManager::Allowed);
    EXPECT_TRUE(manager.isStart());
    // The home starter has faced nobody in the inning he entered.
    Match::Player* starter = mgr->defenseTeam()->pitcher();
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(starter->pitcherRec(), nullptr);
    Bind(*starter, Role::ePP_P);
    starter->pitcherRec()->Set_EnterInning(1);
    starter->pitcherRec()->SetRecord(PitcherRecord::Type::OpponentBat, 2);
    EXPECT_EQ(manager.Start(false), Match::ChangeManager::NotNow);
    starter->pitcherRec()->SetRecord(PitcherRecord::Type::OpponentBat, 3);
    EXPECT_EQ(manager.Start(false), Match::ChangeManager::Allowed);
}

TEST_F(BaseBenchTest, SubstitutesFitTheReplacedPosition) {
    Begin();
    Match::ChangeManager manager(mgr.get());
    struct Case {
        int battingSlot;
        std::set<int> offered;
    };
    // Slot 0 the catcher, 2 the second baseman, 5 the left fielder, 8 the designated hitter.
    const Case cases[] = {{0, {BenchC}}, {2, {BenchSB}}, {5, {BenchCF}}, {8, {BenchCF, BenchSB, BenchC}}};
    for (const Case& c : cases) {
        mgr->attackTeam()->SetBattingOrder(c.battingSlot);
        manager.Start(true);
        std::set<int> offered;
        for (const auto& sub : manager.subPlayers()) offered.insert(sub.cardTID());
        EXPECT_EQ(offered, c.offered) << c.battingSlot;
    }
    // Relievers and the closer by slot; the second starter only in an all-star match.
    manager.Start(false);
    std::vector<int> pitchers;
    for (const auto& sub : manager.subPlayers()) pitchers.push_back(sub.cardTID());
    EXPECT_EQ(pitchers, (std::vector<int>{Reliever1, Reliever2, Closer}));
    info().isAllStar = true;
    mgr->defenseTeam()->pitcher()->recorder->isChangable = false;  // he is on the mound
    manager.Start(false);
    EXPECT_EQ(manager.subPlayers().front().cardTID(), Starter2);
}

TEST_F(BaseBenchTest, ChangeExchangesTheLineupCopies) {
    Begin();
    Match::ChangeManager manager(mgr.get());
    manager.Start(false);
    const int starterTID = mgr->defenseTeam()->pitcher()->cardTID();
    EXPECT_FALSE(manager.Change(Reliever1, 1100));  // not the main player
    EXPECT_EQ(manager.mainPlayer().cardTID(), starterTID);
    const Match::LineupData before = manager.FindSubPlayer(Reliever1)->lineupData;
    ASSERT_TRUE(manager.Change(Reliever1, starterTID));
    EXPECT_EQ(manager.mainPlayer().cardTID(), Reliever1);
    EXPECT_EQ(manager.mainPlayer().lineupData.pitcher_pos, PlayerPosition::SP);
    EXPECT_EQ(manager.mainPlayer().lineupData.batter_idx, before.batter_idx);
    std::vector<Match::ChangeData> changes;
    EXPECT_TRUE(manager.ChangeComplete(4, changes));
    EXPECT_EQ(changes, (std::vector<Match::ChangeData>{{4, Reliever1, starterTID}}));
}

TEST(ChangeManagerTest, ChangedPlayersFromTwoLineups) {
    // 30 moved into 10's place, 10 into 20's, 20 left: two records, newest first.
    std::vector<int> cur = {30, 10, 40};
    std::vector<int> org = {10, 20, 40};
    std::vector<Match::ChangeData> list;
    EXPECT_EQ(Match::ChangeManager::FindChangedPlayers(2, &list, &cur, &org, 0, 20), 1);
    EXPECT_EQ(list.size(), 1u);
    // A player who kept his place does not send the walk round for ever.
    std::vector<int> same = {10, 20, 40};
    std::vector<int> orgSame = {10, 20, 40};
    EXPECT_EQ(Match::ChangeManager::FindChangedPlayers(2, &list, &same, &orgSame, 0, 99), -1);
}

TEST_F(BaseBenchTest, ReliefRulesPickTheFirstFreeCandidate) {
    Begin();
    Match::Player* starter = mgr->defenseTeam()->pitcher();
    starter->pitcherRec()->Set_EnterInning(1);
    starter->pitcherRec()->SetRecord(PitcherRecord::Type::OpponentBat, 9);
    // A tie: Reliever1 (slot 5); the fielding side ahead: the closer (slot 10).
    const auto row = [](int lead, int candidate) {
        return "-1,-1,-1,-1,-1,-1,-1," + std::to_string(lead) + ",-1,-1,-1,-1,-1,-1,-1,-1," + std::to_string(candidate) +
               ",1,1,1,1,1\n";
    };
    Table(AIPlayerChangeConstTBL::Inst(), "AIPlayerChangeConst", row(0, 1) + row(1, 6));
    ASSERT_NE(GameAct::GetPitcherChange(mgr.get()), nullptr);
    EXPECT_EQ(GameAct::GetPitcherChange(mgr.get())->cardTID(), Reliever1);
    // Its candidates used up, the tie row passes; the lead row does not fit a tie.
    mgr->defenseTeam()->FindPitcher(Reliever1)->recorder->isChangable = false;
    EXPECT_EQ(GameAct::GetPitcherChange(mgr.get()), nullptr);
    info().AddScore(1, Match::InningType::Bottom);
    ASSERT_NE(GameAct::GetPitcherChange(mgr.get()), nullptr);
    EXPECT_EQ(GameAct::GetPitcherChange(mgr.get())->cardTID(), Closer);
    // A pitcher who entered this inning and faced two batters stays.
    starter->pitcherRec()->SetRecord(PitcherRecord::Type::OpponentBat, 2);
    EXPECT_EQ(GameAct::GetPitcherChange(mgr.get()), nullptr);
    AIPlayerChangeConstTBL::Inst().Destroy();
}

// A reliever who comes in takes over the starter's lineup slot; the rules still know him as a
// reliever by the slot he was named to.
TEST_F(BaseBenchTest, ReliefRulesReadTheRoleAPitcherWasNamedTo) {
    Begin();
    // One row per role, the closer's first: each offers its own candidate (pitcher slot minus 4).
    const auto row = [](int role, int candidate) {
        const std::string c = std::to_string(candidate);
        return "-1," + std::to_string(role) + ",-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1," + c + "," + c + "," + c +
               "," + c + "," + c + "," + c + "\n";
    };
    Table(AIPlayerChangeConstTBL::Inst(), "AIPlayerChangeConst", row(12, 6) + row(11, 2) + row(10, 1));
    Match::Team& team = *mgr->defenseTeam();
    team.pitcher()->pitcherRec()->SetRecord(PitcherRecord::Type::OpponentBat, 9);
    const Match::Player* first = GameAct::GetPitcherChange(mgr.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->cardTID(), Reliever1);  // the starter's row
    ASSERT_TRUE(team.ChangePlayer(1, team.pitcher()->cardTID(), Reliever1));
    ASSERT_EQ(team.pitcher()->cardTID(), Reliever1);
    ASSERT_NE(team.pitcher()->pitcherRec(), nullptr);
    team.pitcher()->pitcherRec()->SetRecord(PitcherRecord::Type::OpponentBat, 9);
    const Match::Player* next = GameAct::GetPitcherChange(mgr.get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->cardTID(), Reliever2);  // the reliever's row, not the starter's nor the closer's
    AIPlayerChangeConstTBL::Inst().Destroy();
}

TEST_F(BaseBenchTest, PinchHitterFitsTheBattersPosition) {
    Begin();
    Table(AISituationTBL::Inst(), "AISituation", "20,0,-1,-1,-1,-1,-1,-5,5\n");
    Table(AIBatterChangeConstTBL::Inst(), "AIBatterChangeConst", "1,2,0,1,1,20\n");
    mgr->attackTeam()->SetBattingOrder(5);  // the left fielder
    Match::Player* batter = mgr->attackTeam()->curBatter();
    EXPECT_EQ(GameAct::GetBatterChange(mgr.get()), nullptr);  // no at-bat yet
    batter->batterRec()->SetRecord(BatterRecord::Type::Bat, 4);
    ASSERT_NE(GameAct::GetBatterChange(mgr.get()), nullptr);
    EXPECT_EQ(GameAct::GetBatterChange(mgr.get())->cardTID(), BenchCF);
    batter->batterRec()->SetRecord(BatterRecord::Type::Bat, 5);  // hit condition 2 wants exactly four
    EXPECT_EQ(GameAct::GetBatterChange(mgr.get()), nullptr);
    AIBatterChangeConstTBL::Inst().Destroy();
}

}  // namespace

}  // namespace BaseBenchDecisionsTestLocal
