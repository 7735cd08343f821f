/*
 * Feeds relayed throws to a client that watches the defence and checks the thrower, the catcher
 * and the timers they start. A throw plays at once if the named fielder holds the ball; otherwise
 * it is logged and kept in reservePlay until PlayReserve finds the ball with him. The base field
 * can turn the throw into a juggle, and the rounding flag makes the receiver get ready to pass it
 * on. Tests set the holder before Receive, since that decides which path is taken.
 */
#include "engine/log/Debug.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/plays/DefenseRunTagPlays.h"
#include "mechanism/throwing/DThrowCatchManager.h"
#include "tests/mechanism/defense/ThrowFixture.h"
#include "tests/mechanism/packet/PacketBodies.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PacketTest {

namespace PacketThrowTestLocal {

namespace {

using ThrowTest::ThrowFixture;

// This client watches the peer field; the peer's throws arrive as relayed bodies.
class PacketThrow : public ThrowFixture {
protected:
    void SetUp() override {
        ThrowFixture::SetUp();
        info->SetDefenseControlType(MControlType::Server);
    }
    static ThrowFields SsToFirst() {
        ThrowFields t;
        t.from = static_cast<int>(Role::ePP_SS);
        t.to = static_cast<int>(Role::ePP_1B);
        t.base = static_cast<int>(B::Base1);
        return t;
    }
    // Finished acts may still be in the list, so End is checked as well as the trigger. The type
    // test must come before the cast, because the cast itself checks nothing.
    bool HasAnim(Role role, const char* trigger) {
        const auto& acts = F(role).ActList();
        return std::any_of(acts.begin(), acts.end(), [&](const auto& act) {
            return !act->End && act->type == D_ACT_TYPE::Animation &&
                   static_cast<const DActAnimation&>(*act).Trigger == trigger;
        });
    }
};

TEST_F(PacketThrow, AThrowOfTheHolderPlaysAtOnce) {
    dm->SetBallHavePlayer(Role::ePP_SS);
    Engine::LogCapture log;
    Receive(Type::DEFENDER_THROW, Throw(SsToFirst()));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_TRUE(thrower->SetupDone);
    EXPECT_EQ(thrower->Info.TargetBase, B::Base1);
    EXPECT_TRUE(catcher->SetupDone);
    EXPECT_EQ(catcher->Receiver(), Role::ePP_1B);
    EXPECT_TRUE(Pending("OnThrowBallStart"));
    EXPECT_TRUE(dm->reservePlay.empty());
}

TEST_F(PacketThrow, AThrowOfAnotherFielderWaitsLoggedUntilHeHoldsTheBall) {
    dm->SetBallHavePlayer(Role::ePP_C);
    {
        Engine::LogCapture log;
        Receive(Type::DEFENDER_THROW, Throw(SsToFirst()));
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{"송구 공 소유 선수가 패킷과 달라서 대기함 패킷 : ePP_SS, 로컬 : ePP_C"});
    }
    EXPECT_FALSE(thrower->SetupDone);
    ASSERT_EQ(dm->reservePlay.size(), 1u);

    dm->LATER_PLAYS()->PlayReserve();  // the catcher still has it
    EXPECT_FALSE(thrower->SetupDone);
    dm->SetBallHavePlayer(Role::ePP_SS);
    dm->LATER_PLAYS()->PlayReserve();
    EXPECT_TRUE(thrower->SetupDone);
    EXPECT_EQ(catcher->Receiver(), Role::ePP_1B);
    // A played entry stays in the list and is marked done, so the list's size does not tell what
    // is still waiting.
    EXPECT_TRUE(dm->reservePlay.front().playDone);
}

TEST_F(PacketThrow, AJuggledThrowRunsTheJugglePassNotTheThrow) {
    dm->SetBallHavePlayer(Role::ePP_SS);
    ThrowFields t = SsToFirst();
    // The receiver is still the first baseman, yet the juggle base keeps the catch from being set
    // up.
    t.base = static_cast<int>(B::Juggle);
    t.throwStart = 0.2f;
    Receive(Type::DEFENDER_THROW, Throw(t));
    EXPECT_TRUE(thrower->IsJuggleThrow());
    EXPECT_EQ(F(Role::ePP_SS).State, DEFENSE_STATE_TYPE::Juggle);
    EXPECT_TRUE(Pending("OnJuggle_Motion"));
    EXPECT_TRUE(Pending("OnJuggle_Ball"));
    EXPECT_FALSE(Pending("OnThrowBallStart"));
    EXPECT_FALSE(Pending("OnThrowMotionStart"));
    EXPECT_FALSE(catcher->SetupDone);
}

TEST_F(PacketThrow, ARoundingThrowQueuesTheReceiversRoundingReadyAndTheNextThrowClearsIt) {
    dm->SetBallHavePlayer(Role::ePP_CF);
    ThrowFields t;
    t.from = static_cast<int>(Role::ePP_CF);
    t.to = static_cast<int>(Role::ePP_SS);
    t.base = 0;
    t.motion = 50003;
    t.rounding = true;
    Receive(Type::DEFENDER_THROW, Throw(t));
    EXPECT_TRUE(thrower->IsRounding());
    EXPECT_TRUE(catcher->IsRoundingCatch());
    EXPECT_EQ(catcher->Receiver(), Role::ePP_SS);
    EXPECT_TRUE(HasAnim(Role::ePP_SS, "RoundingReady"));

    // The receiver has it and throws on before the rounding catch: he stops getting ready.
    dm->SetBallHavePlayer(Role::ePP_SS);
    // The new throw replaces the rounding catch, so the shortstop's pending animation must be gone
    // and the receiver becomes the first baseman.
    Receive(Type::DEFENDER_THROW, Throw(SsToFirst()));
    EXPECT_FALSE(HasAnim(Role::ePP_SS, "RoundingReady"));
    EXPECT_EQ(catcher->Receiver(), Role::ePP_1B);
}

TEST_F(PacketThrow, AThrowForTheDefenceThisClientRunsIsNotApplied) {
    info->SetDefenseControlType(MControlType::AI);
    // With the holder matching the body, the control type is the cause of the refusal, not the
    // wait for the ball.
    dm->SetBallHavePlayer(Role::ePP_SS);
    Engine::LogCapture log;
    Receive(Type::DEFENDER_THROW, Throw(SsToFirst()));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_FALSE(thrower->SetupDone);
    EXPECT_TRUE(dm->reservePlay.empty());
}

}  // namespace

}  // namespace PacketThrowTestLocal

}  // namespace PacketTest
