/*
 * Drives the run-to-base and tag plays of a watching client from relayed bodies. The fixture loads
 * the tag tables and hands the defence to the peer; the tests then place fielders, name the ball
 * holder and pass bodies to Receive. A run by a fielder without the ball goes into reservePlay
 * until PlayReserve finds him holding it, while a tag moves from cast to action or cancel. With
 * the defence under local AI control the same bodies change nothing and log errors.
 */
#include "engine/log/Debug.h"
#include "mechanism/actors/Utility.h"
#include "tests/mechanism/defense/RunTagFixture.h"
#include "tests/mechanism/packet/PacketBodies.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PacketTest {

namespace PacketRunTagTestLocal {

namespace {

using RunTagTest::RunTagFixture;
using Engine::Vector3;

int N(Role r) { return static_cast<int>(r); }
int N(B b) { return static_cast<int>(b); }
int N(BASE_TAG_TYPE t) { return static_cast<int>(t); }

// This client watches the peer field a play with runners on the bases.
class PacketRunTag : public RunTagFixture {
protected:
    void SetUp() override {
        RunTagFixture::SetUp();
        LoadTagTables();
        info().SetDefenseControlType(MControlType::Server);
    }
    void TearDown() override {
        DestroyTagTables();
        RunTagFixture::TearDown();
    }
    static Body Run(Role role, B base, float start) {
        const Vector3 end = Utility::GetBasePos(base);
        return RunToBase(N(role), N(base), start, start + 1.0f, -5.0f, 30.0f, end.x, end.z, 0);
    }
    static Body TagOf(Role tagger, BASE_TAG_TYPE type) {
        return Tag(N(tagger), N(B::Base2), N(type), N(Role::ePP_RUNNER_1B), 0.0f, 1.0f, 0);
    }
    // The shortstop holds the ball on the bag, so a tag by him can start at once. The second
    // baseman stands three metres off to give the mismatched action a real fielder.
    void SecondBaseTagSituation() {
        Fielder(Role::ePP_SS, Utility::GetBasePos(B::Base2));
        Fielder(Role::ePP_2B, Utility::GetBasePos(B::Base2) + Vector3{3.0f, 0.0f, 0.0f});
        Running(Role::ePP_RUNNER_1B, B::Base1, B::Base2, Utility::GetBasePos(B::Base2) - Vector3{5.0f, 0.0f, 0.0f});
        dm->SetBallHavePlayer(Role::ePP_SS);
    }
};

TEST_F(PacketRunTag, TheHoldersRunToBasePlaysAndAnotherFieldersWaitsForTheBall) {
    Fielder(Role::ePP_SS, Vector3{-5.0f, 0.0f, 30.0f});
    Fielder(Role::ePP_2B, Vector3{5.0f, 0.0f, 30.0f});
    dm->SetBallHavePlayer(Role::ePP_2B);
    Receive(Type::DEFENDER_RUN_TO_BASE, Run(Role::ePP_SS, B::Base2, 0.0f));
    EXPECT_FALSE(runToBase().SetupDone);
    ASSERT_EQ(dm->reservePlay.size(), 1u);

    dm->SetBallHavePlayer(Role::ePP_SS);
    plays->PlayReserve();
    ASSERT_TRUE(runToBase().SetupDone);
    EXPECT_EQ(runToBase().Base(), B::Base2);
    EXPECT_EQ(runToBase().Player()->DefenseRole(), Role::ePP_SS);
    const auto timers = Timers();
    EXPECT_NE(std::find(timers.begin(), timers.end(), "OnBaseReach@1.00"), timers.end());
    EXPECT_EQ(record.Take(), std::vector<std::string>{});  // a watcher sends nothing
}

TEST_F(PacketRunTag, TagCastActionAndCancel) {
    SecondBaseTagSituation();
    Receive(Type::DEFENDER_TAG, TagOf(Role::ePP_SS, BASE_TAG_TYPE::Base_Tag_Cast));
    ASSERT_TRUE(tag().SetupDone);
    EXPECT_EQ(tag().Player()->DefenseRole(), Role::ePP_SS);
    EXPECT_FALSE(tag().PlayDone);

    // An action for another fielder than the one of the local tag is ignored.
    Receive(Type::DEFENDER_TAG, TagOf(Role::ePP_2B, BASE_TAG_TYPE::Base_Tag_Action));
    EXPECT_FALSE(tag().PlayDone);
    Receive(Type::DEFENDER_TAG, TagOf(Role::ePP_SS, BASE_TAG_TYPE::Base_Tag_Action));
    EXPECT_TRUE(tag().PlayDone);
    EXPECT_EQ(tag().Player()->State, DEFENSE_STATE_TYPE::HaveBall);

    // The action has finished the first tag, so a second cast is needed to give the cancel
    // something to stop.
    Receive(Type::DEFENDER_TAG, TagOf(Role::ePP_SS, BASE_TAG_TYPE::Base_Tag_Cast));
    ASSERT_FALSE(tag().PlayDone);
    record.Take();
    // A clock value of its own shows that the cancel ends the catch delay at the current time.
    dm->SetCurTime(0.75f);
    Receive(Type::DEFENDER_TAG, TagOf(Role::ePP_SS, BASE_TAG_TYPE::Base_Tag_Cancel));
    EXPECT_TRUE(tag().PlayDone);
    DPlayer& ss = *tag().Player();
    EXPECT_EQ(ss.State, DEFENSE_STATE_TYPE::HaveBall);
    EXPECT_FLOAT_EQ(ss.CatchDelayEndTime, 0.75f);
    EXPECT_EQ(record.Take(), std::vector<std::string>{"formation 28 for ePP_SS at None"});
}

TEST_F(PacketRunTag, RunsAndTagsForTheDefenceThisClientRunsAreNotApplied) {
    // The shortstop already holds the ball, which leaves the control type as the reason for both
    // refusals.
    SecondBaseTagSituation();
    info().SetDefenseControlType(MControlType::AI);
    Engine::LogCapture log;
    Receive(Type::DEFENDER_RUN_TO_BASE, Run(Role::ePP_SS, B::Base2, 0.0f));
    Receive(Type::DEFENDER_TAG, TagOf(Role::ePP_SS, BASE_TAG_TYPE::Base_Tag_Cast));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_FALSE(runToBase().SetupDone);
    EXPECT_FALSE(tag().SetupDone);
    EXPECT_TRUE(dm->reservePlay.empty());
}

}  // namespace

}  // namespace PacketRunTagTestLocal

}  // namespace PacketTest
