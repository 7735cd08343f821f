/*
 * Sends the user's commands to GameInterface in a running match and checks what each one changes:
 * the game information, the game state, the current or queued play module, or the notices raised
 * to attached listeners. Commands starts the match through FlowFixture and leaves its manager in
 * mgr for the test to read. Most tests first force a game state or set a flag, because the same
 * command is accepted in one situation and refused or queued in another. A test that needs a
 * second match destroys the first one before it calls Commands again.
 */
#include "match/flow/GameInterface.h"

#include "match/acts/GameAct.h"
#include "match/acts/Hold.h"
#include "match/record/GameKeeper.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/hub/Instance.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tests/match/flow/FlowFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace GameInterfaceTestLocal {

namespace {

using Match::BaseType;
using Match::GameStateType;
using Match::PlayModuleType;

class GameInterfaceTest : public FlowTest::FlowFixture {
protected:
    // Each call starts a new match and points mgr at it. The returned interface belongs to that
    // match, so neither it nor mgr may be used after the match is destroyed.
    Match::GameInterface& Commands(PlayModuleType type) {
        mgr = &Start(type);
        return *mgr->gameInterface();
    }
    Match::GameManager* mgr = nullptr;
};

TEST_F(GameInterfaceTest, HoldIgnoresNoBaseAndNeverGoesBelowZero) {
    // The limit of 2 must be loaded before the cases run, since ResetHoldCount has to give the 2
    // holds that the first two cases begin with.
    Provide("DefaultPitcher", RuleText(DefaultPitcherTBL::Count,
                                       {{static_cast<int>(DefaultPitcherData::PitchingPickOffLimit), 2.0f}}));
    Load(DefaultPitcherTBL::Inst());
    auto& commands = Commands(PlayModuleType::SinglePlay);
    struct Case {
        BaseType base;
        int holdsBefore;
        int holdsAfter;
        bool waits;
    };
    // Max means no base, and nothing changes. Base_1 uses up one hold, 2 to 1. Base_2 starts with
    // none left: the count stays at 0, yet the base is still set and the game still goes to
    // ThrowWait.
    const Case cases[] = {{BaseType::Max, 2, 2, false}, {BaseType::Base_1, 2, 1, true}, {BaseType::Base_2, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.base));
        // An accepted hold leaves the game in ThrowWait, so each case is forced back to Ready2Hit.
        mgr->SetGameState(GameStateType::Ready2Hit, true);
        Match::GameInfo& info = *mgr->gameInfo();
        // The count can only be lowered step by step, so it is filled first and then brought down
        // to the case's start; for Base_2 that is 2, 1, 0.
        info.ResetHoldCount();
        while (info.remainHoldCount() > c.holdsBefore) info.DecHoldCount();
        ASSERT_EQ(info.remainHoldCount(), c.holdsBefore);
        // Clears the base of the case before, so a base found afterwards was set by this call.
        mgr->gameAct()->hold()->holdBase = BaseType::Max;
        commands.OnHold(c.base);
        EXPECT_EQ(info.remainHoldCount(), c.holdsAfter);
        EXPECT_EQ(mgr->gameAct()->hold()->holdBase, c.waits ? c.base : BaseType::Max);
        EXPECT_EQ(mgr->GetGameState(), c.waits ? GameStateType::ThrowWait : GameStateType::Ready2Hit);
    }
}

TEST_F(GameInterfaceTest, NotificationsRaiseTheirKeysWithTheirArguments) {
    auto& commands = Commands(PlayModuleType::SinglePlay);
    std::vector<std::string> seen;
    auto record = [&](const std::string& key) {
        // The listener runs after record has returned, so it keeps its own copy of the key; the
        // list is held by reference and must outlive the calls.
        mgr->gameInterface()->AttachDelegate(key, [&seen, key](const Match::GameInterface::Args& args) {
            std::string line = key;
            for (const std::any& a : args) {
                // The type must match exactly, so an argument of another type adds no text.
                // OnShowEmoticon(3, true) becomes "OnShowEmoticon,3,T".
                if (a.type() == typeid(int)) line += "," + std::to_string(std::any_cast<int>(a));
                if (a.type() == typeid(bool)) line += std::any_cast<bool>(a) ? ",T" : ",F";
            }
            seen.push_back(line);
        });
    };
    // Some keys differ from the command that raises them: OnAdjustOptionUI raises
    // "OnAdjustOption", OnShieldEffect raises "OnShield" and OnBurningEffect raises
    // "OnBurningStart".
    for (const char* key : {"OnRefreshFormShift", "OnAdjustOption", "OnShield", "OnSpecialBall", "OnShowEmoticon",
                            "OnBullsEye", "OnStadiumHR", "OnBurningStart", "OnStartTime"})
        record(key);
    commands.OnRefreshFormShift();
    commands.OnAdjustOptionUI();
    commands.OnShieldEffect();
    commands.OnSpecialBall(7);
    commands.OnShowEmoticon(3, true);
    commands.OnBullsEye(true, false, true);
    commands.OnStadiumHR(false, true, false);
    commands.OnBurningEffect();
    commands.OnStartTime(30);
    commands.OnChangeSimulation();  // nobody listens: ignored
    EXPECT_EQ(seen, (std::vector<std::string>{"OnRefreshFormShift", "OnAdjustOption", "OnShield", "OnSpecialBall,7",
                                              "OnShowEmoticon,3,T", "OnBullsEye,T,F,T", "OnStadiumHR,F,T,F",
                                              "OnBurningStart", "OnStartTime,30"}));
}

TEST_F(GameInterfaceTest, ViewModeSwitchesAtOnceOnlyWhileWaitingForThePitch) {
    {
        auto& commands = Commands(PlayModuleType::SinglePlay);
        // In Ready2Hit the view mode takes over within the call; the second half of the test
        // repeats the command in Throw, where it is only queued.
        mgr->SetGameState(GameStateType::Ready2Hit, true);
        commands.OnViewMode();
        EXPECT_EQ(mgr->curModuleType(), PlayModuleType::SingleView);
        commands.OnManualMode();  // queued for the next module change
        EXPECT_EQ(mgr->curModuleType(), PlayModuleType::SingleView);
        EXPECT_EQ(mgr->gameModule()->nextModuleType, PlayModuleType::SinglePlay);
        commands.OnViewMode();  // from the watched module: the pending change is called off
        EXPECT_EQ(mgr->gameModule()->nextModuleType, PlayModuleType::SingleView);
        // Calling off the change covers both slots, the next module and the one for the next
        // inning.
        EXPECT_EQ(mgr->gameModule()->nextInningModuleType, PlayModuleType::SingleView);
        // Ends the first match before Commands below replaces the data it was built on.
        Match::Instance::Destroy();
    }
    auto& commands = Commands(PlayModuleType::SinglePlay);
    mgr->SetGameState(GameStateType::Throw, true);
    commands.OnViewMode();
    EXPECT_EQ(mgr->curModuleType(), PlayModuleType::SinglePlay);
    EXPECT_EQ(mgr->gameModule()->nextModuleType, PlayModuleType::SingleView);
    // Still in the played module, so going back to manual only replaces the queued SingleView.
    commands.OnManualMode();
    EXPECT_EQ(mgr->gameModule()->nextModuleType, PlayModuleType::SinglePlay);
}

TEST_F(GameInterfaceTest, BuntStanceIsRefusedAfterBallFourAndKeptOnceSwung) {
    auto& commands = Commands(PlayModuleType::SinglePlay);
    Match::GameInfo& info = *mgr->gameInfo();
    commands.OnPressBunt(Match::BuntType::Right);
    EXPECT_TRUE(info.isBuntReady());
    EXPECT_EQ(info.buntType(), Match::BuntType::Right);
    // The swing flag is set by hand to block the release; once it is cleared, the same release
    // call lowers the stance.
    info.SetSwing(true);
    commands.OnReleaseBunt(Match::BuntType::Left);  // he has swung: the stance stays
    EXPECT_TRUE(info.isBuntReady());
    info.SetSwing(false);
    commands.OnReleaseBunt(Match::BuntType::Left);
    EXPECT_FALSE(info.isBuntReady());
    // Raises the stance again before ball four, so the last check can tell a stance that was
    // dropped from one that was never up.
    commands.OnPressBunt(Match::BuntType::Left);
    info.SetHitResult(Match::HitResult::Balls);
    commands.OnPressBunt(Match::BuntType::Left);
    EXPECT_FALSE(info.isBuntReady());
}

TEST_F(GameInterfaceTest, StealFlagsByRunnerRole) {
    auto& commands = Commands(PlayModuleType::SinglePlay);
    using Role = Vesk::Mechanism::E_PLAYER_POSITION;
    Match::GameInfo& info = *mgr->gameInfo();
    // A role sets the flag of the base its runner starts from, so the runner on second sets only
    // steal2Bto3B.
    commands.OnSteal(Role::ePP_RUNNER_2B, true);
    commands.OnSteal(Role::ePP_BATTER, true);  // not a runner: ignored
    EXPECT_EQ((std::vector<bool>{info.steal1Bto2B(), info.steal2Bto3B(), info.steal3BtoHB()}),
              (std::vector<bool>{false, true, false}));
    commands.OnSteal(Role::ePP_RUNNER_3B, true);
    // Passing false takes back this one flag. The one for third base, set just before, stays,
    // which gives true, false, true at the end.
    commands.OnSteal(Role::ePP_RUNNER_2B, false);
    commands.OnSteal(Role::ePP_RUNNER_1B, true);
    EXPECT_EQ((std::vector<bool>{info.steal1Bto2B(), info.steal2Bto3B(), info.steal3BtoHB()}),
              (std::vector<bool>{true, false, true}));
}

TEST_F(GameInterfaceTest, PitchStartAndBatterReady) {
    auto& commands = Commands(PlayModuleType::SinglePlay);
    commands.OnPitchStart();
    EXPECT_TRUE(mgr->gameInfo()->isPitchStart());
    // The batter's ready call is checked from Ready2Hit, from where it moves the game on to
    // ThrowWait at once.
    mgr->SetGameState(GameStateType::Ready2Hit, true);
    commands.OnBatterReady();
    EXPECT_EQ(mgr->GetGameState(), GameStateType::ThrowWait);
}

TEST_F(GameInterfaceTest, SwingsNeedALivePitchBeforeBallFour) {
    // The hub of this match has a ball.
    mechanism.ball = [] { return std::make_unique<Vesk::Mechanism::BallManager>(); };
    // Must come after the ball factory is set, because Start copies the mechanism factories into
    // the match it builds.
    auto& commands = Commands(PlayModuleType::SinglePlay);
    auto* ball = dynamic_cast<Vesk::Mechanism::BallManager*>(Vesk::Mechanism::Instance::BALL_MANAGER());
    ASSERT_NE(ball, nullptr);
    Match::GameInfo& info = *mgr->gameInfo();
    // An accepted swing draws the play's error chances first.
    int accepted = 0;
    // Sets the chance to -1 first, a value no draw leaves behind, so 0 or more afterwards shows
    // that the command got as far as drawing. Each accepted swing adds 1 to the counter.
    const auto swing = [&](bool force) {
        info.errorTunnelChance = -1.0f;
        commands.OnSwing(force);
        const bool drawn = info.errorTunnelChance >= 0.0f;
        accepted += drawn;
        return drawn;
    };
    ball->SetBallType(BallType::ThrowBall);
    EXPECT_FALSE(swing(true));  // not a pitched ball
    ball->SetBallType(BallType::PitchBall);
    EXPECT_TRUE(swing(false));
    info.SetSwing(true);
    EXPECT_FALSE(swing(false));  // he has swung at this pitch
    // Force gets past the earlier swing only; it helps neither with a thrown ball above nor after
    // ball four below.
    EXPECT_TRUE(swing(true));
    info.SetHitResult(Match::HitResult::Balls);
    EXPECT_FALSE(swing(true));
    // Of the five tries only the first at the pitched ball and the forced repeat count.
    EXPECT_EQ(accepted, 2);
}

TEST_F(GameInterfaceTest, IntentionalWalkRaisesTheCountToFour) {
    auto& commands = Commands(PlayModuleType::SinglePlay);
    Match::GameInfo& info = *mgr->gameInfo();
    // Starts from one ball, so the result shows the count being brought up to 4 and not raised by
    // 4.
    info.IncBallCount();
    commands.OnIBBThrow();
    EXPECT_EQ(info.ballCount(), 4);
    EXPECT_EQ(info.hitResult(), Match::HitResult::Balls);
    EXPECT_EQ(mgr->GetGameState(), GameStateType::ThrowWait);
}

TEST_F(GameInterfaceTest, ErrorMarksAndChangeNoticesCarryTheirArguments) {
    auto& commands = Commands(PlayModuleType::SinglePlay);
    std::vector<std::string> seen;
    for (const char* key : {"OnShowError", "OnPlayerChange", "OnSkillLog", "OnHRHitResult", "OnRefreshFormShift"}) {
        // The key becomes a std::string owned by the listener, so the text can be joined to the
        // arguments later.
        mgr->gameInterface()->AttachDelegate(key, [&seen, key = std::string(key)](const Match::GameInterface::Args& args) {
            std::string line = key;
            for (const std::any& a : args) {
                if (a.type() == typeid(int)) line += "," + std::to_string(std::any_cast<int>(a));
                if (a.type() == typeid(std::string)) line += "," + std::any_cast<std::string>(a);
                if (a.type() == typeid(std::vector<Match::ChangeData>))
                    line += ",changes:" + std::to_string(std::any_cast<std::vector<Match::ChangeData>>(a).size());
            }
            seen.push_back(line);
        });
    }
    // Both marks raise the same key and are told apart by the numbers: the exclamation mark with
    // true gives 0,0 and the question mark with false gives 1,1.
    commands.OnShowExclamationError(nullptr, true);
    commands.OnShowQuestionError(nullptr, false);
    // One change with three values, so the listener reports a list of size 1.
    commands.OnPlayerChange({{3, 10, 11}});
    commands.OnSkillLog("power up");
    commands.OnHRResult(2, 5, 1, 80);
    commands.OnSwitchDefenseFormation(4);  // a local match refreshes the shift panel
    EXPECT_EQ(seen, (std::vector<std::string>{"OnShowError,0,0", "OnShowError,1,1", "OnPlayerChange,changes:1",
                                              "OnSkillLog,power up", "OnHRHitResult,2,5,1,80", "OnRefreshFormShift"}));
}

TEST_F(GameInterfaceTest, SubstitutionPausesAndCancelGoesBackToThePitch) {
    auto& commands = Commands(PlayModuleType::SinglePlay);
    Match::GameInfo& info = *mgr->gameInfo();
    commands.OnChangePlayer();
    EXPECT_TRUE(info.isMyPause);
    EXPECT_EQ(mgr->GetGameState(), GameStateType::Pause);
    commands.OnChangePlayerCancel();
    EXPECT_FALSE(info.isMyPause);
    // The cancel only requests the state, so the next state is read here, whereas the pause above
    // was already current.
    EXPECT_EQ(mgr->GetNextGameState(), GameStateType::Ready2Hit);
}

// The user's change is reported to a server that follows the match and made at once either way:
// the match leaves the pause without waiting on the network.
TEST_F(GameInterfaceTest, CompletedChangeIsReportedWhenAServerFollowsAndMadeAtOnce) {
    for (const bool server : {false, true}) {
        SCOPED_TRACE(server ? "server" : "no server");
        auto& commands = Commands(PlayModuleType::SinglePlay);
        // The send hook belongs to the keeper, so a match without one would make the count of 0
        // meaningless.
        ASSERT_NE(mgr->gameKeeper(), nullptr);
        int sent = 0;
        if (server) {
            Match::GameKeeper::onSendPlayerChange = [&](Match::FieldType, const std::vector<Match::ChangeData>&) {
                ++sent;
                return Net::Result::OK;
            };
        }
        commands.OnChangePlayer();
        // An empty list is still a completed change: it is reported once when the hook is set.
        commands.OnChangePlayerComplete({});
        // The hook is static and refers to this pass's counter, so it is removed before the
        // counter goes out of scope.
        Match::GameKeeper::onSendPlayerChange = nullptr;
        EXPECT_EQ(sent, server ? 1 : 0);
        EXPECT_FALSE(mgr->gameInfo()->isMyPause);
        EXPECT_EQ(mgr->GetGameState(), GameStateType::ChangePlayer);
        // Lets the next pass start a new match. After the last pass TearDown calls Destroy again,
        // with no match left.
        Match::Instance::Destroy();
    }
}

}  // namespace

}  // namespace GameInterfaceTestLocal
