/*
 * Checks two judges of a play in progress: one polls the runners while a fielder holds the ball
 * and says when to decide again, the other charges an error when a mishap cost the defense a play.
 * Time moves only when a test sets the clock, and runners are placed by hand as standing or
 * running. For the error tests the manager is built with a scripted source of best plays, which
 * hands out one answer per question, so the order of recording and judging matters.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DCatchIdleManager.h"
#include "mechanism/plays/DErrorJudgeManager.h"
#include "tests/mechanism/defense/RunTagFixture.h"

#include <deque>

namespace RunTagTest {

namespace CatchIdleErrorJudgeTestLocal {

namespace {

class CatchIdle : public RunTagFixture {
protected:
    // The clock times at which the watch asks for a new decision, stepping 0.02 s up to `until`.
    std::vector<std::string> Reports(DCatchIdleManager& idle, float until, const std::function<void(float)>& at = {}) {
        std::vector<std::string> out;
        // The time comes from the step number rather than a running sum, so rounding does not
        // build up. A second call starts again at 0.02 s and sets the clock back.
        for (int i = 1; dm->CurTime() < until; ++i) {
            dm->SetCurTime(0.02f * static_cast<float>(i));
            // Runs before the update, so a runner changed here is already seen in the same step.
            if (at) at(dm->CurTime());
            if (idle.Update()) out.push_back(F2(dm->CurTime()));
        }
        return out;
    }
};

TEST_F(CatchIdle, BatterStandingOnFirstNeverChangesAnything) {
    DPlayer& p = Fielder(Role::ePP_SS, Vector3::zero);
    // The batter has his hit and stands on the bag, so nobody is moving and there is nothing to
    // decide again.
    info().SetHit(true);
    Standing(Role::ePP_BATTER, B::Base1);
    DCatchIdleManager idle(*dm);
    idle.Setup(&p, 0.0f);
    EXPECT_EQ(Reports(idle, 1.0f), std::vector<std::string>{});
}

TEST_F(CatchIdle, ARunningRunnerIsReportedEveryTenthUntilHeArrives) {
    DPlayer& p = Fielder(Role::ePP_SS, Vector3::zero);
    Running(Role::ePP_RUNNER_2B, B::Base2, B::Base3, Vector3{-10.0f, 0.0f, 30.0f});
    DCatchIdleManager idle(*dm);
    idle.Setup(&p, 0.0f);
    // He reaches third at 0.46 s.
    const auto arrive = [this](float t) {
        // The margins catch the single step at 0.46 s in spite of float rounding.
        if (t > 0.449f && t < 0.461f) Standing(Role::ePP_RUNNER_2B, B::Base3);
    };
    // A check falls due 0.1 s after the last report and fires on the first step past that: 0.10
    // gives 0.12, then 0.22 gives 0.24. The report at 0.48 covers the arrival, and with the runner
    // standing no more follow.
    EXPECT_EQ(Reports(idle, 1.0f, arrive), (std::vector<std::string>{"0.12", "0.24", "0.36", "0.48"}));
    EXPECT_EQ(idle.Player(), &p);
}

TEST_F(CatchIdle, NothingForAMissingFielderAndResetDisarms) {
    DCatchIdleManager idle(*dm);
    idle.Setup(nullptr, 0.0f);
    EXPECT_FALSE(idle.SetupDone);
    DPlayer& p = Fielder(Role::ePP_SS, Vector3::zero);
    Running(Role::ePP_RUNNER_1B, B::Base1, B::Base2, Vector3{10.0f, 0.0f, 25.0f});
    idle.Setup(&p, 0.5f);
    // The first check is due 0.1 s after the delay.
    EXPECT_EQ(Reports(idle, 0.58f), std::vector<std::string>{});
    // The runner is still running and the second pass goes well beyond 0.6 s, so without the reset
    // it would report him.
    idle.Reset();
    EXPECT_EQ(Reports(idle, 1.5f), std::vector<std::string>{});
}

// The best play before and after a mishap, as a test scripts it.
class ScriptedExpect : public DTimeExpectManager {
public:
    using DTimeExpectManager::DTimeExpectManager;
    // A base of None means no play is to be had; b21 marks a double play.
    struct Answer {
        MBaseType base = MBaseType::None;
        bool b21 = false;
    };
    DBaseDefenseTimeInfo* SelectBestDefense_Situation(bool, MBaseType, bool checkforError) override {
        // Error judging has to ask in this mode; a question in the other mode fails the test.
        EXPECT_TRUE(checkforError);
        if (answers.empty()) return nullptr;
        const Answer a = answers.front();
        answers.pop_front();
        // Set before the early return, so an answer without a play also clears the flags of the
        // one before.
        Setb21Double(a.b21);
        Setb41Double(false);
        if (a.base == MBaseType::None) return nullptr;
        entry.Base = a.base;
        // Both answers share this one entry, and the next call overwrites it. A caller that
        // compares before with after must copy the base first.
        return &entry;
    }
    std::deque<Answer> answers;
    DBaseDefenseTimeInfo entry;
};

class ErrorJudge : public RunTagFixture {
protected:
    void AddParts(DefenseManager::Parts& parts) override {
        parts.timeExpect = [this](DefenseManager& d) {
            auto made = std::make_unique<ScriptedExpect>(d);
            // The raw pointer is taken before ownership moves to the manager; it is for scripting
            // only and is valid as long as the manager lives.
            expect = made.get();
            return std::unique_ptr<IDTimeExpectManager>(std::move(made));
        };
    }
    ScriptedExpect* expect = nullptr;
};

TEST_F(ErrorJudge, AMishapIsAnErrorOnlyWhenItCostAPlay) {
    using A = ScriptedExpect::Answer;
    struct Case {
        const char* name;
        A before;
        A after;
        int errors;
    };
    // An error needs a play beforehand that is worse or gone afterwards. In the second row there
    // was none to lose; in the fourth the base is the same and the lost double play alone counts.
    const Case cases[] = {{"same play after the juggle", {B::Base2}, {B::Base2}, 0},
                          {"no play before the fumble", {B::None}, {B::Base1}, 0},
                          {"the play at second lost", {B::Base2}, {B::Base1}, 1},
                          {"the double play lost", {B::Base2, true}, {B::Base2, false}, 1},
                          {"nothing left after", {B::Base2}, {B::None}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DPlayer& p = Fielder(Role::ePP_SS, Vector3::zero);
        auto& judge = static_cast<DErrorJudgeManager&>(*dm->ERROR_JUDGE_MANAGER());
        judge.Reset();
        // Recording takes the first answer and judging the second. Assigning the queue also drops
        // anything an earlier row left over.
        expect->answers = {c.before, c.after};
        judge.RecordBeforeError(&p);
        judge.Judge(&p);
        EXPECT_EQ(p.ErrorCount(), c.errors);
    }
}

TEST_F(ErrorJudge, OnlyTheRecordedFielderIsJudged) {
    DPlayer& juggler = Fielder(Role::ePP_SS, Vector3::zero);
    DPlayer& other = Fielder(Role::ePP_2B, Vector3::zero);
    auto& judge = static_cast<DErrorJudgeManager&>(*dm->ERROR_JUDGE_MANAGER());
    expect->answers = {{B::Base2}, {B::Base1}};
    judge.RecordBeforeError(&juggler);
    // These answers would be an error for the juggler, but asking about another fielder charges
    // neither of them.
    judge.Judge(&other);
    EXPECT_EQ(other.ErrorCount(), 0);
    EXPECT_EQ(juggler.ErrorCount(), 0);
}

TEST_F(ErrorJudge, AMissedThrowIsOneErrorWithARunnerHeadingThere) {
    DPlayer& p = Fielder(Role::ePP_SS, Utility::GetBasePos(B::Base2));
    auto& judge = *dm->ERROR_JUDGE_MANAGER();
    // No runner is heading for second yet, so the missed throw costs nothing.
    judge.ThrowErrorJudge(&p, B::Base2);
    EXPECT_EQ(p.ErrorCount(), 0);
    Running(Role::ePP_RUNNER_1B, B::Base1, B::Base2, Vector3{10.0f, 0.0f, 25.0f});
    // A throw to the relay man is not charged, even with a runner moving.
    judge.ThrowErrorJudge(&p, B::Relay);
    EXPECT_EQ(p.ErrorCount(), 0);
    judge.ThrowErrorJudge(&p, B::Base2);
    // Judging the same throw again must not count it twice.
    judge.ThrowErrorJudge(&p, B::Base2);
    EXPECT_EQ(p.ErrorCount(), 1);
}

}  // namespace

}  // namespace CatchIdleErrorJudgeTestLocal

}  // namespace RunTagTest
