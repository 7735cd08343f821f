/*
 * Checks how the defence plays handle records received for runs, tags and throws, and how runner
 * events reach the formation. A run or throw whose fielder does not hold the ball waits in the
 * defence manager's reservePlay queue, and PlayReserve tries again later. A record that can be
 * played sets up the run or tag manager, whose SetupDone and PlayDone the tests read. The ball
 * holder is therefore the switch most of these tests turn.
 */
#include "engine/log/Debug.h"
#include "mechanism/actors/Utility.h"
#include "tests/mechanism/defense/RunTagFixture.h"

namespace RunTagTest {

namespace ReservedPlaysTestLocal {

namespace {

// Stands in for the next-play actions and notes the target base of every throw handed to it.
class ThrowReplays : public IDefenderThrowReceiver {
public:
    void OnDefenderThrow(const EventDefenderThrow& p) override { targets.push_back(p.targetBase); }
    std::vector<MBaseType> targets;
};

class ReservedPlays : public RunTagFixture {
protected:
    // A one-second run that ends exactly on the base: a start of 2.0 gives an end of 3.0. Only x
    // and z travel in the record, so height is not part of it.
    static EventDefenderRunToBase Run(Role role, B base, float start = 0.0f) {
        const Vector3 end = Utility::GetBasePos(base);
        EventDefenderRunToBase r;
        r.playerRole = role;
        r.TargetBase = base;
        r.fStartTime = start;
        r.fEndTime = start + 1.0f;
        r.fEndPosX = end.x;
        r.fEndPosZ = end.z;
        return r;
    }
};

// Both runs are reserved because the catcher has the ball when they arrive. After the shortstop
// gets it, one PlayReserve call plays one run, oldest first.
TEST_F(ReservedPlays, TwoPlaysForOneFielderPlayOnePerArrivalInOrder) {
    Fielder(Role::ePP_SS, Vector3{-5.0f, 0.0f, 30.0f});
    Fielder(Role::ePP_C, Vector3::zero);
    dm->SetBallHavePlayer(Role::ePP_C);
    plays->OnDefenderRunToBase(Run(Role::ePP_SS, B::Base2));
    plays->OnDefenderRunToBase(Run(Role::ePP_SS, B::Base3, 2.0f));
    ASSERT_EQ(dm->reservePlay.size(), 2u);
    EXPECT_FALSE(runToBase().SetupDone);

    plays->PlayReserve();  // the catcher still holds the ball
    EXPECT_FALSE(runToBase().SetupDone);

    dm->SetBallHavePlayer(Role::ePP_SS);
    std::vector<MBaseType> played;
    for (int arrival = 0; arrival < 3; ++arrival) {
        plays->PlayReserve();
        played.push_back(runToBase().SetupDone ? runToBase().Base() : B::None);
        // Clears SetupDone for the next round. Without it the third round would still read Base3
        // instead of None.
        runToBase().Reset();
    }
    EXPECT_EQ(played, (std::vector<MBaseType>{B::Base2, B::Base3, B::None}));
}

// A reserved throw needs two things: the ball in the thrower's hands and a receiver to pass it to.
TEST_F(ReservedPlays, AReservedThrowWaitsForItsReceiverAndThrower) {
    Fielder(Role::ePP_3B, Utility::GetBasePos(B::Base3));
    dm->SetBallHavePlayer(Role::ePP_C);
    EventDefenderThrow thrown;
    thrown.throwPlayerRole = Role::ePP_3B;
    thrown.targetBase = B::Base1;
    plays->ReserveDefensePacket(thrown);
    dm->SetBallHavePlayer(Role::ePP_3B);
    // The defence hands its plays the next-play actions as receiver; without one the throw waits.
    plays->SetThrowReceiver(nullptr);
    Engine::LogCapture log;
    plays->PlayReserve();
    // The failed attempt logs an error but leaves the play marked as not done, so it can still go
    // through once a receiver is set.
    EXPECT_FALSE(dm->reservePlay.front().playDone);
    EXPECT_GT(log.Count(Engine::LogType::Error), 0u);

    ThrowReplays receiver;
    plays->SetThrowReceiver(&receiver);
    plays->PlayReserve();
    // The second call must not hand over the same throw again; one target is expected.
    plays->PlayReserve();
    EXPECT_EQ(receiver.targets, (std::vector<MBaseType>{B::Base1}));
    dm->Reset();
    EXPECT_TRUE(dm->reservePlay.empty());
}

// Besides logging an error, a bad record must leave no trace: nothing queued for later, and
// neither manager set up.
TEST_F(ReservedPlays, ReceivedRecordsNamingNobodyAreDroppedAndLogged) {
    Fielder(Role::ePP_SS, Vector3{-5.0f, 0.0f, 30.0f});
    struct Case {
        const char* name;
        std::function<void()> receive;
    };
    const Case cases[] = {
        {"run of no fielder role", [&] { plays->OnDefenderRunToBase(Run(Role::ePP_NONE, B::Base2)); }},
        {"run with a broken time",
         [&] {
             // The rest of the record is valid, so the end time alone causes the refusal.
             auto r = Run(Role::ePP_SS, B::Base2);
             r.fEndTime = std::numeric_limits<float>::quiet_NaN();
             plays->OnDefenderRunToBase(r);
         }},
        {"run of an absent holder",
         [&] {
             // The left fielder is named as holder but was not placed. Holding the ball takes away
             // the usual reason to reserve the run, so it is the missing fielder that counts.
             dm->SetBallHavePlayer(Role::ePP_LF);
             plays->OnDefenderRunToBase(Run(Role::ePP_LF, B::Base2));
         }},
        {"tag of an absent runner",
         [&] {
             EventDefenderTag t;
             t.tagPlayer = Role::ePP_SS;
             t.tagBase = B::Base2;
             t.tagType = static_cast<int>(BASE_TAG_TYPE::Base_Tag_Cast);
             t.tagTargetPlayer = Role::ePP_RUNNER_1B;
             plays->OnDefenderTag(t);
         }},
        {"tag of an absent fielder",
         [&] {
             EventDefenderTag t;
             t.tagPlayer = Role::ePP_CF;
             t.tagType = static_cast<int>(BASE_TAG_TYPE::Base_Tag_Cast);
             plays->OnDefenderTag(t);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so an error from one case cannot satisfy the check of the
        // next.
        Engine::LogCapture log;
        c.receive();
        EXPECT_GT(log.Count(Engine::LogType::Error), 0u);
        EXPECT_TRUE(dm->reservePlay.empty());
        EXPECT_FALSE(runToBase().SetupDone);
        EXPECT_FALSE(tag().SetupDone);
    }
}

// The cast sets up the tag for the shortstop, and the action that completes it is accepted from
// him alone.
TEST_F(ReservedPlays, ReceivedTagActionOnlyForTheFielderOfTheLocalTag) {
    Fielder(Role::ePP_SS, Utility::GetBasePos(B::Base2));
    // Both fielders stand on second base, so position cannot tell them apart and the role has to.
    Fielder(Role::ePP_2B, Utility::GetBasePos(B::Base2));
    Running(Role::ePP_RUNNER_1B, B::Base1, B::Base2, Utility::GetBasePos(B::Base2) - Vector3{5.0f, 0.0f, 0.0f});
    EventDefenderTag t;
    t.tagPlayer = Role::ePP_SS;
    t.tagBase = B::Base2;
    t.tagType = static_cast<int>(BASE_TAG_TYPE::Base_Tag_Cast);
    t.tagTargetPlayer = Role::ePP_RUNNER_1B;
    t.endTime = 1.0f;
    plays->OnDefenderTag(t);
    ASSERT_TRUE(tag().SetupDone);
    // The same record is sent again with its type and player changed; base, target and end time
    // still match the tag already set up.
    t.tagType = static_cast<int>(BASE_TAG_TYPE::Base_Tag_Action);
    t.tagPlayer = Role::ePP_2B;
    plays->OnDefenderTag(t);
    EXPECT_FALSE(tag().PlayDone);
    t.tagPlayer = Role::ePP_SS;
    plays->OnDefenderTag(t);
    EXPECT_TRUE(tag().PlayDone);
}

// A run towards first base and a run during a steal leave the formation alone. An ordinary run to
// second sends event 21 and the arrival sends 20, each after the runner base has been set.
TEST_F(ReservedPlays, RunnerEventsMoveTheFormationExceptFirstBaseStartsAndSteals) {
    plays->OnRunnerRun(static_cast<int>(B::Base1));
    EXPECT_EQ(record.Take(), std::vector<std::string>{});

    RunnerAI* stealer = Running(Role::ePP_RUNNER_1B, B::Base1, B::Base2, Utility::GetBasePos(B::Base1));
    info().SetIsSteal(Role::ePP_RUNNER_1B, true);
    // Confirms that the runner counts as stealing, so the silence below has the steal as its
    // cause.
    ASSERT_TRUE(stealer->isSteal());
    plays->OnRunnerRun(static_cast<int>(B::Base2));
    EXPECT_EQ(record.Take(), std::vector<std::string>{});

    info().SetIsSteal(Role::ePP_RUNNER_1B, false);
    plays->OnRunnerRun(static_cast<int>(B::Base2));
    plays->OnRunnerArrive(static_cast<int>(B::Base2));
    EXPECT_EQ(record.Take(),
              (std::vector<std::string>{"runner base Base2", "formation 21", "runner base Base2", "formation 20"}));
}

}  // namespace

}  // namespace ReservedPlaysTestLocal

}  // namespace RunTagTest
