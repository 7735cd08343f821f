/*
 * Checks a fielder's run to a base at three levels: the choice of the last step, the acts planned
 * for the fielder, and the timers and reports that follow. The planning tests fill the run record
 * with Setup_Detail, hand it to RunToBaseAct and compare the fielder's acts as text, with times to
 * two decimals. The last two tests go through RunToBase_Action instead; for the reach to be
 * reported, the defence clock must then be stepped up to it.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/throwing/DRunTagActs.h"
#include "tests/mechanism/defense/RunTagFixture.h"

namespace RunTagTest {

namespace RunToBaseTestLocal {

namespace {

using Step = DEFENSE_BASE_STEP_TYPE;

TEST(RunToBaseStep, LongFootWorksOnlyBeyondOneMetreAndThePlainRunOverrules) {
    const Vector3 base2 = Utility::GetBasePos(B::Base2);
    EXPECT_EQ(DRunTagActs::StepCandidates(base2 + Vector3{0.9f, 0.0f, 0.0f}, base2),
              (std::vector<Step>{Step::BASE_STEP_STEP_SHORT}));
    // This foot is about 4.24 m from the base (3 m on each of two axes), so every step is on
    // offer, in the fixed order run, long, short.
    EXPECT_EQ(DRunTagActs::StepCandidates(base2 + Vector3{3.0f, 0.0f, -3.0f}, base2),
              (std::vector<Step>{Step::BASE_STEP_RUN, Step::BASE_STEP_STEP_LONG, Step::BASE_STEP_STEP_SHORT}));

    struct Case {
        Vector3 foot;
        int outs;
        Step expected;
    };
    const Vector3 nearMound = base2 - Vector3{0.0f, 0.0f, 5.0f};
    const Vector3 beyondBase = base2 + Vector3{0.0f, 0.0f, 5.0f};
    // The same short step is asked for each time. It stands 5 m on the mound side of the base with
    // none or one out, and gives way to the run with two outs or when the foot lies 5 m beyond the
    // base.
    const Case cases[] = {{nearMound, 0, Step::BASE_STEP_STEP_SHORT},
                          {nearMound, 1, Step::BASE_STEP_STEP_SHORT},
                          {nearMound, 2, Step::BASE_STEP_RUN},
                          {beyondBase, 0, Step::BASE_STEP_RUN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(P(c.foot) + " outs " + std::to_string(c.outs));
        EXPECT_EQ(DRunTagActs::ChooseStep(Step::BASE_STEP_STEP_SHORT, c.foot, base2, c.outs), c.expected);
    }
}

class RunToBase : public RunTagFixture {
protected:
    // Keeps the acts that start with "Anim", in their planned order; rfind with position 0 is a
    // starts-with test. Moves and turns are dropped, so the animations can be compared on their
    // own.
    static std::vector<std::string> Anims(const DPlayer& p) {
        std::vector<std::string> out;
        for (const std::string& a : Acts(p)) {
            if (a.rfind("Anim", 0) == 0) out.push_back(a);
        }
        return out;
    }
};

TEST_F(RunToBase, TheRunAnimationFollowsTheTimeBeforeTheStep) {
    // Two outs: always the plain run, whose step takes 0.38333 s.
    info().SetOutCount(2);
    const Vector3 base2 = Utility::GetBasePos(B::Base2);
    const Vector3 foot = base2 - Vector3{6.0f, 0.0f, 6.0f};
    struct Case {
        float reach;
        std::vector<std::string> anims;
        bool onlyTurns;
    };
    // The step starts at the reach time less 0.38333 s. A reach of 1.0 gives 0.62, which leaves
    // room for a run from 0.00. A reach of 0.3 gives -0.08, before the start, so there is no run
    // animation and a ThrowTurn appears.
    const Case cases[] = {
        {1.0f, {"Anim 0.00 Run RunType=203", "Anim 0.62 BaseStep BaseStepType=1"}, false},
        {0.3f, {"Anim -0.08 BaseStep BaseStepType=1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reach);
        DPlayer& p = Fielder(Role::ePP_SS, foot);
        runToBase().Setup_Detail(Role::ePP_SS, B::Base2, 0.0f, c.reach, foot, base2, 0);
        plays->Acts().RunToBaseAct(runToBase().Info());
        EXPECT_EQ(Anims(p), c.anims);
        const std::vector<std::string> all = Acts(p);
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& a) { return a.rfind("ThrowTurn", 0) == 0; }),
                  c.onlyTurns ? 1 : 0);
        EXPECT_FLOAT_EQ(p.EndMotionTime, c.reach + 1.0f);
        EXPECT_FLOAT_EQ(p.CatchDelayEndTime, c.reach + 0.25f);
        EXPECT_EQ(p.GetParameter("CatchEndType"), 1);
        EXPECT_EQ(p.State, DEFENSE_STATE_TYPE::RunToBase);
    }
    // With time to spare the run is a directional one toward the base.
    DPlayer& p = Fielder(Role::ePP_SS, foot);
    runToBase().Setup_Detail(Role::ePP_SS, B::Base2, 0.0f, 3.0f, foot, base2, 0);
    plays->Acts().RunToBaseAct(runToBase().Info());
    const std::vector<std::string> anims = Anims(p);
    ASSERT_EQ(anims.size(), 2u);
    // The prefix leaves the last digit of the run type open, unlike the 203 that the shorter run
    // must have.
    EXPECT_EQ(anims[0].rfind("Anim 0.00 Run RunType=20", 0), 0u) << anims[0];
    // ...whose turn waits for the run to start and lasts the run turn.
    const std::vector<std::string> all = Acts(p);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& a) { return a.rfind("Turn 0.20+0.40", 0) == 0; }),
              1);
    // The move stops half a metre short of the base.
    EXPECT_EQ(Acts(p).front(), "Move 0.20-3.00 " + P(foot) + ">" + P(Utility::ExtendVector(foot, base2, -0.5f)));
}

TEST_F(RunToBase, ARunToTagEndsFacingTheMoundAndIdle) {
    const Vector3 base3 = Utility::GetBasePos(B::Base3);
    const Vector3 foot = base3 + Vector3{4.0f, 0.0f, 3.0f};
    DPlayer& p = Fielder(Role::ePP_3B, foot);
    runToBase().Setup_Detail(Role::ePP_3B, B::Base3, 1.0f, 2.0f, foot, base3, 1);
    plays->Acts().RunToBaseAct(runToBase().Info());
    // The run starts at 1.00 and the move 0.20 later, once the ThrowTurn has ended. Here the move
    // goes all the way to the base, and the final turn begins one second after the reach at 2.00.
    EXPECT_EQ(Acts(p), (std::vector<std::string>{"Move 1.20-2.00 " + P(foot) + ">" + P(base3),
                                                 "ThrowTurn 1.00+0.20 >" + P(base3), "Anim 1.00 Run RunType=33",
                                                 "Turn 3.00+0.50 >(0.00,18.80)", "Anim 2.00 Idle"}));
}

TEST_F(RunToBase, ReachReportsTheCatchAndDecidesAgainALittleLater) {
    const Vector3 base2 = Utility::GetBasePos(B::Base2);
    DPlayer& p = Fielder(Role::ePP_SS, base2 - Vector3{5.0f, 0.0f, 0.0f});
    dm->SetBallHavePlayer(Role::ePP_SS);
    ASSERT_TRUE(plays->SetupRunToBase(
        [&] {
            DBaseDefenseTimeInfo e;
            e.Player = &p;
            e.Base = B::Base2;
            e.StartTime = 0.0f;
            e.ReachTime = 1.0f;
            return e;
        }(),
        0.0f));
    plays->SendRunToBase();
    plays->RunToBase_Action();
    EXPECT_EQ(Timers(), (std::vector<std::string>{"OnBaseReach@1.00", "OnBaseReachNextDefense@1.05"}));
    EXPECT_EQ(record.Take(), (std::vector<std::string>{"send run Base2"}));

    while (dm->CurTime() < 1.0f) Step();
    EXPECT_EQ(record.Take(), (std::vector<std::string>{"report eAR_DEFENDER_BASE_CATCH ePP_SS Base2"}));
    EXPECT_EQ(p.State, DEFENSE_STATE_TYPE::HaveBall);
    EXPECT_TRUE(runToBase().PlayDone);
    EXPECT_TRUE(dm->FirstDefenseAfterCatchDone);

    // Three more steps carry the clock past the second timer at 1.05. Only the first new line is
    // fixed; what follows it is left open.
    Step(3);
    const std::vector<std::string> after = record.Take();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "formation 27 for ePP_SS at Base2");
}

TEST_F(RunToBase, ARunCancelsAPendingTag) {
    DPlayer& p = Fielder(Role::ePP_SS, Utility::GetBasePos(B::Base2));
    tag().Info().Player = &p;
    // Set up but not yet done is what makes the tag pending. The cancel must be the first line
    // recorded, ahead of anything the run itself sends.
    tag().SetupDone = true;
    runToBase().Setup_Detail(Role::ePP_SS, B::Base3, 0.0f, 2.0f, p.GetFootStepPos(), Utility::GetBasePos(B::Base3), 0);
    plays->RunToBase_Action();
    const std::vector<std::string> lines = record.Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "send tag Base_Tag_Cancel");
    EXPECT_TRUE(tag().PlayDone);
}

}  // namespace

}  // namespace RunToBaseTestLocal

}  // namespace RunTagTest
