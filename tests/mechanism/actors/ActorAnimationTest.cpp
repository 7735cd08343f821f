/*
 * Checks how an actor's animation driver builds, swaps and resets its animator controller, how
 * parameter writes reach the animator, and how animator events are registered and raised. In the
 * binding tests a setter supplies a source controller, the driver wraps it in an override
 * controller on the model's animator, and the setter and the player behaviours are told which
 * actor they serve. The order of those calls is read from the fixture's journal, which is emptied
 * each time it is taken. The last tests exercise the event registry without an actor, counting the
 * errors it logs.
 */
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/PlayerStateMachineBase.h"
#include "tests/mechanism/actors/ActorFixture.h"

#include "engine/serialize/ComponentRegistry.h"

using namespace ActorTest;

namespace ActorAnimationBehaviours {

// A player behaviour and another kind, for controllers that mix them in a chosen order.
class Player : public Vesk::Mechanism::PlayerStateMachineBase {};
class Plain : public Engine::StateMachineBehaviour {};

// MixedController writes these registered names as the "type" of a behaviour, so the strings here
// and there must stay the same for the JSON to produce these classes.
VESK_TYPE(Player, "ActorAnimationTest.Player", Vesk::Mechanism::PlayerStateMachineBase) {}
VESK_TYPE(Plain, "ActorAnimationTest.Plain", Engine::StateMachineBehaviour) {}

}  // namespace ActorAnimationBehaviours

namespace {

// One state holding behaviours of the kinds named, in that order ('P' a player's, '-' another).
std::shared_ptr<Engine::AnimatorController> MixedController(std::string_view layout) {
    nlohmann::json behaviours = nlohmann::json::array();
    for (const char kind : layout) {
        // Anything other than 'P' becomes the plain kind, so "P-P-" gives player behaviours at
        // positions 0 and 2, and "PPP-" at 0, 1 and 2.
        behaviours.push_back({{"type", kind == 'P' ? "ActorAnimationTest.Player" : "ActorAnimationTest.Plain"}});
    }
    // The smallest graph these tests need: a single clip, and a single layer whose only state
    // carries all the behaviours, so their order in the graph is the order of the layout.
    const nlohmann::json document = {
        {"clips", {{{"name", "one"}, {"length", 1}}}},
        {"layers",
         {{{"name", "Base"},
           {"stateMachine", {{"states", {{{"name", "S"}, {"clip", "one"}, {"behaviours", behaviours}}}}}}}}}};
    return Engine::AnimatorController::FromJson(document, std::string(layout));
}

using Role = E_PLAYER_POSITION;

class ActorAnimationTest : public ActorFixture {
protected:
    // An unregistered actor on the sample model, its driver not yet given a setter.
    Actor& Bound(Role role = Role::ePP_P) {
        actor.SetPlayerPosition(role);
        actor.SetPlayerDefault(SampleModel(), Vesk::Mechanism::PlayerPitcherHand::R_Over, false, false, 5, 5, 5);
        setter.source = SampleController("PlayerDefender");
        // Throws away whatever the preparation above recorded, so that a test's first TakeJournal
        // shows only what its own calls caused.
        TakeJournal();
        return actor;
    }

    // The setter outlives the actor, whose driver tells it to let go when it goes.
    TestSetter setter;
    Actor actor;
};

// The override is kept while neither force nor a new source asks for another. Comparing the
// controller before and after each Refresh tells a rebuild from a call that did nothing, since
// both return true.
TEST_F(ActorAnimationTest, RefreshBuildsOneOverrideUntilForcedOrTheSourceChanges) {
    Bound();
    actor.actorAnim->Setting(&setter);
    const auto first = actor.actorAnim->animOverrideCtrl();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(actor.animator()->runtimeAnimatorController(), first);
    EXPECT_EQ(first->runtimeAnimatorController(), setter.source);
    EXPECT_FLOAT_EQ((*first)["P_wait"]->length(), 3.0f);  // the setter's replacement
    // The order matters: the setter learns its actor before it is asked to replace the clips.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"setter.SetActor(actor)", "setter.ReplaceAnimation"}));

    EXPECT_TRUE(actor.actorAnim->Refresh(false));
    EXPECT_EQ(actor.actorAnim->animOverrideCtrl(), first);
    EXPECT_TRUE(TakeJournal().empty());

    EXPECT_TRUE(actor.actorAnim->Refresh(true));
    EXPECT_NE(actor.actorAnim->animOverrideCtrl(), first);

    // The source differs from the one the current override wraps, so an unforced Refresh has to
    // rebuild as well.
    setter.source = SampleController("PlayerAttacker");
    const auto forced = actor.actorAnim->animOverrideCtrl();
    EXPECT_TRUE(actor.actorAnim->Refresh(false));
    EXPECT_NE(actor.actorAnim->animOverrideCtrl(), forced);
}

TEST_F(ActorAnimationTest, SetterAskingForRefreshRebuildsOnEverySetting) {
    Bound();
    actor.actorAnim->Setting(&setter);
    const auto first = actor.actorAnim->animOverrideCtrl();
    // The setter and its source are the same as in the first call, so this flag alone accounts for
    // the new override.
    setter.refresh = true;
    actor.actorAnim->Setting(&setter);
    EXPECT_NE(actor.actorAnim->animOverrideCtrl(), first);
}

TEST_F(ActorAnimationTest, ASetterLetGoOfNoLongerNamesTheActor) {
    Bound();
    // This setter is a local and dies before the fixture's actor, so the test must detach it
    // before returning; Setting(nullptr) below does that as well as being checked.
    TestSetter next;
    next.source = setter.source;
    actor.actorAnim->Setting(&setter);
    actor.actorAnim->Setting(&next);
    EXPECT_EQ(setter.actor, nullptr);
    EXPECT_EQ(next.actor, &actor);
    actor.actorAnim->Setting(nullptr);
    EXPECT_EQ(next.actor, nullptr);
    EXPECT_EQ(actor.actorAnim->setter(), nullptr);
}

TEST_F(ActorAnimationTest, MissingAnimatorIsLoggedAndAdded) {
    // A game object created without an Animator, which makes SetPlayerDefault log the error and
    // add the component itself.
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    Engine::LogCapture capture;
    actor.SetPlayerDefault(bare, Vesk::Mechanism::PlayerPitcherHand::R_Over, false, false, 1, 1, 1);
    EXPECT_EQ(capture.Messages(Engine::LogType::Error), (std::vector<std::string>{"[ACTOR] not exist Animator : Bare"}));
    EXPECT_NE(actor.animator(), nullptr);
    EXPECT_EQ(actor.animator(), bare->GetComponent<Engine::Animator>());
}

// The two failures leave different states behind. Without a source nothing is built and the
// previous override stays, while a failed replacement comes after the new override is already in
// place.
TEST_F(ActorAnimationTest, MissingSourceOrFailedReplacementFailsTheRefresh) {
    Bound();
    actor.actorAnim->Setting(&setter);
    const auto previous = actor.actorAnim->animOverrideCtrl();
    // Both error messages end with the name of the model's game object, so it is read here to
    // build the expected texts.
    const std::string name = actor.model->gameObject()->name();

    Engine::LogCapture capture;
    setter.source = nullptr;
    EXPECT_FALSE(actor.actorAnim->Refresh(true));
    EXPECT_EQ(actor.actorAnim->animOverrideCtrl(), previous);

    setter.source = SampleController("PlayerDefender");
    setter.replaceOk = false;
    EXPECT_FALSE(actor.actorAnim->Refresh(true));
    EXPECT_NE(actor.actorAnim->animOverrideCtrl(), previous);  // the new one stays, unreplaced
    EXPECT_EQ(capture.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[ACTOR] not exist source Animator : " + name,
                                        "[ACTOR] failed Replace Animation : " + name}));
}

TEST_F(ActorAnimationTest, ResetStateMachineHandsTheActorToEveryPlayerBehaviour) {
    Bound(Role::ePP_BATTER);
    // First a controller without player behaviours, then each new one brings its own, which
    // must be handed the actor too.
    actor.actorAnim->Setting(&setter);
    // The defender sample has no player behaviours, so this start shows that a later rebuild has
    // to look them up afresh instead of keeping an empty result.
    EXPECT_TRUE(actor.animator()->GetBehaviours<Vesk::Mechanism::PlayerStateMachineBase>().empty());
    setter.source = SampleController("PlayerAttacker");
    // The first pass rebuilds because the source has just changed, the second only because it is
    // forced; the behaviours must name the actor after both.
    for (bool force : {false, true}) {
        SCOPED_TRACE(force);
        ASSERT_TRUE(actor.actorAnim->Refresh(force));
        const auto behaviours = actor.animator()->GetBehaviours<Vesk::Mechanism::PlayerStateMachineBase>();
        ASSERT_FALSE(behaviours.empty());
        for (const auto* b : behaviours) EXPECT_EQ(b->actor(), &actor);
    }

    actor.actorAnim->Remove();
    EXPECT_EQ(TakeJournal().back(), "setter.SetActor(null)");
}

TEST_F(ActorAnimationTest, EveryBindHandsTheActorToThePlayerBehavioursOfItsOwnGraph) {
    // As many behaviours in both, the second with a player behaviour where the first has none,
    // and the first's player behaviours where the second has player behaviours too: a list of
    // positions kept from the wrong graph leaves one of the second's without its actor.
    const auto first = MixedController("P-P-");
    const auto second = MixedController("PPP-");
    Bound(Role::ePP_BATTER);
    // Declared before the other actor so that it is destroyed after it, the same order the fixture
    // keeps for its own pair.
    TestSetter otherSetter;
    Actor other;
    other.SetPlayerPosition(Role::ePP_C);
    other.SetPlayerDefault(SampleModel(), Vesk::Mechanism::PlayerPitcherHand::R_Over, true, false, 6, 6, 6);
    struct Step { Actor* actor; TestSetter* setter; const std::shared_ptr<Engine::AnimatorController>* source; };
    // Two actors take turns on the same two graphs, so each change of graph is tried in both
    // directions. For example, the second step moves the first actor from "P-P-" to "PPP-":
    // positions 0 and 2 kept from the old graph would miss the behaviour at 1.
    const Step steps[] = {{&actor, &setter, &first},       {&actor, &setter, &second}, {&other, &otherSetter, &second},
                          {&other, &otherSetter, &first}, {&actor, &setter, &first},  {&other, &otherSetter, &second}};
    otherSetter.source = first;
    other.actorAnim->Setting(&otherSetter);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& step = steps[i];
        step.setter->source = *step.source;
        // Attaches only on the actor's first step. Later steps leave the setter alone, so the
        // unforced Refresh below must notice the changed source by itself.
        if (step.actor->actorAnim->setter() != step.setter) step.actor->actorAnim->Setting(step.setter);
        ASSERT_TRUE(step.actor->actorAnim->Refresh(false));
        const auto players = step.actor->animator()->GetBehaviours<Vesk::Mechanism::PlayerStateMachineBase>();
        // Guards the loop that follows: a lookup returning too few behaviours would otherwise pass
        // without checking the missing ones.
        EXPECT_EQ(players.size(), *step.source == first ? 2u : 3u);
        for (const auto* b : players) ASSERT_EQ(b->actor(), step.actor);
    }
    other.actorAnim->Remove();
}

TEST_F(ActorAnimationTest, PitcherThrowTypeFollowsTheRunners) {
    for (int runners : {0, 1, 3}) {
        SCOPED_TRACE(runners);
        // Set before Reset, which picks the throw type from the runner count: none gives 2, while
        // one or three give 1.
        play.counts[RunnerCountType::normal] = runners;
        Actor* pitcher = SampleActor(10 + runners, Role::ePP_P, "PlayerDefender");
        // Values that differ from the reset state, so the checks for 0 and false prove that Reset
        // wrote them.
        AniParamFunc::SetInt(pitcher, "SituationType", 4);
        AniParamFunc::SetBool(pitcher, "bCatcherCatch", true);
        pitcher->actorAnim->Reset();
        EXPECT_EQ(AniParamFunc::GetInt(pitcher, "nPitcherThrowType"), runners < 1 ? 2 : 1);
        EXPECT_EQ(AniParamFunc::GetInt(pitcher, "SituationType"), 0);
        EXPECT_FALSE(AniParamFunc::GetBool(pitcher, "bCatcherCatch"));
        EXPECT_EQ(pitcher->actorAnim->GetNoPlayedTrigger(), "PitcherWait");
    }
}

TEST_F(ActorAnimationTest, CatcherWaitsAndFieldersIdle) {
    Actor* catcher = SampleActor(2, Role::ePP_C, "PlayerDefender");
    Actor* fielder = SampleActor(3, Role::ePP_1B, "PlayerDefender");
    catcher->actorAnim->Reset();
    fielder->actorAnim->Reset();
    // The pending trigger is read before Update, while the animator has not yet had a step in
    // which to use it up.
    EXPECT_EQ(fielder->actorAnim->GetNoPlayedTrigger(), "Idle");
    // The catcher is left with no pending trigger, yet a single update still brings it to its own
    // waiting state.
    EXPECT_EQ(catcher->actorAnim->GetNoPlayedTrigger(), "");
    catcher->animator()->Update(0.02f);
    fielder->animator()->Update(0.02f);
    EXPECT_TRUE(catcher->animator()->GetCurrentAnimatorStateInfo(0).IsName("DEFENDER.CATCHER.C_WAIT.HD_wait"));
    EXPECT_TRUE(fielder->animator()->GetCurrentAnimatorStateInfo(0).IsName("DEFENDER.FIELDER.F_IDLE.idle"));
}

// Both offence roles get the same parameter reset, strike zone 5 and the rest cleared, but only
// the batter's Reset also reports a hit step to the play.
TEST_F(ActorAnimationTest, OffenceResetCentresTheStrikeZoneAndPutsTheBatterToWait) {
    Actor* batter = SampleActor(20, Role::ePP_BATTER, "PlayerAttacker");
    Actor* runner = SampleActor(21, Role::ePP_RUNNER_1B, "PlayerAttacker");
    for (Actor* a : {batter, runner}) {
        AniParamFunc::SetInt(a, "nStrikeZone", 1);
        AniParamFunc::SetInt(a, "nHitStep", 3);
        AniParamFunc::SetBool(a, "bHit", true);
        AniParamFunc::SetFloat(a, "fHitBlendX", 0.5f);
    }
    // Drops what creating the actors and writing the parameters recorded, so the next journal
    // holds only the batter's Reset.
    TakeJournal();
    batter->actorAnim->Reset();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"play.SetBatterHitStep(wait,false)"}));
    runner->actorAnim->Reset();
    EXPECT_TRUE(TakeJournal().empty());
    for (Actor* a : {batter, runner}) {
        EXPECT_EQ(AniParamFunc::GetInt(a, "nStrikeZone"), 5);
        EXPECT_EQ(AniParamFunc::GetInt(a, "nHitStep"), 0);
        EXPECT_FALSE(AniParamFunc::GetBool(a, "bHit"));
        EXPECT_EQ(AniParamFunc::GetFloat(a, "fHitBlendX"), 0.0f);
    }
}

TEST_F(ActorAnimationTest, WritesSkipAnInactiveActorWhileReadsStillWork) {
    Actor* a = SampleActor(30, Role::ePP_BATTER, "PlayerAttacker");
    AniParamFunc::SetInt(a, "nSwing", 2);
    a->SetActive(false);
    // These writes reach an inactive actor and must be dropped: the read below still gives the 2
    // written while it was active, and no trigger is left pending.
    AniParamFunc::SetInt(a, "nSwing", 7);
    AniParamFunc::SetTrigger(a, "tEvent");
    EXPECT_EQ(AniParamFunc::GetInt(a, "nSwing"), 2);
    EXPECT_EQ(a->actorAnim->GetNoPlayedTrigger(), "");

    // An actor that was never given a model, and below it a null one, show the fallback results of
    // the reads: -1 for numbers and false for flags.
    Actor empty;
    EXPECT_EQ(AniParamFunc::GetInt(&empty, "nSwing"), -1);
    EXPECT_EQ(AniParamFunc::GetFloat(nullptr, "fHitBlendX"), -1.0f);
    EXPECT_FALSE(AniParamFunc::GetBool(&empty, "bHit"));
}

TEST_F(ActorAnimationTest, PauseStopsTheAnimatorsClock) {
    Actor* a = SampleActor(31, Role::ePP_P, "PlayerDefender");
    a->Pause();
    EXPECT_EQ(a->animator()->speed(), 0.0f);
    a->UnPause();
    EXPECT_EQ(a->animator()->speed(), 1.0f);
}

class AnimatorEventRegistry : public ::testing::Test {
protected:
    // The log capture is already running when this clears the registry, so clearing must log
    // nothing or the error counts in the tests would be off.
    void SetUp() override { events.Remove(); }
    AnimatorEvent events;
    Engine::LogCapture capture;
    std::vector<std::string> calls;
};

TEST_F(AnimatorEventRegistry, RaisesInRegistrationOrderAndLogsAnEmptyList) {
    events.Register(AnimatorEvent::Type::Hit, [this] { calls.push_back("first"); });
    events.Register(AnimatorEvent::Type::Hit, [this] { calls.push_back("second"); });
    events.OnEvent(AnimatorEvent::Type::Hit);
    // Nothing is registered for this type, so raising it runs no action and accounts for the
    // single error expected below.
    events.OnEvent(AnimatorEvent::Type::StealBase);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    const auto errors = capture.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[Ani.Event]"), std::string::npos);
    EXPECT_NE(errors[0].find("(StealBase) event action failed!"), std::string::npos);
}

// Max is the first value past the usable types and -1 lies below them. Of the four calls only
// three log, as Remove with a bad type is silent; the message gives a name for Max but the bare
// number for -1.
TEST_F(AnimatorEventRegistry, OutOfRangeTypesAreLoggedAndChangeNothing) {
    events.Register(AnimatorEvent::Type::Max, [this] { calls.push_back("max"); });
    events.Register(static_cast<AnimatorEvent::Type>(-1), [this] { calls.push_back("negative"); });
    events.Remove(static_cast<AnimatorEvent::Type>(-1), nullptr);
    events.OnEvent(static_cast<AnimatorEvent::Type>(-1));
    EXPECT_TRUE(calls.empty());
    const auto errors = capture.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("(Max) event register failed!"), std::string::npos);
    EXPECT_NE(errors[1].find("(-1) event register failed!"), std::string::npos);
    EXPECT_NE(errors[2].find("(-1) event action failed!"), std::string::npos);
}

// Covers the three widths of removal: a token takes out one action, nullptr the whole list of a
// type, and no argument every list. Only "throw2" and "run" survive long enough to be raised.
TEST_F(AnimatorEventRegistry, RemovingOneAListOrEverything) {
    const auto token = events.Register(AnimatorEvent::Type::Throw, [this] { calls.push_back("throw"); });
    events.Register(AnimatorEvent::Type::Throw, [this] { calls.push_back("throw2"); });
    events.Register(AnimatorEvent::Type::Hit, [this] { calls.push_back("hit"); });
    events.Register(AnimatorEvent::Type::Hit, [this] { calls.push_back("hit2"); });
    events.Register(AnimatorEvent::Type::RunToFirstBase, [this] { calls.push_back("run"); });
    events.Remove(AnimatorEvent::Type::Throw, token);
    events.Remove(AnimatorEvent::Type::Hit, nullptr);
    events.OnEvent(AnimatorEvent::Type::Throw);
    EXPECT_EQ(events.Count(AnimatorEvent::Type::Hit), 0);
    events.OnEvent(AnimatorEvent::Type::RunToFirstBase);
    events.Remove();
    EXPECT_EQ(events.Count(AnimatorEvent::Type::RunToFirstBase), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"throw2", "run"}));
}

// Comparing addresses shows that repeated calls return the same object, so an action registered
// through one is visible through the next.
TEST(ActorAnimationShared, OneRegistryForEveryActor) {
    EXPECT_EQ(&ActorAnimation::AnimEvent(), &ActorAnimation::AnimEvent());
}

}  // namespace
