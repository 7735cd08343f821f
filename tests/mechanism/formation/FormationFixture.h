/*
 * Sets up a complete hub for formation tests, with real managers where behaviour matters and fakes
 * where a test dictates the answer. SetUp hands factories to the hub; each factory for a fake
 * passes ownership on and leaves a raw pointer in the fixture, through which the test later
 * changes the fake's fields. Fielder then adds players that the fixture owns and the defence only
 * points to, which is why TearDown destroys the hub before the players. After acts are built, the
 * static helpers turn a player's queue into short strings or pointers that tests can compare.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/formation/DFieldFormationManager.h"
#include "mechanism/formation/FormationQueries.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/offense/RunnerAI.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/defense/DefenseFixture.h"
#include "tests/mechanism/defense/FielderCast.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FormationTest {

using namespace Vesk::Mechanism;
using Engine::Vector3;
using Kind = FIELD_FORMATION_BEHAVIOUR;
using Role = E_PLAYER_POSITION;

// A batted-ball catch record that may also hand out its plan.
class PlanHitCatch : public DefenseTest::FakeHitCatch {
public:
    // The pointer leads to the record's own plan, so later edits to `plan` show through it.
    // Filling in the plan is not enough: the caller gets null until hasPlan is set.
    const DHitCatchInfo* GetCatchInfo() const override { return hasPlan ? &plan : nullptr; }
    DHitCatchInfo plan;
    bool hasPlan = false;
};

// Answers from plain fields that a test sets directly. Until then there is no thrower, no target
// base and no held throw.
class FakeThrow : public DefenseTest::FakeRecord<IDThrowManager> {
public:
    FakeThrow() : FakeRecord("throw") {}
    E_PLAYER_POSITION ThrowPlayer() const override { return thrower; }
    MBaseType ThrowTargetBase() const override { return targetBase; }
    bool IsHoldThrow() const override { return hold; }
    float FollowThroughEndTime() const override { return followThroughEnd; }
    E_PLAYER_POSITION thrower = E_PLAYER_POSITION::ePP_NONE;
    MBaseType targetBase = MBaseType::None;
    bool hold = false;
    float followThroughEnd = 0.0f;
};

// The reception of a throw with what the formation reads of it.
class CatchRecord : public DefenseTest::FakeThrowCatch {
public:
    MBaseType CatchBase() const override { return base; }
    bool IsThrowWideCatch() const override { return wide; }
    bool IsRoundingCatch() const override { return rounding; }
    float CatchAnimationStart() const override { return animationStart; }
    MBaseType base = MBaseType::None;
    bool wide = false;
    bool rounding = false;
    // The largest finite float stands for an animation that has not begun: any ordinary clock
    // value lies before it. A test sets a real time to make the catch animation start.
    float animationStart = 3.4028235e38f;
};

// A runner the hub finds in an offence slot; he has no actor.
class SlotRunner : public IRunnerAI {
public:
    void Initialize(Actor&) override {}
    Actor* GetActor() const override { return nullptr; }
    MBaseType targetBase() const override { return MBaseType::None; }
};

// An offence that only answers which runner slots are filled.
class SlotOffense : public IOffenseManager {
public:
    void Initialize() override {}
    void Reset(bool) override {}
    void OnBunt(bool) override {}
    void OnWildPitchRunnerState() override {}
    void OnHitRunnerState(bool) override {}
    void OnNotOutRunnerState() override {}
    void RunnerRecord() override {}
    void OnRewind() override {}
    void OnSafe(IRunnerAI&) override {}
    void OnOut(IRunnerAI&, bool) override {}
    void OUpdate(bool) override {}
    void ClearRunner(bool) override {}
    void DeactiveRunner() override {}
    // An unfilled slot gives null.
    IRunnerAI* GetRunner(E_PLAYER_POSITION role) const override {
        const auto it = slots.find(role);
        return it == slots.end() ? nullptr : it->second.get();
    }
    void SetRunner(IRunnerAI&) override {}
    void DestroyRunner(E_PLAYER_POSITION) override {}
    E_PLAYER_POSITION GetRunnerAheadToBase(MBaseType base) const override {
        const auto it = ahead.find(base);
        return it == ahead.end() ? E_PLAYER_POSITION::ePP_NONE : it->second->playerRole();
    }
    // The map is keyed by base, so finding a role means going through the entries. A runner added
    // through PutRunner is not found here and gives null.
    RunnerAI* GetRunnerAI(E_PLAYER_POSITION role) const override {
        for (const auto& [base, runner] : ahead) {
            if (runner->playerRole() == role) return runner;
        }
        return nullptr;
    }
    // These runners are owned here and die with the offence when the hub is destroyed.
    std::map<E_PLAYER_POSITION, std::unique_ptr<SlotRunner>> slots;
    // The full runner heading for a base.
    std::map<MBaseType, RunnerAI*> ahead;
};

// The hub with the real defence, ball and formation managers, fake catch, throw and tag records,
// and real fielders on models whose controller has the formation's parameters. This client
// controls the defence unless a test says otherwise.
class FormationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // A fixed seed gives each test the same random sequence, whatever ran before it.
        Engine::Random::InitState(61);
        RegisterGameObjectLayers();
        ball = Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        DefenseManager::Parts parts;
        parts.fieldFormation = DFieldFormationManager::Factory();
        // Each Keep call binds a factory to one fixture field, and the field is filled when that
        // factory runs. Until then the pointer is null, so the fakes cannot be configured at this
        // point.
        parts.hitCatch = Keep(hitCatch);
        parts.loseBallCatch = Keep(loseBall);
        parts.throwCatch = Keep(throwCatch);
        parts.throwManager = Keep(throwM);
        Instance::ManagerFactories factories;
        // The offence factory takes no argument, unlike those made by Keep, so it stores its raw
        // pointer by hand.
        factories.offense = [this] {
            auto made = std::make_unique<SlotOffense>();
            offense = made.get();
            return std::unique_ptr<IOffenseManager>(std::move(made));
        };
        // The parts are captured by value because the local variable ends with SetUp. The
        // references inside them lead to fixture fields, which live as long as the test.
        factories.defense = [parts] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>(parts)); };
        factories.ball = [] { return std::unique_ptr<IBallManager>(std::make_unique<BallManager>()); };
        Instance::Initialize({}, MechanismTest::OnlyGiven(std::move(factories)));
        // The casts are unchecked and hold because the factories above create exactly these types.
        // Swapping a factory for another implementation means changing the cast as well.
        dm = static_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
        info = Instance::INFO_CONTAINER();
        info->SetDefenseControlType(MControlType::AI);
        formation = static_cast<DFieldFormationManager*>(dm->FIELD_FORMATION_MANAGER());
        // Takes away what was logged while the hub was built, so a test that reads the log sees
        // its own entries.
        DefenseTest::TakeLog();
    }
    void TearDown() override {
        // The hub goes first because the defence holds raw pointers to the fielders. The fielders
        // go next, then the actors they were created with. The raw manager and fake pointers in
        // the fixture must not be used after this.
        Instance::Destroy();
        fielders.clear();
        actors.clear();
        Engine::Application::Reset();
        DefenseTest::TakeLog();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // Filling an occupied slot destroys the runner that was there. It needs the offence made in
    // SetUp.
    void PutRunner(Role slot) { offense->slots[slot] = std::make_unique<SlotRunner>(); }

    template <class T, class I = T>
    static DefenseManager::Factory<I> Keep(T*& slot) {
        // The lambda holds a reference to the pointer variable, not its value, so the variable
        // must outlive the factory. Running the factory again redirects the pointer to the newest
        // object. Ownership leaves through the returned unique_ptr, and the slot must never be
        // deleted.
        return [&slot](DefenseManager&) {
            auto made = std::make_unique<T>();
            slot = made.get();
            return std::unique_ptr<I>(std::move(made));
        };
    }

    static Engine::GameObject* FielderModel() {
        // Parsed once and shared by the models of all tests. The list covers the triggers that
        // acts fire and the values that tests read back from the fielder, such as TagNeed, TagType
        // and LineDriveMotionSpeed.
        static const nlohmann::json parameters = nlohmann::json::parse(R"([
            { "name": "Run", "type": "Trigger" }, { "name": "RunStop", "type": "Trigger" },
            { "name": "HitCatch", "type": "Trigger" }, { "name": "Idle", "type": "Trigger" },
            { "name": "DefenseReady", "type": "Trigger" }, { "name": "CatchEnd", "type": "Trigger" },
            { "name": "StandUp", "type": "Trigger" }, { "name": "StartWalk", "type": "Trigger" },
            { "name": "StopWalk", "type": "Trigger" }, { "name": "CatchWait", "type": "Trigger" },
            { "name": "RelayReady", "type": "Trigger" }, { "name": "GoDugOut", "type": "Trigger" },
            { "name": "Turn", "type": "Trigger" },
            { "name": "RunType", "type": "Int" }, { "name": "RunStopType", "type": "Int" },
            { "name": "HitCatchType", "type": "Int" }, { "name": "DefenseReadyType", "type": "Int" },
            { "name": "GoDugOutType", "type": "Int" }, { "name": "TagType", "type": "Int" },
            { "name": "TagNeed", "type": "Bool" }, { "name": "PRewind", "type": "Bool" },
            { "name": "LeftHand", "type": "Bool" }, { "name": "Infielder", "type": "Bool" },
            { "name": "PitchMotionSpeed", "type": "Float" }, { "name": "LineDriveMotionSpeed", "type": "Float" },
            { "name": "TurnAngle", "type": "Float" }
        ])");
        return DefenseTest::FielderModel(parameters);
    }

    // The behaviour the fielder plays now and the one reserved after it; None without one.
    Kind CurrentKind(const DPlayer& p) const {
        const DFieldFormationBehaviour* b = formation->GetFormationBehaviour(&p);
        return b ? b->actionType : Kind::None;
    }
    Kind ReservedKind(const DPlayer& p) const {
        const DFieldFormationBehaviour* b = formation->GetReserveFormationBehaviour(&p);
        return b ? b->actionType : Kind::None;
    }

    // This client watches: the peer decides the defence during a steal and sends its formation.
    void WatchPeerFormation() {
        // Replaces the AI control chosen in SetUp, so it has to be called from the test or later
        // in the setup.
        info->SetDefenseControlType(MControlType::Server);
        info->SetStealOrHoldOrWildPitch(true);
        formation->SetFieldFormation_ByHost(true);
    }
    // Whether each received behaviour has been played, in arrival order.
    std::vector<bool> Played() const {
        // The result is a snapshot. Call it again after an update to see which packets have been
        // played since.
        std::vector<bool> out;
        for (const auto& r : formation->RecievedPacket) out.push_back(r.played());
        return out;
    }

    // A fielder of `role` standing at `foot`, bound into the defence.
    DPlayer& Fielder(Role role, Vector3 foot, bool left = false) {
        using T = ActorAttributeType;
        // All fielders share these speeds, so run times in the tests follow from distance alone
        // and not from individual ability.
        const std::pair<T, float> stats[] = {
            {T::Safe_Zone_Start_Speed, 1.0f},  {T::Safe_Zone_Speed, 5.0f},     {T::Tough_Zone_Start_Speed, 1.5f},
            {T::Tough_Zone_Speed, 8.0f},       {T::Dynamic_Zone_Start_Speed, 1.75f}, {T::Dynamic_Zone_Speed, 8.5f},
            {T::Full_Speed_Reach_Dist, 10.0f}};
        DPlayer& p = DefenseTest::AddFielder({actors, fielders}, role, FielderModel(), left, stats);
        p.SetPosition_Force(foot);
        // The defence numbers its slots from zero, one below the role's value. Adding a second
        // fielder of the same role takes over the slot, while the first stays alive in the vectors
        // and his reference remains usable.
        dm->SetPlayer(static_cast<int>(role) - 1, &p);
        return p;
    }

    // Steps the fielder's act queue to the clock value, twice (the first step only arms a move).
    static void Step(DPlayer& p, float t) {
        // Step(p, 3.02f) updates at 3.02 and 3.021. The second time is slightly later so that a
        // move armed by the first update has some time to advance.
        p.Update(t, nullptr);
        p.Update(t + 0.001f, nullptr);
    }

    // The animation acts still to play or played, as "trigger[:param=value]@time".
    static std::vector<std::string> Animations(const DPlayer& p) {
        std::vector<std::string> out;
        for (const auto& a : p.ActList()) {
            // Ended acts are left out, so an act that has finished disappears from the result. The
            // type tag is checked first because the cast below relies on it.
            if (a->type != D_ACT_TYPE::Animation || a->End) continue;
            const auto* anim = static_cast<const DActAnimation*>(a.get());
            std::string line = anim->Trigger;
            for (const auto& [name, value] : anim->Parameter) line += ":" + name + "=" + std::to_string(value);
            out.push_back(line + "@" + Time(anim->StartTime));
        }
        return out;
    }
    // The pointers lead into the player's own queue. Read them before stepping or changing the
    // queue, as they do not keep the acts alive.
    static std::vector<const DActMove*> Moves(const DPlayer& p) {
        std::vector<const DActMove*> out;
        for (const auto& a : p.ActList()) {
            if (a->type == D_ACT_TYPE::Move && !a->End) out.push_back(static_cast<const DActMove*>(a.get()));
        }
        return out;
    }
    static std::vector<std::string> Turns(const DPlayer& p) {
        std::vector<std::string> out;
        for (const auto& a : p.ActList()) {
            if (a->type != D_ACT_TYPE::Rotation || a->End) continue;
            const auto* r = static_cast<const DActRotation*>(a.get());
            // The act stores an absolute end time, so the duration is a difference: a start at
            // 2.95 with its end at 3.45 reads "2.95+0.50".
            out.push_back(Time(r->StartTime) + "+" + Time(r->fTargetTime - r->StartTime));
        }
        return out;
    }
    // Stand turns are a separate act type that Turns does not report. Just the start time is
    // given.
    static std::vector<std::string> StandTurns(const DPlayer& p) {
        std::vector<std::string> out;
        for (const auto& a : p.ActList()) {
            if (a->type != D_ACT_TYPE::StandTurn || a->End) continue;
            out.push_back(Time(static_cast<const DActStandTurn*>(a.get())->StartTime));
        }
        return out;
    }
    static std::string Time(float t) {
        char buf[32];
        // Two decimals hide float rounding, so 2.9500001 still reads "2.95". Times less than about
        // a hundredth of a second apart can look equal; tests that need more precision compare the
        // floats themselves.
        std::snprintf(buf, sizeof buf, "%.2f", t);
        return buf;
    }

    // Borrowed pointers, valid from SetUp until TearDown destroys the hub or resets the
    // application. None of them may be deleted here.
    BallPhysics* ball = nullptr;
    DefenseManager* dm = nullptr;
    InfoContainer* info = nullptr;
    DFieldFormationManager* formation = nullptr;
    PlanHitCatch* hitCatch = nullptr;
    FakeThrow* throwM = nullptr;
    SlotOffense* offense = nullptr;
    DefenseTest::FakeLoseBall* loseBall = nullptr;
    CatchRecord* throwCatch = nullptr;
    std::vector<std::unique_ptr<Actor>> actors;
    // Holding each player through a pointer keeps references returned by Fielder valid when the
    // vector grows.
    std::vector<std::shared_ptr<DPlayer>> fielders;
};

}  // namespace FormationTest
