/*
 * Follows a base tag from the choice of side and motion to the out, the end act and the cancel.
 * Entry builds the fielder's choice, and tag().Setup either refuses it or picks the runner to tag;
 * plays->BaseTagDefense also starts the act. OnReadyTag then schedules OnTagAction or OnBaseTag,
 * depending on how soon the runner arrives, and OnBaseTag sends the action, reports an out if one
 * is due and hands over to the idle check or ends the inning. Tests run the clock with Step or
 * call a stage directly, then compare what record collected and which Timers are pending.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DCatchIdleManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/throwing/DRunTagActs.h"
#include "mechanism/throwing/DThrowCatchManager.h"
#include "tables/motion/DTagCastMotionConditionTBL.h"
#include "tables/motion/DTagCastMotionInfoTBL.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"
#include "tests/mechanism/defense/RunTagFixture.h"

namespace RunTagTest {

namespace TagPlayTestLocal {

namespace {

class TagPlay : public RunTagFixture {
protected:
    void SetUp() override {
        RunTagFixture::SetUp();
        LoadTagTables();
    }
    void TearDown() override {
        // The tables are reached through static calls, so they are shared beyond this fixture.
        // They are dropped before the base fixture is taken down, in the reverse order of SetUp.
        DestroyTagTables();
        RunTagFixture::TearDown();
    }
    // The choice of a tag at `base` by the fielder standing on it.
    static DBaseDefenseTimeInfo Entry(DPlayer& p, B base, float reach = 0.5f) {
        DBaseDefenseTimeInfo e;
        e.Type = DEFENSE_STATE_TYPE::Tag;
        e.Player = &p;
        e.Base = base;
        e.ReachTime = reach;
        return e;
    }
    // The second baseman on second with the ball and a runner from first on his way there.
    DPlayer& SecondBaseTag(Vector3 runnerAt) {
        DPlayer& p = Fielder(Role::ePP_2B, Utility::GetBasePos(B::Base2));
        dm->SetBallHavePlayer(Role::ePP_2B);
        runner = Running(Role::ePP_RUNNER_1B, B::Base1, B::Base2, runnerAt);
        return p;
    }
    RunnerAI* runner = nullptr;
};

// The throwing hand swaps forehand and backhand: 30 degrees is a forehand for a right hander and a
// backhand for a left hander. The turn is not a plain mirror image: the right hander's forehand at
// 50 needs it, the left hander's at -50 does not. Near the front, as at 5 and -14, both hands give
// a front tag with a turn.
TEST_F(TagPlay, SideOfTheTagByAngleAndHand) {
    struct Case {
        float angle;
        bool left;
        TAG_TYPE dir;
        bool rotate;
    };
    const Case cases[] = {{5.0f, false, TAG_TYPE::FrontTag, true},     {-14.0f, true, TAG_TYPE::FrontTag, true},
                          {30.0f, false, TAG_TYPE::ForeHandTag, false}, {50.0f, false, TAG_TYPE::ForeHandTag, true},
                          {-30.0f, false, TAG_TYPE::BackHandTag, false}, {30.0f, true, TAG_TYPE::BackHandTag, false},
                          {-50.0f, true, TAG_TYPE::ForeHandTag, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + (c.left ? " left" : " right"));
        tag().Info().Player = &Fielder(Role::ePP_2B, Vector3::zero, c.left);
        // Preset to the opposite of the expected value, so the check fails if SetTagType leaves
        // the out parameter unwritten.
        bool rotate = !c.rotate;
        EXPECT_EQ(tag().SetTagType(c.angle, rotate), c.dir);
        EXPECT_EQ(rotate, c.rotate);
    }
}

TEST_F(TagPlay, RowsKeyedOnTheCatchReadTheDefencesThrowCatch) {
    // The sample rows: a forehand tag after the catch motion 1 plays 121, any other forehand 111.
    auto* catches = static_cast<DThrowCatchManager*>(dm->THROW_CATCH_MANAGER());
    DThrowCatchMotionInfo caught;
    caught.ParameterValue = 1;
    // Info refers to the local caught, so the later change of its ParameterValue is seen without
    // assigning it again, and caught has to outlive the choices made below.
    catches->Info.MotionInfo = &caught;
    tag().Info().Player = &Fielder(Role::ePP_2B, Vector3::zero);
    tag().Info().Dir = TAG_TYPE::ForeHandTag;
    tag().Info().Height = 80.0f;
    std::vector<int> chosen;
    // Records 0 when no motion was found, which avoids reading an empty result.
    const auto choose = [&] {
        tag().SelectMotion();
        chosen.push_back(tag().Info().motionInfo ? tag().Info().motionInfo->ParameterValue : 0);
    };
    choose();  // no catch set up
    // The catch motion counts only once its setup is flagged as done. Its value was already 1 for
    // the first choice, which still gave 111; the same value now gives 121.
    catches->SetSetupDone(true);
    choose();
    // No forehand row asks for catch motion 2, so the choice falls back to the general 111.
    caught.ParameterValue = 2;
    choose();
    EXPECT_EQ(chosen, (std::vector<int>{111, 121, 111}));
}

TEST_F(TagPlay, SampleTagMotionsKeepTheirIdGroup) {
    // The turn and the end motion are read from the id: forehand 1xx, front 2xx, backhand 3xx,
    // pick-offs 1000 to 2999, home 3000 and up.
    using C = TAG_CAST_CONDITION_TYPE;
    for (const DTagCastMotionCondition& row : DTagCastMotionConditionTBL::GetData()) {
        SCOPED_TRACE("row " + std::to_string(row.Index) + " motion " + std::to_string(row.Result));
        // A row may not name a motion that is absent from the motion table.
        EXPECT_NE(DTagCastMotionInfoTBL::GetData(row.Result), nullptr);
        // Conditions and parameters are parallel lists; entries beyond the shorter one are not
        // looked at.
        for (std::size_t i = 0; i < row.ConditionType.size() && i < row.ConditionParam.size(); ++i) {
            // Only a parameter of 1 ties the row to a group here; other values are passed over.
            if (row.ConditionParam[i] != 1) continue;
            switch (row.ConditionType[i]) {
                // Integer division gives the group: 121 / 100 is 1, while 3001 / 100 is 30. A home
                // or pick-off row therefore cannot also demand a side, since it would fail the
                // side's check.
                case C::ForeHand: EXPECT_EQ(row.Result / 100, 1); break;
                case C::Front: EXPECT_EQ(row.Result / 100, 2); break;
                case C::BackHand: EXPECT_EQ(row.Result / 100, 3); break;
                case C::Hold1B:
                case C::Hold2B:
                case C::Hold3B:
                    EXPECT_GE(row.Result, 1000);
                    EXPECT_LT(row.Result, 3000);
                    break;
                case C::HomeBase: EXPECT_GE(row.Result, 3000); break;
                default: break;
            }
        }
    }
}

TEST_F(TagPlay, MotionIsTheFirstRowThatHolds) {
    DPlayer& p = Fielder(Role::ePP_2B, Vector3::zero);
    struct Case {
        const char* name;
        TAG_TYPE dir;
        float height;
        bool hold;
        bool homeBangBang;
        int motion;
    };
    // The last two rows differ only in isHold, which turns 301 into 1002, so the pick-off rows
    // have to come before the general side rows. For home the flag decides and not the base:
    // info.Base is Base2 throughout, yet the flag gives 3001 at height 80 and 3002 at 150.
    const Case cases[] = {{"home, low", TAG_TYPE::FrontTag, 80.0f, false, true, 3001},
                          {"home, high", TAG_TYPE::FrontTag, 150.0f, false, true, 3002},
                          {"forehand", TAG_TYPE::ForeHandTag, 80.0f, false, false, 111},
                          {"pick-off at second", TAG_TYPE::BackHandTag, 80.0f, true, false, 1002},
                          {"anything else", TAG_TYPE::BackHandTag, 80.0f, false, false, 301}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DTagInfo info;
        info.Player = &p;
        info.Base = B::Base2;
        info.Dir = c.dir;
        info.Height = c.height;
        info.isHold = c.hold;
        info.isHomeBangBangPlay = c.homeBangBang;
        const auto motion = DTagFunc::SelectMotion(info, nullptr);
        ASSERT_TRUE(motion);
        EXPECT_EQ(motion->ParameterValue, c.motion);
    }
    // A default DTagInfo yields no motion, so callers have to test the result before they read it.
    EXPECT_FALSE(DTagFunc::SelectMotion(DTagInfo(), nullptr));
}

TEST_F(TagPlay, PickOffFollowsTheRunnerOfTheBasesOwnSlot) {
    info().SetStealOrHoldOrWildPitch(true);
    DPlayer& p = Fielder(Role::ePP_2B, Utility::GetBasePos(B::Base2));
    // The runner of second has left for third; the runner from first is the one coming to second.
    Running(Role::ePP_RUNNER_2B, B::Base2, B::Base3, Utility::GetBasePos(B::Base2) + Vector3{-1.0f, 0.0f, -1.0f});
    Running(Role::ePP_RUNNER_1B, B::Base1, B::Base2, Utility::GetBasePos(B::Base1) + Vector3{-3.0f, 0.0f, 3.0f});

    DBaseDefenseTimeInfo plain = Entry(p, B::Base2);
    ASSERT_TRUE(tag().Setup(&plain, 0.0f));
    EXPECT_EQ(tag().TargetRunnerRole(), Role::ePP_RUNNER_1B);

    // HoldThrowCatch is the sole difference from the plain entry, and it moves the target from the
    // runner heading for second to the one whose slot belongs to second. The new Setup replaces
    // the earlier target without a cancel in between.
    DBaseDefenseTimeInfo pickOff = Entry(p, B::Base2);
    pickOff.HoldThrowCatch = true;
    ASSERT_TRUE(tag().Setup(&pickOff, 0.0f));
    EXPECT_EQ(tag().TargetRunnerRole(), Role::ePP_RUNNER_2B);
    EXPECT_TRUE(tag().Info().isHold);
    // He is about 1.4 m off the bag and bound for third, so having started from second does not
    // count as having reached it.
    EXPECT_FALSE(tag().Info().RunnerAlreadyReach());
    EXPECT_TRUE(tag().Update(0.0f));
}

// Refused first because nobody is coming, then because the batter is forced to first after a hit
// and needs no tag.
TEST_F(TagPlay, AForcedRunnerOrNoRunnerIsRefused) {
    DPlayer& p = Fielder(Role::ePP_1B, Utility::GetBasePos(B::Base1));
    DBaseDefenseTimeInfo entry = Entry(p, B::Base1);
    EXPECT_FALSE(tag().Setup(&entry, 0.0f));
    info().SetHit(true);
    Running(Role::ePP_BATTER, B::None, B::Base1, Vector3{5.0f, 0.0f, 5.0f});
    EXPECT_FALSE(tag().Setup(&entry, 0.0f));
    EXPECT_FALSE(tag().SetupDone);
    // A refusal leaves no half filled state behind: no fielder is kept and SetupDone stays false.
    EXPECT_EQ(tag().Info().Player, nullptr);
    // The refusal is passed on to the caller, who has to choose another play.
    EXPECT_FALSE(plays->BaseTagDefense(entry));
}

// OnTagEndAct returns true only when no runner is left alive. The third out also ends without a
// formation event, but returns false and turns the fielder to the dugout.
TEST_F(TagPlay, EndMotionByWhatIsLeftOfThePlay) {
    struct Case {
        const char* name;
        int tagType;
        int tagEndAct;
        bool runnerAlive;
        std::vector<std::string> acts;
        int catchEnd;
        bool formationEvent;
    };
    // Times in these strings are absolute. With the clock at 2.0, the turn to the centre comes 0.9
    // s later, at 2.90, and the one to the dugout at once, at 2.00.
    const std::string centre = "Turn 2.90+0.50 >(0.00,19.00)";
    const std::string dugOut = "Turn 2.00+0.50 >" + P(Utility::GetDugOutPos(false));
    // The end act and CatchEndType are separate number sets: end act 101 leads to 301, while 201
    // leads to 201 if runners are alive and otherwise leaves the parameter alone.
    const Case cases[] = {{"pick-off", 1001, 0, true, {centre}, 201, true},
                          {"others still running", 101, 101, true, {centre}, 301, true},
                          {"play over, runners alive", 101, 201, true, {}, 201, true},
                          {"play over, nobody alive", 101, 201, false, {}, 0, false},
                          {"third out", 101, 301, true, {dugOut}, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->SetCurTime(2.0f);
        DPlayer& p = Fielder(Role::ePP_2B, Utility::GetBasePos(B::Base2));
        // The runner placed by an earlier row is still there, so the row with nobody alive has to
        // put him out explicitly. The cast gives null, and the step is skipped, if that slot holds
        // no RunnerAI.
        if (c.runnerAlive) Standing(Role::ePP_RUNNER_1B, B::Base1);
        else if (RunnerAI* r = dynamic_cast<RunnerAI*>(Instance::GetRunner(Role::ePP_RUNNER_1B))) r->SetOut(true);
        p.SetParameter("TagType", c.tagType);
        p.SetParameter("TagEndAct", c.tagEndAct);
        // Cleared in each pass, so that a 0 afterwards proves the call did not write it.
        p.SetParameter("CatchEndType", 0);
        // Drops what the preparation logged, leaving just the lines caused by OnTagEndAct.
        record.Take();
        EXPECT_EQ(plays->Acts().OnTagEndAct(p), !c.runnerAlive);
        EXPECT_EQ(Acts(p), c.acts);
        EXPECT_EQ(p.GetParameter("CatchEndType"), c.catchEnd);
        EXPECT_EQ(record.Take(), c.formationEvent ? std::vector<std::string>{"formation 28 for ePP_2B at None"}
                                                  : std::vector<std::string>{});
    }
}

TEST_F(TagPlay, ARunnerWithinTheSweepIsTaggedAtOnce) {
    // Motion 301 waits 0.25 s after its ready motion: the sweep starts 0.6 s before the arrival.
    const Vector3 base2 = Utility::GetBasePos(B::Base2);
    struct Case {
        float metres;  // from second at 8 m/s
        std::vector<std::string> timers;
    };
    // At 8 m/s the runner needs 0.5 s for 4 m. The sweep should have begun 0.6 s before that, so
    // it is skipped and OnBaseTag follows after the motion's own 0.25 s. For 8 m he needs 1.0 s,
    // and OnTagAction is set for 1.0 - 0.6 = 0.40.
    const Case cases[] = {{4.0f, {"OnBaseTag@0.25"}}, {8.0f, {"OnTagAction@0.40"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        DPlayer& p = SecondBaseTag(base2 - Vector3{c.metres, 0.0f, 0.0f});
        DBaseDefenseTimeInfo entry = Entry(p, B::Base2);
        // Timers left by the first row would otherwise show up in the second row's list.
        DInvokeManager::Reset();
        dm->SetCurTime(0.0f);
        ASSERT_TRUE(tag().Setup(&entry, 0.0f));
        // Overrides the motion Setup chose, so the expected times rest on motion 301 and not on
        // the order of the condition rows.
        tag().Info().motionInfo = *DTagCastMotionInfoTBL::GetData(301);
        plays->OnReadyTag();
        EXPECT_EQ(Timers(), c.timers);
        // A prefix test: TagOut is expected to be set when the sweep is still to come and unset
        // when the tag is made at once.
        EXPECT_EQ(tag().TagOut(), c.timers.front().rfind("OnTagAction", 0) == 0);
    }
}

TEST_F(TagPlay, ATagReportsTheOutEndsAndRechecks) {
    const Vector3 base2 = Utility::GetBasePos(B::Base2);
    DPlayer& p = SecondBaseTag(base2 - Vector3{3.0f, 0.0f, 0.0f});
    DBaseDefenseTimeInfo entry = Entry(p, B::Base2);
    ASSERT_TRUE(plays->BaseTagDefense(entry));
    EXPECT_EQ(p.State, DEFENSE_STATE_TYPE::Tag);
    // The limit of 60 steps makes a tag that never finishes fail at the check below instead of
    // hanging.
    for (int i = 0; i < 60 && !tag().PlayDone; ++i) Step();
    ASSERT_TRUE(tag().PlayDone);
    const std::vector<std::string> lines = record.Take();
    // Order matters here: the cast comes before the action, and the out is reported after the
    // action was sent.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"send tag Base_Tag_Cast", "send tag Base_Tag_Action",
                                        "report eAR_DEFENDER_BASE_TAG ePP_RUNNER_1B Base2"}));
    EXPECT_EQ(p.State, DEFENSE_STATE_TYPE::HaveBall);
    const auto* idle = static_cast<DCatchIdleManager*>(dm->CATCH_IDLE_MANAGER());
    EXPECT_TRUE(idle->SetupDone);
    // The stamp is the current time plus a constant, so the next idle check is timed from the end
    // of the tag.
    EXPECT_NEAR(idle->LastCheckTime(), dm->CurTime() + DDefine::Idle_Check_Time_After_Tag, 1e-4f);
}

// A runner standing on the base does not make Setup refuse, unlike a forced one. The play has to
// run to its end so that the fielder gets back to the idle check.
TEST_F(TagPlay, ARunnerAlreadyOnTheBaseIsNotOutButTheTagStillEnds) {
    DPlayer& p = Fielder(Role::ePP_2B, Utility::GetBasePos(B::Base2));
    dm->SetBallHavePlayer(Role::ePP_2B);
    Standing(Role::ePP_RUNNER_2B, B::Base2);
    DBaseDefenseTimeInfo entry = Entry(p, B::Base2);
    ASSERT_TRUE(tag().Setup(&entry, 0.0f));
    EXPECT_TRUE(tag().Info().RunnerAlreadyReach());
    // Called directly, which skips the ready motion and its timers.
    plays->OnBaseTag();
    EXPECT_EQ(record.Take().front(), "send tag Base_Tag_Action");
    for (const std::string& line : record.lines) EXPECT_EQ(line.find("report"), std::string::npos) << line;
    EXPECT_TRUE(dm->CATCH_IDLE_MANAGER()->SetupDone);
}

TEST_F(TagPlay, AfterTheThirdOutOnlyTheInningEnds) {
    DPlayer& p = SecondBaseTag(Utility::GetBasePos(B::Base2) - Vector3{3.0f, 0.0f, 0.0f});
    DBaseDefenseTimeInfo entry = Entry(p, B::Base2);
    ASSERT_TRUE(tag().Setup(&entry, 0.0f));
    // Set after Setup and before the tag, so the tag is accepted first and OnBaseTag then finds
    // the inning over. The out is still reported, but formation 25 takes the place of the idle
    // check.
    info().SetOutCount(3);
    plays->OnBaseTag();
    EXPECT_EQ(record.Take(), (std::vector<std::string>{"send tag Base_Tag_Action",
                                                        "report eAR_DEFENDER_BASE_TAG ePP_RUNNER_1B Base2",
                                                        "formation 25"}));
    EXPECT_FALSE(dm->CATCH_IDLE_MANAGER()->SetupDone);
}

TEST_F(TagPlay, CancelRemovesTheTagTimersAndNeverReportsAnOut) {
    DPlayer& p = SecondBaseTag(Utility::GetBasePos(B::Base2) - Vector3{6.0f, 0.0f, 0.0f});
    DBaseDefenseTimeInfo entry = Entry(p, B::Base2);
    ASSERT_TRUE(plays->BaseTagDefense(entry));
    Step(12);  // past the ready motion: the sweep is scheduled
    plays->CancelTag(false);
    // Looks right after the cancel, before the clock moves, so a timer of any of the three stages
    // still pending would be caught.
    for (const std::string& t : Timers()) {
        EXPECT_EQ(t.rfind("OnReadyTag", 0), std::string::npos);
        EXPECT_EQ(t.find("OnTagAction"), std::string::npos);
        EXPECT_EQ(t.find("OnBaseTag"), std::string::npos);
    }
    // Runs well past the time the tag needed, so a callback that survived the cancel would have
    // reported its out by now.
    Step(100);
    const std::vector<std::string> lines = record.Take();
    for (const std::string& line : lines) EXPECT_EQ(line.find("report"), std::string::npos) << line;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "send tag Base_Tag_Cancel"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "formation 28 for ePP_2B at None"), lines.end());
    EXPECT_EQ(p.State, DEFENSE_STATE_TYPE::HaveBall);
    // A cancelled tag leaves its own value, different from the 201 and 301 set by OnTagEndAct.
    EXPECT_EQ(p.GetParameter("CatchEndType"), 3);
}

}  // namespace

}  // namespace TagPlayTestLocal

}  // namespace RunTagTest
