/*
 * Exercises a single umpire: acts are queued with SetActList, and Update(clock) then changes his
 * position, rotation or animator. An act carries a start and an end time, and the tests pass the
 * clock by hand to see what happens before, at and after them. The gradual turns get tests of
 * their own, because they go on from one Update to the next and follow the fly and the target, not
 * just the queued acts. Initialization, reset and pause are checked as well.
 */
#include "mechanism/umpire/Judge.h"

#include "engine/math/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/math/SameBits.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/mechanism/umpire/UmpireFixture.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace UmpireTest {

namespace JudgeTestLocal {

namespace {

using Act = JUDGEMENT_ACTION_TYPE;

// One umpire on a hand-made model, outside the manager.
class JudgeActs : public UmpireFixture {
protected:
    void SetUp() override {
        UmpireFixture::SetUp();
        model = UmpireModel("umpire");
        // GoogleTest skips the test body after a fatal failure in SetUp, so the tests can use the
        // umpire and his animator without checking again.
        ASSERT_TRUE(umpire.Initialize(Role::ePP_JUDGE_1B, model, false));
        animator = model->GetComponent<Engine::Animator>();
    }
    float Yaw() const { return model->transform()->eulerAngles().y; }
    // Only parameters of type Trigger are listed, so bThrow and bLeft cannot show up here. The
    // names come in the controller's parameter order, not in the order they were set, and expected
    // lists have to follow it.
    std::vector<std::string> SetTriggers() const {
        std::vector<std::string> out;
        for (const auto& p : animator->parameters()) {
            if (p.type == Engine::AnimatorControllerParameterType::Trigger && animator->GetBool(p.name)) {
                out.push_back(p.name);
            }
        }
        return out;
    }

    Judge umpire;
    Engine::GameObject* model = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(JudgeActs, InitializePlacesAtTheReadySpotFacingHomeAndFindsItsBones) {
    EXPECT_EQ(umpire.GetPos(), (Vector3{23.0f, 0.0f, 22.0f}));
    const Vector3 toHome = (Vector3::zero - umpire.GetPos()).normalized();
    EXPECT_LT(Vector3::Distance(model->transform()->forward(), toHome), 1e-4f);
    ASSERT_NE(umpire.playerFootStep(), nullptr);
    EXPECT_EQ(umpire.playerFootStep()->name(), "Bip001 Pelvis");
    ASSERT_NE(umpire.playerShadow(), nullptr);
    EXPECT_EQ(umpire.Bone("Root_Dummy"), umpire.playerRootDummy());
    EXPECT_EQ(umpire.Bone("Bip001 Pelvis"), umpire.playerFootStep());
    EXPECT_EQ(umpire.Bone("Missing"), nullptr);
}

TEST_F(JudgeActs, MissingAnimatorIsLoggedAndRefused) {
    Engine::LogCapture log;
    Judge bare;
    EXPECT_FALSE(bare.Initialize(Role::ePP_JUDGE_2B, UmpireModel("bare", false), false));
    bare.ForcePlayAnimation("JUDGEMENT.Process.JD_basic");
    bare.Pause();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Player.Initialize() Not found Animator Component! : bare / eRole(ePP_JUDGE_2B)",
                                        "animator == null"}));
}

TEST_F(JudgeActs, MoveHoldsAtItsStartUntilDueThenWalksAndEnds) {
    const Vector3 a{10.0f, 0.0f, 10.0f};
    const Vector3 b{20.0f, 0.0f, 30.0f};
    umpire.SetActList(Act::Move, false, 0, 1.0f, 3.0f, a, b, 0.0f);
    std::vector<Vector3> seen;
    // With start 1 and end 3, at 0.5 the act is waiting and holds him at a, at 2 he is halfway at
    // (15, 0, 20), and at 3.5 he stops at b instead of running past it.
    for (float t : {0.5f, 2.0f, 3.5f}) {
        umpire.Update(t);
        seen.push_back(umpire.GetPos());
    }
    EXPECT_EQ(seen, (std::vector<Vector3>{a, {15.0f, 0.0f, 20.0f}, b}));
    EXPECT_TRUE(umpire.GetActList().back()->End);
    umpire.SetPos(a);
    umpire.Update(4.0f);
    EXPECT_EQ(umpire.GetPos(), a) << "an ended move no longer places the umpire";
}

TEST_F(JudgeActs, RotationStartingAtZeroPlaysOnTheFirstUpdateWhateverTheClock) {
    struct Case {
        float start;
        float clock;
        bool turned;
    };
    // A start of zero or less is due at once, even with the clock at -5. A positive start waits
    // for the clock and is due when the two are equal.
    const Case cases[] = {{0.0f, -5.0f, true}, {-1.0f, -5.0f, true}, {1.0f, 0.5f, false}, {1.0f, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        model->transform()->SetRotation(Engine::Quaternion::identity);
        umpire.ClearActList();
        // The instant turn faces along the act's own two points, from (0, 0, 0) to (10, 0, 0),
        // which gives yaw 90. The umpire stands at (23, 0, 22), and that position plays no part.
        umpire.SetActList(Act::Rotate, false, 0, c.start, c.start, Vector3::zero, {10.0f, 0.0f, 0.0f}, 0.0f);
        umpire.Update(c.clock);
        EXPECT_EQ(Engine::Mathf::Approximately(Yaw(), 90.0f), c.turned) << Yaw();
        EXPECT_EQ(umpire.GetActList().back()->End, c.turned);
    }
}

TEST_F(JudgeActs, ACallOfNoneOnlyResetsTheTriggersAndTheThrowFlag) {
    animator->SetTrigger("tStrike");
    animator->SetTrigger("tBall");
    animator->SetBool("bThrow", true);
    animator->SetBool("bLeft", true);
    umpire.SetAnimParamType(P::none);
    umpire.SetActList(Act::Animation, false, 1000, 0.0f, 0.0f, {}, {}, 0.0f);
    umpire.Update(0.0f);
    EXPECT_EQ(SetTriggers(), std::vector<std::string>{});
    EXPECT_FALSE(animator->GetBool("bThrow"));
    EXPECT_TRUE(animator->GetBool("bLeft"));
}

TEST_F(JudgeActs, CallsSetTheirParameterOnceWhenDue) {
    struct Case {
        P parameter;
        std::vector<std::string> triggers;
    };
    // For fTurn_Angle and iInningEndRand the call stores a number and fires a companion trigger
    // with another name. bThrow is a plain bool, so it leaves no trigger set.
    const Case cases[] = {{P::tOut_Normal, {"tOut_Normal"}},
                          {P::fTurn_Angle, {"tTurn_Angle"}},
                          {P::iInningEndRand, {"tInningEnd"}},
                          {P::bThrow, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.parameter));
        umpire.ClearActList();
        for (const auto& p : animator->parameters()) animator->ResetTrigger(p.nameHash);
        // tHit serves as a marker. A call clears the triggers when it plays, so while tHit
        // survives nothing has played. It is set again further down to show that the next Update
        // does not repeat the call.
        animator->SetTrigger("tHit");
        umpire.SetAnimParamType(c.parameter);
        umpire.SetActList(Act::Animation, false, 1, 1.0f, 1.0f, {}, {}, -30.0f);
        umpire.Update(0.9f);
        EXPECT_EQ(SetTriggers(), std::vector<std::string>{"tHit"}) << "not due yet";
        umpire.Update(1.0f);
        EXPECT_EQ(SetTriggers(), c.triggers);
        animator->SetTrigger("tHit");
        umpire.Update(2.0f);
        const std::vector<std::string> after =
            c.triggers.empty() ? std::vector<std::string>{"tHit"} : std::vector<std::string>{"tHit", c.triggers[0]};
        EXPECT_EQ(SetTriggers(), after) << "played once";
    }
    // The angle -30 and the number 1 come from the last and the third argument of SetActList.
    // bThrow stands last in the table, so no later call can touch the flag before it is read here.
    EXPECT_FLOAT_EQ(animator->GetFloat("fTurn_Angle"), -30.0f);
    EXPECT_EQ(animator->GetInteger("iInningEndRand"), 1);
    EXPECT_TRUE(animator->GetBool("bThrow"));
}

TEST_F(JudgeActs, ActsAddedLaterOrStillWaitingPlayBesideEndedOnes) {
    const Vector3 a{1.0f, 0.0f, 1.0f};
    const Vector3 b{5.0f, 0.0f, 5.0f};
    const Vector3 c{9.0f, 0.0f, 9.0f};
    {
        SCOPED_TRACE("a move added behind an ended placing");
        umpire.SetActList(Act::SetPos, false, 0, 0.0f, 0.0f, {}, a, 0.0f);
        umpire.Update(0.0f);
        EXPECT_EQ(umpire.GetPos(), a);
        umpire.SetActList(Act::Move, false, 0, 1.0f, 2.0f, a, b, 0.0f);
        // Halfway between a and b at 1.5: the ended placing ahead of it in the list does not keep
        // the move from being updated.
        umpire.Update(1.5f);
        EXPECT_EQ(umpire.GetPos(), (Vector3{3.0f, 0.0f, 3.0f}));
    }
    {
        SCOPED_TRACE("an out call, armed as ended, behind an ended move");
        umpire.SetAnimParamType(P::tOut_Normal);
        umpire.SetActList(Act::Animation, false, 0, 3.0f, 3.0f, {}, {}, 0.0f);
        // The clock jumps from 1.5 to 2.5, over the move's end at 2, so this step still has to
        // place him exactly at b.
        umpire.Update(2.5f);
        EXPECT_EQ(umpire.GetPos(), b);
        EXPECT_EQ(SetTriggers(), std::vector<std::string>{});
        umpire.Update(3.0f);
        EXPECT_EQ(SetTriggers(), std::vector<std::string>{"tOut_Normal"});
    }
    {
        SCOPED_TRACE("a waiting move before a placing, after the list was emptied");
        umpire.ClearActList();
        umpire.SetActList(Act::Move, false, 0, 10.0f, 11.0f, c, a, 0.0f);
        umpire.SetActList(Act::SetPos, false, 0, 0.0f, 0.0f, {}, b, 0.0f);
        std::vector<Vector3> seen;
        // At 4 the waiting move holds him at c, but the placing behind it runs afterwards and wins
        // with b. The placing has then ended, so at 5 the hold at c shows. At 11 the move ends at
        // a, and at 12 nothing places him.
        for (float t : {4.0f, 5.0f, 11.0f, 12.0f}) {
            umpire.Update(t);
            seen.push_back(umpire.GetPos());
            // Moves him away after each reading, so a position seen next time must have been
            // written by that Update.
            umpire.SetPos(Vector3::zero);
        }
        EXPECT_EQ(seen, (std::vector<Vector3>{b, c, a, Vector3::zero}));
    }
    {
        SCOPED_TRACE("a turn waiting for its start behind ended acts");
        model->transform()->SetRotation(Engine::Quaternion::identity);
        umpire.SetActList(Act::Rotate, false, 0, 20.0f, 20.0f, Vector3::zero, {10.0f, 0.0f, 0.0f}, 0.0f);
        umpire.Update(19.0f);
        EXPECT_FLOAT_EQ(Yaw(), 0.0f);
        umpire.Update(20.0f);
        EXPECT_TRUE(Engine::Mathf::Approximately(Yaw(), 90.0f)) << Yaw();
    }
}

TEST_F(JudgeActs, LerpRotationKeepsTurningAfterResetUntilAnInstantTurn) {
    model->transform()->SetRotation(Engine::Quaternion::identity);
    umpire.SetActList(Act::Rotate, true, 0, 0.0f, 0.0f, umpire.GetPos(), umpire.GetPos() + Vector3{10.0f, 0.0f, 0.0f},
                      0.0f);
    umpire.Update(0.0f);
    const float first = Yaw();
    umpire.Reset(false);
    EXPECT_TRUE(umpire.GetActList().empty());
    // Each Update turns him a tenth of the remaining angle, so the yaw runs roughly 9, 17.1, 24.4,
    // 31: rising, but still short of 90 after four steps.
    std::vector<float> yaws{first};
    for (int i = 0; i < 3; ++i) {
        umpire.Update(0.0f);
        yaws.push_back(Yaw());
    }
    EXPECT_GT(first, 0.0f);
    EXPECT_TRUE(std::is_sorted(yaws.begin(), yaws.end()));
    EXPECT_LT(yaws.back(), 90.0f);
    EXPECT_GT(yaws.back(), yaws.front());

    umpire.SetActList(Act::Rotate, false, 0, 0.0f, 0.0f, umpire.GetPos(), umpire.GetPos() + Vector3{0.0f, 0.0f, -10.0f},
                      0.0f);
    umpire.Update(0.0f);
    const float stopped = Yaw();
    umpire.Update(0.0f);
    EXPECT_FLOAT_EQ(Yaw(), stopped);
    EXPECT_NEAR(stopped, 180.0f, 1e-3f);
}

TEST_F(JudgeActs, ASettledTurnTurnsAgainWhenAnythingItIsWorkedOutFromChanges) {
    // A settled umpire is left alone while he is asked the same turn; each change below must
    // turn him on the next step.
    Engine::GameObject* stand = Engine::GameObject::Create("Stand");
    const Vector3 at = umpire.GetPos();
    const auto settle = [&] {
        // Turns until one Update leaves the rotation bit for bit the same. The steps shrink as he
        // nears the target, and the cap of 2000 makes a turn that never settles fail instead of
        // looping forever.
        for (int i = 0; i < 2000; ++i) {
            const Engine::Quaternion before = model->transform()->rotation();
            umpire.Update(0.0f);
            if (Engine::SameBits(before, model->transform()->rotation())) return true;
        }
        return false;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes build on each other and must stay in this order: the third puts him under the
    // stand, and the fourth turns that same parent back.
    const Case cases[] = {
        {"the target moved",
         [&] { umpire.SetActList(Act::Rotate, true, 0, 0.0f, 0.0f, at, at + Vector3{-10.0f, 0.0f, 3.0f}, 0.0f); }},
        {"turned by hand", [&] { model->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 30.0f, 0.0f)); }},
        {"his parent turned",
         [&] {
             model->transform()->SetParent(stand->transform());
             stand->transform()->SetEulerAngles({0.0f, 40.0f, 0.0f});
         }},
        {"his parent turned back", [&] { stand->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f}); }},
        {"his parent turned about the spot he stands on",
         [&] {
             // Neither where he stands nor his own turn changes: only his parent's does.
             model->transform()->SetParent(nullptr);
             stand->transform()->SetPosition(umpire.GetPos());
             model->transform()->SetParent(stand->transform());
             stand->transform()->SetEulerAngles({0.0f, 25.0f, 0.0f});
         }},
    };
    model->transform()->SetRotation(Engine::Quaternion::identity);
    umpire.SetActList(Act::Rotate, true, 0, 0.0f, 0.0f, at, at + Vector3{10.0f, 0.0f, 0.0f}, 0.0f);
    ASSERT_TRUE(settle());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Read after the change, so the comparison measures only what Update did and not the
        // change itself.
        const Engine::Quaternion changed = model->transform()->rotation();
        umpire.Update(0.0f);
        EXPECT_FALSE(Engine::SameBits(changed, model->transform()->rotation()));
        ASSERT_TRUE(settle());
        const Vector3 facing = model->transform()->forward();
        const Vector3 wanted = (umpire.Rotate_target() - umpire.GetPos()).normalized();
        EXPECT_NEAR(Vector3::Dot(facing, wanted), 1.0f, 1e-4f);
    }
}

TEST_F(JudgeActs, WhileAFlyIsInTheAirTheUmpireTurnsTowardTheCatch) {
    model->transform()->SetRotation(Engine::Quaternion::identity);
    // The turn toward the catch is measured from Rewind_StartPos and not from where he stands, so
    // the two are made equal here.
    umpire.Rewind_StartPos = umpire.GetPos();
    SetFielding(Role::ePP_RF, true, umpire.GetPos() + Vector3{30.0f, 0.0f, 0.0f});
    umpire.SetActList(Act::SetPos, false, 0, 0.0f, 0.0f, {}, umpire.GetPos(), 0.0f);
    // A frame has to run first because that turn is scaled by deltaTime; with a frame time of zero
    // nothing would turn.
    Engine::Application::RunFrame();
    ASSERT_GT(Engine::Time::deltaTime(), 0.0f);
    umpire.Update(0.0f);
    const float turned = Yaw();
    EXPECT_GT(turned, 0.0f);
    hitCatch->PlayDone = true;
    umpire.Update(0.0f);
    EXPECT_FLOAT_EQ(Yaw(), turned);
}

TEST_F(JudgeActs, TurnsTowardTheCatchAndTheTargetMatchThePlainTurnsStepByStep) {
    // The turns keep what they worked out between steps; each step must still land on the bits
    // of the plain turn, with the catch, the start spot and the target moving under them and
    // both turns asked in the same step.
    using Engine::Quaternion;
    const Vector3 at = umpire.GetPos();
    // As a turn of a model without a parent stores it: the transform keeps the turn normalized.
    const auto plainTurn = [](Quaternion from, Vector3 direction, float factor) {
        if (direction.sqrMagnitude() == 0.0f) return from;
        return Quaternion::Slerp(from, Quaternion::LookRotation(direction), factor).normalized();
    };
    struct Case {
        const char* what;
        bool fly;
        bool target;
    };
    for (const Case& c : {Case{"toward the catch", true, false}, Case{"toward the target", false, true},
                          Case{"both in one step", true, true}}) {
        SCOPED_TRACE(c.what);
        umpire.Reset(false);
        // Reset does not end a lerp turn, so one left from the previous case is switched off by
        // hand; otherwise it would add turns that expected does not have.
        umpire.needLerpRotate = false;
        model->transform()->SetRotation(Quaternion::identity);
        umpire.Rewind_StartPos = at;
        if (c.target) umpire.SetActList(Act::Rotate, true, 0, 0.0f, 0.0f, at, at + Vector3{10.0f, 0.0f, 0.0f}, 0.0f);
        SetFielding(Role::ePP_RF, c.fly, at + Vector3{0.0f, 0.0f, 30.0f});
        Engine::Application::RunFrame();
        const float dt = Engine::Time::deltaTime();
        ASSERT_GT(dt, 0.0f);
        Quaternion expected = Quaternion::identity;
        for (int step = 0; step < 600; ++step) {
            // One input moves at a time, at steps 200, 300 and 400, so a value wrongly kept from
            // before shows at once, and the failing step number tells which input it was.
            if (step == 200) hitCatch->catchPos = at + Vector3{-30.0f, 0.0f, -5.0f};
            if (step == 300) umpire.Rewind_StartPos = at + Vector3{0.0f, 0.0f, 40.0f};
            if (step == 400 && c.target) {
                umpire.SetActList(Act::Rotate, true, 0, 0.0f, 0.0f, at, at + Vector3{0.0f, 0.0f, -10.0f}, 0.0f);
            }
            umpire.Update(0.0f);
            // The catch turn comes first, with the frame time as its factor; the target turn
            // starts from its result and uses a fixed 0.1. The order matters when both are active,
            // as the comparison is exact.
            if (c.fly) expected = plainTurn(expected, hitCatch->catchPos - umpire.Rewind_StartPos, dt);
            if (c.target) expected = plainTurn(expected, umpire.Rotate_target() - umpire.GetPos(), 0.1f);
            ASSERT_TRUE(Engine::SameBits(model->transform()->rotation(), expected)) << "step " << step;
        }
    }
}

TEST_F(JudgeActs, ResetReturnsTheHomeUmpireToHisBasicStateWithTheBattersSide) {
    // The fixture's umpire works at first base, so the home umpire, with a basic state of his own,
    // needs a second Judge and model.
    Judge home;
    Engine::GameObject* homeModel = UmpireModel("home");
    ASSERT_TRUE(home.Initialize(Role::ePP_JUDGE_H, homeModel, false));
    auto* anim = homeModel->GetComponent<Engine::Animator>();
    PutRunner(Role::ePP_BATTER, true);
    anim->SetBool("bThrow", true);
    anim->SetBool("bMoveComplete", true);
    home.SetActList(Act::SetPos, false, 0, 0.0f, 0.0f, {}, {}, 0.0f);
    home.Reset(true);
    anim->Update(0.02f);
    EXPECT_TRUE(anim->GetBool("bLeft"));
    EXPECT_FALSE(anim->GetBool("bThrow"));
    EXPECT_FALSE(anim->GetBool("bMoveComplete"));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).fullPathHash,
              Engine::Animator::StringToHash("JUDGEMENT.Process.CH_basic"));
    EXPECT_TRUE(home.GetActList().empty());
}

TEST_F(JudgeActs, PauseStopsTheAnimator) {
    umpire.Pause();
    EXPECT_EQ(animator->speed(), 0.0f);
    umpire.UnPause();
    EXPECT_EQ(animator->speed(), 1.0f);
}

}  // namespace

}  // namespace JudgeTestLocal

}  // namespace UmpireTest
