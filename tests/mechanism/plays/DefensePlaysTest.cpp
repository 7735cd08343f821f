/*
 * Runs DefensePlays inside a hub with real defence and ball managers, while the formation, the
 * catch-idle check and the later plays are recorders. The tests call an event such as OnHit,
 * OnSteal or OnRewind, move the clock with SetCurTime and let DInvokeManager::Update fire what is
 * due. Results are read from the fielders, from the timer list and from one shared text log that
 * the recorders write to. Since TakeLog empties that log, a test takes it before the step it wants
 * to check. Some tests call the chaser, commentary and direction rules on their own.
 */
#include "engine/object/Transform.h"
#include "mechanism/catching/DLoseBallCatchManager.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/plays/DefensePlays.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/defense/DefenseFixture.h"
#include "tests/mechanism/defense/FielderCast.h"
#include "tests/mechanism/defense/HitCatchFixture.h"

#include <nlohmann/json.hpp>

namespace PlaysTest {

namespace DefensePlaysTestLocal {

namespace {

using namespace Vesk::Mechanism;
using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using DefenseTest::Say;
using DefenseTest::TakeLog;

class RecordingLater : public IDefenseLaterPlays {
public:
    void OnRunnerRun(int b) override { Say("later.OnRunnerRun(" + std::to_string(b) + ")"); }
    void OnRunnerArrive(int b) override { Say("later.OnRunnerArrive(" + std::to_string(b) + ")"); }
    void CancelTag(bool) override { Say("later.CancelTag"); }
    void OnThrowBallStart() override { Say("later.OnThrowBallStart"); }
    void PlayReserve() override { Say("later.PlayReserve"); }
    void RecordBeforeError(DPlayer& p) override { Say("later.RecordBeforeError(" + Role(p) + ")"); }
    void JudgeError(DPlayer& p) override { Say("later.JudgeError(" + Role(p) + ")"); }
    // Inside this class the name Role means this function and hides the enum alias declared above.
    // It turns a player into his role number, so the shortstop reads as 6.
    static std::string Role(const DPlayer& p) { return std::to_string(static_cast<int>(p.DefenseRole())); }
};

// The hub with the real defence manager, ball manager and these plays; a recording formation,
// catch-idle check and later plays; fielders whose models take the parameters the plays write.
class PlaysFixture : public HitCatchTest::HitCatchFixture {
protected:
    void SetUp() override {
        PrepareEngine(56);
        // The first number of a row is the motion a test names or expects later: 101 is the plain
        // catch, 20000 the catcher's chase and 90012 the dive in the missed-catch row.
        LoadMotions("10110,Chase,0.5,0.25,0.45,1,101,0,1,7,0,0,0,0,0,0,0,0,0\n"
                    "20000,ChaseC,0.45,0.25,0.45,1,101,0,1,8,0,0,0,0,0,0,0,0,0\n"
                    "20010,Fumble,0.3,0.25,0.45,1,1,0,1,1,0,0,0,0,0,0,0,0,0\n"
                    "20011,FumbleBack,0.3,0.25,0.45,1,1,0,1,1,0,0,0,0,0,0,0,0,0\n"
                    "20012,FumbleFore,0.3,0.25,0.45,1,1,0,1,1,0,0,0,0,0,0,0,0,0\n"
                    "20013,FumbleBackHand,0.3,0.25,0.45,1,1,0,1,1,0,0,0,0,0,0,0,0,0\n"
                    "101,Catch,0.45,0.25,0.45,1,1,0,1,5,0,0,0,0,0,0,0,0,0\n"
                    "90012,DiveFore,0.45,0.25,0.45,1,1,2,1,5,0,0,0,0,0,0,0,0,0\n");
        DefenseManager::Parts parts;
        parts.fieldFormation = [](DefenseManager&) {
            auto made = std::make_unique<DefenseTest::FakeFormation>();
            return std::unique_ptr<IDFieldFormationManager>(std::move(made));
        };
        parts.catchIdle = [](DefenseManager&) {
            return std::unique_ptr<IDCatchIdleManager>(std::make_unique<DefenseTest::FakeCatchIdle>());
        };
        // The manager owns the plays it gets from here, and the fixture keeps a plain pointer to
        // call them directly. That pointer is good only while the manager keeps those plays. The
        // recorder passed in is a member of this fixture.
        parts.plays = [this](DefenseManager& d) {
            auto made = std::make_unique<DefensePlays>(d, nullptr, &later);
            plays = made.get();
            return std::unique_ptr<IDefensePlays>(std::move(made));
        };
        // Created before Instance::Initialize, and the check at the end of SetUp expects the
        // defence manager to have this very ball.
        ball = Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        ball->Mass = BallPhysicsUtil::cfBallMass;
        Instance::ManagerFactories factories;
        factories.defense = [parts] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>(parts)); };
        factories.ball = [] { return std::unique_ptr<IBallManager>(std::make_unique<BallManager>()); };
        factories.offense = [] { return std::unique_ptr<IOffenseManager>(std::make_unique<MechanismTest::FakeOffense>()); };
        factories.playFunctions = &play;
        Instance::Initialize({}, MechanismTest::OnlyGiven(std::move(factories)));
        dm = static_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
        hc = static_cast<DHitCatchManager*>(dm->HIT_CATCH_MANAGER());
        lb = static_cast<DLoseBallCatchManager*>(dm->LOSE_BALL_CATCH_MANAGER());
        info = Instance::INFO_CONTAINER();
        ASSERT_NE(plays, nullptr);
        ASSERT_EQ(dm->Ball(), ball);
        // Drops whatever building the hub has logged, so a test starts from an empty log.
        TakeLog();
    }
    void TearDown() override {
        HitCatchFixture::TearDown();
        TakeLog();
    }

    static Engine::GameObject* Model() {
        // Parsed once and shared by the models. The list covers the parameters that the tests read
        // back, among them CatchEndType, bHit and CatcherCatchEndMotionSpeed.
        static const nlohmann::json parameters = nlohmann::json::parse(R"([
            { "name": "PRewind", "type": "Bool" }, { "name": "bHit", "type": "Bool" },
            { "name": "CatchEndType", "type": "Int" }, { "name": "CatcherCatchDetailType", "type": "Int" },
            { "name": "CatcherCatchEndMotionSpeed", "type": "Float" }, { "name": "PitchMotionSpeed", "type": "Float" },
            { "name": "CatcherCatchTrigger", "type": "Trigger" }, { "name": "Idle", "type": "Trigger" }
        ])");
        return DefenseTest::FielderModel(parameters);
    }
    DPlayer& ModelFielder(Role role, Vector3 foot, float stealDelay = 0.0f) {
        using T = ActorAttributeType;
        const std::pair<T, float> stats[] = {{T::Safe_Zone_Start_Speed, 1.0f}, {T::Safe_Zone_Speed, 5.0f},
                                             {T::Tough_Zone_Start_Speed, 1.5f}, {T::Tough_Zone_Speed, 8.0f},
                                             {T::Full_Speed_Reach_Dist, 10.0f}, {T::Catcher_Steal_Throw_Delay, stealDelay}};
        DPlayer& p = DefenseTest::AddFielder({actors, fielders}, role, Model(), false, stats);
        p.SetPosition_Force(foot);
        // The manager's slots count from 0 while roles count from 1, so the shortstop, role 6,
        // goes into slot 5.
        dm->SetPlayer(static_cast<int>(role) - 1, &p);
        return p;
    }
    void Runners(int n) { play.counts[RunnerCountType::normal] = n; }
    static std::vector<std::string> Keys() {
        std::vector<std::string> out;
        for (const DInvoke& i : DInvokeManager::InvokeList()) out.push_back(i.GetKey());
        return out;
    }
    // Returns the first match, and -1 when no timer has the key, a value that no expected time in
    // these tests uses.
    static float Due(std::string_view key) {
        for (const DInvoke& i : DInvokeManager::InvokeList()) {
            if (i.GetKey() == key) return i.TargetTime();
        }
        return -1.0f;
    }
    static bool Logged(const std::vector<std::string>& log, const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    // A wild pitch bouncing away from home along +x.
    void WildPitchBall() {
        info->SetWildPitchInfo(Vector3(0.0f, 0.5f, 0.5f), 5.0f, 90.0f, 15.0f);
    }

    RecordingLater later;
    DefensePlays* plays = nullptr;
    DLoseBallCatchManager* lb = nullptr;
};

TEST_F(PlaysFixture, StealKeepsTheCatcherInHisCatchUnlessHeHoldsTheBallLonger) {
    struct Case { float delay; DEFENSE_STATE_TYPE state; };
    for (Case c : {Case{0.0f, DEFENSE_STATE_TYPE::CatcherCatch}, Case{1.5f, DEFENSE_STATE_TYPE::HaveBall}}) {
        SCOPED_TRACE(c.delay);
        ClearFielders();
        DPlayer& catcher = ModelFielder(Role::ePP_C, Vector3(0.0f, 0.0f, -1.0f), c.delay);
        ASSERT_FLOAT_EQ(catcher.Catcher_Steal_Throw_Delay(), c.delay);
        // The clock stands at 2.0 before the steal, yet the delay is expected at 0 or 1.5 and not
        // at 2.0 or 3.5: OnSteal starts the clock again.
        dm->SetCurTime(2.0f);
        plays->OnSteal();
        EXPECT_EQ(catcher.State, c.state);
        EXPECT_FLOAT_EQ(catcher.CatchDelayEndTime, c.delay);  // on the restarted clock
        // Both rows give 0.15. A delay of 1.5 outlasts it and the catcher is holding the ball; a
        // delay of 0 does not, and he stays in his catch.
        EXPECT_FLOAT_EQ(catcher.EndMotionTime, 0.15f);
        EXPECT_EQ(catcher.GetParameter("CatchEndType"), 102);
        EXPECT_EQ(dm->BallHavePlayer(), Role::ePP_C);
        EXPECT_TRUE(dm->Play());
        EXPECT_TRUE(info->StealOrHoldOrWildPitch);
        const auto log = TakeLog();
        EXPECT_TRUE(Logged(log, "formation.OnEvent(5)"));
        EXPECT_EQ(log.back(), "later.PlayReserve");
    }
}

TEST_F(PlaysFixture, WildPitchChasesOnlyWithRunnersAndTheCatcherBlocksByTheRule) {
    struct Case { int runners; int strikes; HitResult pitch; bool chase; bool block; };
    // Rows hold runners, strikes, pitch and the two outcomes. A single runner is enough for a
    // chase, and with the bases empty a ball on two strikes brings a block instead.
    const Case cases[] = {
        {1, 0, HitResult::Ball, true, false},
        {0, 2, HitResult::Ball, false, true},     // the batter could run: the catcher blocks
        {0, 2, HitResult::Strike, false, false},  // nobody can run
        {0, 0, HitResult::Ball, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runners * 100 + c.strikes * 10 + static_cast<int>(c.pitch));
        ClearFielders();
        // lb belongs to the hub and lives across the rows; a SetupDone left from the first would
        // look like a chase in the later ones.
        lb->Reset();
        DPlayer& catcher = ModelFielder(Role::ePP_C, Vector3(0.0f, 0.0f, -1.0f));
        Runners(c.runners);
        info->strikeCount = c.strikes;
        info->hitResult = c.pitch;
        WildPitchBall();
        plays->OnWildPitch();
        EXPECT_EQ(info->hitBallCatchType, HITBALL_CATCH_TYPE::WildPitch);
        EXPECT_EQ(info->hitBallCatchType_FirstDecision, HITBALL_CATCH_TYPE::WildPitch);
        EXPECT_EQ(lb->SetupDone, c.chase);
        EXPECT_EQ(catcher.State == DEFENSE_STATE_TYPE::LoseBallCatch, c.chase);
        EXPECT_EQ(catcher.GetParameterBool("bHit"), c.block);
        EXPECT_EQ(Logged(TakeLog(), "formation.OnEvent(6)"), c.chase);
    }
}

TEST_F(PlaysFixture, NotOutThatGotAwayAlwaysChases) {
    DPlayer& catcher = ModelFielder(Role::ePP_C, Vector3(0.0f, 0.0f, -1.0f));
    // Nobody is on base, which is enough to stop the chase after a plain wild pitch; here the
    // catcher goes anyway.
    Runners(0);
    WildPitchBall();
    plays->OnNotOut_WildPitch();
    EXPECT_TRUE(lb->SetupDone);
    EXPECT_EQ(lb->CatchDPlayer(), &catcher);
    EXPECT_EQ(lb->MotionData()->ParameterValue, 20000);
    EXPECT_TRUE(info->NotOutSituation);
    EXPECT_EQ(catcher.State, DEFENSE_STATE_TYPE::LoseBallCatch);
    const auto log = TakeLog();
    EXPECT_TRUE(Logged(log, "formation.OnEvent(34)"));
    EXPECT_FALSE(Logged(log, "formation.OnEvent(6)"));
}

TEST_F(PlaysFixture, BlockedNotOutThrowsToFirstOrWaitsForTheRecheck) {
    // With the bases empty the catcher goes straight into the block state. With two runners he
    // holds the ball and the idle check is set up with 0.5, so the decision is left for later.
    struct Case { int runners; DEFENSE_STATE_TYPE state; bool recheck; };
    for (Case c : {Case{0, DEFENSE_STATE_TYPE::NotOutBlock, false}, Case{2, DEFENSE_STATE_TYPE::HaveBall, true}}) {
        SCOPED_TRACE(c.runners);
        ClearFielders();
        DPlayer& catcher = ModelFielder(Role::ePP_C, Vector3(0.0f, 0.0f, -1.0f));
        Runners(c.runners);
        plays->OnNotOut_Blocked();
        EXPECT_EQ(catcher.State, c.state);
        EXPECT_EQ(dm->BallHavePlayer(), Role::ePP_C);
        EXPECT_TRUE(info->NotOutSituation);
        EXPECT_EQ(catcher.GetParameter("CatchEndType"), c.recheck ? 102 : 0);
        EXPECT_EQ(Logged(TakeLog(), "catchIdle.Setup(2,0.500000)"), c.recheck);
    }
}

TEST_F(PlaysFixture, CatcherCatchAndFramingTimers) {
    DPlayer& catcher = ModelFielder(Role::ePP_C, Vector3(0.0f, 0.0f, -1.0f));
    catcher.SetParameter("CatcherCatchDetailType", 0);
    info->SetPitchBallReachTime(0.9f);
    dm->SetCurTime(0.1f);
    plays->OnCatcherCatchSetup();
    // The motion has to start early enough to meet the ball: the arrival, 0.9 after the clock's
    // 0.1, less the time the motion itself needs.
    const float at = 0.1f + 0.9f - AIFunc::GetCatcherCatchMotionTime(0);
    EXPECT_NEAR(Due("OnCatcherCatch"), at, 1e-5f);
    const float fired = at + 0.01f;
    dm->SetCurTime(fired);
    DInvokeManager::Update();
    // The fired OnCatcherCatch is still in the list after the update, ahead of the two timers it
    // has started, so a listed key is not proof of a timer still to come.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"OnCatcherCatch", "CatcherCatchFramingStart", "CatcherCatchFramingEnd"}));
    // Both are counted from the time of the update and not from the due time; the 0.01 added above
    // makes the difference visible at this tolerance.
    EXPECT_NEAR(Due("CatcherCatchFramingStart"), fired + 0.2f, 1e-5f);
    EXPECT_NEAR(Due("CatcherCatchFramingEnd"), fired + 1.25f, 1e-5f);
    dm->SetCurTime(fired + 1.3f);
    DInvokeManager::Update();
    EXPECT_FLOAT_EQ(catcher.GetParameterFloat("CatcherCatchEndMotionSpeed"), 10.0f);
}

TEST_F(PlaysFixture, StrikeOutEndsTheInningOnlyAfterTheThirdOut) {
    // Two outs give no inning-end event and three do. The count is set by hand before the call, as
    // if the strikeout were already in it.
    for (int outs : {2, 3}) {
        info->SetOutCount(outs);
        plays->OnStrikeOut();
        EXPECT_EQ(Logged(TakeLog(), "formation.OnEvent(25)"), outs > 2);
    }
}

TEST_F(PlaysFixture, RewindPutsFieldersBackAndStopsBeforeCatchTimersWithoutAPlayOnTheBall) {
    DPlayer& ss = ModelFielder(Role::ePP_SS, Vector3(-8.0f, 0.0f, 30.0f));
    for (HitResult r : {HitResult::BuntOut, HitResult::Homerun, HitResult::GroundDouble, HitResult::Foul}) {
        SCOPED_TRACE(static_cast<int>(r));
        ss.SetPosition_Force(Vector3(-8.0f, 0.0f, 30.0f));
        // OnHit notes where the fielder stands, and that is the place the rewind returns him to.
        // Moving him afterwards is what makes the return visible.
        plays->OnHit();
        ss.SetPosition_Force(Vector3(-2.0f, 0.0f, 25.0f));
        dm->SetCurTime(1.0f);
        info->hitResult = r;
        plays->OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
        EXPECT_EQ(Keys(), (std::vector<std::string>{"OnHitExpectDone"}));
        // Expected at 0.5 although the clock was at 1.0, so the rewind has restarted it. The four
        // results lead to no catch timer.
        EXPECT_FLOAT_EQ(Due("OnHitExpectDone"), 0.5f);
        EXPECT_EQ(HitCatchFixture::Ground(ss.FootStepPos()), Vector3(-8.0f, 0.0f, 30.0f));
        EXPECT_TRUE(dm->isAfterRewind());
        EXPECT_TRUE(Logged(TakeLog(), "formation.OnEvent(8)"));
    }
    plays->OnRewind(DEFENSE_REWIND_TIMING::Timing_Pitcher_Throw);  // other timings do nothing
    EXPECT_EQ(Keys(), (std::vector<std::string>{"OnHitExpectDone"}));
}

// A planned catch at 2.0 s: the rewind replays it with the timers of its outcome.
TEST_F(PlaysFixture, RewindSchedulesTheCatchTimersOfThePlannedOutcome) {
    struct Case { Role role; int catchType; bool fly; int motion; std::vector<std::string> keys; };
    const Case cases[] = {
        {Role::ePP_SS, 5, false, 101, {"OnHitExpectDone", "OnHitCatch", "OnHitCatchEnd", "OnCatchMoveDone"}},
        {Role::ePP_SS, 105, false, 101, {"OnHitExpectDone", "OnHitCatchError", "OnHitCatchError_Action", "OnCatchMoveDone"}},
        {Role::ePP_CF, 1, true, 90012, {"OnHitExpectDone", "OnHitCatchDivingFail", "OnCatchMoveDone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catchType);
        ClearFielders();
        DPlayer& p = ModelFielder(c.role, c.role == Role::ePP_SS ? Vector3(-8.0f, 0.0f, 30.0f) : Vector3(0.0f, 0.0f, 70.0f));
        info->hitResult = HitResult::GroundBall;
        plays->OnHit();
        // The catch is planned one metre along x from the fielder at time 2.0. The rewind replays
        // this record, which is why HasRecord is asserted before it.
        hc->Setup_By_Network(7, static_cast<std::uint8_t>(c.role), static_cast<std::uint8_t>(c.catchType), 1, 1, 1,
                             c.fly, p.FootStepPos().x + 1.0f, p.FootStepPos().z, 20.0f, 2.0f, 0.0f, 50.0f, 5.0f, 0.0f,
                             false, c.motion);
        ASSERT_TRUE(hc->HasRecord());
        plays->OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
        EXPECT_EQ(Keys(), c.keys);
        EXPECT_EQ(p.State, DEFENSE_STATE_TYPE::HitCatch);
        EXPECT_FLOAT_EQ(Due(c.keys[1]), 2.0f);  // the catch, the fumble or the missed dive
        if (c.catchType == 5) {
            // 0.25 after the catch at 2.0; a fumble's action comes later, at 2.0 + 0.6.
            EXPECT_FLOAT_EQ(Due("OnHitCatchEnd"), 2.25f);
        }
        if (c.catchType == 105) {
            EXPECT_FLOAT_EQ(Due("OnHitCatchError_Action"), 2.6f);
        }
        EXPECT_FLOAT_EQ(Due("OnCatchMoveDone"), hc->MoveEndTime());
    }
}

TEST_F(PlaysFixture, FumblePopsOutAtTheCatchAndIsChasedLater) {
    DPlayer& ss = ModelFielder(Role::ePP_SS, Vector3(-8.0f, 0.0f, 30.0f));
    info->hitResult = HitResult::GroundBall;
    plays->OnHit();
    hc->Setup_By_Network(7, 6, 105, 1, 1, 1, false, -7.0f, 30.0f, 20.0f, 2.0f, 0.0f, 50.0f, 5.0f, 0.0f, false, 101);
    plays->OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
    TakeLog();
    // Just past the catch at 2.0 and short of 2.6, so the fumble has happened and the chase has
    // not begun.
    dm->SetCurTime(2.01f);
    DInvokeManager::Update();
    EXPECT_TRUE(ss.Fumbled());
    EXPECT_TRUE(hc->PlayDone);
    EXPECT_TRUE(lb->SetupDone);
    EXPECT_EQ(lb->CatchDPlayer(), &ss);
    EXPECT_NE(ss.State, DEFENSE_STATE_TYPE::LoseBallCatch);  // the chase waits for the error delay
    // The expectation step, the fumble at the catch, then the arrival of the approach.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"formation.OnEvent(10)", "later.RecordBeforeError(6)",
                                                   "formation.OnEvent(12)"}));
    // Past 2.6, when OnHitCatchError_Action is due. The error is judged here and not at the
    // fumble, where the later plays got RecordBeforeError.
    dm->SetCurTime(2.62f);
    DInvokeManager::Update();
    EXPECT_EQ(ss.State, DEFENSE_STATE_TYPE::LoseBallCatch);
    EXPECT_EQ(info->hitBallCatchType, HITBALL_CATCH_TYPE::HardInfieldGround);
    EXPECT_TRUE(Logged(TakeLog(), "later.JudgeError(6)"));
    EXPECT_NEAR(Due("OnLoseBallCatch"), lb->Time(), 1e-4f);
}

TEST_F(PlaysFixture, ThirdOutCatchEndsTheInning) {
    for (int outs : {1, 3}) {
        SCOPED_TRACE(outs);
        ClearFielders();
        ModelFielder(Role::ePP_SS, Vector3(-8.0f, 0.0f, 30.0f));
        info->hitResult = HitResult::GroundBall;
        info->SetOutCount(outs);
        plays->OnHit();
        hc->Setup_By_Network(7, 6, 5, 1, 1, 1, false, -7.0f, 30.0f, 20.0f, 2.0f, 0.0f, 50.0f, 5.0f, 0.0f, false, 101);
        plays->OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
        TakeLog();
        dm->SetCurTime(2.01f);
        DInvokeManager::Update();
        const auto log = TakeLog();
        // The inning end, 25, takes the place of the usual catch event, 11; neither row logs both.
        // The shortstop has the ball either way.
        EXPECT_EQ(Logged(log, "formation.OnEvent(25)"), outs > 2);
        EXPECT_EQ(Logged(log, "formation.OnEvent(11)"), outs <= 2);
        EXPECT_EQ(dm->BallHavePlayer(), Role::ePP_SS);
    }
}

TEST_F(PlaysFixture, DivingMissChaserPenalisesTheDiverAndPrefersTheStrictlyNearer) {
    Roll(0, Vector3(0.0f, 0.0f, 80.0f), 0.0f, 0.0f, 6.0f, 1.5f);
    const Vector3 drop(0.0f, 0.5f, 80.0f);
    {
        // The diver stands where the ball will be at 3.2 s, the right fielder at 1.0 s.
        DPlayer& cf = ModelFielder(Role::ePP_CF, Ground(ball->GetPosition(3.2f)));
        DPlayer& rf = ModelFielder(Role::ePP_RF, Ground(ball->GetPosition(1.0f)));
        // Starts at -1 so that the 0 below is a value written by the call.
        float delay = -1.0f;
        // The list has an empty slot, which is passed over. The right fielder is chosen with no
        // delay; once he is gone, the diver is still allowed but carries 2.2.
        EXPECT_EQ(DefensePlays::ChooseDivingMissChaser(&cf, {nullptr, &cf, &rf}, *ball, drop, delay), &rf);
        EXPECT_FLOAT_EQ(delay, 0.0f);
        // Without the right fielder the diver himself goes, late.
        EXPECT_EQ(DefensePlays::ChooseDivingMissChaser(&cf, {nullptr, &cf, nullptr}, *ball, drop, delay), &cf);
        EXPECT_FLOAT_EQ(delay, 2.2f);
    }
    ClearFielders();
    // Nobody reaches it: equal times. A strictly nearer one takes over; an equally near one does not.
    struct Case { float rfX; Role expected; };
    // The left fielder is 400 away and comes first. At 300 the right fielder takes over; at 400
    // the tie leaves the earlier entry in place, so the order of the list matters.
    for (Case c : {Case{300.0f, Role::ePP_RF}, Case{400.0f, Role::ePP_LF}}) {
        SCOPED_TRACE(c.rfX);
        ClearFielders();
        DPlayer& lf = ModelFielder(Role::ePP_LF, Vector3(-400.0f, 0.0f, 80.0f));
        DPlayer& rf = ModelFielder(Role::ePP_RF, Vector3(c.rfX, 0.0f, 80.0f));
        float delay = -1.0f;
        DPlayer* chosen = DefensePlays::ChooseDivingMissChaser(nullptr, {&lf, nullptr, &rf}, *ball, drop, delay);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->DefenseRole(), c.expected);
    }
}

TEST_F(PlaysFixture, HitCommentaryBetweenTheCatchAndFiftyMetresButNotBeforeTheFirstBounce) {
    // About 26 m in the air, then a long hop that passes 50 m.
    Flight(0, Vector3(0.0f, 1.0f, 0.0f), 0.0f, 12.0f, 0.0f, 25.0f).IsUse = true;
    Bounce(1, 12.0f, 28.0f).IsUse = true;
    const float bounce = ball->GetBallBounceItem(0)->EndTime;
    const float fifty = ball->Calc_Distance_Time(50.0f);
    // The rows below need the first bounce to come before the ball passes 50 m, or the limits
    // would be the wrong way round.
    ASSERT_GT(fifty, bounce);
    struct Case { float catchTime; float expected; };
    // The catch time is held between the two limits: a late catch gives the 50 m time, one before
    // the bounce gives the bounce, and one halfway between them is kept.
    const Case cases[] = {{fifty + 2.0f, fifty}, {bounce * 0.5f, bounce}, {(bounce + fifty) * 0.5f, (bounce + fifty) * 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catchTime);
        EXPECT_FLOAT_EQ(DefensePlays::HitCommentaryTime(c.catchTime, *ball), c.expected);
    }
}

TEST_F(PlaysFixture, FumbleDirectionOffsetsByRole) {
    struct Case { Role role; float offset; };
    // The second baseman and the shortstop turn to opposite sides, -90 and 90, and the pitcher
    // turns right round; the other roles listed have no offset.
    const Case cases[] = {{Role::ePP_P, 180.0f}, {Role::ePP_C, 0.0f},  {Role::ePP_1B, 0.0f}, {Role::ePP_2B, -90.0f},
                          {Role::ePP_3B, 0.0f},  {Role::ePP_SS, 90.0f}, {Role::ePP_LF, 0.0f}, {Role::ePP_RF, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        EXPECT_FLOAT_EQ(DefensePlays::FumbleDirectionOffset(c.role), c.offset);
    }
}

TEST_F(PlaysFixture, LaterPlaysReceiveTheRunnerAndThrowCalls) {
    plays->OnRunnerRun(2);
    plays->OnRunnerArrive(3);
    plays->CancelTag(true);
    plays->OnThrowBallStart();
    // The calls are passed on in the order made, with nothing logged in between. The runner calls
    // keep their base numbers.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"later.OnRunnerRun(2)", "later.OnRunnerArrive(3)", "later.CancelTag",
                                                   "later.OnThrowBallStart"}));
}

}  // namespace

}  // namespace DefensePlaysTestLocal

}  // namespace PlaysTest
