/*
 * Gives mechanism tests a hub whose managers are fakes. Commands sent to a fake become text lines
 * in one shared journal, while queries mostly answer from public fields that a test sets
 * beforehand. The fixture passes factories to the hub, which then owns the managers it builds; the
 * fixture keeps typed pointers to them for the time the hub lives. A test acts through the hub and
 * then compares TakeJournal with the expected lines, so the order of calls across different
 * managers is checked too.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/hub/IBallManager.h"
#include "mechanism/hub/IDPlayer.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IJudgeManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MechanismTest {

using namespace Vesk::Mechanism;
using Engine::Vector3;

// Every call the fakes receive, in order, as "who.Call(args)".
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so fakes and sinks
    // from different source files write to the same list.
    static std::vector<std::string> lines;
    return lines;
}
inline void Note(std::string line) { Journal().push_back(std::move(line)); }
// Returns the lines so far and starts a new list, so each check sees what came after the previous
// one. The clear is needed because a moved-from vector has no guaranteed content.
inline std::vector<std::string> TakeJournal() {
    std::vector<std::string> out = std::move(Journal());
    Journal().clear();
    return out;
}
inline std::string B(bool b) { return b ? "true" : "false"; }

// Commands are noted and queries answer from the fields below without a journal line. The defaults
// describe the quiet case: this client is in control, the turn may end, and there is no catch plan
// or impact.
class FakeDefense : public IDefenseManager {
public:
    FakeDefense() { Note("defense.new"); }
    void SetupDefensePlayer() override { Note("defense.SetupDefensePlayer"); }
    void Reset() override { Note("defense.Reset"); }
    void SetFormationShift(int id, bool hr) override { Note("defense.SetFormationShift(" + std::to_string(id) + "," + B(hr) + ")"); }
    void OnEnterThrowWait(bool s) override { Note("defense.OnEnterThrowWait(" + B(s) + ")"); }
    void OnHold_Event() override { Note("defense.OnHold_Event"); }
    void OnHold_Throw(MBaseType b) override { Note("defense.OnHold_Throw(" + EnumName(b) + ")"); }
    // Only z is noted, and std::to_string prints six decimals, so a z of 1.5 is expected as
    // 1.500000.
    void OnEnterThrowStart(Vector3 p) override { Note("defense.OnEnterThrowStart(" + std::to_string(p.z) + ")"); }
    void AttachBall(E_PLAYER_POSITION r, BallAttachType t) override {
        Note("defense.AttachBall(" + EnumName(r) + "," + EnumName(t) + ")");
    }
    void OnSteal() override { Note("defense.OnSteal"); }
    void OnCatcherCatchSetup() override { Note("defense.OnCatcherCatchSetup"); }
    void OnCatcherReturnBall(int b) override { Note("defense.OnCatcherReturnBall(" + std::to_string(b) + ")"); }
    void OnStrikeOut() override { Note("defense.OnStrikeOut"); }
    void OnWildPitch() override { Note("defense.OnWildPitch"); }
    void OnHit() override { Note("defense.OnHit"); }
    void OnHitDefenseSetup() override { Note("defense.OnHitDefenseSetup"); }
    void OnRewind(DEFENSE_REWIND_TIMING t) override { Note("defense.OnRewind(" + EnumName(t) + ")"); }
    void OnRunnerRun(int b) override { Note("defense.OnRunnerRun(" + std::to_string(b) + ")"); }
    void OnRunnerArrive(int b) override { Note("defense.OnRunnerArrive(" + std::to_string(b) + ")"); }
    void OnHomeRun() override { Note("defense.OnHomeRun"); }
    void OnBaseButton(MBaseType b) override { Note("defense.OnBaseButton(" + EnumName(b) + ")"); }
    void DUpdate(bool f) override { Note("defense.DUpdate(" + B(f) + ")"); }
    void OnNotOut_Blocked() override { Note("defense.OnNotOut_Blocked"); }
    void OnNotOut_WildPitch() override { Note("defense.OnNotOut_WildPitch"); }
    // Noted under formation and not defense, so an expected line needs that prefix although the
    // call arrives here.
    void OnFieldFormationEvent(int e) override { Note("formation.OnEvent(" + std::to_string(e) + ")"); }

    bool IsMyClientControl() const override { return myControl; }
    bool IsEnableTurnEnd() const override { return enableTurnEnd; }
    Vector3 GetBallPos_For_Camera() const override { return cameraBall; }
    bool IsHitCatchFail() const override { return catchFail; }
    std::optional<CatchPlan> HitCatchPlan() const override { return hitPlan; }
    std::optional<CatchPlan> LoseBallCatchPlan() const override { return loosePlan; }
    std::optional<Impact> FirstBallImpact() const override { return impact; }
    // A different time for each base, 2.5 for base 2, so a test can tell which base was asked for.
    // The bool has no effect on the answer.
    float GetExpectTimeFromNow(int base, bool) const override { return static_cast<float>(base) + 0.5f; }

    bool myControl = true;
    bool enableTurnEnd = true;
    bool catchFail = false;
    Vector3 cameraBall;
    // Empty means that there is no plan; a test assigns one to bring the code under test onto that
    // path.
    std::optional<CatchPlan> hitPlan;
    std::optional<CatchPlan> loosePlan;
    std::optional<Impact> impact;
};

// Has no actor until Initialize, so GetActor may return null before that. The target base is
// whatever the test sets; nothing here works it out.
class FakeRunner : public IRunnerAI {
public:
    void Initialize(Actor& a) override {
        actor = &a;
        Note("runner.Initialize");
    }
    Actor* GetActor() const override { return actor; }
    MBaseType targetBase() const override { return target; }

    Actor* actor = nullptr;
    MBaseType target = MBaseType::None;
};

// Keeps a small table of runners besides the journal, so code that stores a runner and asks for it
// later works as usual. ClearRunner and DestroyRunner are just noted: they leave the table alone,
// and a test that needs an empty slot must reset it itself.
class FakeOffense : public IOffenseManager {
public:
    FakeOffense() { Note("offense.new"); }
    void Initialize() override { Note("offense.Initialize"); }
    void Reset(bool t) override { Note("offense.Reset(" + B(t) + ")"); }
    void OnBunt(bool b) override { Note("offense.OnBunt(" + B(b) + ")"); }
    void OnWildPitchRunnerState() override { Note("offense.OnWildPitchRunnerState"); }
    void OnHitRunnerState(bool f) override { Note("offense.OnHitRunnerState(" + B(f) + ")"); }
    void OnNotOutRunnerState() override { Note("offense.OnNotOutRunnerState"); }
    void RunnerRecord() override { Note("offense.RunnerRecord"); }
    void OnRewind() override { Note("offense.OnRewind"); }
    void OnSafe(IRunnerAI& r) override { Note("offense.OnSafe(" + Role(r) + ")"); }
    void OnOut(IRunnerAI& r, bool fly) override { Note("offense.OnOut(" + Role(r) + "," + B(fly) + ")"); }
    void OUpdate(bool f) override { Note("offense.OUpdate(" + B(f) + ")"); }
    void ClearRunner(bool b) override { Note("offense.ClearRunner(" + B(b) + ")"); }
    void DeactiveRunner() override { Note("offense.DeactiveRunner"); }
    IRunnerAI* GetRunner(E_PLAYER_POSITION role) const override {
        // Role values 10 to 13 map to slots 0 to 3. A value of 12 gives slot 2, while 9 gives -1
        // and returns null instead of reading outside the array.
        const int i = static_cast<int>(role) - 10;
        return i >= 0 && i < 4 ? slots[static_cast<size_t>(i)] : nullptr;
    }
    // The runner must already have an actor, because its role picks the slot. The role is read
    // just once: if it changes later, the runner stays in the old slot until it is set again. The
    // table does not own the runner.
    void SetRunner(IRunnerAI& r) override {
        const int i = static_cast<int>(r.GetActor()->playerRole) - 10;
        if (i >= 0 && i < 4) slots[static_cast<size_t>(i)] = &r;
    }
    void DestroyRunner(E_PLAYER_POSITION role) override { Note("offense.DestroyRunner(" + EnumName(role) + ")"); }

    void OnHit() override { Note("offense.OnHit"); }
    void OnRun() override { Note("offense.OnRun"); }
    float curTime() const override { return clock; }
    bool IsMyClientControl() const override { return myClient; }

    // A runner without an actor is written as ?, so noting a call does not depend on Initialize
    // having run.
    static std::string Role(IRunnerAI& r) { return r.GetActor() ? EnumName(r.GetActor()->playerRole) : "?"; }
    std::array<IRunnerAI*, 4> slots{};
    float clock = 0.0f;
    bool myClient = false;
};

// Keeps no state, since the interface asks it for no answers. FiexedUpdate and SetAllActvie are
// spelled as in the interface, and expected journal lines must use the same spelling.
class FakeJudge : public IJudgeManager {
public:
    FakeJudge() { Note("judge.new"); }
    void Initialize() override { Note("judge.Initialize"); }
    void Reset() override { Note("judge.Reset"); }
    void SetupPosition() override { Note("judge.SetupPosition"); }
    void OnEnterThrowEnd() override { Note("judge.OnEnterThrowEnd"); }
    void OnWildPitch() override { Note("judge.OnWildPitch"); }
    void OnHit() override { Note("judge.OnHit"); }
    void OnHit_Rewind() override { Note("judge.OnHit_Rewind"); }
    void OnHold(MBaseType b) override { Note("judge.OnHold(" + EnumName(b) + ")"); }
    void OnSteal(MBaseType b) override { Note("judge.OnSteal(" + EnumName(b) + ")"); }
    void OnTurnResult() override { Note("judge.OnTurnResult"); }
    void FiexedUpdate() override { Note("judge.FiexedUpdate"); }
    void OnBaseJudgement(MBaseType b, bool out) override {
        Note("judge.OnBaseJudgement(" + EnumName(b) + "," + B(out) + ")");
    }
    void OnInningEnd() override { Note("judge.OnInningEnd"); }
    void SetAllActvie(bool a) override { Note("judge.SetAllActvie(" + B(a) + ")"); }
    void Pause() override { Note("judge.Pause"); }
    void UnPause() override { Note("judge.UnPause"); }
};

// Its queries leave no journal line. BallDistanceTime returns flightTime whatever distance is
// passed, so a test fixes the time directly.
class FakeBall : public IBallManager {
public:
    FakeBall() { Note("ball.new"); }
    void Initialize() override { Note("ball.Initialize"); }
    int ballType() const override { return type; }
    float BallDistanceTime(float) const override { return flightTime; }
    bool BallImpacted() const override { return impacted; }
    int type = PitchBall;
    float flightTime = 0.0f;
    bool impacted = false;
};

// Unlike the managers, this one is a plain member of the fixture and is handed to the hub by
// address. It therefore outlives the hub, and values set on it stay if a test destroys the hub and
// builds another.
class FakePlay : public IPlayFunctions {
public:
    void OnEnterPitchAndSteal() override { Note("play.OnEnterPitchAndSteal"); }
    void SetAILeadPosition(int b) override { Note("play.SetAILeadPosition(" + std::to_string(b) + ")"); }
    void OnPitcherThrowMotionStart(bool h) override { Note("play.OnPitcherThrowMotionStart(" + B(h) + ")"); }
    void FakeStealAction() override { Note("play.FakeStealAction"); }
    void OnBaseOnBalls() override { Note("play.OnBaseOnBalls"); }
    void OnHitByPitch() override { Note("play.OnHitByPitch"); }
    void OnThrowEnd() override { Note("play.OnThrowEnd"); }
    void OnHitHomerun() override { Note("play.OnHitHomerun"); }
    void SwitchBatterToRunnerParts() override { Note("play.SwitchBatterToRunnerParts"); }
    void OnHomerun() override { Note("play.OnHomerun"); }
    void OnGroundDouble() override { Note("play.OnGroundDouble"); }
    void OnTurnEnd() override { Note("play.OnTurnEnd"); }
    void ReactiveCapAndHelmet() override { Note("play.ReactiveCapAndHelmet"); }
    void OnDugOutMove(bool b) override { Note("play.OnDugOutMove(" + B(b) + ")"); }
    bool CheckInningChange() const override { return inningChange; }
    int GetRunnerCount(RunnerCountType t) const override {
        // A count the test did not set reads as 0. find is used because operator[] would insert an
        // entry and cannot be called in a const method.
        const auto it = counts.find(t);
        return it == counts.end() ? 0 : it->second;
    }
    bool IsRunnerTurnEnd() const override { return runnerTurnEnd; }
    void SetBatterHitStep(batter_hitstep s, bool r) override {
        Note("play.SetBatterHitStep(" + EnumName(s) + "," + B(r) + ")");
    }
    void SetBatterOnWildPitch() override { Note("play.SetBatterOnWildPitch"); }
    void SetBatterOnHomeSteal() override { Note("play.SetBatterOnHomeSteal"); }
    void SetBatterNotOut() override { Note("play.SetBatterNotOut"); }
    // The one query here that is also noted: the journal shows which type was passed in, while the
    // answer is firstDecision whatever that type was.
    HITBALL_CATCH_TYPE Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE t) const override {
        Note("play.Hit_Catch_Type_First_Decision(" + EnumName(t) + ")");
        return firstDecision;
    }
    int HomeScore() const override { return home; }
    int AwayScore() const override { return away; }

    bool inningChange = false;
    bool runnerTurnEnd = true;
    std::map<RunnerCountType, int> counts;
    HITBALL_CATCH_TYPE firstDecision = HITBALL_CATCH_TYPE::None;
    int home = 0;
    int away = 0;
};

// A fielder's component that reports its own role, which a test may change (a position swap).
class FakeDPlayer : public IDPlayer {
public:
    // Noted when the last shared owner lets go, so a test can check the moment a fielder's
    // component is released and, by the id, which one it was.
    ~FakeDPlayer() override { Note("dplayer.gone(" + std::to_string(id) + ")"); }
    void SetPlayer(Actor& a) override { actor = &a; }
    Actor* GetActor() const override { return actor; }
    E_PLAYER_POSITION DefenseRole() const override { return role; }

    Actor* actor = nullptr;
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE;
    int id = 0;
};

// A hub built with the fakes; the managers are reachable typed.
class MechanismFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // The factories run while the hub is built and their fakes note lines such as defense.new.
        // The journal is emptied afterwards so that a test starts with its own calls.
        Instance::Initialize({}, Fakes());
        TakeJournal();
    }
    void TearDown() override {
        // The hub goes first, while the engine objects its actors may use still exist. Its end can
        // add dplayer.gone lines, so the journal is emptied after it and the next test does not
        // see them.
        Instance::Destroy();
        Engine::Application::Reset();
        TakeJournal();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // The hub's parts: every manager and actor component a fake.
    Instance::ManagerFactories Fakes() {
        // Public enough for a derived test to build a hub of its own with some factories changed.
        // The lambdas capture this, so they must not be called after the fixture is gone.
        Instance::ManagerFactories factories;
        factories.playFunctions = &play;
        factories.defense = [this]() -> std::unique_ptr<IDefenseManager> { return Keep(defense); };
        factories.ball = [this]() -> std::unique_ptr<IBallManager> { return Keep(ball); };
        factories.offense = [this]() -> std::unique_ptr<IOffenseManager> { return Keep(offense); };
        factories.judge = [this]() -> std::unique_ptr<IJudgeManager> { return Keep(judge); };
        factories.makeDefensePlayer = [](Actor& a) {
            auto p = std::make_shared<FakeDPlayer>();
            p->actor = &a;
            // Role and id are copied when the component is made. A later change of the actor's
            // role is not followed, so a test can let the two differ on purpose.
            p->role = a.playerRole;
            p->id = a.playerUniqueTID;
            return std::shared_ptr<IDPlayer>(p);
        };
        // The actor is ignored here; the runner learns of it through Initialize.
        factories.makeRunner = [](Actor&) { return std::shared_ptr<IRunnerAI>(std::make_shared<FakeRunner>()); };
        return factories;
    }

    // Makes the fake, remembers its address in the fixture's slot and passes ownership to the
    // caller. A second call overwrites the slot, so it points to the newest fake, and the pointer
    // is stale once the hub has destroyed it.
    template <class T>
    static std::unique_ptr<T> Keep(T*& slot) {
        auto made = std::make_unique<T>();
        slot = made.get();
        return made;
    }

    // A set-up actor of the away side; the player id is also its unique id.
    Actor* Player(int id, E_PLAYER_POSITION role, Engine::GameObject* model = nullptr, bool home = false,
                  bool left = false) {
        // The id is passed twice, as player id and as unique id, so that a FakeDPlayer made for
        // this actor reports the same number. SetupAI follows at once, so the caller gets an actor
        // that is ready for use.
        Actor* a = Instance::CreateActor(home, id, model, role, left, Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
        Instance::SetupAI(a);
        return a;
    }

    // A model with an animator whose parameters the mechanism writes.
    static Engine::GameObject* Model(const std::string& name) {
        // Parsed once and shared by the models of later calls. The parameter names and types have
        // to match those the mechanism writes, so a new animator parameter there needs an entry
        // here too. A single looping idle state is enough, since no transitions are defined.
        static const nlohmann::json controller = nlohmann::json::parse(R"({
          "parameters": [ { "name": "bHit", "type": "Bool" }, { "name": "LeftHand", "type": "Bool" },
                          { "name": "Infielder", "type": "Bool" }, { "name": "bLeft", "type": "Bool" },
                          { "name": "Step", "type": "Int" }, { "name": "tSituationP", "type": "Trigger" },
                          { "name": "tSituationC", "type": "Trigger" }, { "name": "tEvent", "type": "Trigger" } ],
          "clips": [ { "name": "idle", "length": 1, "loop": true } ],
          "layers": [ { "name": "Base", "stateMachine": { "states": [ { "name": "Idle", "clip": "idle" } ] } } ]
        })");
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(controller, "Player"));
        return go;
    }

    // Filled by the factories during SetUp and owned by the hub, so they must not be used after
    // Instance::Destroy.
    FakeDefense* defense = nullptr;
    FakeBall* ball = nullptr;
    FakeOffense* offense = nullptr;
    FakeJudge* judge = nullptr;
    FakePlay play;
};

}  // namespace MechanismTest
