/*
 * Checks how Animator moves between states on request and how it handles parameters. Most tests
 * share one controller text, ask for a state by name or hash, and read the result from the state
 * info or the journal. Play and the cross-fades only record a request, which the next Update
 * carries out, so each test steps the animator before it looks. Names and hashes are two ways to
 * the same state or parameter, and a bad one gives a warning and leaves things as they were.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

namespace AnimatorPlayTestLocal {

using namespace AnimationTest;
using Engine::Animator;
using Engine::LogType;

namespace {

// No defaultState is named, and the animator starts in JD_basic, the first state of the nested
// machine. The clip basic lasts 2 s, so 0.2 s of play is a normalized 0.1.
const char* Umpire = R"({
  "parameters": [ { "name": "Speed", "type": "Float", "default": 1.5 }, { "name": "Count", "type": "Int", "default": 4 },
                  { "name": "Left", "type": "Bool", "default": true }, { "name": "Call", "type": "Trigger" } ],
  "clips": [ { "name": "basic", "length": 2, "loop": true }, { "name": "call", "length": 1 } ],
  "layers": [ { "name": "JUDGEMENT", "stateMachine": {
    "stateMachines": [ { "name": "Process", "states": [
      { "name": "JD_basic", "clip": "basic", "tag": "Ready",
        "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "jd", "journalUpdates": false } } ] },
      { "name": "CH_basic", "clip": "basic", "speedParameter": "Speed",
        "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "ch", "journalUpdates": false } } ] },
      { "name": "Out", "clip": "call" } ] } ] } } ]
})";

class Playing : public AnimatorFixture {
protected:
    void SetUp() override {
        AnimatorFixture::SetUp();
        Name({"JD_basic", "CH_basic", "Out"});
    }
};

TEST(AnimatorHash, IsTheCrcOfTheNameReadAsASignedValue) {
    struct Case {
        const char* text;
        int hash;
    };
    // The cast makes a value with its top bit set negative: 0xCBF43926 becomes -873187034.
    // 0x414FA339 stays positive, so both signs are covered.
    const Case cases[] = {{"", 0},
                          {"123456789", static_cast<int>(0xCBF43926u)},
                          {"a", static_cast<int>(0xE8B7BE43u)},
                          {"The quick brown fox jumps over the lazy dog", static_cast<int>(0x414FA339u)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Animator::StringToHash(c.text), c.hash);
    }
    // Checked at compile time, so both functions must stay usable in constant expressions.
    static_assert(Animator::StringToHash("Idle") == Engine::AnimatorNameHash("Idle"));
}

TEST_F(Playing, StateInfoCarriesTheHashesOfItsFullPathNameAndTag) {
    Animator* a = Actor(Controller(Umpire));
    const Engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("JUDGEMENT.Process.JD_basic"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("JD_basic"));
    EXPECT_EQ(info.tagHash, Animator::StringToHash("Ready"));
    EXPECT_TRUE(info.IsTag("Ready"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_TRUE(info.loop);
    // HasState wants the hash of the full path. The short name Out is not enough here, though Play
    // accepts it.
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("JUDGEMENT.Process.Out")));
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Out")));
}

TEST_F(Playing, PlayReachesAStateByPathNameOrHashAtANormalizedTime) {
    struct Case {
        std::function<void(Animator&)> play;
        const char* state;
        float time;
    };
    // The cases go by full path, by short name on layer -1, by the hash of either, and by 0, which
    // stays in the current state but moves it to the given time.
    const Case cases[] = {
        {[](Animator& a) { a.Play("JUDGEMENT.Process.CH_basic", 0, 0.25f); }, "CH_basic", 0.25f},
        {[](Animator& a) { a.Play("CH_basic", -1, 0.5f); }, "CH_basic", 0.5f},
        {[](Animator& a) { a.Play(Animator::StringToHash("JUDGEMENT.Process.Out"), 0, 0.75f); }, "Out", 0.75f},
        {[](Animator& a) { a.Play(Animator::StringToHash("Out")); }, "Out", 0.0f},
        {[](Animator& a) { a.Play(0, 0, 0.4f); }, "JD_basic", 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Animator* a = Actor(Controller(Umpire));
        a->Update(0.1f);
        c.play(*a);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("JD_basic"));  // carried out at the next step
        // A step of zero carries out the request without moving time on, so the normalized time is
        // the one asked for.
        a->Update(0.0f);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(c.state));
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, c.time);
        Engine::Application::Reset();
    }
}

TEST_F(Playing, PlayWithoutATimeLeavesAPlayingStateAloneAndWithATimeRestartsIt) {
    Animator* a = Actor(Controller(Umpire));
    a->Update(0.6f);
    // Drops the first entry into JD_basic, so what the journal holds at the end comes from the two
    // Play calls.
    TakeJournal();
    a->Play("JD_basic");
    // The state goes on from 0.6 to 0.8 s of 2, a normalized 0.4.
    a->Update(0.2f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
    a->Play("JD_basic", 0, 0.0f);
    // Restarted at 0, the state is now 0.2 s in, or 0.1. A restart counts as leaving and entering,
    // which gives the one exit and the one entry below.
    a->Update(0.2f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"jd.Exit(JD_basic)", "jd.Enter(JD_basic)"}));
}

TEST_F(Playing, APlayBeforeTheFirstStepSkipsTheDefaultState) {
    Animator* a = Actor(Controller(Umpire));
    a->Play("CH_basic", 0, 0.0f);
    // 0.4 s at a speed of 1.5 is 0.6 s of the 2 s clip, a normalized 0.3.
    a->Update(0.4f);
    // There is no jd entry at all: the default state was neither entered nor left.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ch.Enter(CH_basic)"}));
    // The speed parameter (1.5) drives the state.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).speedMultiplier, 1.5f);
}

TEST_F(Playing, AnUnknownStateIsAWarningAndChangesNothing) {
    Engine::LogCapture log;
    Animator* a = Actor(Controller(Umpire));
    a->Play("JUDGEMENT.Process.Nowhere", 0, 0.0f);
    // Out exists, but the controller has a single layer, so here it is the index that fails.
    a->Play("Out", 3);
    a->Update(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("JD_basic"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator.Play: state 'JUDGEMENT.Process.Nowhere' could not be found on 'Actor'"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator.Play: layer index 3 is out of bounds on 'Actor'"));
}

TEST_F(Playing, CrossFadesBlendOverSecondsOrPartOfTheCurrentStateAndStartAtTheirOffset) {
    Animator* a = Actor(Controller(Umpire));
    a->Update(0.1f);
    a->CrossFadeInFixedTime("Out", 0.4f, 0, 0.25f);
    // Halfway through the 0.4 s fade, Out has moved 0.2 s on from its offset of 0.25 s, and as its
    // clip lasts 1 s that reads 0.45.
    a->Update(0.2f);
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Out"));
    EXPECT_FLOAT_EQ(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.45f);
    EXPECT_FLOAT_EQ(a->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f);
    a->Update(0.2f);
    EXPECT_FALSE(a->IsInTransition(0));

    // A fade over half of Out (1 s) lasts 0.5 s.
    a->CrossFade("JD_basic", 0.5f, 0, 0.5f);
    // The length of the state being left counts. Measured on the 2 s JD_basic the fade would last
    // 1 s and stand at 0.25 here, not at 0.5.
    a->Update(0.25f);
    EXPECT_FLOAT_EQ(a->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(a->GetAnimatorTransitionInfo(0).durationUnit, Engine::DurationUnit::Normalized);
    a->Update(0.25f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("JD_basic"));
    // The offset of 0.5 is normalized too, and the 0.5 s of fading add 0.25 of the 2 s clip.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
}

TEST_F(Playing, ParametersListTheirKindsAndDefaultsAndRebindRestoresThem) {
    Animator* a = Actor(Controller(Umpire));
    ASSERT_EQ(a->parameterCount(), 4);
    using T = Engine::AnimatorControllerParameterType;
    std::vector<std::pair<std::string, T>> kinds;
    for (const auto& p : a->parameters()) kinds.emplace_back(p.name, p.type);
    EXPECT_EQ(kinds, (std::vector<std::pair<std::string, T>>{{"Speed", T::Float}, {"Count", T::Int}, {"Left", T::Bool},
                                                             {"Call", T::Trigger}}));
    a->SetFloat(Animator::StringToHash("Speed"), 3.0f);
    a->SetInteger("Count", 9);
    a->SetBool("Left", false);
    // No transition uses Call, so the trigger is still set when Rebind has to clear it.
    a->SetTrigger("Call");
    a->Play("Out");
    // The step carries out Play, so Rebind has a changed state to undo as well as changed
    // parameters.
    a->Update(0.1f);
    a->Rebind();
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(a->GetInteger(Animator::StringToHash("Count")), 4);
    EXPECT_TRUE(a->GetBool("Left"));
    EXPECT_FALSE(a->GetBool("Call"));
    // No step follows Rebind: the default state is back at once.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("JD_basic"));
}

TEST_F(Playing, AMissingOrMismatchedParameterIsAWarningAndReadsAsZero) {
    Engine::LogCapture log;
    Animator* a = Actor(Controller(Umpire));
    a->SetFloat("Nothing", 1.0f);
    // The type doesn't match, so Speed keeps its 1.5. This write and the read after it log the
    // same warning, which makes three with the one for Nothing.
    a->SetInteger("Speed", 2);
    EXPECT_EQ(a->GetInteger("Speed"), 0);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{"Parameter 'Nothing' does not exist on 'Actor'",
                                        "Parameter 'Speed' is of type Float, not Int ('Actor')",
                                        "Parameter 'Speed' is of type Float, not Int ('Actor')"}));
}

// Each name's parameter is the one its name hash finds: "plumless" and "buckeroo" share their
// name hash (only the first is found by it, so "buckeroo" reaches "plumless"), "p1000020" and
// "p1000027" share the cheaper hash of the lookup by name, and the rest have one to six words.
TEST_F(Playing, AParameterByNameIsTheOneItsNameHashFinds) {
    std::vector<std::string> names = {"plumless", "buckeroo", "p1000020", "p1000027", "",
                                      "a", "abcdefg", "abcdefgh", "xbcdefgh", "abcdefghi", "abcdefghj", "abcdefghijklmnopq"};
    nlohmann::json doc = nlohmann::json::parse(R"({ "parameters": [], "clips": [ { "name": "c", "length": 1, "loop": true } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [ { "name": "Idle", "clip": "c" } ] } } ] })");
    for (const std::string& n : names) {
        // The empty entry stays in names but is not added to the controller, so it tests a lookup
        // that finds nothing.
        if (!n.empty()) doc["parameters"].push_back({{"name", n}, {"type", "Int"}});
    }
    Engine::LogCapture log;
    Animator* a = Actor(Controller(doc.dump()));
    // The value is the index plus one, so a 0 read back can't be mistaken for a stored value. For
    // the second name that means 2, written over the 1 of the first.
    for (size_t i = 0; i < names.size(); ++i) a->SetInteger(names[i], static_cast<int>(i) + 1);
    std::vector<int> byName;
    std::vector<int> byHash;
    for (const std::string& n : names) {
        byName.push_back(a->GetInteger(n));
        byHash.push_back(a->GetInteger(Animator::StringToHash(n)));
    }
    // "buckeroo" set "plumless" after "plumless" itself; the empty name is no parameter.
    EXPECT_EQ(byName, (std::vector<int>{2, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(byHash, byName);
    // The lookup that finds nothing warns three times: once in the writing loop, then once by name
    // and once by hash in the reading loop.
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{"Parameter with hash 0 does not exist on 'Actor'", "Parameter with hash 0 does not exist on 'Actor'",
                                        "Parameter with hash 0 does not exist on 'Actor'"}));
}

TEST_F(Playing, WithoutAControllerEverythingIsAQuietNothing) {
    Engine::LogCapture log;
    Animator* a = Actor(nullptr);
    // A step is allowed without a controller, and the animator stays uninitialized after it.
    a->Update(0.1f);
    EXPECT_FALSE(a->isInitialized());
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_FALSE(a->GetBool("Any"));
    // The reads above give zero and false and not an error, but the log still has to say why.
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator is not playing an AnimatorController ('Actor')"));
}

}  // namespace

}  // namespace AnimatorPlayTestLocal
