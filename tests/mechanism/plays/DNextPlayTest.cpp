/*
 * Checks which actions DNextPlay starts when a fielder has the ball. A recording implementation of
 * IDNextPlayActions turns the calls into text lines, and the tests compare the lines in order
 * through Take. Several of them put the ball in a fielder's hands with Hold, ask for a decision
 * through BaseDefense or one of the Play methods, and read the result. Others call the receiver
 * and angle rules directly. The juggle test also runs the defence clock, since its motion and ball
 * launch come after the call that plans them.
 */
#include "mechanism/plays/DNextPlay.h"

#include "mechanism/defense/DInvokeManager.h"
#include "tests/mechanism/defense/TimeExpectFixture.h"

#include <string>
#include <vector>

namespace TimeExpectTest {

namespace DNextPlayTestLocal {

namespace {

using B = MBaseType;
using Lines = std::vector<std::string>;

std::string Name(const DPlayer& p) { return std::to_string(static_cast<int>(p.DefenseRole())); }
// Bases and fielder roles print as bare numbers, so a line can only be read by knowing the method:
// in SetupThrow(9->5) the 5 is a base, in SetupThrow_Rounding(4->5) it is a fielder.
std::string Num(B b) { return std::to_string(static_cast<int>(b)); }

// Writes every action the next play starts; every set-up succeeds.
class Actions : public IDNextPlayActions {
public:
    bool BaseTagDefense(DBaseDefenseTimeInfo& e) override {
        calls.push_back("Tag(" + Num(e.Base) + ")");
        return tagSucceeds;
    }
    bool SetupRunToBase(const DBaseDefenseTimeInfo& e, float) override {
        calls.push_back("SetupRunToBase(" + Num(e.Base) + ")");
        return true;
    }
    void RunToBase_Action() override { calls.push_back("RunToBase_Action"); }
    void SendRunToBase() override { calls.push_back("SendRunToBase"); }
    // The entry is passed by reference to a pointer, so a set-up is able to swap it for another;
    // this one leaves it alone. The suffix records the onBase flag: a shortstop's throw to second
    // reads SetupThrow(6->2,on base).
    bool SetupThrow(DBaseDefenseTimeInfo*& e, bool onBase) override {
        calls.push_back("SetupThrow(" + Name(*e->Player) + "->" + Num(e->Base) + (onBase ? ",on base)" : ")"));
        return true;
    }
    bool SetupThrow_Juggle(DPlayer& f, DPlayer& t, float) override {
        calls.push_back("SetupThrow_Juggle(" + Name(f) + "->" + Name(t) + ")");
        return true;
    }
    bool SetupThrow_Rounding(DPlayer& f, DPlayer& t, float, bool) override {
        calls.push_back("SetupThrow_Rounding(" + Name(f) + "->" + Name(t) + ")");
        return true;
    }
    ThrowView CurrentThrow() const override { return view; }
    void Throw_Action() override { calls.push_back("Throw_Action"); }
    void SetupThrowCatch(const DBaseDefenseTimeInfo& e, float, bool, bool, bool, bool, int, E_PLAYER_POSITION) override {
        calls.push_back("SetupThrowCatch(" + Num(e.Base) + ")");
    }
    void SetupThrowCatch_Rounding(DPlayer& r, DPlayer&, float) override {
        calls.push_back("SetupThrowCatch_Rounding(" + Name(r) + ")");
    }
    void RoundingReadyAct(DPlayer&, DPlayer&, float) override { calls.push_back("RoundingReadyAct"); }
    void SendThrow() override { calls.push_back("SendThrow"); }
    int IsBangBangPlayAtHomeTag(MBaseType, bool, float, E_PLAYER_POSITION&) const override { return 0; }
    void RemoveReserveFormationBehaviour(DPlayer& p, float) override { calls.push_back("RemoveReserve(" + Name(p) + ")"); }
    void MarkJuggled() override { calls.push_back("MarkJuggled"); }
    void JuggleAct(DPlayer& p, Vector3, float) override { calls.push_back("JuggleAct(" + Name(p) + ")"); }
    // The angle is rounded because a computed -59.99 would be cut to -59 by a plain cast. The two
    // values before it are cut, so a fraction in them does not show in the line.
    void LaunchLooseBall(DPlayer& p, float v, float f, float dir) override {
        calls.push_back("LaunchLooseBall(" + Name(p) + "," + std::to_string(static_cast<int>(v)) + "," +
                        std::to_string(static_cast<int>(f)) + "," + std::to_string(static_cast<int>(std::lround(dir))) + ")");
    }
    void JuggleChaseCatch(DPlayer& p) override { calls.push_back("JuggleChaseCatch(" + Name(p) + ")"); }

    // Hands over the lines and starts afresh, so two checks in one test do not see each other's
    // calls. The clear is needed because a moved-from vector has no guaranteed content.
    Lines Take() {
        Lines out = std::move(calls);
        calls.clear();
        return out;
    }
    Lines calls;
    ThrowView view;
    bool tagSucceeds = true;
};

// Members are destroyed in reverse order, so next goes before the actions it points to. It is
// built last in SetUp, once dm exists and the defence is set to AI; tests for a player-controlled
// defence change that afterwards.
class NextPlay : public TimeExpectFixture {
protected:
    void SetUp() override {
        TimeExpectFixture::SetUp();
        UsualOwners();
        info->SetDefenseControlType(MControlType::AI);
        next.emplace(*dm, &actions);
    }
    // Possession is recorded twice, in the fielder's State and in the manager's holder, and both
    // are set so that the two agree. A test that needs another state overwrites it afterwards.
    DPlayer& Hold(Role role, Vector3 at) {
        DPlayer& p = F(role);
        p.SetPosition(at);
        p.State = S::HaveBall;
        dm->SetBallHavePlayer(role);
        return p;
    }
    // B::None as user means that nobody pressed a base, so the choice is left to the code; a base
    // there is the user's own request.
    void Decide(B user = B::None) { next->BaseDefense(user, B::None, false, B::None, false); }

    Actions actions;
    std::optional<DNextPlay> next;
};

const Lines ThrowToSecondFromShort = {"SetupThrow(6->2,on base)", "Throw_Action", "SetupThrowCatch(2)", "SendThrow"};
const Lines RelayFromRight = {"SetupThrow(9->5)", "Throw_Action", "SetupThrowCatch(5)", "SendThrow"};

TEST_F(NextPlay, TheRelayButtonDoesNothingWhileAnInfielderHoldsTheBall) {
    info->SetDefenseControlType(MControlType::Player);
    struct Case {
        Role holder;
        Vector3 at;
        Lines calls;
    };
    const Case cases[] = {{Role::ePP_SS, {-9, 0, 30}, {}}, {Role::ePP_RF, {45, 0, 75}, RelayFromRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.holder));
        Hold(c.holder, c.at);
        next->OnBaseButton(B::Relay);
        EXPECT_EQ(actions.Take(), c.calls);
    }
}

TEST_F(NextPlay, NoDecisionIsMadeAfterTheThirdOut) {
    // A runner to second who is easy to beat.
    runners.ahead[B::Base2] = Runner({-10, 0, 30}, 1.0f, true, RunDirection::RunTo2B);
    struct Case {
        int outs;
        Lines calls;
    };
    // The runner is the same in both rows; the throw with one out shows that three outs, and not a
    // lack of targets, stop the first.
    const Case cases[] = {{3, {}}, {1, ThrowToSecondFromShort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outs);
        info->SetOutCount(c.outs);
        Hold(Role::ePP_SS, {-9, 0, 22});
        Decide();
        EXPECT_EQ(actions.Take(), c.calls);
    }
}

TEST_F(NextPlay, OnceTheSituationCouldEndOnlyTheUserGetsOneMoreThrowFromAnInfielderToABase) {
    dm->FirstDefenseAfterCatchDone = true;
    struct Case {
        const char* name;
        Role holder;
        Vector3 at;
        B user;
        Lines calls;
        bool granted;
    };
    const Case cases[] = {{"the computer", Role::ePP_SS, {-9, 0, 22}, B::None, {}, false},
                          {"to the relay man", Role::ePP_SS, {-9, 0, 22}, B::Relay, {}, true},
                          {"from an outfielder", Role::ePP_RF, {45, 0, 75}, B::Base2, {}, true},
                          {"from an infielder to a base", Role::ePP_SS, {-9, 0, 22}, B::Base2, ThrowToSecondFromShort, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call under test sets this flag, so it is cleared for the next row. It is granted to
        // the user even where no throw follows, as with the relay and the outfielder.
        dm->EndSituationOneMoreThrow = false;
        Hold(c.holder, c.at);
        Decide(c.user);
        EXPECT_EQ(actions.Take(), c.calls);
        EXPECT_EQ(dm->EndSituationOneMoreThrow, c.granted);
    }
}

TEST_F(NextPlay, APlayerControlledDefenseWaitsForABaseOrTakesTheReservedOne) {
    info->SetDefenseControlType(MControlType::Player);
    DPlayer& ss = Hold(Role::ePP_SS, {-9, 0, 22});
    ss.State = S::CatcherCatch;
    Decide();
    EXPECT_EQ(actions.Take(), Lines{});
    EXPECT_EQ(ss.State, S::HaveBall);
    user->SetReserveBase(B::Base2);
    Decide();
    EXPECT_EQ(actions.Take(), ThrowToSecondFromShort);
    EXPECT_EQ(user->ReservedBase, B::None);
}

TEST_F(NextPlay, WithoutAPlayTheHolderKeepsTheBall) {
    DPlayer& ss = Hold(Role::ePP_SS, {-9, 0, 22});
    Decide();
    EXPECT_EQ(actions.Take(), Lines{});
    EXPECT_EQ(ss.State, S::HaveBall);
}

TEST_F(NextPlay, AReservedBaseIsThrownAtTheCatchWhenTheThrowSkipsItsDelay) {
    info->SetDefenseControlType(MControlType::Player);
    hit->Set(true, false);
    // Stands for the end of the catch that is still due. The early throw must cancel it, or the
    // catch would finish after the ball has gone.
    DInvokeManager::Invoke("OnHitCatchEnd", [] {}, 1.0f);
    // Nine metres from second with the second baseman on the bag: a toss, which skips the
    // catch-to-throw delay.
    F(Role::ePP_2B).SetPosition({1, 0, 38.5f});
    Hold(Role::ePP_SS, {-9, 0, 38});
    next->BaseDefenseBeforeCatchDelay();
    EXPECT_EQ(actions.Take(), Lines{});
    user->SetReserveBase(B::Base2);
    next->BaseDefenseBeforeCatchDelay();
    EXPECT_EQ(actions.Take(), (Lines{"SetupThrow(6->2,on base)", "Throw_Action", "SetupThrowCatch(2)", "SendThrow"}));
    EXPECT_EQ(user->ReservedBase, B::None);
    EXPECT_TRUE(hit->PlayDone);
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnHitCatchEnd"));
}

TEST_F(NextPlay, RoundingReceiversFollowTheThrowersRole) {
    struct Case {
        Role thrower;
        bool already;
        bool steal;
        Role primary;
        Role alternative;
    };
    // Asking again leaves the pitcher with no primary, so the alternative has to serve. The steal
    // flag moves the shortstop's primary from the third baseman to the pitcher and leaves the
    // second baseman as alternative.
    const Case cases[] = {{Role::ePP_P, false, false, Role::ePP_2B, Role::ePP_SS},
                          {Role::ePP_P, true, false, Role::ePP_NONE, Role::ePP_SS},
                          {Role::ePP_C, false, false, Role::ePP_P, Role::ePP_3B},
                          {Role::ePP_1B, true, false, Role::ePP_P, Role::ePP_SS},
                          {Role::ePP_2B, false, false, Role::ePP_SS, Role::ePP_3B},
                          {Role::ePP_3B, false, false, Role::ePP_SS, Role::ePP_2B},
                          {Role::ePP_SS, false, false, Role::ePP_3B, Role::ePP_2B},
                          {Role::ePP_SS, false, true, Role::ePP_P, Role::ePP_2B},
                          {Role::ePP_LF, false, true, Role::ePP_P, Role::ePP_2B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.thrower)) + (c.already ? " again" : "") + (c.steal ? " steal" : ""));
        info->SetStealOrHoldOrWildPitch(c.steal);
        const DNextPlay::RoundingReceivers r = next->GetRoundingReceivers(F(c.thrower), c.already);
        EXPECT_EQ(r.primary, c.primary);
        EXPECT_EQ(r.alternative, c.alternative);
    }
}

TEST_F(NextPlay, AnOutfielderFlipsToTheNearerMiddleInfielderAndToSecondWhenEquallyFar) {
    F(Role::ePP_2B).SetPosition({10, 0, 40});
    F(Role::ePP_SS).SetPosition({-10, 0, 40});
    struct Case {
        Vector3 at;
        Role primary;
    };
    // From x = -1 the shortstop at -10 is 9 across and the second baseman at 10 is 11 across, with
    // 40 in depth for both. At x = 0 they tie and the second baseman wins.
    const Case cases[] = {{{0, 0, 80}, Role::ePP_2B}, {{-1, 0, 80}, Role::ePP_SS}, {{1, 0, 80}, Role::ePP_2B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        F(Role::ePP_CF).SetPosition(c.at);
        EXPECT_EQ(next->GetRoundingReceivers(F(Role::ePP_CF), false).primary, c.primary);
    }
}

// From (9, 0, 38) the shortstop is 18 metres away at x = -9 and 8 at x = 1. In the latter case the
// third baseman at (-20, 0, 24), about 32 metres off, takes over; at (3, 0, 35) he is under 7
// metres away too, so no call is made at all.
TEST_F(NextPlay, ARoundingReceiverNearerThanTenMetresIsNeverUsed) {
    struct Case {
        const char* name;
        Vector3 shortstop;
        Vector3 third;
        Lines calls;
    };
    const Lines toThird = {"SetupThrow_Rounding(4->5)", "Throw_Action", "SetupThrowCatch_Rounding(5)",
                           "RoundingReadyAct", "RemoveReserve(4)", "RemoveReserve(5)"};
    const Lines toShort = {"SetupThrow_Rounding(4->6)", "Throw_Action", "SetupThrowCatch_Rounding(6)",
                           "RoundingReadyAct", "RemoveReserve(4)", "RemoveReserve(6)"};
    // The second baseman rounds from (9, 0, 38).
    const Case cases[] = {{"shortstop far enough", {-9, 0, 38}, {-20, 0, 24}, toShort},
                          {"shortstop too near", {1, 0, 38}, {-20, 0, 24}, toThird},
                          {"both too near", {1, 0, 38}, {3, 0, 35}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        F(Role::ePP_SS).SetPosition(c.shortstop);
        F(Role::ePP_3B).SetPosition(c.third);
        next->Play_Rounding(&F(Role::ePP_2B), 1.0f);
        EXPECT_EQ(actions.Take(), c.calls);
    }
}

TEST_F(NextPlay, AJuggledBallPopsOutTurnedByTheJugglersRole) {
    struct Case {
        Role juggler;
        float turn;
    };
    // The turn is added to the bearing of the target: from (1, 1) to (11, 11) is 45 degrees, so
    // the shortstop gives -15 and the second baseman 225. The result is not wrapped to 180.
    const Case cases[] = {{Role::ePP_SS, -60.0f}, {Role::ePP_LF, -60.0f}, {Role::ePP_3B, 60.0f}, {Role::ePP_RF, 60.0f},
                          {Role::ePP_2B, 180.0f}, {Role::ePP_CF, 180.0f}, {Role::ePP_1B, 0.0f},  {Role::ePP_P, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.juggler));
        // The target lies 45 degrees to the right of straight up the field.
        EXPECT_FLOAT_EQ(DNextPlay::JuggleDirectionAngle(c.juggler, {1, 0, 1}, {11, 0, 11}), 45.0f + c.turn);
    }
}

TEST_F(NextPlay, AJuggleRunsItsMotionBallAndCatchOnTheDefenceClock) {
    DPlayer& ss = Hold(Role::ePP_SS, {-9, 0, 22});
    DBaseDefenseTimeInfo entry;
    entry.Player = &ss;
    entry.Target = &F(Role::ePP_2B);
    entry.Base = B::Juggle;
    actions.view.Time = 0.1f;
    actions.view.BallStartTime = 0.3f;
    actions.view.DelayEndTime = 0.5f;
    // Ten metres straight up the field gives a bearing of 0, so the logged launch angle is the
    // shortstop's turn of -60 alone.
    actions.view.TargetPos = ss.GetFootStepPos() + Vector3{0, 0, 10};
    loose->Set(true, false);
    dm->SetPlay(true);
    next->Play_Throw(entry);
    EXPECT_EQ(ss.State, S::Juggle);
    // These happen during the call itself. The motion and the launch are missing because they wait
    // for their times on the clock.
    EXPECT_EQ(actions.Take(), (Lines{"SetupThrow_Juggle(6->4)", "MarkJuggled", "RemoveReserve(6)", "SendThrow"}));
    Lines seen;
    for (int step = 0; step < 30; ++step) {
        dm->DUpdate(true);
        for (const std::string& line : actions.Take()) seen.push_back(line);
    }
    // Launched 60 degrees to the left of the line toward the target.
    EXPECT_EQ(seen, (Lines{"JuggleAct(6)", "LaunchLooseBall(6,45,15,-60)"}));
    EXPECT_TRUE(ss.Juggled());
}

}  // namespace

}  // namespace DNextPlayTestLocal

}  // namespace TimeExpectTest
