/*
 * Plays the defender and attacker animator controllers in fixed time steps and checks which states
 * they reach, how long the clips last and when animation events fire. A test gets an animator from
 * Player, sets parameters and a trigger or calls Play, steps it with Tick or Advance, then reads
 * the state back. The clock counts the stepped seconds, so event handlers can note when they were
 * called. Tests that compare clips with the motion tables call LoadTables first, because the
 * tables are shared singletons that TearDown empties again.
 */
#include "base/play/MBaseType.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/AnimatorEvent.h"
#include "mechanism/actors/PlayerStateMachineBase.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/batter/BatterMotion.h"
#include "mechanism/hub/InfoContainer.h"
#include "tables/motion/DHitCatchMotionInfoTBL.h"
#include "tables/motion/DTagCastMotionInfoTBL.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"
#include "tables/motion/DThrowMotionInfoTBL.h"
#include "tables/motion/RunnerEventMotionTBL.h"
#include "tables/motion/RunnerReachMotionTBL.h"
#include "tests/content/PlayerControllerFixture.h"

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace PlayerControllerPlayTestLocal {

namespace {

using namespace Vesk::Mechanism;
using Ev = AnimatorEvent::Type;

constexpr float Step = 0.02f;

// One player's animator on a controller, its behaviours bound to a bare actor, stepped by hand.
class PlayerControllerPlay : public PlayerControllerFixture {
protected:
    // The handlers registered by the tests capture local variables by reference, so they have to
    // go before another test can raise an event. A failed ASSERT leaves a test body early and
    // skips its own Remove, but TearDown still runs.
    void TearDown() override {
        ActorAnimation::AnimEvent().Remove();
        DestroyTables();
        PlayerControllerFixture::TearDown();
    }

    // The motion tables this suite loads, each from its sample file.
    static void LoadTables() {
        DestroyTables();
        // The samples are provided before the first Initialize. The ASSERTs that follow leave this
        // helper at the first table that fails to load.
        for (const char* file : {"DHitCatchMotionInfo", "DThrowMotionInfo", "DThrowCatchMotionInfo",
                                 "DTagCastMotionInfo", "RReachMotionData", "REventMotionData"}) {
            ProvideSample(file);
        }
        ASSERT_TRUE(DHitCatchMotionInfoTBL::Inst().Initialize());
        ASSERT_TRUE(DThrowMotionInfoTBL::Inst().Initialize());
        ASSERT_TRUE(DThrowCatchMotionInfoTBL::Inst().Initialize());
        ASSERT_TRUE(DTagCastMotionInfoTBL::Inst().Initialize());
        ASSERT_TRUE(RunnerReachMotionTBL::Inst().Initialize());
        ASSERT_TRUE(RunnerEventMotionTBL::Inst().Initialize());
    }
    static void DestroyTables() {
        DHitCatchMotionInfoTBL::Inst().Destroy();
        DThrowMotionInfoTBL::Inst().Destroy();
        DThrowCatchMotionInfoTBL::Inst().Destroy();
        DTagCastMotionInfoTBL::Inst().Destroy();
        RunnerReachMotionTBL::Inst().Destroy();
        RunnerEventMotionTBL::Inst().Destroy();
    }

    // The length of the clip a state plays, at speed 1.
    float ClipLength(const std::shared_ptr<Engine::AnimatorController>& c, const std::string& path) const {
        const Engine::ControllerGraph& g = Graph(c);
        // A path missing from layer 0 and a state without a clip both end up as clip -1 and give
        // length 0, so a caller has to check that the length is usable.
        const int i = g.FindState(0, Engine::Animator::StringToHash(path));
        const int clip = i < 0 ? -1 : g.states[static_cast<std::size_t>(i)].clip;
        return clip < 0 ? 0.0f : g.clips[static_cast<std::size_t>(clip)]->length();
    }

    // Builds a new player and makes it the one that Tick, Advance, In and Length work on; the
    // animator of an earlier call is no longer stepped by them. The behaviours are fetched after
    // the controller is set and a zero-length update has run, and they share the fixture's single
    // actor.
    Engine::Animator& Player(const std::shared_ptr<Engine::AnimatorController>& controller) {
        Engine::GameObject* go = Engine::GameObject::Create("Player");
        animator_ = go->AddComponent<Engine::Animator>();
        animator_->SetRuntimeAnimatorController(controller);
        animator_->Update(0.0f);
        for (PlayerStateMachineBase* b : animator_->GetBehaviours<PlayerStateMachineBase>()) b->Initialize(&actor_);
        return *animator_;
    }

    // Steps in whole ticks, rounding a partial step up. The small margin keeps the rounding error
    // of the summed t from adding a tick: Advance(0.1f) steps at t = 0, 0.02, 0.04, 0.06 and 0.08
    // and stops near 0.1, which makes five ticks.
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Step) Tick();
    }
    // The clock reads the end of the step while the step's calls happen.
    void Tick() {
        clock += Step;
        animator_->Update(Step);
    }

    bool In(const std::string& path) const {
        return animator_->GetCurrentAnimatorStateInfo(0).fullPathHash == Engine::Animator::StringToHash(path);
    }
    float Length() const { return animator_->GetCurrentAnimatorStateInfo(0).length; }

    // The first column of a sample table: the motion numbers it describes.
    static std::vector<int> Numbers(std::string_view file) {
        std::vector<int> out;
        std::istringstream in(SampleText(file));
        for (std::string line; std::getline(in, line);) {
            // A line holding just the carriage return of a CRLF file is skipped like an empty one.
            // A line such as 12,0.5 yields 12; std::stoi throws on text, so the first column has
            // to be numeric.
            if (!line.empty() && line != "\r") out.push_back(std::stoi(line.substr(0, line.find(','))));
        }
        return out;
    }

    // Tests set this back to zero themselves when a measurement begins; Player leaves it as it is.
    float clock = 0.0f;

private:
    Actor actor_;
    // Null until Player is called; the stepping and reading helpers dereference it, so Player has
    // to come first in a test.
    Engine::Animator* animator_ = nullptr;
};

TEST_F(PlayerControllerPlay, PitcherDeliveryReleasesThePitchAtTheEndOfItsWindUp) {
    const struct {
        const char* delivery;
        float speed;  // "PitchMotionSpeed"
    } cases[] = {{"P_throw_1", 1.0f}, {"P_throw_2", 1.0f}, {"P_throw_1", 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.delivery) + " x" + std::to_string(c.speed));
        Engine::Animator& pitcher = Player(defender);
        std::vector<std::pair<std::string, float>> events;
        for (Ev type : {Ev::ThrowStart, Ev::Throw, Ev::ThrowEnd, Ev::CatcherCatchReady}) {
            // The handler keeps type by value because the loop variable is gone when the event
            // fires, while events and clock are used by reference at that moment.
            ActorAnimation::AnimEvent().Register(type, [&, type] { events.emplace_back(EnumName(type), clock); });
        }
        const std::string path = std::string("DEFENDER.PITCHER.P_THROW.") + c.delivery;
        pitcher.SetFloat("PitchMotionSpeed", c.speed);
        pitcher.Play(path, 0, 0.0f);
        clock = 0.0f;
        Tick();
        ASSERT_TRUE(In(path));
        // The wind-up is the delivery clip; the ball leaves the hand when it is played out.
        const float windUp = ClipLength(defender, path) / c.speed;
        // A clip of 2 seconds at speed 0.25 gives a wind-up of 8. The lower bound also rejects the
        // 0 that ClipLength returns for a missing clip.
        EXPECT_GT(windUp, 1.0f);
        Advance(windUp + 0.4f);
        ASSERT_EQ(events.size(), 4u);
        EXPECT_EQ(events[0], (std::pair<std::string, float>{"ThrowStart", Step}));
        const char* after[] = {"Throw", "CatcherCatchReady", "ThrowEnd"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(events[static_cast<std::size_t>(i + 1)].first, after[i]);
            // The three events share one expected time but must come in the listed order. Event
            // times fall on ticks, hence the tolerance of one step.
            EXPECT_NEAR(events[static_cast<std::size_t>(i + 1)].second, windUp, Step);
        }
        EXPECT_TRUE(In("DEFENDER.PITCHER.P_THROW.P_throw_end"));
        // The events vector ends with this pass of the loop, so its handlers are removed before
        // the next player is stepped.
        ActorAnimation::AnimEvent().Remove();
    }
}

// With PRewind set, the delivery still raises ThrowStart but neither Throw nor CatcherCatchReady.
// ThrowEnd has no handler here, so the test says nothing about it.
TEST_F(PlayerControllerPlay, RewoundDeliveryEndRaisesNoPitch) {
    Engine::Animator& pitcher = Player(defender);
    std::vector<std::string> events;
    for (Ev type : {Ev::ThrowStart, Ev::Throw, Ev::CatcherCatchReady}) {
        ActorAnimation::AnimEvent().Register(type, [&, type] { events.push_back(EnumName(type)); });
    }
    pitcher.SetBool("PRewind", true);
    pitcher.Play("DEFENDER.PITCHER.P_THROW.P_throw_1", 0, 0.0f);
    Advance(3.0f);
    EXPECT_EQ(events, std::vector<std::string>{"ThrowStart"});
}

// Motions the defense plays by number: a trigger and the number's parameter reach a state whose
// clip lasts as long as the motion table says.
TEST_F(PlayerControllerPlay, FieldingMotionsByNumberLastWhatTheirTablesSay) {
    LoadTables();
    const struct {
        const char* file;
        const char* trigger;
        const char* number;
        std::function<float(int)> length;  // what the clip must last
        bool atLeast;
    } kinds[] = {
        {"DHitCatchMotionInfo", "HitCatch", "HitCatchType",
         [](int n) { const auto* r = DHitCatchMotionInfoTBL::GetData(n); return r->MotionTime + r->CommonEndMotionTime; },
         false},
        {"DThrowMotionInfo", "Throw", "ThrowType",
         [](int n) { const auto* r = DThrowMotionInfoTBL::GetData(n); return r->MotionTime + r->DelayTime; }, false},
        {"DThrowCatchMotionInfo", "ThrowCatch", "ThrowCatchType",
         [](int n) { return DThrowCatchMotionInfoTBL::GetData(n)->MotionTime; }, false},
        {"DTagCastMotionInfo", "TagReady", "TagType",
         [](int n) { const auto* r = DTagCastMotionInfoTBL::GetData(n); return r->MotionTime + r->DelayTime; }, true},
    };
    Engine::Animator& fielder = Player(defender);
    for (const auto& k : kinds) {
        // Fresh for each kind: two numbers of one kind may not share a state, while numbers of
        // different kinds could.
        std::set<int> seen;
        for (int n : Numbers(k.file)) {
            SCOPED_TRACE(std::string(k.trigger) + " " + std::to_string(n));
            // The number is set before the Tick that acts on the trigger, because it selects the
            // target state. The fielder is not sent back to idle in between, so a trigger has to
            // lead out of the previous motion.
            fielder.SetInteger(k.number, n);
            fielder.SetTrigger(k.trigger);
            Tick();
            const Engine::AnimatorStateInfo info = fielder.GetCurrentAnimatorStateInfo(0);
            // insert reports false for a state already seen, which also exposes a trigger that
            // left the fielder where the previous number had put him.
            EXPECT_TRUE(seen.insert(info.fullPathHash).second) << "two numbers share a state";
            if (k.atLeast) {
                EXPECT_GE(info.length + 1e-4f, k.length(n));
            } else {
                EXPECT_NEAR(info.length, k.length(n), 1e-3f);
            }
        }
    }
}

TEST_F(PlayerControllerPlay, RunnerMotionsByNumberLastWhatTheirTablesSay) {
    LoadTables();
    Engine::Animator& runner = Player(attacker);
    for (RReachMotion m : EnumValues<RReachMotion>()) {
        const RReachMotionData* row = RunnerReachMotionTBL::GetData(m);
        if (!row) continue;
        SCOPED_TRACE(EnumName(m));
        // Back to waiting before each motion, so that the check for having left the wait state
        // speaks for this trigger and not the last one.
        runner.SetTrigger("Idle");
        Tick();
        runner.SetInteger("ReachMotionParam", row->param1);
        runner.SetInteger("ReachMotionDetail", row->param2);
        runner.SetTrigger("ReachMotion");
        Tick();
        EXPECT_FALSE(In("ATTACKER.RUNNER.WAIT.wait"));
        EXPECT_NEAR(Length(), row->motionValue, 1e-3f);
    }
    for (const REventMotionData& row : RunnerEventMotionTBL::GetTBL()) {
        if (row.motionTime <= 0.0f) continue;
        SCOPED_TRACE(EnumName(row.state) + " " + std::to_string(row.motionType));
        runner.SetTrigger("Idle");
        Tick();
        runner.SetInteger("EventMotionParam", row.param1);
        runner.SetInteger("EventMotionDetail", row.param2);
        runner.SetTrigger("EventMotion");
        Tick();
        EXPECT_FALSE(In("ATTACKER.RUNNER.WAIT.wait"));
        EXPECT_NEAR(Length(), row.motionTime, 1e-3f);
    }
}

TEST_F(PlayerControllerPlay, BatterSwingsAndBoxClearingsReachTheirStates) {
    Engine::Animator& batter = Player(attacker);
    const std::string swing = "ATTACKER.BATTER.NORMAL.SWING.";
    // The last two rows show different inputs sharing a state: out_top_right uses the
    // StrikeZone_Top_Right group, and hit_homerun_2 plays hit_power_swing.
    const struct {
        bool left;
        strikezoneArea zone;
        batter_swing kind;
        std::string state;
    } swings[] = {
        {false, strikezoneArea::mid_center, batter_swing::hit_power, swing + "RIGHT.StrikeZone_Center.hit_power_swing"},
        {true, strikezoneArea::top_left, batter_swing::hit_normal, swing + "LEFT.StrikeZone_Top_Left.hit_normal_swing"},
        {false, strikezoneArea::out_top_right, batter_swing::miss_out,
         swing + "RIGHT.StrikeZone_Top_Right.miss_swing_out"},
        {false, strikezoneArea::bottom_center, batter_swing::hit_homerun_2,
         swing + "RIGHT.StrikeZone_Bottom_Center.hit_power_swing"},
    };
    for (const auto& c : swings) {
        SCOPED_TRACE(c.state);
        batter.SetBool("bLeft", c.left);
        // bHit is still true from the previous swing and has to be lowered first. The swing is
        // then played in two stages, five ticks with bHit false and five with it true.
        batter.SetBool("bHit", false);
        batter.SetBool("bReady", true);
        batter.SetInteger("nStrikeZone", static_cast<int>(c.zone));
        batter.SetInteger("nSwing", static_cast<int>(c.kind));
        batter.SetTrigger("tCurrBatter");
        Advance(0.1f);
        batter.SetBool("bHit", true);
        Advance(0.1f);
        EXPECT_TRUE(In(c.state));
    }
    const std::string box = "ATTACKER.BATTER.BATTER_EVENT.CLAER_BATTERBOX.";
    const struct {
        bool left;
        int kind;  // Batter_ClearBox
        std::string state;
    } clears[] = {{false, 1, box + "RIGHT.BatterBox_Normal"}, {true, 2, box + "LEFT.BatterBox_Stop"},
                  {false, 3, box + "RIGHT.BatterBox_Run_Action"}, {true, 5, box + "LEFT.BatterBox_Swing"}};
    for (const auto& c : clears) {
        SCOPED_TRACE(c.state);
        batter.SetBool("bLeft", c.left);
        batter.SetInteger("nEventType", BatterMotion::ClearBoxEventType);
        batter.SetInteger("nEventDetailType", c.kind);
        batter.SetTrigger("tEvent");
        // One step has to be enough to reach the state here, unlike the swings above.
        Tick();
        EXPECT_TRUE(In(c.state));
    }
}

// A batter-runner's leg to first: the run goes on until his reach motion starts, as the reach
// row sets it before the arrival, and the reach motion hands him back to waiting when it ends.
TEST_F(PlayerControllerPlay, RunnerRunEndsIntoTheReachMotionOfHisArrival) {
    LoadTables();
    const REventMotionData* run = nullptr;
    for (const REventMotionData& row : RunnerEventMotionTBL::GetTBL()) {
        if (row.state == REventMotion::Run) run = &row;
    }
    ASSERT_NE(run, nullptr);
    const RReachMotionData* reach = RunnerReachMotionTBL::GetData(RReachMotion::Base1Normal);
    ASSERT_NE(reach, nullptr);

    const float speed = 7.0f;
    // The leg is measured from the origin: a base 21 away at speed 7 would be reached after 3
    // seconds.
    const float arrival = Utility::GetBasePos(MBaseType::Base1).magnitude() / speed;
    const float start = reach->CalcPlayTime(arrival, speed);
    ASSERT_GT(start, 1.0f);

    Engine::Animator& runner = Player(attacker);
    runner.SetInteger("EventMotionParam", run->param1);
    runner.SetInteger("EventMotionDetail", run->param2);
    runner.SetTrigger("EventMotion");
    clock = 0.0f;
    const std::string runPath = "ATTACKER.RUNNER.RUN_ACTION.run";
    const std::string endPath = "ATTACKER.RUNNER.RUN_ACTION.RUN_END.BASE_1.NORMAL.normal_1b_end";
    // -1 marks a moment that has not happened yet; if the runner stays in the run or does not
    // blend back, the comparisons after the loop fail on it.
    float left = -1.0f, ended = -1.0f;
    bool triggered = false;
    while (clock < arrival + 3.0f) {
        // The trigger is given once, at the first clock value that has reached start, and takes
        // effect in the Tick below. With start at 2.51 it is set at 2.52 and the run is left at
        // 2.54, within one step of the expected 2.53.
        if (!triggered && clock >= start) {
            runner.SetInteger("ReachMotionParam", reach->param1);
            runner.SetInteger("ReachMotionDetail", reach->param2);
            runner.SetTrigger("ReachMotion");
            triggered = true;
        }
        // Before the first Tick the EventMotion trigger has not been acted on, so the runner is
        // counted as running at clock 0.
        const bool wasRunning = In(runPath) || clock == 0.0f;
        Tick();
        if (wasRunning && !In(runPath) && left < 0.0f) left = clock;
        // The blend back to waiting starts when the reach motion is played out.
        const int next = runner.GetNextAnimatorStateInfo(0).fullPathHash;
        if (ended < 0.0f && left > 0.0f && next == Engine::Animator::StringToHash("ATTACKER.RUNNER.WAIT.wait")) {
            ended = clock;
        }
        // ended is set before this check, so the step in which the blend begins is exempt.
        if (left > 0.0f && ended < 0.0f) {
            EXPECT_TRUE(In(endPath)) << clock;
        }
        if (left < 0.0f) {
            EXPECT_TRUE(In(runPath)) << clock;
        }
    }
    EXPECT_NEAR(left, start + Step, Step);
    EXPECT_NEAR(ended, left + reach->motionValue, 1.5f * Step);
    EXPECT_TRUE(In("ATTACKER.RUNNER.WAIT.wait"));
}

}  // namespace

}  // namespace PlayerControllerPlayTestLocal
