/*
 * Checks that an AnimatorOverrideController swaps clips under a running animator, and that each
 * update mode steps on its own clock. The override tests wrap the same small controller, replace
 * clips by the name of the original and read the effect back through the animator's state info or
 * the controller's lookups. The clock tests let Application run whole frames and don't call
 * Update, since the mode decides which part of a frame steps the animator. They change the shared
 * time settings, so Reset follows each case there.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/loop/Time.h"
#include "engine/serialize/ComponentRegistry.h"

#include <functional>
#include <string>

using namespace AnimationTest;
using Engine::AnimationClip;
using Engine::Animator;
using Engine::AnimatorOverrideController;

namespace AnimationTest {

// Moves its animator to the unscaled clock as its state begins: from inside the animator's step.
class ToUnscaledTime : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const Engine::AnimatorStateInfo&, int) override {
        animator.SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    }
};

VESK_TYPE(ToUnscaledTime, "AnimationTest.ToUnscaledTime", Engine::StateMachineBehaviour) {}

}  // namespace AnimationTest

namespace {

// Swing takes 2 s and hits halfway, then leaves for Wait. The clip of Wait lasts 1 s, so its
// normalized time equals seconds played.
const char* Batter = R"({
  "clips": [ { "name": "swing_normal", "length": 2, "events": [ { "time": 1, "function": "Hit", "int": 1 } ] },
             { "name": "wait", "length": 1, "loop": true } ],
  "layers": [ { "name": "ATTACKER", "stateMachine": { "states": [
    { "name": "Swing", "clip": "swing_normal", "transitions": [ { "to": "Wait", "exitTime": 1 } ] },
    { "name": "Wait", "clip": "wait" } ] } } ]
})";

using Overrides = AnimatorFixture;

TEST_F(Overrides, AReplacedClipChangesTheStatesLengthTimingAndEvents) {
    auto source = Controller(Batter);
    auto over = std::make_shared<AnimatorOverrideController>(source);
    auto fast = std::make_shared<AnimationClip>("swing_fast", 0.5f);
    Engine::AnimationEvent e;
    e.time = 0.25f;
    e.functionName = "Hit";
    e.intParameter = 2;
    fast->AddEvent(e);
    ASSERT_TRUE(over->SetOverride("swing_normal", fast));

    Animator* a = Actor(over);
    // The length is already that of the replacement before any step has run.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    // 0.4 s is past the replacement's event at 0.25 and short of its end at 0.5. The next step
    // ends at 0.6 and takes the exit. On the 2 s original neither the exit nor the event would
    // have come by then.
    a->Update(0.4f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Swing"));
    a->Update(0.2f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Wait"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Hit(2)"}));

    // Taking the replacement back shows at the next step.
    over->SetOverride("swing_normal", nullptr);
    a->Play("Swing", 0, 0.0f);
    // 1.5 s is past the end of swing_fast but not of the original, so still being in Swing shows
    // which clip plays.
    a->Update(1.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Swing"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0).front().clip->name(), "swing_normal");
}

TEST_F(Overrides, EachChangeInAStackOfOverridesShowsAtOnce) {
    auto inner = std::make_shared<AnimatorOverrideController>(Controller(Batter));
    auto outer = std::make_shared<AnimatorOverrideController>(inner);
    auto fast = std::make_shared<AnimationClip>("swing_fast", 0.5f);
    auto slow = std::make_shared<AnimationClip>("swing_slow", 3.0f);
    Animator* a = Actor(outer);
    // The outer controller names a clip by what the inner one plays.
    struct Step {
        AnimatorOverrideController* where;
        const char* original;
        std::shared_ptr<AnimationClip> clip;
    };
    const Step steps[] = {{inner.get(), "swing_normal", fast}, {outer.get(), "swing_fast", slow},
                          {outer.get(), "swing_fast", nullptr}, {inner.get(), "swing_normal", nullptr},
                          {outer.get(), "swing_normal", fast}};
    // The list starts with the original 2 s and gains one length for each change, with no step
    // between. The inner controller puts in fast (0.5), the outer replaces that by slow (3) and
    // takes it back (0.5), the inner takes its own back (2), and the outer replaces the original
    // itself (0.5).
    std::vector<float> lengths{a->GetCurrentAnimatorStateInfo(0).length};
    for (const Step& s : steps) {
        // Taking a replacement back with a null clip also returns true, as long as the name is
        // known at that level.
        EXPECT_TRUE(s.where->SetOverride(s.original, s.clip)) << s.original;
        lengths.push_back(a->GetCurrentAnimatorStateInfo(0).length);
    }
    EXPECT_EQ(lengths, (std::vector<float>{2.0f, 0.5f, 3.0f, 0.5f, 2.0f, 0.5f}));

    // A new source drops the replacements.
    outer->SetRuntimeAnimatorController(Controller(Batter));
    a->SetRuntimeAnimatorController(outer);
    // Until the new source came, outer mapped swing_normal to the 0.5 s clip, so 2 s shows that
    // the mapping is gone.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 2.0f);
}

TEST_F(Overrides, ClipsAreFoundByTheNameTheyReplaceAndByAPartOfTheirName) {
    auto over = std::make_shared<AnimatorOverrideController>(Controller(Batter));
    auto special = std::make_shared<AnimationClip>("swing_special_form", 1.2f);
    over->SetOverride("swing_normal", special);
    // Indexing goes by the original's name, FindClip by the name of the clip that now plays. So
    // swing_normal is found by the first and not by the second, and swing_special_form the other
    // way round.
    EXPECT_EQ((*over)["swing_normal"], special);
    EXPECT_EQ((*over)["swing_special_form"], nullptr);
    EXPECT_EQ(over->FindClip("swing_special_form"), special);
    EXPECT_EQ(over->FindClipContaining("special"), special);
    EXPECT_EQ(over->FindClipContaining("wai")->name(), "wait");
    EXPECT_EQ(over->FindClip("swing_normal"), nullptr);
    EXPECT_FALSE(over->SetOverride("no_such_clip", special));

    std::vector<std::pair<std::string, std::string>> pairs;
    // An original without a replacement is listed too, paired with null, so the pointer is tested
    // before its name is read.
    for (const auto& [original, replacement] : over->GetOverrides()) {
        pairs.emplace_back(original->name(), replacement ? replacement->name() : "-");
    }
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{"swing_normal", "swing_special_form"}, {"wait", "-"}}));

    over->SetRuntimeAnimatorController(Controller(Batter));
    // Where nothing replaces a clip, indexing gives the original itself, unlike the null in
    // GetOverrides.
    EXPECT_EQ((*over)["swing_normal"]->name(), "swing_normal");
}

TEST_F(Overrides, ACopyOfAnAnimatedObjectPlaysTheSameControllerFromTheStart) {
    auto over = std::make_shared<AnimatorOverrideController>(Controller(Batter));
    over->SetOverride("wait", std::make_shared<AnimationClip>("wait_long", 3.0f, true));
    Animator* original = Actor(over);
    original->SetSpeed(2.0f);
    // At double speed, 0.5 s takes the original to 1 s of 2, a normalized 0.5, so a copy that took
    // over the position would not read 0.
    original->Update(0.5f);
    Engine::GameObject* copy = Engine::Object::Instantiate(original->gameObject());
    auto* a = copy->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->runtimeAnimatorController(), over);
    EXPECT_FLOAT_EQ(a->speed(), 2.0f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Swing"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(Overrides, UpdateModesStepOnTheClockTheyName) {
    using Mode = Engine::AnimatorUpdateMode;
    // Indexed by the mode's numeric value, so the order here has to match the enum: Normal,
    // AnimatePhysics, UnscaledTime.
    const std::function<float()> clocks[] = {[] { return Engine::Time::time(); },
                                             [] { return Engine::Time::fixedTime(); },
                                             [] { return Engine::Time::unscaledTime(); }};
    // Seven frames in the first mode, then seven in the second: a started animator whose mode
    // changes steps in the other step from then on.
    const struct {
        Mode first;
        Mode then;
    } cases[] = {{Mode::Normal, Mode::Normal},
                 {Mode::AnimatePhysics, Mode::AnimatePhysics},
                 {Mode::UnscaledTime, Mode::UnscaledTime},
                 {Mode::Normal, Mode::AnimatePhysics},
                 {Mode::AnimatePhysics, Mode::UnscaledTime},
                 {Mode::AnimatePhysics, Mode::Normal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.first)) + " then " + std::to_string(static_cast<int>(c.then)));
        const auto& firstClock = clocks[static_cast<int>(c.first)];
        const auto& thenClock = clocks[static_cast<int>(c.then)];
        Engine::Application::SetTargetFrameRate(30);
        // At half time scale unscaled time runs twice as fast as scaled time, so a step on the
        // wrong one of these clocks shows in the result.
        Engine::Time::SetTimeScale(0.5f);
        Animator* a = Actor(Controller(Batter));
        a->SetUpdateMode(c.first);
        a->Play("Wait", 0, 0.0f);
        Engine::Application::RunFrames(7);
        // Up to here the state has played for as long as the first clock has run, and from here on
        // it adds what the second clock gains. If the first reads 0.1 now and the second goes from
        // 0.2 to 0.5, the expected time is 0.4.
        const float before = firstClock();
        a->SetUpdateMode(c.then);
        const float switched = thenClock();
        Engine::Application::RunFrames(7);
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before + thenClock() - switched, 1e-4);
        // The next case takes its first clock's reading as time played, which holds only if the
        // clocks start again from 0.
        Engine::Application::Reset();
    }
}

TEST_F(Overrides, AModeChangedByTheAnimatorsOwnStepTakesEffectNextFrame) {
    Name({"Wait", "Unscaled"});
    Animator* a = Actor(Controller(R"({
      "clips": [ { "name": "wait", "length": 1, "loop": true } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [
        { "name": "Wait", "clip": "wait" },
        { "name": "Unscaled", "clip": "wait", "behaviours": [
            { "type": "AnimationTest.ToUnscaledTime" },
            { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "j" } } ] } ] } } ]
    })"));
    Engine::Application::RunFrames(2);
    TakeJournal();
    a->Play("Unscaled", 0, 0.0f);
    // The frame's step enters the state, whose behaviour moves the animator to the unscaled
    // clock: that frame has had its step, so the next one is the first on the new clock.
    Engine::Application::RunFrames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"j.Enter(Unscaled)"}));
    // One update and no more: the change of clock neither skips this frame nor steps it twice.
    Engine::Application::RunFrames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"j.Update(Unscaled)"}));
}

}  // namespace
