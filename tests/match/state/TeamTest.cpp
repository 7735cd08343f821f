/*
 * Tests a match team: how a roster is spread over batting, pitching and field places, how
 * substitutions and swaps move players between them, and how batting order, control flags and
 * pitch statistics behave. The fixture builds one standard roster, and a test hands it either to a
 * bare Team or to a started match with two teams. Tests on a started match can also read the
 * change lists and the recorder reached through the manager. Card ids follow from lineup slots, so
 * an expected id such as 1109 tells which slot the player started in.
 */
#include "match/state/Team.h"

#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/object/GameObject.h"
#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/data/ChangeInfo.h"
#include "match/data/SetInfo.h"
#include "match/hub/GameManager.h"
#include "match/hub/ITeamChangeLog.h"
#include "match/record/GameRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "mechanism/actors/Actor.h"
#include "tables/card/PlayerTBL.h"
#include "tests/match/state/MatchFixture.h"

#include <array>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

namespace TeamTestLocal {

namespace {

using Match::ChangeInfo;
using Match::Player;
using Match::Team;
using Match::TeamInfo;
using Recorded = Match::GameRecorder::ChangeRecord;

// Card ids: 1100 + lineup index for the regular cards.
constexpr int CardOf(int lineupIndex) { return 1100 + lineupIndex; }

// Holds the match manager, the roster builder and small readers that turn team state into plain
// values to compare. SetUp loads the card table but starts no match, so a test that needs mgr's
// teams calls StartMatch first.
class TeamTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        std::string rows;
        // Covers ids 1100 to 1139: the cards of the lineup slots and the extra 1134 that one test
        // puts in slot 14. The id 9999 lies outside the range and can stand for an unknown player.
        for (int tid = 1100; tid < 1140; ++tid) {
            rows += std::to_string(tid) + "," + std::to_string(tid - 600) + ",1,1,2023,1,202301,310101,7,6,0,0,0,photo,"
                    "cheer,11,1\n";
        }
        Provide("Player", rows);
        Load(PlayerTBL::Inst());
    }

    // Slot and position are set apart from the id, so a test can put a known card in an unusual
    // place, such as 1103 in slot 17 as a reliever.
    std::shared_ptr<PlayerBase> Card(int tid, int lineupIndex, PlayerPosition position) {
        auto card = std::make_shared<PlayerBase>(tid);
        card->SetLineupIndex(lineupIndex);
        card->SetLineupPosition(position);
        return card;
    }

    // C, FB, SB, TB, SS, LF, CF, RF, DH in the batting order, one on the bench, the starter at
    // slot 14, a second starter at 15 and a reliever at 20.
    std::shared_ptr<TeamInfo> Roster(Match::FieldType side = Match::FieldType::Away) {
        auto info = std::make_shared<TeamInfo>();
        info->fieldType = side;
        info->myTeam = true;
        // A lineup slot, not a card id: whichever card sits in slot 14 becomes the current
        // pitcher.
        info->starter = 14;
        // The two uniform ids differ so that a test can tell which side was chosen; players of a
        // home roster must get 72.
        info->awayUniformTID = 71;
        info->homeUniformTID = 72;
        const PlayerPosition order[] = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                        PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                        PlayerPosition::CF, PlayerPosition::RF, PlayerPosition::DH};
        for (int i = 0; i < 9; ++i) info->players.push_back(Card(CardOf(i), i, order[i]));
        info->players.push_back(nullptr);  // an empty slot is skipped
        // The null entry shifts the list, so this card is element 10 while its slot is 9.
        // Placement has to go by the slot stored in the card, not by the place in the list.
        info->players.push_back(Card(CardOf(9), 9, PlayerPosition::BENCH));
        info->players.push_back(Card(CardOf(14), 14, PlayerPosition::SP));
        info->players.push_back(Card(CardOf(15), 15, PlayerPosition::SP));
        info->players.push_back(Card(CardOf(20), 20, PlayerPosition::RP));
        return info;
    }

    // A match with the roster away (batting in the top half) and a copy at home.
    void StartMatch(bool withDH = true, bool allStar = false) {
        Match::SetInfo set;
        set.Reset();
        set.isWithDH = withDH;
        auto home = Roster(Match::FieldType::Home);
        // Roster marks its team as the user's, so the home copy is turned into the opponent here.
        // Both teams hold the same card ids, so a lookup by id must go through the right team.
        home->myTeam = false;
        // A failed ASSERT_TRUE ends StartMatch but not the test that called it, so later failures
        // in that test may stem from this line.
        ASSERT_TRUE(mgr.Initialize(set, Roster(), home));
        // Set after Initialize, so the flag has no part in placing the players.
        mgr.gameInfo()->isAllStar = allStar;
    }

    // Gives the player an actor in that mechanism role.
    void Bind(Player* player, Vesk::Mechanism::E_PLAYER_POSITION role) {
        actors.emplace_back();
        actors.back().SetPlayerPosition(role);
        player->Initialize(&actors.back(), false);
    }

    // An empty slot gives 0, so the list is as long as the batter slots and an expected value
    // shows the gaps too.
    std::vector<int> BatterIds(const Team& team) const {
        std::vector<int> ids;
        for (const auto& b : team.batters()) ids.push_back(b ? b->cardTID() : 0);
        return ids;
    }
    static int IdAt(const Team& team, PlayerPosition position) {
        const Player* p = team.GetDefender(position);
        return p ? p->cardTID() : 0;
    }
    // A copy of the four lineup fields, comparable in one step. In the expected values after a
    // change, the pitcher index is the batter index less 14: slot 3 gives -11 and slot 20 gives 6,
    // so a negative one belongs to a batter's slot.
    struct Lineup {
        int batterIdx;
        PlayerPosition batterPos;
        int pitcherIdx;
        PlayerPosition pitcherPos;
        bool operator==(const Lineup&) const = default;
    };
    static Lineup LineupOf(const Player* p) {
        const Match::LineupData& l = p->lineupData();
        return {l.batter_idx, l.batter_pos, l.pitcher_idx, l.pitcher_pos};
    }
    // Needs a started match. The match stands in the top half, so the away team's changes are
    // expected in the attack list and the home team's in the defense list.
    std::vector<std::pair<int, ChangeInfo::ChangeType>> Changes(bool attack) const {
        std::vector<std::pair<int, ChangeInfo::ChangeType>> out;
        const Match::GameAct::Change& change = *mgr.gameAct()->change();
        const auto& list = attack ? change.attackChanges() : change.defenseChanges();
        for (const auto& c : list) out.emplace_back(c->inPlayer->cardTID(), c->changeType);
        return out;
    }

    Match::GameManager mgr;
    // A deque, because emplace_back leaves earlier elements where they are. Players are bound to
    // these actors by pointer, and a vector that grew on the second Bind could leave the first
    // pointer dangling.
    std::deque<Vesk::Mechanism::Actor> actors;
};

// Batter slots are 0 to 13 and pitcher slots start at 14, so slot 20 lands at pitcher index 20 -
// 14 = 6. Unfilled slots stay null.
TEST_F(TeamTest, PlacesPlayersBySlotPositionAndStarter) {
    auto info = Roster(Match::FieldType::Home);
    info->players.push_back(Card(CardOf(11), 11, PlayerPosition::C));  // a second catcher
    info->players.push_back(Card(CardOf(12), 12, PlayerPosition::BENCH));  // the bench seats two
    Engine::LogCapture log;
    Team team(nullptr);
    ASSERT_TRUE(team.Initialize(info));

    EXPECT_EQ(BatterIds(team), (std::vector<int>{1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 0,
                                                 1111, 1112, 0}));
    std::vector<int> pitcherIds;
    for (const auto& p : team.pitchers()) pitcherIds.push_back(p ? p->cardTID() : 0);
    EXPECT_EQ(pitcherIds, (std::vector<int>{1114, 1115, 0, 0, 0, 0, 1120, 0, 0, 0, 0, 0}));

    // The later card wins a contested position: slot 11 takes over as catcher, while slot 0 keeps
    // its place in the batting order. Exactly one error is expected, so two bench players must not
    // count as a clash.
    EXPECT_EQ(IdAt(team, PlayerPosition::C), CardOf(11));
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[Team]"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Exist Position : C"));

    ASSERT_NE(team.pitcher(), nullptr);
    EXPECT_EQ(team.pitcher()->cardTID(), CardOf(14));
    EXPECT_EQ(team.FindPitcher(CardOf(15)), team.pitchers()[1].get());
    // The starter is held as the current pitcher and not under SP, so this lookup finds nobody
    // although the roster has two SP cards.
    EXPECT_EQ(team.GetDefender(PlayerPosition::SP), nullptr);
    EXPECT_EQ(IdAt(team, PlayerPosition::DH), CardOf(8));
    EXPECT_EQ(team.curBatter()->cardTID(), CardOf(0));
    EXPECT_TRUE(team.curBatter()->isHomeTeam);
    EXPECT_EQ(team.curBatter()->uniformTID, 72);
}

// Both cards claim slot 14 and list order decides: 1114 is placed first, then 1134 takes over.
// Initialize still returns true, so the clash shows in the log alone.
TEST_F(TeamTest, AStarterAlreadyAtThePitcherPositionIsReplacedWithAnError) {
    auto info = Roster();
    info->players.push_back(Card(CardOf(14) + 20, 14, PlayerPosition::SP));
    Engine::LogCapture log;
    Team team(nullptr);
    ASSERT_TRUE(team.Initialize(info));
    EXPECT_EQ(team.pitcher()->cardTID(), CardOf(14) + 20);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Exist Position : PlayerPosition.P"));
}

TEST_F(TeamTest, BattingOrderWrapsAndOutOfRangeValuesBecomeZero) {
    Team team(nullptr);
    ASSERT_TRUE(team.Initialize(Roster()));
    team.SetBattingOrder(8);
    team.IncBattingOrder();
    EXPECT_EQ(team.curBattingOrder(), 0);

    struct Case {
        int in, out;
    };
    const Case cases[] = {{4, 4}, {9, 0}, {13, 0}, {-1, 0}, {8, 8}};
    Engine::LogCapture log;
    for (const Case& c : cases) {
        // Starting from 3 makes sure that a 0 afterwards was written by the call under test and
        // not left by the case before.
        team.SetBattingOrder(3);
        team.SetBattingOrder(c.in);
        EXPECT_EQ(team.curBattingOrder(), c.out) << c.in;
    }
    // 9, 13 and -1 warn once each, while 4 and 8 are in range and stay silent.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 3u);
}

// One card id may sit in a batter slot and a pitcher slot at once. FindPlayer then returns the
// batter, and FindPitcher is needed to reach the other one: slot 17 is pitcher index 17 - 14 = 3.
TEST_F(TeamTest, FindPlayerSearchesTheBattersFirst) {
    Team team(nullptr);
    ASSERT_TRUE(team.Initialize(Roster()));
    // The same card as a pitcher too, as a server adjustment may place it.
    ASSERT_TRUE(team.LocatePosition(std::make_shared<Player>(Card(CardOf(3), 17, PlayerPosition::RP))));
    EXPECT_EQ(team.FindPlayer(CardOf(3)), team.batters()[3].get());
    EXPECT_EQ(team.FindPitcher(CardOf(3)), team.pitchers()[3].get());
    EXPECT_EQ(team.FindPlayer(9999), nullptr);
    // 14 is a valid lineup slot for a pitcher but the first index past the batters, so it gives
    // null just as a negative one does.
    EXPECT_EQ(team.FindBatterByIndex(14), nullptr);
    EXPECT_EQ(team.FindBatterByIndex(-1), nullptr);
    EXPECT_FALSE(team.LocatePosition(nullptr));
}

// The manager's options take effect for a team while the user controls it. Catcher lead and auto
// running are switched on and auto throw is not, hence true, false, true for the user's team.
TEST_F(TeamTest, ControlAndComputerFlags) {
    StartMatch();
    mgr.isCatcherLead = true;
    mgr.isAutoRunning = true;
    Team& user = *mgr.awayTeam();
    Team& cpu = *mgr.homeTeam();
    cpu.controlType = Match::ControlType::AI;

    EXPECT_TRUE(user.isControl());
    EXPECT_FALSE(user.isAI());
    EXPECT_EQ((std::vector<bool>{user.catcherLead(), user.autoDefThrow(), user.autoBaseRun()}),
              (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(cpu.isControl());
    EXPECT_FALSE(cpu.catcherLead());
    EXPECT_FALSE(cpu.isAI());  // not the main client
    // isAI needs both the computer control type and the main client, so the answer flips here
    // though the team itself is unchanged.
    mgr.gameInfo()->SetMainClient(true);
    EXPECT_TRUE(cpu.isAI());

    // A user-side team run by the computer is not under the user's control.
    user.controlType = Match::ControlType::AI;
    EXPECT_FALSE(user.isControl());
    EXPECT_FALSE(user.autoBaseRun());
}

// The control type follows myTeam in the roster, but the roster's players are ignored. Batter and
// pitcher are null even after a successful call, so code on this path must allow for that.
TEST_F(TeamTest, TutorialInitialisationPlacesNobody) {
    Team mine(nullptr);
    Team other(nullptr);
    auto theirs = Roster();
    theirs->myTeam = false;
    EXPECT_TRUE(mine.Initialize_Tutorial(Roster()));
    EXPECT_TRUE(other.Initialize_Tutorial(theirs));
    EXPECT_EQ(mine.controlType, Match::ControlType::Player);
    EXPECT_EQ(other.controlType, Match::ControlType::AI);
    EXPECT_EQ(mine.curBatter(), nullptr);
    EXPECT_EQ(mine.pitcher(), nullptr);
}

// A substitution exchanges whole places: batting slot, field position, lineup data and actor role.
// 1109 takes slot 3 at TB, and 1103 takes slot 9 on the bench.
TEST_F(TeamTest, BenchBatterTakesTheSlotAndTheReplacedPlayerTheBench) {
    StartMatch();
    Team& team = *mgr.awayTeam();
    Bind(team.FindPlayer(CardOf(3)), Vesk::Mechanism::E_PLAYER_POSITION::ePP_3B);
    Bind(team.FindPlayer(CardOf(9)), Vesk::Mechanism::E_PLAYER_POSITION::ePP_NONE);

    ASSERT_TRUE(team.ChangePlayer(4, CardOf(3), CardOf(9)));
    EXPECT_EQ(BatterIds(team), (std::vector<int>{1100, 1101, 1102, 1109, 1104, 1105, 1106, 1107, 1108, 1103, 0,
                                                 0, 0, 0}));
    EXPECT_EQ(IdAt(team, PlayerPosition::TB), CardOf(9));
    EXPECT_EQ(IdAt(team, PlayerPosition::BENCH), CardOf(3));
    EXPECT_EQ(LineupOf(team.FindPlayer(CardOf(9))), (Lineup{3, PlayerPosition::TB, -11, PlayerPosition::TB}));
    EXPECT_EQ(LineupOf(team.FindPlayer(CardOf(3))), (Lineup{9, PlayerPosition::BENCH, -5, PlayerPosition::BENCH}));
    EXPECT_EQ(team.FindPlayer(CardOf(9))->actorPosition(), Vesk::Mechanism::E_PLAYER_POSITION::ePP_3B);
    EXPECT_EQ(team.FindPlayer(CardOf(3))->actorPosition(), Vesk::Mechanism::E_PLAYER_POSITION::ePP_NONE);
    EXPECT_EQ(Changes(true), (std::vector<std::pair<int, ChangeInfo::ChangeType>>{
                                 {CardOf(9), ChangeInfo::ChangeType::PlayerChange}}));
    EXPECT_TRUE(Changes(false).empty());
    // A record holds the incoming card, the outgoing card, true for a batting entry, and the
    // number given as ChangePlayer's first argument, here 4.
    EXPECT_EQ(mgr.gameRecorder()->changes(), (std::vector<Recorded>{{CardOf(9), CardOf(3), true, 4}}));
    EXPECT_FALSE(team.isPitcherChange);
}

// Two regulars trade field positions but keep their batting slots: 1104 now plays CF and still
// bats from slot 4. In the lineup data batter_pos changes, while pitcher_pos stays at SS.
TEST_F(TeamTest, PositionChangeSwapsOnlyTheFieldPositions) {
    StartMatch();
    Team& team = *mgr.homeTeam();  // fielding in the top half
    Bind(team.FindPlayer(CardOf(4)), Vesk::Mechanism::E_PLAYER_POSITION::ePP_SS);
    Bind(team.FindPlayer(CardOf(6)), Vesk::Mechanism::E_PLAYER_POSITION::ePP_CF);

    ASSERT_TRUE(team.ChangePlayer(2, CardOf(4), CardOf(6)));
    EXPECT_EQ(IdAt(team, PlayerPosition::SS), CardOf(6));
    EXPECT_EQ(IdAt(team, PlayerPosition::CF), CardOf(4));
    EXPECT_EQ(team.batters()[4]->cardTID(), CardOf(4));
    EXPECT_EQ(team.batters()[6]->cardTID(), CardOf(6));
    EXPECT_EQ(LineupOf(team.FindPlayer(CardOf(4))), (Lineup{4, PlayerPosition::CF, -10, PlayerPosition::SS}));
    EXPECT_EQ(team.FindPlayer(CardOf(6))->actorPosition(), Vesk::Mechanism::E_PLAYER_POSITION::ePP_SS);
    EXPECT_EQ(Changes(false), (std::vector<std::pair<int, ChangeInfo::ChangeType>>{
                                  {CardOf(6), ChangeInfo::ChangeType::PositionChange}}));
    // Nobody entered the match, so the swap appears in the change list but not in the recorder.
    EXPECT_TRUE(mgr.gameRecorder()->changes().empty());
}

// A team records each change it carries out in the log it was handed, naming itself; without a
// log the change is still carried out and the lost record is named.
TEST_F(TeamTest, ChangesGoToTheLogTheTeamWasHanded) {
    using Entry = std::tuple<const Team*, int, int, ChangeInfo::ChangeType>;
    // Copies plain ids out of the ChangeInfo during the call, so later moves of the players cannot
    // alter what was seen.
    struct RecLog : Match::ITeamChangeLog {
        void AddData(const Team* team, std::shared_ptr<ChangeInfo> data) override {
            seen.emplace_back(team, data->inPlayer->cardTID(), data->outPlayer->cardTID(), data->changeType);
        }
        std::vector<Entry> seen;
    };
    Team team(nullptr);
    ASSERT_TRUE(team.Initialize(Roster()));
    RecLog rec;
    team.changeLog(&rec);
    ASSERT_TRUE(team.ChangePlayer(3, CardOf(3), CardOf(9)));  // the bench batter comes in
    ASSERT_TRUE(team.ChangePlayer(3, CardOf(4), CardOf(6)));  // two fielders swap
    const std::vector<Entry> expected{{&team, CardOf(9), CardOf(3), ChangeInfo::ChangeType::PlayerChange},
                                      {&team, CardOf(6), CardOf(4), ChangeInfo::ChangeType::PositionChange}};
    EXPECT_EQ(rec.seen, expected);

    team.changeLog(nullptr);
    Engine::LogCapture log;
    // 1105 held LF, so finding 1107 there proves the swap went through with no log set.
    ASSERT_TRUE(team.ChangePlayer(3, CardOf(5), CardOf(7)));
    EXPECT_EQ(IdAt(team, PlayerPosition::LF), CardOf(7));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Team::changeLog"));
    EXPECT_EQ(rec.seen, expected);
}

TEST_F(TeamTest, ChangePlayerRefusals) {
    StartMatch();
    Team& team = *mgr.awayTeam();
    // Gives 1102 the same lineup data as 1101 for the last refusal below: with equal places there
    // is nothing to exchange.
    team.FindPlayer(CardOf(2))->lineupData() = team.FindPlayer(CardOf(1))->lineupData();
    const std::vector<int> before = BatterIds(team);

    Engine::LogCapture log;
    // An unknown id on either side is refused without an error in the log, which is why the log is
    // checked before the next refusal, which does write one.
    EXPECT_FALSE(team.ChangePlayer(1, 9999, CardOf(9)));
    EXPECT_FALSE(team.ChangePlayer(1, CardOf(3), 9999));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_FALSE(team.ChangePlayer(1, CardOf(9), CardOf(3)));
    // The message says that the outgoing player must not be a substitute and the incoming one must
    // be. Here 1109 is on the bench and 1103 is a regular, so both conditions fail.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "out는 후보여서는 안됨!! in이 후보여야함!!"));
    EXPECT_FALSE(team.ChangePlayer(1, CardOf(1), CardOf(2)));

    EXPECT_EQ(BatterIds(team), before);
    EXPECT_TRUE(Changes(true).empty());
    EXPECT_TRUE(mgr.gameRecorder()->changes().empty());
}

TEST_F(TeamTest, RelieverForStarterSwapsThemAsPitchers) {
    struct Case {
        const char* name;
        bool withDH;
        std::vector<Recorded> recorded;
    };
    // With no designated hitter the pitcher counts as a batter too, so one change gives two
    // records, the batting entry before the pitching one.
    const Case cases[] = {
        {"designated hitter", true, {{CardOf(20), CardOf(14), false, 6}}},
        {"pitcher bats", false, {{CardOf(20), CardOf(14), true, 6}, {CardOf(20), CardOf(14), false, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old match goes before the actors, since its players were bound to them by pointer.
        mgr.Destroy();
        actors.clear();
        StartMatch(c.withDH);
        Team& team = *mgr.homeTeam();
        Bind(team.FindPlayer(CardOf(14)), Vesk::Mechanism::E_PLAYER_POSITION::ePP_P);
        Bind(team.FindPlayer(CardOf(20)), Vesk::Mechanism::E_PLAYER_POSITION::ePP_NONE);

        ASSERT_TRUE(team.ChangePlayer(6, CardOf(14), CardOf(20)));
        EXPECT_EQ(team.pitcher()->cardTID(), CardOf(20));
        EXPECT_EQ(IdAt(team, PlayerPosition::RP), CardOf(14));
        // Slots 14 and 20 are exchanged and the pitcher index follows, 20 - 14 = 6 and 14 - 14 =
        // 0. pitcher_pos keeps the position held before the change, so it still reads SP for the
        // outgoing player.
        EXPECT_EQ(LineupOf(team.FindPlayer(CardOf(14))), (Lineup{20, PlayerPosition::RP, 6, PlayerPosition::SP}));
        EXPECT_EQ(LineupOf(team.FindPlayer(CardOf(20))), (Lineup{14, PlayerPosition::SP, 0, PlayerPosition::RP}));
        EXPECT_TRUE(team.pitcher()->isPitcher());
        EXPECT_TRUE(team.isPitcherChange);
        EXPECT_EQ(mgr.gameRecorder()->changes(), c.recorded);
        EXPECT_EQ(mgr.gameRecorder()->curPitcher(true), (Match::GameRecorder::PitcherEntry{CardOf(20), 6}));
        EXPECT_EQ(Changes(false), (std::vector<std::pair<int, ChangeInfo::ChangeType>>{
                                      {CardOf(20), ChangeInfo::ChangeType::PlayerChange}}));
    }
}

// Slots 14 and 15 both hold SP cards, so trading them is a mere position change in an ordinary
// match. In an all-star match the same call is a substitution and raises isPitcherChange.
TEST_F(TeamTest, AllStarMatchTurnsARotationPitcherIntoASubstitute) {
    struct Case {
        bool allStar;
        ChangeInfo::ChangeType kind;
        bool pitcherChange;
    };
    const Case cases[] = {{false, ChangeInfo::ChangeType::PositionChange, false},
                          {true, ChangeInfo::ChangeType::PlayerChange, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allStar);
        mgr.Destroy();
        StartMatch(true, c.allStar);
        Team& team = *mgr.homeTeam();
        ASSERT_TRUE(team.ChangePlayer(5, CardOf(14), CardOf(15)));
        EXPECT_EQ(Changes(false), (std::vector<std::pair<int, ChangeInfo::ChangeType>>{{CardOf(15), c.kind}}));
        EXPECT_EQ(team.isPitcherChange, c.pitcherChange);
    }
}

// The current batter's model is hidden if he is bound to an actor that still has the batter role.
// The calls cover a batter with no actor, one whose actor is now a runner, and one who meets both
// conditions.
TEST_F(TeamTest, NextBatterLeavesTheBoxOnlyWhileHeIsTheMechanismsBatter) {
    using Vesk::Mechanism::Instance;
    Team team(nullptr);
    ASSERT_TRUE(team.Initialize(Roster()));
    Engine::GameObject* model = Engine::GameObject::Create("batter");
    Vesk::Mechanism::Actor* actor =
        Instance::CreateActor(false, 1, model, Vesk::Mechanism::E_PLAYER_POSITION::ePP_BATTER, false,
                              Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0, 1, CardOf(0));
    ASSERT_NE(actor, nullptr);
    ASSERT_TRUE(team.curBatter()->Initialize(actor, false));
    ASSERT_TRUE(model->activeSelf());

    team.SetBattingOrder(1);  // another batter, not bound to the actor
    team.OnNextBatter();
    EXPECT_TRUE(model->activeSelf());
    actor->SetPlayerPosition(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_1B);  // he reached base
    team.SetBattingOrder(0);
    team.OnNextBatter();
    EXPECT_TRUE(model->activeSelf());
    actor->SetPlayerPosition(Vesk::Mechanism::E_PLAYER_POSITION::ePP_BATTER);
    team.OnNextBatter();
    EXPECT_FALSE(model->activeSelf());
    Engine::Object::DestroyImmediate(model);
}

TEST_F(TeamTest, PitchAnalysisCountsInnerCellsAndTheOuterRing) {
    // Read as x, y, width and height: the zone spans -0.275 to 0.275 across and 0.42 to 1.02 up. A
    // third of it makes a cell of about 0.183 by 0.2.
    board().SetStrikeZoneSize({-0.275f, 0.42f, 0.55f, 0.6f});
    Team team(nullptr);
    ASSERT_TRUE(team.Initialize(Roster()));
    // Counting needs the grid that RefreshPitchAnalysisZone builds; until then a pitch is dropped,
    // from the type counts as well.
    team.IncPitchAnalysisData(0.0f, 0.7f, PitchType::Pitch01);  // no grid yet
    EXPECT_EQ(team.pitchAnalysis, (std::array<int, 25>{}));

    team.RefreshPitchAnalysisZone();
    // Cells run row by row from the top left, five to a row, so cell 6 is the top-left one inside
    // the zone. The outer ring is one cell wide plus 10 outward: the top of cell 0 is 1.02 + 0.2 +
    // 10 = 11.22.
    const auto& cells = *team.pitchAnalysisZone();
    EXPECT_NEAR(cells[6].xMin(), -0.275f, 1e-5f);
    EXPECT_NEAR(cells[6].xMax(), -0.275f + 0.55f / 3.0f, 1e-5f);
    EXPECT_NEAR(cells[6].yMax(), 1.02f, 1e-5f);
    EXPECT_NEAR(cells[6].yMin(), 0.82f, 1e-5f);
    EXPECT_NEAR(cells[0].xMin(), -0.275f - 0.55f / 3.0f - 10.0f, 1e-4f);
    EXPECT_NEAR(cells[0].yMax(), 1.22f + 10.0f, 1e-4f);
    EXPECT_NEAR(cells[24].xMax(), 0.275f + 0.55f / 3.0f + 10.0f, 1e-4f);
    EXPECT_NEAR(cells[24].yMin(), 0.22f - 10.0f, 1e-4f);

    team.IncPitchAnalysisData(0.0f, 0.72f, PitchType::Pitch02);   // the middle of the zone
    team.IncPitchAnalysisData(5.0f, 0.72f, PitchType::Pitch02);   // far right, within the ring
    team.IncPitchAnalysisData(-0.3f, 1.1f, PitchType::Pitch08);   // just off the top-left corner
    // The ring ends at about 0.275 + 0.183 + 10 = 10.46, so 30 hits no cell. The type is not
    // counted either: Pitch01 stays at 0.
    team.IncPitchAnalysisData(30.0f, 0.72f, PitchType::Pitch01);  // beyond the ring
    team.IncPitchAnalysisData(0.0f, 0.72f, PitchType::Max);
    std::array<int, 25> cellsCounted{};
    // Row 2, column 2 gives 2 * 5 + 2 = 12, and column 4 of that row gives 14. Cell 12 stays at 1
    // because the pitch of type Max at the same spot is ignored.
    cellsCounted[12] = 1;
    cellsCounted[14] = 1;
    cellsCounted[0] = 1;
    EXPECT_EQ(team.pitchAnalysis, cellsCounted);
    EXPECT_EQ(team.pitchTypeAnalysis, (std::array<int, 8>{0, 2, 0, 0, 0, 0, 0, 1}));
}

}  // namespace

}  // namespace TeamTestLocal
