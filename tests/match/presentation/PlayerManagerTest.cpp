/*
 * Checks how PlayerManager turns the cards of two teams into figures in the scene and moves them
 * between roles. Load builds one hidden figure per card, and the later Create calls look up that
 * figure, rename it after its new role and show it, so identity, name and active state are what
 * the tests compare. The fixture starts a real GameManager with a flow that records the pitch
 * moments, because Load also binds the animator events to that flow. Those events and the model
 * table are static, so TearDown clears them before the next test.
 */
#include "match/presentation/PlayerManager.h"

#include "appearance/PlayerAnimation.h"
#include "base/assets/Resource.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "match/data/SetInfo.h"
#include "match/hub/GameManager.h"
#include "match/hub/IActState.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/AnimatorEvent.h"
#include "tables/card/PlayerTBL.h"
#include "tests/match/state/MatchFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace PlayerManagerTestLocal {

namespace {

using Match::Player;
using Match::Team;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

// Card ids follow the lineup: index 0 is card 2100 and index 8 is card 2108. The two starting
// pitchers are cards 2114 and 2115.
constexpr int CardOf(int lineupIndex) { return 2100 + lineupIndex; }

// Writes down each pitch moment by name in the order it arrives, so that a test can see which
// handler an animator event is bound to. Judge reports are ignored.
class PitchFlow : public Match::IActState {
public:
    void OnJudgeReport(Vesk::Mechanism::AI_REPORT, Role, Vesk::Mechanism::MBaseType) override {}
    void OnPitchingStart() override { seen.push_back("PitchingStart"); }
    void OnPitching() override { seen.push_back("Pitching"); }
    void OnPitchingEnd() override { seen.push_back("PitchingEnd"); }
    void OnCatcherCatch() override { seen.push_back("CatcherCatch"); }
    void OnCatcherReturn() override { seen.push_back("CatcherReturn"); }
    void OnCatcherReturn1B() override { seen.push_back("CatcherReturn1B"); }
    void OnCatcherReturn3B() override { seen.push_back("CatcherReturn3B"); }
    void OnHitBall() override { seen.push_back("HitBall"); }
    void OnRunToFirstBase() override { seen.push_back("RunToFirstBase"); }
    std::vector<std::string> seen;
};

// The parts hold only the address of the flow, so the flow has to outlive the game manager that is
// built from them.
Match::MatchParts FlowParts(PitchFlow& flow) {
    Match::MatchParts parts;
    parts.actState = &flow;
    return parts;
}

// Two teams of one roster: the catcher throws left, the first baseman is a switch hitter, the
// second baseman bats left; the away starter delivers right, the home starter left.
class PlayerManagerTest : public MatchFixture {
protected:
    // The steps build on each other: the model and the player table must be ready before teams and
    // figures are made from cards, and the two side objects must exist before figures are put
    // under them.
    void SetUp() override {
        MatchFixture::SetUp();
        previousRoot_ = Engine::Resources::root();
        // The figures are built from a real prefab, so the root is the data folder of the source
        // tree and not a temporary one.
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        // The table is static; clearing it first ensures that the model registered below is the
        // one in use.
        Vesk::Models::Resource::ModelTable().Clear();
        auto model = Engine::Resources::Load<Engine::PrefabAsset>("animation/DefaultPlayer");
        ASSERT_TRUE(model);
        Vesk::Models::Resource::ModelTable().Add("player", model, true);
        std::string rows;
        for (int tid = CardOf(0); tid < CardOf(20); ++tid) {
            // Zero in both columns gives a player who bats and throws right. Only four cards
            // differ, and each of them serves a hand rule tested below.
            int hit = 0;
            int thr = 0;
            if (tid == CardOf(0)) hit = 3;   // LTLH
            if (tid == CardOf(1)) hit = 4;   // RTBH
            if (tid == CardOf(2)) hit = 1;   // RTLH
            if (tid == CardOf(15)) thr = 3;  // L_Over
            rows += std::to_string(tid) + "," + std::to_string(tid - 1000) + ",1,1,2023,1,202301,310101,7,6," +
                    std::to_string(hit) + "," + std::to_string(thr) + ",0,photo,cheer,11,1\n";
        }
        Provide("Player", rows);
        Load(PlayerTBL::Inst());
        // The objects are found by their names, [_HOME] and [_AWAY], when a figure needs a parent,
        // so these strings are part of the setup.
        home_ = Engine::GameObject::Create("[_HOME]");
        away_ = Engine::GameObject::Create("[_AWAY]");
        Match::SetInfo set;
        set.Reset();
        // The rosters below fill the ninth batting place with a DH and list the pitcher
        // separately, which fits a match played with the DH.
        set.isWithDH = true;
        ASSERT_TRUE(mgr.Initialize(set, Roster(Match::FieldType::Away, 14), Roster(Match::FieldType::Home, 15)));
    }
    // The static event bindings are removed first because they lead to the flow, a member of this
    // fixture. The players are destroyed before the game manager whose address they hold.
    void TearDown() override {
        Vesk::Mechanism::ActorAnimation::AnimEvent().Remove();
        players.Destroy();
        mgr.Destroy();
        Vesk::Models::Resource::ModelTable().Clear();
        Engine::Resources::SetRoot(previousRoot_);
        MatchFixture::TearDown();
    }

    static std::shared_ptr<PlayerBase> Card(int tid, int lineupIndex, PlayerPosition position) {
        auto card = std::make_shared<PlayerBase>(tid);
        card->SetLineupIndex(lineupIndex);
        card->SetLineupPosition(position);
        return card;
    }
    // starter is a lineup index, not a card id: the pitcher stands at index 14 in both teams, and
    // starterCard only chooses which card he is. Away gets 2114, a right arm, and home gets 2115,
    // a left arm. Indexes 0 to 8 hold the same nine cards on both sides, in batting order.
    static std::shared_ptr<Match::TeamInfo> Roster(Match::FieldType side, int starterCard) {
        auto info = std::make_shared<Match::TeamInfo>();
        info->fieldType = side;
        info->starter = 14;
        const PlayerPosition order[] = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                        PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                        PlayerPosition::CF, PlayerPosition::RF, PlayerPosition::DH};
        for (int i = 0; i < 9; ++i) info->players.push_back(Card(CardOf(i), i, order[i]));
        info->players.push_back(Card(CardOf(starterCard), 14, PlayerPosition::SP));
        return info;
    }
    std::vector<int> Cards(const std::vector<PlayerHash>& list) const {
        std::vector<int> ids;
        for (const PlayerHash& h : list) ids.push_back(h.nCardTID);
        return ids;
    }

    // The next three members must stay in this order: the manager takes the address of the flow
    // and the players take the address of the manager, and destruction runs the other way.
    PitchFlow flow;
    Match::GameManager mgr{FlowParts(flow)};
    PlayerManager players{&mgr};
    Engine::GameObject* home_ = nullptr;
    Engine::GameObject* away_ = nullptr;
    std::filesystem::path previousRoot_;
};

TEST_F(PlayerManagerTest, LoadPrebuildsOneHiddenFigurePerCardUnderItsSide) {
    ASSERT_TRUE(players.Load());
    // Ten figures a side: the nine of the lineup followed by the starter. The home list differs
    // only in its last card, 2115 in place of 2114.
    const std::vector<int> away = {CardOf(0), CardOf(1), CardOf(2), CardOf(3), CardOf(4),
                                   CardOf(5), CardOf(6), CardOf(7), CardOf(8), CardOf(14)};
    EXPECT_EQ(Cards(players.listAwayPlayer()), away);
    std::vector<int> home = away;
    home.back() = CardOf(15);
    EXPECT_EQ(Cards(players.listHomePlayer()), home);
    for (const PlayerHash& h : players.listHomePlayer()) {
        ASSERT_TRUE(h.go);
        EXPECT_FALSE(h.go->activeSelf());
        EXPECT_EQ(h.go->transform()->parent(), home_->transform());
    }
    // Before anyone is placed, a figure already carries a role name: the first of the lineup is
    // named as a batter, the starter as the pitcher.
    EXPECT_EQ(players.listAwayPlayer().front().go->name(), "ePP_BATTER");
    EXPECT_EQ(players.listAwayPlayer().back().go->name(), "ePP_P");

    // A card already recorded keeps its first object.
    Engine::GameObject* first = players.listAwayPlayer().front().go.get();
    players.AddPlayerHash(false, CardOf(0), true, Engine::GameObject::Create("other"));
    Engine::GameObject* found = nullptr;
    // A card that was recorded answers 0 here and hands out its object. An unknown card answers -1
    // and also sets the pointer to null, so an object from an earlier lookup cannot be mistaken
    // for a result.
    EXPECT_EQ(players.GetPlayerObject(false, CardOf(0), false, found), 0);
    EXPECT_EQ(found, first);
    EXPECT_EQ(players.GetPlayerObject(true, 9999, false, found), -1);
    EXPECT_EQ(found, nullptr);
}

TEST_F(PlayerManagerTest, LoadBindsThePitchMomentsToTheFlowAndLeavesStealBaseUnbound) {
    auto& events = Vesk::Mechanism::ActorAnimation::AnimEvent();
    // If Load only added its handlers, Throw would count 2 below and the old handler would still
    // run.
    events.Register(Vesk::Mechanism::AnimatorEvent::Type::Throw, [] {});  // a binding of an earlier match
    ASSERT_TRUE(players.Load());
    using T = Vesk::Mechanism::AnimatorEvent::Type;
    for (T t : {T::ThrowStart, T::Throw, T::ThrowEnd, T::CatcherCatchReady, T::CatcherReturn, T::CatcherReturn1B,
                T::CatcherReturn3B, T::Hit, T::RunToFirstBase}) {
        EXPECT_EQ(events.Count(t), 1) << EnumName(t);
        // Firing each event once, in the order of the list, lets the recorded names show that each
        // one reaches its own handler; the counts alone would not reveal two swapped bindings.
        events.OnEvent(t);
    }
    EXPECT_EQ(flow.seen, (std::vector<std::string>{"PitchingStart", "Pitching", "PitchingEnd", "CatcherCatch",
                                                   "CatcherReturn", "CatcherReturn1B", "CatcherReturn3B", "HitBall",
                                                   "RunToFirstBase"}));
    EXPECT_EQ(events.Count(T::AttachBall2Hand), 1);
    EXPECT_EQ(events.Count(T::StealBase), 0);
}

TEST_F(PlayerManagerTest, ParentsByRole) {
    // Only this test needs the coaches' object, so it is made here and not in SetUp.
    Engine::GameObject* coach = Engine::GameObject::Create("[COACH]");
    struct Case {
        Role role;
        bool home;
        Engine::GameObject* parent;
    };
    // Players go under their own side. Both coaches share one parent whatever side is passed, and
    // judges, NONE and the total marker have no parent at all.
    const Case cases[] = {{Role::ePP_P, true, home_},           {Role::ePP_RUNNER_3B, false, away_},
                          {Role::ePP_BATTER, false, away_},     {Role::ePP_COACH_1B, true, coach},
                          {Role::ePP_COACH_3B, false, coach},   {Role::ePP_JUDGE_H, true, nullptr},
                          {Role::ePP_NONE, true, nullptr},      {Role::ePP_RUNNER_TOTAL, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        EXPECT_EQ(PlayerManager::GetPlayerParents(c.role, c.home), c.parent);
    }
}

TEST_F(PlayerManagerTest, SwitchHitterBatsAgainstThePitchersArm) {
    Team& away = *mgr.awayTeam();
    Team& home = *mgr.homeTeam();
    // The away starter is card 2114 and throws right; the home starter is card 2115 and throws
    // left.
    const Player* rightArm = away.pitcher();
    const Player* leftArm = home.pitcher();
    ASSERT_TRUE(rightArm && leftArm);
    struct Case {
        int order;
        const Player* pitcher;
        bool left;
    };
    // Order 1 is the switch hitter: he bats right against the left arm, left against the right
    // arm, and right when no pitcher is known. Orders 2 and 0 bat left against either arm, and
    // order 3 bats right, which shows that the pitcher matters only to a switch hitter.
    const Case cases[] = {{1, leftArm, false}, {1, rightArm, true}, {1, nullptr, false},
                          {2, leftArm, true},  {0, rightArm, true}, {3, leftArm, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(PlayerManager::BatsLeft(*away.batters()[static_cast<size_t>(c.order)], c.pitcher), c.left);
    }
}

TEST_F(PlayerManagerTest, FieldersTakeTheirRolesAndTheCatcherThrowsRight) {
    ASSERT_TRUE(players.Load());
    // Pitcher and defenders are created by separate calls, so both are needed before every
    // fielding role can be looked up.
    players.CreatePitcher();
    players.CreateDefender();
    Team& home = *mgr.homeTeam();  // fields in the top half
    Player* catcher = home.GetDefender(PlayerPosition::C);
    ASSERT_TRUE(catcher && catcher->actor());
    // Card 2100 throws left, yet as catcher his actor is set to the right hand. The pitcher two
    // lines below keeps his left arm, so the change concerns the catcher and not all fielders.
    EXPECT_FALSE(catcher->actor()->isLeftHand);
    EXPECT_EQ(catcher->actorPosition(), Role::ePP_C);
    EXPECT_TRUE(home.pitcher()->actor()->isLeftHand);
    struct Case {
        Role role;
        int card;
    };
    const Case cases[] = {{Role::ePP_P, CardOf(15)}, {Role::ePP_C, CardOf(0)}, {Role::ePP_1B, CardOf(1)},
                          {Role::ePP_RF, CardOf(7)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        Player* p = players.GetPlayer(c.role);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->cardTID(), c.card);
        EXPECT_EQ(p->actorPosition(), c.role);
    }
    // Judges and coaches have no Player behind them, so the lookup answers null for their roles.
    EXPECT_EQ(players.GetPlayer(Role::ePP_JUDGE_H), nullptr);
    EXPECT_EQ(players.GetPlayer(Role::ePP_COACH_1B), nullptr);
}

TEST_F(PlayerManagerTest, BatterAndRunnersKeepTheirCardsFigure) {
    ASSERT_TRUE(players.Load());
    Team& away = *mgr.awayTeam();
    // The batter is taken from the team's current batting order, so it has to be set before each
    // CreateBatter. Order 1 is card 2101.
    away.SetBattingOrder(1);
    players.CreateBatter();
    Player* batter = players.batter();
    ASSERT_TRUE(batter && batter->actor());
    EXPECT_EQ(batter->cardTID(), CardOf(1));
    EXPECT_EQ(batter->actorPosition(), Role::ePP_BATTER);
    Engine::GameObject* figure = nullptr;
    players.GetPlayerObject(false, CardOf(1), true, figure);
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_EQ(figure->name(), "ePP_BATTER");

    // He reaches first: the same figure now runs; an unknown card places nobody.
    players.CreateRunner(Role::ePP_RUNNER_1B, CardOf(1));
    players.CreateRunner(Role::ePP_RUNNER_2B, 9999);
    // The rename matters beyond the label: the next CreateBatter hides a figure that it finds by
    // the name ePP_BATTER, so a runner who kept that name could vanish from his base.
    EXPECT_EQ(figure->name(), "ePP_RUNNER_1B");
    EXPECT_EQ(batter->actorPosition(), Role::ePP_RUNNER_1B);
    // Runners are found through their running component, which the hub builds for each.
    EXPECT_EQ(players.GetPlayer(Role::ePP_RUNNER_1B), batter);

    // The next batter's entry hides whoever is named the batter.
    away.SetBattingOrder(2);
    players.CreateBatter();
    Engine::GameObject* next = nullptr;
    players.GetPlayerObject(false, CardOf(2), true, next);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->activeSelf());
    // Nine lineup cards and one starter: changing roles reuses the figures that Load made.
    EXPECT_EQ(Cards(players.listAwayPlayer()).size(), 10u);  // no new figures

    // He strikes out: still named the batter, he is hidden at the next entry; the runner stays.
    away.SetBattingOrder(3);
    players.CreateBatter();
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(figure->activeSelf());

    // Two figures named the batter at once: the one the scene finds first is hidden.
    Engine::GameObject* third = nullptr;
    players.GetPlayerObject(false, CardOf(3), true, third);
    ASSERT_TRUE(third);
    // The figure hidden a moment ago is shown again by hand, so that two active figures carry the
    // batter's name.
    next->SetActive(true);
    // The search is made before CreateBatter to learn which of the two will be hidden. Either may
    // come first, so the test accepts both and then expects the other one to stay visible.
    Engine::GameObject* first = Engine::GameObject::Find("ePP_BATTER");
    ASSERT_TRUE(first == next || first == third);
    away.SetBattingOrder(4);
    players.CreateBatter();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE((first == next ? third : next)->activeSelf());
}

// The figure belongs to the card and not to the role: asking for the same player as pitcher gives
// back the object he had as batter, under its new name. A null player is refused with false.
TEST_F(PlayerManagerTest, OneCardOneFigureAcrossRoles) {
    ASSERT_TRUE(players.Load());
    Player* p = mgr.awayTeam()->batters()[3].get();
    ASSERT_TRUE(players.CreatePlayer(p, Role::ePP_BATTER, false, true));
    Engine::GameObject* asBatter = nullptr;
    players.GetPlayerObject(false, p->cardTID(), true, asBatter);
    ASSERT_TRUE(players.CreatePlayer(p, Role::ePP_P, false, false));
    Engine::GameObject* asPitcher = nullptr;
    players.GetPlayerObject(false, p->cardTID(), false, asPitcher);
    EXPECT_EQ(asBatter, asPitcher);
    EXPECT_EQ(asPitcher->name(), "ePP_P");
    EXPECT_NE(players.playerAnimation(*p), nullptr);
    EXPECT_FALSE(players.CreatePlayer(nullptr, Role::ePP_P, false, false));
}

}  // namespace

namespace {

// The two clubs of one roster share player numbers, as a stage's computer club and the user's
// club do: each side's actor gets a setter of its own, and every actor lets go of it when the
// manager goes.
TEST_F(PlayerManagerTest, ActorsLetGoOfTheMotionSettersWhenTheManagerGoes) {
    Player* away = mgr.awayTeam()->batters()[4].get();
    Player* home = mgr.homeTeam()->batters()[4].get();
    // This is the premise of the test: both players carry the same number, so setters kept by that
    // number alone would give the two sides one shared setter.
    ASSERT_EQ(away->uniqueId(), home->uniqueId());
    std::vector<Vesk::Mechanism::Actor*> actors;
    {
        // A second manager is used so that its end can be reached inside the test; the fixture's
        // own manager stays alive until TearDown.
        PlayerManager shortLived(&mgr);
        ASSERT_TRUE(shortLived.CreatePlayer(away, Role::ePP_SS, false, false));
        ASSERT_TRUE(shortLived.CreatePlayer(home, Role::ePP_BATTER, false, true));
        PlayerAnimation* awayMotion = shortLived.playerAnimation(*away);
        PlayerAnimation* homeMotion = shortLived.playerAnimation(*home);
        ASSERT_TRUE(awayMotion && homeMotion);
        EXPECT_NE(awayMotion, homeMotion);
        for (Player* p : {away, home}) {
            ASSERT_TRUE(p->actor() && p->actor()->actorAnim);
            // The actors outlive the manager, so they are collected here for the check after the
            // block. The two motion pointers must not be used past it.
            actors.push_back(p->actor());
        }
        EXPECT_NE(actors[0], actors[1]);
        // The link is checked in both directions, from actor to setter and back, because crossed
        // links would leave each side moving the other's figure.
        EXPECT_EQ(actors[0]->actorAnim->setter(), awayMotion);
        EXPECT_EQ(actors[1]->actorAnim->setter(), homeMotion);
        EXPECT_EQ(awayMotion->actor(), actors[0]);
        EXPECT_EQ(homeMotion->actor(), actors[1]);
    }
    // An actor that still held its setter here would point to an object that went with the
    // manager.
    for (Vesk::Mechanism::Actor* actor : actors) EXPECT_EQ(actor->actorAnim->setter(), nullptr);
}

}  // namespace

}  // namespace PlayerManagerTestLocal
