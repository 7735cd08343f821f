/*
 * Checks what OnBaseButton does with a press: true means it is acted on at once, false that it is
 * not, in which case ReservedBase may keep it for later. The tests put the surrounding plays into
 * a state with Set, where (true, false) is a play under way and (true, true) a finished one.
 */
#include "mechanism/defense/DUserControllManager.h"

#include "tests/mechanism/defense/TimeExpectFixture.h"

namespace TimeExpectTest {

namespace DUserControllManagerTestLocal {

namespace {

using B = MBaseType;
using BaseButtons = TimeExpectFixture;

TEST_F(BaseButtons, APressDuringAThrowIsReservedUnlessTheBallFliesToThatBase) {
    thrown->Set(true, false);
    caught->Set(true, false);
    caught->targetBase = B::Base2;
    struct Case {
        B pressed;
        B reserved;
    };
    // The rows share state. Row two reserves Base3, and row three presses Base2, the throw's own
    // target, which must leave that earlier Base3 in place instead of clearing it.
    const Case cases[] = {{B::Base2, B::None}, {B::Base3, B::Base3}, {B::Base2, B::Base3}, {B::Relay, B::Relay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pressed));
        EXPECT_FALSE(user->OnBaseButton(c.pressed));
        EXPECT_EQ(user->ReservedBase, c.reserved);
    }
    dm->Reset();
    EXPECT_EQ(user->ReservedBase, B::None);
}

TEST_F(BaseButtons, APressIsActedOnOnceNothingIsInPlay) {
    struct Case {
        const char* name;
        bool hitPending;
        bool loosePending;
        bool juggle;
        bool throwDone;
        bool catchSetUp;
        bool runPending;
        bool now;
    };
    const Case cases[] = {{"nothing set up", false, false, false, false, false, false, true},
                          {"batted ball in play", true, false, false, false, false, false, false},
                          {"loose ball chased", false, true, false, false, false, false, false},
                          {"juggled", false, false, true, false, false, false, false},
                          {"throw and catch done", false, false, false, true, true, false, true},
                          {"catch set up without a throw", false, false, false, false, true, false, false},
                          {"running to a base", false, false, false, false, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hit->Set(c.hitPending, false);
        loose->Set(c.loosePending, false);
        loose->juggle = c.juggle;
        thrown->Set(c.throwDone, c.throwDone);
        // The done flag comes from throwDone, so "catch set up without a throw" is a catch still
        // pending.
        caught->Set(c.catchSetUp, c.throwDone);
        run->Set(c.runPending, false);
        // Cleared so that a reservation found below can only come from this press.
        user->ReservedBase = B::None;
        EXPECT_EQ(user->OnBaseButton(B::Base1), c.now);
        EXPECT_EQ(user->ReservedBase, c.now ? B::None : B::Base1);
    }
}

TEST_F(BaseButtons, AHolderWithTheBallTakesThePressEvenWhileAPlayRuns) {
    run->Set(true, false);
    dm->SetBallHavePlayer(Role::ePP_SS);
    // The run stays pending throughout; only the holder's state changes the answer.
    F(Role::ePP_SS).State = S::Throw;
    EXPECT_FALSE(user->OnBaseButton(B::Base3));
    F(Role::ePP_SS).State = S::HaveBall;
    EXPECT_TRUE(user->OnBaseButton(B::Base3));
    F(Role::ePP_SS).State = S::CatcherCatch;
    EXPECT_TRUE(user->OnBaseButton(B::Base3));
}

TEST_F(BaseButtons, DuringAStealAPressWaitsForTheStealFlag) {
    offense->stealScene = true;
    EXPECT_FALSE(user->OnBaseButton(B::Base2));
    EXPECT_EQ(user->ReservedBase, B::Base2);
    // stealScene stays true; the flag alone turns the second press into an immediate one.
    info->SetStealOrHoldOrWildPitch(true);
    EXPECT_TRUE(user->OnBaseButton(B::Base2));
}

}  // namespace

}  // namespace DUserControllManagerTestLocal

}  // namespace TimeExpectTest
