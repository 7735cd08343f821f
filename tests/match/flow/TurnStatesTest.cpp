/*
 * Covers the states around and after a hit: home run, score, game end, substitution, pause, inning
 * change and the end of Control. The fixture puts in a real ball manager and a settable runner
 * counter, and listens to OnTurnResult so that announced results collect in shown. Tests set the
 * counter or the match info, enter a state and compare the filtered call lines, where order
 * counts. The pause test ends the fixture's match and builds its own, because it needs rosters
 * with bench players.
 */
#include "match/flow/BasePlayModule.h"

#include "engine/object/GameObject.h"
#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/data/ChangeInfo.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "tests/match/flow/PlayFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace TurnStatesTestLocal {

namespace {

using FlowTest::PlayFixture;
using Match::HitResult;
using Match::TurnResult;
using Vesk::Mechanism::RunnerCountType;
using S = Match::GameStateType;
using Seq = std::vector<std::string>;

using Counts = FlowTest::RunnerCounts;

class TurnStates : public PlayFixture {
protected:
    void SetUp() override {
        // The ball factory and the play functions are set before the base SetUp, which brings up
        // the match. The delegate has to wait until after it, because it is attached through mgr.
        mechanism.ball = [] {
            return std::unique_ptr<Vesk::Mechanism::IBallManager>(std::make_unique<Vesk::Mechanism::BallManager>());
        };
        mechanism.playFunctions = &counts;
        PlayFixture::SetUp();
        mgr->gameInterface()->AttachDelegate("OnTurnResult", std::function<void(const Match::GameInterface::Args&)>(
                                                                 [this](const Match::GameInterface::Args& args) {
                                                                     // any_cast throws unless the first argument holds
                                                                     // exactly a TurnResult, so a changed argument type
                                                                     // does not go unnoticed.
                                                                     shown.push_back(std::any_cast<TurnResult>(args[0]));
                                                                 }));
    }
    void TearDown() override {
        PlayFixture::TearDown();
    }
    Match::GameAct::Change& change() { return *mgr->gameAct()->change(); }
    // The first index names the batter coming in and the second the one going out. Both are looked
    // up in the same team, so the substitution lists can be filled without bench players.
    std::shared_ptr<Match::ChangeInfo> Substitution(Match::Team* team, int inIndex, int outIndex) {
        return std::make_shared<Match::ChangeInfo>(team->Shared(team->FindBatterByIndex(inIndex)),
                                                   team->Shared(team->FindBatterByIndex(outIndex)),
                                                   Match::ChangeInfo::ChangeType::PlayerChange);
    }

    Counts counts;
    std::vector<TurnResult> shown;
};

TEST_F(TurnStates, HomeRunResultFollowsTheRunnersOnBase) {
    const std::pair<int, TurnResult> cases[] = {{0, TurnResult::SoloHomerun},
                                                {1, TurnResult::TwoRunHomerun},
                                                {2, TurnResult::ThreeRunHomerun},
                                                {3, TurnResult::Grandslam}};
    // Each entry must announce exactly one result, so four entries give four in order. The batter
    // scores too: 0 to 3 runners on base mean home runs worth 1 to 4 runs.
    for (const auto& [onBase, result] : cases) {
        counts.onBase = onBase;
        Enter(S::HomeRun);
    }
    EXPECT_EQ(shown, (std::vector<TurnResult>{TurnResult::SoloHomerun, TurnResult::TwoRunHomerun,
                                              TurnResult::ThreeRunHomerun, TurnResult::Grandslam}));
    // The away team bats in the top half: its cheer, then the events and the cut-scene.
    FlowTest::Take();
    counts.onBase = 0;
    Enter(S::HomeRun);
    // ChangeBatter2Runner comes before the HomeRun calls, so the batter already counts as a runner
    // when they go out.
    EXPECT_EQ(Lines({"Sound.Play", "Offense.", "Defense.HomeRun", "Judge.HomeRun", "Direction:HomeRun"}),
              (Seq{"Sound.Play:8", "Sound.Play:41", "Offense.ChangeBatter2Runner(-1)", "Offense.HomeRun(-1)",
                   "Defense.HomeRun(-1)", "Judge.HomeRun(None,0)", "Direction:HomeRun_base1"}));
}

TEST_F(TurnStates, ScoreCommentaryByResultAndSide) {
    struct Case {
        HitResult result;
        bool userFields;
        Seq lines;
    };
    // The same sound plays in each case. An ordinary hit adds a spoken line that depends on the
    // side, LostPoint when the user fields and GainPoint when the user bats; a ground-rule double
    // and a home run add none.
    const Case cases[] = {
        {HitResult::GroundBall, true, {"Sound.Play:26", "Say:LostPoint"}},
        {HitResult::GroundBall, false, {"Sound.Play:26", "Say:GainPoint"}},
        {HitResult::GroundDouble, false, {"Sound.Play:26"}},
        {HitResult::Homerun, true, {"Sound.Play:26"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.result));
        home->myTeam = c.userFields;  // the home team fields in the top half
        info().SetHitResult(c.result);
        FlowTest::Take();
        Enter(S::Score);
        EXPECT_EQ(Lines({"Sound.Play", "Say:"}), c.lines);
    }
}

TEST_F(TurnStates, GameEndSoundIsAWinOnlyWhenTheUserLeads) {
    struct Case {
        int away;
        int home;
        bool userIsHome;
        const char* sound;
    };
    // A draw sounds like a defeat: 2-2 gives 1013, and so does 1-3 for a user on the away side.
    const Case cases[] = {{2, 2, true, "Sound.Play:1013"},
                          {1, 3, true, "Sound.Play:1012"},
                          {1, 3, false, "Sound.Play:1013"},
                          {4, 3, false, "Sound.Play:1012"}};
    // These hold the score reached so far, because AddScore takes a difference: going from 2-2 to
    // 1-3 adds -1 for the away side and +1 for the home side.
    int away = 0, homeRuns = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.away) + "-" + std::to_string(c.home));
        info().AddScore(c.away - away, Match::InningType::Top);
        info().AddScore(c.home - homeRuns, Match::InningType::Bottom);
        away = c.away;
        homeRuns = c.home;
        home->myTeam = c.userIsHome;
        // The local int away hides the fixture's team of that name, so this-> is needed to reach
        // it.
        this->away->myTeam = !c.userIsHome;
        FlowTest::Take();
        Enter(S::GameEnd);
        EXPECT_EQ(Lines({"Sound.Play:101", "Direction:", "Say:", "Judge."}),
                  (Seq{c.sound, "Direction:GameEnd", "Say:Closing", "Judge.Reset(None,0)"}));
    }
}

TEST_F(TurnStates, OneSubstitutionIsShownPerEntryByTheSideRule) {
    // Positions are not bound to figures here: a defensive change shows as ChangeDefender, an
    // offensive one as ChangeRunner with its play-by-play entries.
    struct Case {
        const char* name;
        bool userFields;
        bool defense;
        bool offense;
        Seq shown;
    };
    // When both sides changed players, the user's own side is shown and the other is left out. A
    // change on the other side alone is still shown, as the third case checks.
    const Case cases[] = {
        {"user fields, both changed: only the defense", true, true, true, {"Direction:ChangeDefender"}},
        {"user bats, both changed: only the offense", false, true, true, {"Direction:ChangeRunner"}},
        {"user bats, only the defense changed", false, true, false, {"Direction:ChangeDefender"}},
        {"nothing changed: the reset part only", false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home->myTeam = c.userFields;
        away->myTeam = !c.userFields;
        change().Clear();
        if (c.defense) change().defenseTeamChangeList.push_back(Substitution(mgr->defenseTeam(), 1, 2));
        if (c.offense) change().offenseTeamChangeList.push_back(Substitution(mgr->attackTeam(), 3, 4));
        FlowTest::Take();
        Enter(S::ChangePlayer);
        const Seq lines = Lines({"Sound.Play:1014", "Direction:Change", "Players.Create", "Defense.Setup"});
        // These calls come with each entry, even when both lists are empty; the cut-scene, if
        // there is one, follows them.
        Seq expected{"Sound.Play:1014", "Players.CreatePitcher", "Players.CreateBatter", "Players.CreateDefender",
                     "Defense.Setup(-1)"};
        expected.insert(expected.end(), c.shown.begin(), c.shown.end());
        EXPECT_EQ(lines, expected);
    }
    // Leaving the cut-scene empties both lists.
    Enter(S::PlayerCompare);
    EXPECT_TRUE(change().offenseTeamChangeList.empty());
    EXPECT_TRUE(change().defenseTeamChangeList.empty());
}

TEST_F(TurnStates, PauseDoesNotRestartAPreparedChange) {
    // The same two clubs, each with one bench player.
    Match::Instance::Destroy();
    // The running match is destroyed before data is replaced. A match is handed data as a raw
    // pointer, so the old object must not go away while that match still exists.
    data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                Match::PlayType::View);
    data->Initialize();
    away = Roster(Match::FieldType::Away);
    home = Roster(Match::FieldType::Home);
    away->userCode = 1;  // the team manager keeps one team per user
    home->userCode = 2;
    for (auto& team : {away, home}) {
        auto bench = std::make_shared<PlayerBase>(1120);
        // The lineup uses indices 0 to 8, so 9 is the first place behind it, and the position is
        // Max instead of one in the field.
        bench->SetLineupIndex(9);
        bench->SetLineupPosition(PlayerPosition::Max);
        team->players.push_back(bench);
    }
    data->teamMgr().AddTeam(away);
    data->teamMgr().AddTeam(home);
    ApplyParts();
    ASSERT_TRUE(Match::Instance::Initialize(data.get(), nullptr, false, parts));
    Match::Instance::Loading();
    Match::Instance::ChangePlayModule(Match::PlayModuleType::SinglePlay, true);
    // The former mgr belonged to the destroyed match, so it is fetched again before change, info
    // or Enter are used.
    mgr = Match::Instance::gameMgr();
    away->myTeam = true;  // the user bats in the top half
    Match::Team* attack = mgr->attackTeam();
    attack->SetBattingOrder(8);  // anyone may bat for the designated hitter
    ASSERT_NE(attack->curBatter(), nullptr);
    // The id is kept because the batting order moves on below; comparing ids then shows for which
    // batter the change was prepared.
    const int dh = attack->curBatter()->cardTID();

    Match::ChangeManager& manager = change().manager;
    Enter(S::Pause);
    ASSERT_TRUE(manager.isStart());
    EXPECT_EQ(manager.mainPlayer().cardTID(), dh);
    // A later pause keeps the prepared change, even though the batter has moved on.
    attack->SetBattingOrder(4);
    Enter(S::Pause);
    EXPECT_EQ(manager.mainPlayer().cardTID(), dh);
    // Once cleared, the next pause prepares for the batter now up.
    manager.Clear();
    Enter(S::Pause);
    EXPECT_EQ(manager.mainPlayer().cardTID(), attack->curBatter()->cardTID());
}

TEST_F(TurnStates, TieBreakRunnersArePlacedOnLeavingTheInningChange) {
    info().ChangeInning();  // the bottom half: the home club, whose lineup the fixture fills, bats
    Enter(S::ChangeInningEnd);
    // The flag is set between the two entries, because the runners are placed on the way from
    // ChangeInningEnd to BatterAdmission.
    info().isTieBreaking = false;
    Enter(S::BatterAdmission);
    EXPECT_TRUE(Lines({"Players.CreateRunner"}).empty());
    Enter(S::ChangeInningEnd);
    info().isTieBreaking = true;
    // The batters before order 1 are 0 and, wrapping round nine places, 8. Card ids here are 1100
    // plus the order, so 1108 goes to second base and 1100 to first.
    mgr->attackTeam()->SetBattingOrder(1);
    FlowTest::Take();
    Enter(S::BatterAdmission);
    // The two batters before the current one: the ninth on second, the first on first.
    EXPECT_EQ(Lines({"Players.CreateRunner"}),
              (Seq{"Players.CreateRunner:ePP_RUNNER_2B,1108", "Players.CreateRunner:ePP_RUNNER_1B,1100"}));
}

TEST_F(TurnStates, ControlEndsByTheKindOfHit) {
    // The cast succeeds because SetUp installed a factory for the real BallManager.
    auto* ball = dynamic_cast<Vesk::Mechanism::BallManager*>(Vesk::Mechanism::Instance::BALL_MANAGER());
    ASSERT_NE(ball, nullptr);
    info().SetHitResult(HitResult::Homerun);
    EXPECT_FALSE(module->IsEnabledTurnEnd());
    info().SetHitResult(HitResult::GroundDouble);
    // A ground-rule double waits for the ball's landing; without a ball it never ends.
    EXPECT_FALSE(module->IsEnabledTurnEnd());
    // The ball object is created before Initialize so that the manager can find its BallPhysics;
    // the assertion on physics below depends on this order.
    Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    ball->Initialize();
    BallPhysics* physics = ball->ballPhysics();
    ASSERT_NE(physics, nullptr);
    // Setting the flag by hand makes the landing the one thing that differs between the false
    // answer and the true one.
    physics->IsImpacted = false;
    EXPECT_FALSE(module->IsEnabledTurnEnd());
    physics->IsImpacted = true;
    EXPECT_TRUE(module->IsEnabledTurnEnd());
}

TEST_F(TurnStates, InningChangeRebuildsTheDefenseForTheOtherSide) {
    Enter(S::ChangeInning);
    // Drops the lines of ChangeInning itself, so those compared below belong to ChangeInningEnd.
    FlowTest::Take();
    Enter(S::ChangeInningEnd);
    EXPECT_EQ(info().inningType(), Match::InningType::Bottom);
    // The resets go out first, then the old defenders and runners are cleared, then the new
    // pitcher and defenders are created. Clearing after that would undo the new side, and Setup
    // comes last so that it finds the new players in place. The filter takes in all Players calls,
    // so it also shows that no batter is created yet.
    EXPECT_EQ(Lines({"Sound.Stop", "Defense.", "Offense.", "Judge.", "Players."}),
              (Seq{"Sound.Stop:InGameInning", "Defense.Reset(-1)", "Offense.Reset(0)", "Judge.Reset(None,0)",
                   "Defense.Clear(-1)", "Offense.ClearRunner(-1)", "Players.CreatePitcher", "Players.CreateDefender",
                   "Defense.Setup(-1)"}));
}

}  // namespace

}  // namespace TurnStatesTestLocal
