#pragma once

#include "mechanism/actors/Utility.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/offense/IRunnerAIFunc.h"
#include "mechanism/offense/IRunnerMotion.h"
#include "mechanism/offense/IRunnerMove.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RunnerAI.h"
#include "tables/motion/RunnerReachMotionTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/OffenseConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/MechanismFixture.h"
#include "tests/tables/MatchTableFixture.h"

#include <string>
#include <vector>

namespace OffenseTest {

using namespace MechanismTest;

// Shortest text for a float, so expected journal lines stay readable: 1.5 starts as "1.500000" and
// becomes "1.5", while 2 becomes "2." and then loses the point. The six decimals also round away
// float noise, which is why a summed clock time can be matched as "0.04".
inline std::string F(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// A move timeline whose durations a test sets. Like the real one, the records it adds join the
// runner's send list at the end.
class FakeMove : public IRunnerMove {
public:
    using IRunnerMove::IRunnerMove;

    // The count is the only trace of an update; a test reads it to see whether a step reached this
    // timeline.
    void Update(float) override { ++updates; }
    // The request is journaled even when it yields nothing. With moveTime at zero no record is
    // made and 0 is returned; otherwise a linear move of moveTime seconds starts at the runner's
    // current time and its length is returned.
    float SetMove(RunnerState state, int param, bool isForce) override {
        Note("move.SetMove(" + EnumName(state) + "," + std::to_string(param) + "," + B(isForce) + ")");
        if (moveTime <= 0.0f) return 0.0f;
        AddMoveItem(std::make_shared<RMoveInfo>(RMoveType::Linear, runner()->targetBase(), Vector3::zero, endPos,
                                                runner()->curTime(), moveTime, true),
                    -1);
        return moveTime;
    }
    // The runner's own timeline and his send list share the same record. The index argument is
    // ignored, so records are always appended.
    void AddMoveItem(std::shared_ptr<RMoveInfo> item, int) override {
        runnerList().Add(item);
        runner()->AddPacketItem(item, false);
    }
    // Goes through AddMoveItem, so a stop shows up as one more timeline entry that a test can
    // count or read as the last item.
    void AddStopMove(MBaseType target) override {
        AddMoveItem(RMoveInfo::StopMove(endPos, 0.0f, target), -1);
    }
    MBaseType RewindMove(float t) override {
        Note("move.RewindMove(" + F(t) + ")");
        return rewindBase;
    }
    // Kept apart from the timeline: a move from the network is collected here but neither joins
    // the runner's list nor gets sent on.
    void SetMoveByNetwork(std::shared_ptr<RMoveInfo> item) override { received.push_back(item); }
    void RemoveLastMoveStop(float t) override { Note("move.RemoveLastMoveStop(" + F(t) + ")"); }
    void SetOverRun(bool flag) override { overRun = flag; }
    void SetRunPathStartPos(Vector3, MBaseType, MBaseType) override {}
    RMoveType GetCurrentMoveType() const override { return currentType; }
    float GetEndTime() const override { return endTime; }
    Vector3 GetEndPos() const override { return endPos; }
    Vector3 CurrentEndPos() const override { return currentEnd; }
    float GetRunnerSpeed() const override { return speed; }
    bool MoveEnd() const override { return moveEnd; }
    float GetRemainTime(float) const override { return remain; }

    // Zero by default, so a run creates no move record until a test sets a length.
    float moveTime = 0.0f;
    float speed = 7.5f;
    float endTime = 0.0f;
    float remain = 5.0f;
    bool moveEnd = false;
    bool overRun = false;
    MBaseType rewindBase = MBaseType::None;
    RMoveType currentType = RMoveType::None;
    Vector3 endPos{1.0f, 0.0f, 2.0f};
    Vector3 currentEnd{7.0f, 0.0f, 7.0f};
    std::vector<std::shared_ptr<RMoveInfo>> received;
    int updates = 0;
};

// A motion timeline with set lengths; event motions join the send list at the front, reach
// motions at the end, as the real one does.
class FakeMotion : public IRunnerMotion {
public:
    using IRunnerMotion::IRunnerMotion;

    void Update(float) override { ++updates; }
    // Like SetMove, it journals first and adds a record only for a positive eventTime. The
    // noPacket flag is written to the journal but does not hold the record back from the send
    // list.
    float SetEventMotion(RunnerState state, int param, bool noPacket) override {
        Note("motion.SetEventMotion(" + EnumName(state) + "," + std::to_string(param) + "," + B(noPacket) + ")");
        if (eventTime <= 0.0f) return 0.0f;
        auto item = std::make_shared<RMotionInfo>(RMotionType::EventMotion, runner()->curTime(), 1, 0);
        runnerList().Add(item);
        runner()->AddPacketItem(item, true);
        return eventTime;
    }
    // The motion is placed to finish on arrival: with reachTime 2 and reachLength 0.5 it starts at
    // 1.5 and actEnd becomes 2. Without a length actEnd is 0, so the caller never reads a stale
    // value.
    float SetReachMotion(const RReachMotionCondition& c, float reachTime, float& actEnd, bool) override {
        // Stored before the early return, so the condition can be checked even when no reach
        // motion is set.
        lastCondition = c;
        actEnd = 0.0f;
        if (reachLength <= 0.0f) return 0.0f;
        actEnd = reachTime;
        auto item = std::make_shared<RMotionInfo>(RMotionType::ReachMotion, reachTime - reachLength, 2, 0);
        runnerList().Add(item);
        runner()->AddPacketItem(item, false);
        return reachLength;
    }
    void ClearReserveMotion(bool noPacket) override { Note("motion.ClearReserveMotion(" + B(noPacket) + ")"); }
    void CheckPlayedReachMotion() override { Note("motion.CheckPlayedReachMotion"); }
    void PlayForceReachMotion(MBaseType b) override { Note("motion.PlayForceReachMotion(" + EnumName(b) + ")"); }
    float SetMotionAtThrow() override { return throwAct; }
    void SetBatterRunnerOut() override { Note("motion.SetBatterRunnerOut"); }
    void RecordMotion() override { Note("motion.RecordMotion"); }
    void RewindMotion(float t) override { Note("motion.RewindMotion(" + F(t) + ")"); }
    void SetMotionByNetwork(const RunnerMotionEvent& p) override {
        Note("motion.SetMotionByNetwork(" + std::to_string(p.motionType) + ")");
    }
    bool RunnerSlidingReach() const override { return false; }
    float GetRemainTime(float) const override { return 0.0f; }

    float eventTime = 0.0f;
    float reachLength = 0.0f;
    float throwAct = 0.0f;
    RReachMotionCondition lastCondition;
    int updates = 0;
};

// The decision functions that later code provides, answering as a test sets them.
class FakeFuncs : public IRunnerAIFunc {
public:
    void OnHitRunnerState(bool f) override { Note("funcs.OnHitRunnerState(" + B(f) + ")"); }
    void OnLoseBallRunnerState() override { Note("funcs.OnLoseBallRunnerState"); }
    void OnNotOutRunnerState() override { Note("funcs.OnNotOutRunnerState"); }
    void OnExpectRunnerState() override { Note("funcs.OnExpectRunnerState"); }
    void OnCatchRunnerState(bool c) override { Note("funcs.OnCatchRunnerState(" + B(c) + ")"); }
    // Queries that merely return a field leave no journal line; otherwise tests comparing the
    // whole journal would depend on how often the manager asks.
    bool IsStealStopState(RunnerAI&, bool) override { return stealStop; }
    bool IsEnableAIRunCheck() override { return aiRunCheck; }
    bool CheckNextBase(RunnerAI&) override { return nextBase; }
    bool IsEnableRunDefault(RunnerAI&) override { return runDefault; }
    bool IsOverrunCancel(RunnerAI&, MBaseType) override { return overrunCancel; }
    float CalcExpectedRunTime(const RunnerAI&, Vector3, Vector3, bool, bool) override { return 3.25f; }
    bool CheckVaildBaseReach(bool, bool) override { return settled; }
    // Unlike the other queries, this one is journaled and its answer is fixed to true.
    bool IsValidBaseReach(RunnerAI& r) override {
        Note("funcs.IsValidBaseReach(" + EnumName(r.playerRole()) + ")");
        return true;
    }
    bool IsDoublePlay() override { return doublePlay; }
    void Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION r, bool) override {
        Note("funcs.Verify_NotScore_OnRunnerOut(" + EnumName(r) + ")");
    }
    void Verify_CompleteRunner() override { Note("funcs.Verify_CompleteRunner"); }

    bool aiRunCheck = false;
    bool nextBase = true;
    bool runDefault = false;
    bool stealStop = true;
    bool overrunCancel = false;
    bool settled = false;
    bool doublePlay = false;
};

// Every record the runners hand to the network, as text, in order.
class RecordingSender : public CallBackManager::Sender {
public:
    // A state line reads role, state number, then enter and exit time, such as "state
    // ePP_RUNNER_1B 3 0-1.5".
    void OnSend_N_MATCH_ATTACKER_SET_STATE(ORunnerStateInfo i) override {
        sent.push_back("state " + EnumName(i.runnerRole) + " " + std::to_string(i.runnerState) + " " +
                       F(i.enterTime) + "-" + F(i.exitTime));
    }
    void OnSend_N_MATCH_ATTACKER_MOVE(ORunnerMoveInfo i) override {
        sent.push_back("move " + std::to_string(i.moveType) + " " + F(i.startTime) + "+" + F(i.endTime));
    }
    void OnSend_N_MATCH_ATTACKER_MOTION(ORunnerMotionInfo i) override {
        sent.push_back("motion " + std::to_string(i.motionType) + " " + F(i.playTime));
    }
    std::vector<std::string> sent;
};

// The hub with the real offence manager and runner objects, fake timelines and decisions, the
// sample runner constants, and a recording sender. The offence is controlled here unless a test
// says otherwise.
class OffenseFixture : public MatchTableFixture {
protected:
    // The order matters: sample data goes in before the tables initialize, and the tables are
    // ready before the hub creates its managers. A failed assertion leaves SetUp early, and the
    // test body is then skipped.
    void SetUp() override {
        MatchTableFixture::SetUp();
        for (const char* file : {"DefaultRunnerConstTBL", "OffenseConstTBL", "RunnerMotionConstTBL", "RReachMotionData"}) {
            ProvideSample(file);
        }
        ASSERT_TRUE(DefaultRunnerConstTBL::Inst().Initialize());
        ASSERT_TRUE(OffenseConstTBL::Inst().Initialize());
        ASSERT_TRUE(RunnerMotionConstTBL::Inst().Initialize());
        ASSERT_TRUE(RunnerReachMotionTBL::Inst().Initialize());
        Instance::ManagerFactories factories;
        factories.offense = [] { return std::unique_ptr<IOffenseManager>(std::make_unique<OffenseManager>()); };
        // The hub gets plain addresses of fixture members, so it must be destroyed while the
        // fixture is still alive; TearDown does that first.
        factories.runnerFunctions = &funcs;
        factories.playFunctions = &play;
        // Only one branch runs, so factories is moved from once. The flag is read here and not
        // again, so a derived fixture has to set it before SetUp, for instance in its constructor.
        Instance::Initialize({}, fakeTimelines ? WithFakeTimelines(std::move(factories))
                                               : MechanismTest::OnlyGiven(std::move(factories)));
        Instance::CALLBACK_MANAGER()->SetSender(&sender);
        info().SetOffenseControlType(MControlType::AI);
        // Drops whatever the setup itself journaled, so each test starts with an empty journal.
        TakeJournal();
    }
    void TearDown() override {
        Instance::Destroy();
        TakeJournal();
        // The tables are single shared instances that outlive a test, so they are emptied here for
        // the next one to load afresh.
        for (ITable* t : std::initializer_list<ITable*>{&DefaultRunnerConstTBL::Inst(), &OffenseConstTBL::Inst(),
                                                        &RunnerMotionConstTBL::Inst(), &RunnerReachMotionTBL::Inst()}) {
            t->Destroy();
        }
        MatchTableFixture::TearDown();
    }

    // Only the given managers, and real runners on fake move and motion timelines.
    static Instance::ManagerFactories WithFakeTimelines(Instance::ManagerFactories factories) {
        // Each runner gets his own pair of timelines, bound to him through the pointer handed to
        // their constructors.
        factories.makeRunner = [](Actor&) {
            RunnerAI::TimelineFactories timelines{
                [](RunnerAI& r) { return std::unique_ptr<IRunnerMove>(std::make_unique<FakeMove>(&r)); },
                [](RunnerAI& r) { return std::unique_ptr<IRunnerMotion>(std::make_unique<FakeMotion>(&r)); }};
            return std::shared_ptr<IRunnerAI>(std::make_shared<RunnerAI>(std::move(timelines)));
        };
        return MechanismTest::OnlyGiven(std::move(factories));
    }

    static OffenseManager& offense() { return *OffenseManager::Current(); }

    // False: the runners build their real move and motion timelines.
    bool fakeTimelines = true;
    static InfoContainer& info() { return *Instance::INFO_CONTAINER(); }

    // A runner of the role in his slot, with a model so he can be placed.
    RunnerAI* Runner(E_PLAYER_POSITION role, int id = 0) {
        Engine::GameObject* go = Engine::GameObject::Create(EnumName(role));
        // An id of 0 means the role's number serves as id. A test that wants two different runners
        // for one role passes distinct ids.
        Actor* a = Instance::CreateActor(false, id ? id : static_cast<int>(role), go, role, false,
                                         Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
        Instance::SetupAI(a);
        auto* r = dynamic_cast<RunnerAI*>(a->aiRunner.get());
        // Clears what an earlier use of the same actor may have left, which lets loops over cases
        // ask for the same role again. The actor's aiRunner owns the result, so the returned
        // pointer dies with it.
        r->Reset();
        return r;
    }

    // A runner on `current` heading for `target` with one state on his timeline.
    RunnerAI* Placed(E_PLAYER_POSITION role, MBaseType current, MBaseType target, RunnerState state = RunnerState::Wait) {
        RunnerAI* r = Runner(role);
        r->SetCurrentBase(current);
        r->SetTargetBase(target, true);
        // The only entry after the reset, so tests can count timeline entries from one.
        r->AddRunnerState(state, 0.0f);
        return r;
    }
    // An unchecked cast, valid only while fakeTimelines is true; with real timelines it would be
    // undefined behaviour. The same holds for MotionOf.
    static FakeMove& MoveOf(RunnerAI* r) { return static_cast<FakeMove&>(*r->move()); }
    static FakeMotion& MotionOf(RunnerAI* r) { return static_cast<FakeMotion&>(*r->runnerMotion()); }

    // n fixed steps of the offence clock.
    static void Step(int n = 1) {
        // Each call moves the clock on by 0.02, so three steps from zero give 0.06.
        for (int i = 0; i < n; ++i) offense().OUpdate(true);
    }
    // The states of a runner's timeline with the current one in brackets.
    static std::string Timeline(const RunnerAI* r) {
        std::string out;
        const auto* list = r->stateList();
        for (int i = 0; i < list->Count(); ++i) {
            const auto& e = (*list)[i];
            std::string item = EnumName(e->state) + "@" + F(e->enterTime) + "-" + F(e->exitTime);
            if (i == list->currIdx) item = "[" + item + "]";
            out += (out.empty() ? "" : " ") + item;
        }
        return out;
    }

    FakeFuncs funcs;
    FakePlay play;
    RecordingSender sender;
};

}  // namespace OffenseTest
