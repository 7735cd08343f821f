/*
 * Exercises the batter's side of a play: AIFunc picks a swing and zone from the pitch position and
 * the hub's info, writes hit steps to the batter's animator, and schedules named offence calls on
 * the defence clock. The tests fill the info container first, call AIFunc, then read the animator
 * parameters, the invoke list or the motions sent through the callback sender. The hub runs on
 * fake parts but with a real defence, because that is what carries out the scheduled calls. The
 * last two tests cover AnimatorBatter, which moves the model with the animator root during a
 * listed set of states.
 */
#include "mechanism/batter/AnimatorBatter.h"
#include "mechanism/batter/BatterMotion.h"
#include "mechanism/hub/AIFunc.h"

#include "engine/math/Random.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/offense/RunnerAI.h"
#include "tables/rules/BatterConstTBL.h"
#include "tables/rules/GameConfigTBL.h"
#include "tests/mechanism/actors/ActorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace BatterMotionTestLocal {

namespace {

using namespace ActorTest;

// Writes the batter constants a test needs without a table file.
struct BatterConsts : BatterConstTBL {
    static void Set(BatterConst c, float v) {
        // Naming the member through the derived struct gives a pointer to a member of the base, so
        // it can be applied to the shared table, which is not itself a BatterConsts.
        auto& d = BatterConstTBL::Inst().*(&BatterConsts::datas);
        d[static_cast<std::size_t>(c)] = v;
    }
};

class RecordingSender : public CallBackManager::Sender {
public:
    void OnSend_N_MATCH_ATTACKER_MOTION(ORunnerMotionInfo info) override { sent.push_back(info); }
    std::vector<ORunnerMotionInfo> sent;
};

// No batter exists until a test calls Batter(), and the helpers Int, Bool and Float read through
// that pointer, so they need the call first.
class BatterFixture : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        Engine::Random::InitState(5);
        // A blend value within 0.3 of the middle counts as the centre column or row; the zones
        // expected by the swing choice test rely on this width.
        GameConfigTBL::Inst().AddData(static_cast<int>(GameConfigType::HitBlendDeadZone_X), 0.3f, 0.3f, 0.3f);
        GameConfigTBL::Inst().AddData(static_cast<int>(GameConfigType::HitBlendDeadZone_Y), 0.3f, 0.3f, 0.3f);
        using C = BatterConst;
        for (auto [c, v] : std::vector<std::pair<C, float>>{{C::HitEventDelayTime, 0.05f}, {C::HitReadyTime, 0.4f},
                                                            {C::HitMotionTime, 0.5f}, {C::BuntHitMotionTime, 0.45f},
                                                            {C::PowerSwingTime, 0.3f}, {C::BuntSwingTime, 0.2f},
                                                            {C::CenterSwingTime_R, 0.25f}, {C::CenterSwingTime_L, 0.35f},
                                                            {C::SafeSignTime, 0.8f}}) {
            BatterConsts::Set(c, v);
        }
        // The real defence runs the offence's named calls on its clock.
        Instance::Destroy();
        Instance::ManagerFactories parts = Fakes();
        // Initialize fills an empty factory slot with the real part, while the slots already
        // filled keep their fakes.
        parts.defense = {};
        Instance::Initialize({}, std::move(parts));
        // Action, sender and info pointer are set up only after Initialize, since Destroy and
        // Initialize replace the hub they are attached to.
        Instance::CALLBACK_MANAGER()->SetAction(&action);
        Instance::CALLBACK_MANAGER()->SetSender(&sender);
        info = Instance::INFO_CONTAINER();
    }
    void TearDown() override {
        // Both tables are shared singletons that outlive the test, so the values written in SetUp
        // are put to zero before the base fixture ends.
        GameConfigTBL::Inst().AddData(static_cast<int>(GameConfigType::HitBlendDeadZone_X), 0.0f, 0.0f, 0.0f);
        GameConfigTBL::Inst().AddData(static_cast<int>(GameConfigType::HitBlendDeadZone_Y), 0.0f, 0.0f, 0.0f);
        for (int c = 0; c < static_cast<int>(BatterConst::Max); ++c) BatterConsts::Set(static_cast<BatterConst>(c), 0.0f);
        ActorFixture::TearDown();
    }
    Actor* Batter(bool left = false) {
        batter = SampleActor(10, E_PLAYER_POSITION::ePP_BATTER, "PlayerAttacker", left);
        return batter;
    }
    int Int(const char* p) const { return batter->animator()->GetInteger(p); }
    bool Bool(const char* p) const { return batter->animator()->GetBool(p); }
    float Float(const char* p) const { return batter->animator()->GetFloat(p); }

    // The calls scheduled on the defence clock, which stands at 0: name and delay.
    static std::vector<std::pair<std::string, float>> Invoked() {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& timer : DInvokeManager::InvokeList()) out.emplace_back(timer.GetKey(), timer.TargetTime());
        return out;
    }

    RecordingSender sender;
    InfoContainer* info = nullptr;
    Actor* batter = nullptr;
};

// Pins three results of one call: swing, zone and miss flag. Zones count from 1 at the top left to
// 9, row by row. The offset from the middle (0, 0.72) is measured against the half sizes 0.275 and
// 0.3: x -0.1 gives about -0.36, beyond the 0.3 dead zone, so the zone is 4, while x 0.05 gives
// about 0.18 and stays in 5.
TEST_F(BatterFixture, SwingChoiceByZoneCountAndOutcome) {
    Batter();
    struct Case {
        const char* what;
        Engine::Vector2 pos;
        bool hit, foul, hbp, bunt;
        int strikes;
        float distance;
        batter_swing swing;
        int zone;
        bool missFlag;
    };
    using S = batter_swing;
    // Distance separates hit_normal at 50 from hit_power at 95. A foul off a full swing plays as a
    // miss with one strike or two, but leaves the miss flag down; the two-strike bunt foul has its
    // own swing. Misses turn into the _out swings when two strikes are already counted, and a hit
    // by pitch still returns hit_normal.
    const std::vector<Case> cases{
        {"centre", {0, 0.72f}, true, false, false, false, 0, 50, S::hit_normal, 5, false},
        {"top right corner", {0.275f, 1.02f}, true, false, false, false, 0, 50, S::hit_normal, 3, false},
        {"bottom left corner", {-0.275f, 0.42f}, true, false, false, false, 0, 50, S::hit_normal, 7, false},
        {"inside the dead zone", {0.05f, 0.75f}, true, false, false, false, 0, 50, S::hit_normal, 5, false},
        {"middle left", {-0.1f, 0.72f}, true, false, false, false, 0, 50, S::hit_normal, 4, false},
        {"big hit", {0, 0.5f}, true, false, false, false, 0, 95, S::hit_power, 8, false},
        {"two-strike foul", {0, 0.72f}, true, true, false, false, 2, 0, S::miss, 5, false},
        {"one-strike foul", {0, 0.72f}, true, true, false, false, 1, 0, S::miss, 5, false},
        {"two-strike bunt foul", {0, 0.72f}, true, true, false, true, 2, 0, S::bunt_foul, 5, false},
        {"bunt hit", {0, 0.72f}, true, false, false, true, 0, 10, S::bunt_swing, 5, false},
        {"swinging strike", {0, 0.72f}, false, false, false, false, 1, 0, S::miss, 5, true},
        {"swinging strike three", {0, 0.72f}, false, false, false, false, 2, 0, S::miss_out, 5, true},
        {"bunt miss", {0, 0.72f}, false, false, false, true, 0, 0, S::bunt_miss, 5, true},
        {"bunt strike three", {0, 0.72f}, false, false, false, true, 2, 0, S::bunt_out, 5, true},
        {"hit by pitch", {-0.275f, 0.42f}, false, false, true, false, 0, 0, S::hit_normal, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        info->SetHit(c.hit);
        info->SetFoul(c.foul);
        info->SetHitByPitch(c.hbp);
        info->SetStrikeCount(c.strikes);
        info->SetHitDistance(c.distance);
        // GetSwingMotion raises this flag on a miss, so it is cleared for each case; a leftover
        // true would spoil the next case that expects false.
        info->SetMissSwing(false);
        batter_swing swing = S::none;
        int zone = 0;
        AIFunc::GetSwingMotion(c.bunt, c.pos, swing, zone);
        EXPECT_EQ(swing, c.swing);
        EXPECT_EQ(zone, c.zone);
        EXPECT_EQ(info->isMissSwing, c.missFlag);
    }
    batter_swing swing = batter_swing::none;
    int zone = 0;
    // Right edge, halfway down from the middle: 0.275 / 0.275 = 1 and (0.57 - 0.72) / 0.3 = -0.5.
    AIFunc::GetSwingMotion(false, {0.275f, 0.57f}, swing, zone);
    EXPECT_FLOAT_EQ(Float("fHitBlendX"), 1.0f);
    EXPECT_FLOAT_EQ(Float("fHitBlendY"), -0.5f);
}

// The position is the top right corner, which gave zone 3 for a normal hit; a home run of 140
// ignores it and returns 5.
TEST_F(BatterFixture, BigHomeRunForcesTheCentreAndBothSwingsOccur) {
    Batter();
    info->SetHit(true);
    info->SetHitResult(HitResult::Homerun);
    info->SetHitDistance(140.0f);
    std::set<batter_swing> seen;
    // The swing is drawn at random, so many draws are needed for both kinds to turn up; comparing
    // the whole set afterwards also rules out a third kind.
    for (int i = 0; i < 40; ++i) {
        batter_swing swing = batter_swing::none;
        int zone = 0;
        AIFunc::GetSwingMotion(false, {0.275f, 1.02f}, swing, zone);
        EXPECT_EQ(zone, 5);
        seen.insert(swing);
    }
    EXPECT_EQ(seen, (std::set<batter_swing>{batter_swing::hit_homerun_1, batter_swing::hit_homerun_2}));
}

// Batter() is not called here. The swing starts as hit_power so that the none result has to be
// written by the call, and the zone comes back as 5 although the position is off centre.
TEST_F(BatterFixture, NoBatterGivesNoSwingAndSchedulesNothing) {
    batter_swing swing = batter_swing::hit_power;
    int zone = 0;
    AIFunc::GetSwingMotion(false, {0.2f, 0.9f}, swing, zone);
    EXPECT_EQ(swing, batter_swing::none);
    EXPECT_EQ(zone, 5);
    info->SetHit(true);
    Instance::OPTION()->SetFlag(Option::Flag::Disable_HitRewind);
    AIFunc::SetBatterHitStep(batter_hitstep::hit, true);
    EXPECT_TRUE(Invoked().empty());
}

// Works through the steps in sequence on one batter. The invoke list grows with the calls, so
// Reset comes before a check that should see new entries only.
TEST_F(BatterFixture, HitStepsWriteParametersAndScheduleCalls) {
    Batter();
    info->SetHit(true);
    info->SetSwingType(batter_swing::hit_normal);
    info->SetStrikezoneType(strikezoneArea::mid_center);
    using V = std::vector<std::pair<std::string, float>>;

    // No rewind: run follows at once after the hit and swing motions.
    Instance::OPTION()->SetFlag(Option::Flag::Disable_HitRewind);
    AIFunc::SetBatterHitStep(batter_hitstep::hit, false);
    // The run time is HitMotionTime plus the right-handed centre swing time: 0.5 + 0.25 = 0.75.
    EXPECT_EQ(Invoked(), (V{{"offense_OnHit", 0.05f}, {"offense_OnRun", 0.75f}}));
    EXPECT_EQ(Int("nHitStep"), 2);
    EXPECT_EQ(Int("nStrikeZone"), 5);
    EXPECT_EQ(Int("nSwing"), 0);
    EXPECT_TRUE(Bool("bReady"));
    EXPECT_TRUE(Bool("bHit"));

    // With the hit rewind on, the run waits for the rewind's own call.
    Instance::OPTION()->AddFlag(Option::Flag::Disable_HitRewind, false);
    DInvokeManager::Reset();
    AIFunc::SetBatterHitStep(batter_hitstep::hit, false);
    EXPECT_EQ(Invoked(), (V{{"offense_OnHit", 0.05f}}));
    DInvokeManager::Reset();
    AIFunc::SetBatterHitStep(batter_hitstep::hit, true);
    EXPECT_EQ(Invoked(), (V{{"offense_OnHit", 0.05f}, {"offense_OnRun", 0.75f}}));

    // Of the next four calls two schedule a run: the power swing at its 0.3 and the home run swing
    // at 0. The ready step and the swing on a foul add nothing. Entries with the same name stay
    // side by side and do not replace one another.
    DInvokeManager::Reset();
    info->SetSwingType(batter_swing::hit_power);
    AIFunc::SetBatterHitStep(batter_hitstep::swing, true);
    info->SetSwingType(batter_swing::hit_homerun_2);
    AIFunc::SetBatterHitStep(batter_hitstep::swing, true);
    info->SetSwingType(batter_swing::hit_normal);
    AIFunc::SetBatterHitStep(batter_hitstep::ready, true);
    info->SetFoul(true);
    AIFunc::SetBatterHitStep(batter_hitstep::swing, true);
    EXPECT_EQ(Invoked(), (V{{"offense_OnRun", 0.3f}, {"offense_OnRun", 0.0f}}));
    EXPECT_EQ(Int("nHitStep"), 3);

    // Cancel and wait drop the ready and hit flags.
    info->SetFoul(false);
    AIFunc::SetBatterHitStep(batter_hitstep::cancel, false);
    EXPECT_FALSE(Bool("bReady"));
    EXPECT_FALSE(Bool("bHit"));
    EXPECT_EQ(Int("nBatterValue"), 0);

    // The batter's current step read back from the animator.
    DInvokeManager::Reset();
    // Step number 2 is the hit step, as checked above. UpdateBatterHitStep acts on it like a call
    // with a false second argument: the rewind is on, so offense_OnHit is scheduled alone.
    batter->animator()->SetInteger("nHitStep", 2);
    AIFunc::UpdateBatterHitStep();
    EXPECT_EQ(Invoked(), (V{{"offense_OnHit", 0.05f}}));
}

TEST_F(BatterFixture, StepTimesByHandednessAndKind) {
    info->SetStrikezoneType(strikezoneArea::mid_center);
    EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::hit_normal, false), 0.25f);
    EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::hit_normal, true), 0.35f);
    EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::bunt_swing, true), 0.2f);
    EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::hit_homerun_1, false), 0.0f);
    EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::miss, false), 0.0f);
    info->SetStrikezoneType(strikezoneArea::out_top_left);
    EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::hit_normal, false), 0.0f);
    info->SetStrikezoneType(strikezoneArea::mid_center);
    // Both end steps count: ready 0.4, hit 0.5 and the left-handed centre swing 0.35 give 1.25.
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepSectionTime(batter_hitstep::ready, batter_hitstep::swing,
                                                  batter_swing::hit_normal, false, true),
                    0.4f + 0.5f + 0.35f);
    // A range of one step gives that step alone, here with the bunt time 0.45 in place of 0.5. A
    // range whose end comes before its start, as in the next check, gives 0.
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepSectionTime(batter_hitstep::hit, batter_hitstep::hit, batter_swing::bunt_swing,
                                                  true, false),
                    0.45f);
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepSectionTime(batter_hitstep::swing, batter_hitstep::ready,
                                                  batter_swing::hit_normal, false, false),
                    0.0f);
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::cancel, batter_swing::hit_normal, false, false), 0.0f);
}

// The detail depends on how the pitch ended. A missed swing gives 4 on a strike and 5 on a
// strikeout, and a ball without a swing gives 1. Nothing is sent once three outs are reached,
// which covers a strikeout with two outs already counted: 2 + 1 = 3.
TEST_F(BatterFixture, HomeStealClearsTheBoxByOutsAndSwing) {
    Batter();
    offense->myClient = true;
    offense->clock = 2.5f;
    struct Case {
        int outs;
        HitResult result;
        bool miss;
        int detail;  // -1: nothing sent
    };
    const std::vector<Case> cases{
        {0, HitResult::Strike, true, 4},    {1, HitResult::StrikeOut, true, 5}, {2, HitResult::Strike, true, 4},
        {2, HitResult::StrikeOut, true, -1}, {0, HitResult::Ball, false, 1},    {3, HitResult::Strike, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outs);
        sender.sent.clear();
        info->SetOutCount(c.outs);
        info->SetHitResult(c.result);
        info->SetMissSwing(c.miss);
        AIFunc::SetBatterOnHomeSteal();
        if (c.detail < 0) {
            EXPECT_TRUE(sender.sent.empty());
            continue;
        }
        ASSERT_EQ(sender.sent.size(), 1u);
        const ORunnerMotionInfo& m = sender.sent[0];
        EXPECT_EQ(m.runnerRole, E_PLAYER_POSITION::ePP_BATTER);
        EXPECT_EQ(m.motionType, 5);
        EXPECT_FLOAT_EQ(m.playTime, 2.5f);
        EXPECT_EQ(m.param1, 9);
        EXPECT_EQ(m.param2, c.detail);
        EXPECT_EQ(Int("nEventType"), 9);
        EXPECT_EQ(Int("nEventDetailType"), c.detail);
    }
    // Another client's offence: the motion is neither played nor sent.
    offense->myClient = false;
    sender.sent.clear();
    info->SetOutCount(0);
    AIFunc::SetBatterOnHomeSteal();
    EXPECT_TRUE(sender.sent.empty());
}

// Five calls leave five sent motions, and their details are compared in order: 1 with third empty,
// 2 with the runner waiting, 3 running home, 2 returning to third, and 4 after a missed swing.
TEST_F(BatterFixture, WildPitchClearsTheBoxByTheRunnerOnThird) {
    Batter();
    offense->myClient = true;
    std::vector<int> details;
    AIFunc::SetBatterOnWildPitch();  // nobody on third
    // On his base, running home, sent back: only the run home gets the run sign.
    struct Case {
        MBaseType target;
        RunnerState state;
    };
    int id = 13;
    for (const Case& c : std::vector<Case>{{MBaseType::Base3, RunnerState::Wait},
                                           {MBaseType::BaseH, RunnerState::Run},
                                           {MBaseType::Base3, RunnerState::Run}}) {
        Actor* third = Instance::CreateActor(false, id, nullptr, E_PLAYER_POSITION::ePP_RUNNER_3B, false,
                                             Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
        ++id;
        third->SetRunnerAI([](Actor&) { return std::make_shared<RunnerAI>(); });
        Instance::SetRunner(third->aiRunner.get());
        RunnerAI& r = *third->aiRunner->AsRunnerAI();
        r.Reset();
        r.SetCurrentBase(MBaseType::Base3);
        r.SetTargetBase(c.target, true);
        r.AddRunnerState(c.state, 0.0f);
        AIFunc::SetBatterOnWildPitch();
    }
    // The last runner is still heading back to third, which gave 2; the missed swing takes
    // precedence over him.
    info->SetMissSwing(true);
    AIFunc::SetBatterOnWildPitch();
    for (const ORunnerMotionInfo& m : sender.sent) details.push_back(m.param2);
    EXPECT_EQ(details, (std::vector<int>{1, 2, 3, 2, 4}));
}

TEST_F(BatterFixture, SafeSignAndNotOut) {
    Batter();
    AIFunc::SetBatterNotOut();
    EXPECT_TRUE(Bool("NotOut"));
    EXPECT_EQ(Invoked(), (std::vector<std::pair<std::string, float>>{{"offense_OnRun", 1.5f}}));
    // The named call reaches the offence when the defence clock gets there.
    auto* dm = DefenseManager::Current();
    dm->SetPlay(true);
    // Drops the entries recorded so far, so the count below sees only what the clock update
    // triggers.
    TakeJournal();
    dm->SetCurTime(1.5f);
    dm->DUpdate(true);
    const std::vector<std::string> journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "offense.OnRun"), 1);

    // The tag wait time is the defence clock since the tag manager's set-up, here 0.
    const auto waitFor = [dm](float wait) { dm->SetCurTime(dm->TAG_MANAGER()->StartTime() + wait); };
    // The sign is held back for Balls, and for a wait of 1.0, which is past SafeSignTime 0.8; a
    // strike after 0.5 gets it. The refused cases go first because they need the parameter still
    // unset.
    waitFor(0.5f);
    info->SetHitResult(HitResult::Balls);
    AIFunc::SetBatterSafeSign_WildPitch();
    EXPECT_FALSE(batter->animator()->GetBool("tRunnerArrive"));
    info->SetHitResult(HitResult::Strike);
    waitFor(1.0f);
    AIFunc::SetBatterSafeSign_WildPitch();
    EXPECT_FALSE(batter->animator()->GetBool("tRunnerArrive"));
    waitFor(0.5f);
    AIFunc::SetBatterSafeSign_WildPitch();
    EXPECT_TRUE(batter->animator()->GetBool("tRunnerArrive"));
    const Engine::Vector3 aim = AIFunc::GetBatterComparePos();
    EXPECT_EQ(std::vector<float>({aim.x, aim.y, aim.z}), (std::vector<float>{4.3f, 0.0f, 3.5f}));
}

TEST_F(BatterFixture, AvoidTypeFromThePitchCrossing) {
    Batter();
    // No ball manager with a pitch path in this hub: the pitch counts as crossing the zone.
    AIFunc::SetBatterHitStep(batter_hitstep::cancel, false);
    EXPECT_EQ(Int("nBatterValue"), 0);
}

// The order of the name list matters. The checked indexes fit eight names per zone, with
// right-handed swings at even places and left-handed ones at odd places: 31 closes the fourth
// zone, 33 is in the fifth, and 72 is the first name after nine zones.
TEST_F(BatterFixture, SwingStatesAreTheControllersAndFollowTheRoot) {
    const std::vector<std::string> names = AnimatorBatter::MoveStateNames();
    ASSERT_EQ(names.size(), 92u);
    EXPECT_EQ(names[0], "NORMAL.SWING.RIGHT.StrikeZone_Top_Left.hit_normal_swing");
    EXPECT_EQ(names[1], "NORMAL.SWING.LEFT.StrikeZone_Top_Left.hit_normal_swing");
    EXPECT_EQ(names[31], "NORMAL.SWING.LEFT.StrikeZone_Center_Left.miss_swing_out");
    EXPECT_EQ(names[33], "NORMAL.SWING.LEFT.StrikeZone_Center.hit_normal_swing");
    EXPECT_EQ(names[72], "NORMAL.CANCEL.cancel_normal");
    EXPECT_EQ(names[80], "BATTER_EVENT.CLAER_BATTERBOX.RIGHT.BatterBox_Normal");
    EXPECT_EQ(names[91], "NORMAL.SWING.Batter_Left_Notout");

    Batter();
    Engine::Animator& animator = *batter->animator();
    AnimatorBatter behaviour;
    ASSERT_EQ(behaviour.ListMovePos.size(), 92u);
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(behaviour.ListMovePos[i], Engine::Animator::StringToHash("ATTACKER.BATTER." + names[i]));
        if (!animator.HasState(0, behaviour.ListMovePos[i])) missing.push_back(names[i]);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});

    behaviour.Initialize(batter);
    const Engine::Vector3 start = batter->model->GetPosition();
    animator.SetRootPosition({1.0f, 0.0f, 2.0f});
    Engine::AnimatorStateInfo other;
    other.fullPathHash = Engine::Animator::StringToHash("ATTACKER.BATTER.WAIT.wait");
    behaviour.OnStateUpdate(animator, other, 0);
    EXPECT_EQ(batter->model->GetPosition(), start);
    Engine::AnimatorStateInfo swing;
    swing.fullPathHash = behaviour.ListMovePos[10];
    behaviour.OnStateUpdate(animator, swing, 0);
    const Engine::Vector3 moved = batter->model->GetPosition();
    EXPECT_NEAR(moved.x, 1.0f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
    EXPECT_NEAR(moved.z, 2.0f, 1e-3f);
}

// The three extra names are near misses: a wait state with the full path, a swing path without its
// leaf, and a listed name without the ATTACKER.BATTER part. None of them may match a listed hash.
TEST_F(BatterFixture, EveryMoveStateAndNoOtherMakesTheModelFollowTheRoot) {
    Batter();
    Engine::Animator& animator = *batter->animator();
    AnimatorBatter made;
    // Behaviours are copied from the first one a controller makes.
    AnimatorBatter behaviour(made);
    behaviour.Initialize(batter);
    std::vector<int> hashes = behaviour.ListMovePos;
    for (const char* other : {"ATTACKER.BATTER.WAIT.wait", "ATTACKER.BATTER.NORMAL.SWING", "NORMAL.CANCEL.cancel_normal"}) {
        hashes.push_back(Engine::Animator::StringToHash(other));
    }
    std::vector<bool> followed;
    for (int hash : hashes) {
        // Put back for each hash; otherwise the x of 1 left by a followed state would count as a
        // move for the next one.
        batter->model->SetPosition({5.0f, 0.0f, 5.0f});
        animator.SetRootPosition({1.0f, 0.0f, 2.0f});
        Engine::AnimatorStateInfo info;
        info.fullPathHash = hash;
        behaviour.OnStateUpdate(animator, info, 0);
        followed.push_back(std::fabs(batter->model->GetPosition().x - 1.0f) < 1e-3f);
    }
    // The listed hashes come first and must be followed; resize keeps those entries and adds a
    // false one for each of the three others.
    std::vector<bool> expected(behaviour.ListMovePos.size(), true);
    expected.resize(hashes.size(), false);
    EXPECT_EQ(followed, expected);
}

}  // namespace

}  // namespace BatterMotionTestLocal
