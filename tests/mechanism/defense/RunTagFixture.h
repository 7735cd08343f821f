/*
 * Builds a hub around real defence, offence and ball managers and turns what they do into text
 * that tests can compare. SetUp replaces the hub, plugs in a recording formation, and makes the
 * one Recorder the sender and action sink too, so calls from all three land in a single ordered
 * log. Tests then place fielders and runners, advance the defence with Step, and read the results
 * through Acts, Timers and Recorder::Take. Placing anyone depends on SetUp having run, because the
 * helpers go through the hub and the defence manager.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DAct.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/plays/DefenseRunTagPlays.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"
#include "mechanism/throwing/DRunToBaseManager.h"
#include "mechanism/throwing/DTagManager.h"
#include "mechanism/throwing/DTimeExpectManager.h"
#include "tables/motion/DTagCastMotionConditionTBL.h"
#include "tables/motion/DTagCastMotionInfoTBL.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/defense/FielderCast.h"
#include "tests/mechanism/offense/OffenseFixture.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RunTagTest {

using namespace OffenseTest;
using namespace Vesk::Mechanism;
using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using B = MBaseType;

// Two decimals hide rounding noise, so times and places can be compared as strings. A tiny
// negative value such as -0.001 prints as "-0.00", which does not equal "0.00".
inline std::string F2(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", static_cast<double>(v));
    return b;
}
// Ground position only: (1.5, 9, -2) becomes "(1.50,-2.00)" and the height is dropped.
inline std::string P(Vector3 v) { return "(" + F2(v.x) + "," + F2(v.z) + ")"; }

// The fielder's live acts as text, in queue order (ended acts left out).
inline std::vector<std::string> Acts(const DPlayer& p) {
    std::vector<std::string> out;
    for (const auto& act : p.ActList()) {
        if (act->End) continue;
        switch (act->type) {
            case D_ACT_TYPE::Move: {
                // The type tag chooses the cast, so an act's tag and its class must agree, here
                // and in the cases below.
                const auto& m = static_cast<const DActMove&>(*act);
                out.push_back("Move " + F2(m.m_StartTime) + "-" + F2(m.m_EndTime) + " " + P(m.m_StartPos) + ">" +
                              P(m.m_EndPos));
                break;
            }
            case D_ACT_TYPE::Rotation: {
                const auto& r = static_cast<const DActRotation&>(*act);
                // A turn is written as start plus duration, whereas a move is written as start and
                // end. Starting at 1.0 with a target time of 1.25 reads "Turn 1.00+0.25", followed
                // by the end vector.
                out.push_back(std::string(r.ReserveThrow ? "ThrowTurn " : "Turn ") + F2(r.StartTime) + "+" +
                              F2(r.fTargetTime - r.StartTime) + " >" + P(r.vEnd));
                break;
            }
            case D_ACT_TYPE::Animation: {
                const auto& a = static_cast<const DActAnimation&>(*act);
                std::string s = "Anim " + F2(a.StartTime) + " " + a.Trigger;
                // Parameters follow in the order of the act's own container, and that order is
                // part of the text a test compares.
                for (const auto& [name, value] : a.Parameter) s += " " + name + "=" + std::to_string(value);
                out.push_back(s);
                break;
            }
            // Other act types leave no line, so a test that cares about one needs a case for it
            // here.
            default: break;
        }
    }
    return out;
}

// What the defence tells the formation, the match and the peer, in order.
class Recorder : public CallBackManager::Sender, public CallBackManager::Action {
public:
    // Resets are accepted without a line, which keeps them out of the expected lists.
    void Reset(bool, bool) {}
    void OnEvent(int e) { lines.push_back("formation " + std::to_string(e)); }
    // The last argument is not recorded. A null player is written as "none" rather than
    // dereferenced.
    void OnEventPlayer(FIELD_FORMATION_EVENT e, DPlayer* p, MBaseType base, float) {
        lines.push_back("formation " + std::to_string(static_cast<int>(e)) + " for " +
                        (p ? EnumName(p->DefenseRole()) : "none") + " at " + EnumName(base));
    }
    void SetRunnerParameterBase(MBaseType base) { lines.push_back("runner base " + EnumName(base)); }
    void OnSend_N_MATCH_TAG(const DTagInfo&, BASE_TAG_TYPE t) override { lines.push_back("send tag " + EnumName(t)); }
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo& i) override {
        lines.push_back("send run " + EnumName(i.Base));
    }
    void OnJudgeReport(AI_REPORT r, E_PLAYER_POSITION role, MBaseType base) override {
        lines.push_back("report " + EnumName(r) + " " + EnumName(role) + " " + EnumName(base));
    }
    // Hands over the lines and empties the log in one step, so the next call returns just what was
    // recorded since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

// The hub with the real defence and offence managers and runner objects, the defence's own
// run, tag, idle and error managers, a recording formation, sender and report sink, and fielders
// on actors whose models take the parameters the acts write. The defence decides on this client.
class RunTagFixture : public OffenseFixture {
protected:
    void SetUp() override {
        OffenseFixture::SetUp();
        // Drops the hub that may exist after the base set-up; the one built below uses this
        // fixture's own factories.
        Instance::Destroy();
        // A fixed seed makes the random choices the same in every run.
        Engine::Random::InitState(59);
        // The ball object is created ahead of Instance::Initialize, so it already exists when the
        // managers are built.
        ball = Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        DefenseManager::Parts parts;
        // The formation keeps a reference to record, which is a member of this fixture, so it must
        // not be used after the fixture is gone.
        parts.fieldFormation = [this](DefenseManager&) {
            auto made = std::make_unique<RecorderFormation>(record);
            return std::unique_ptr<IDFieldFormationManager>(std::move(made));
        };
        // Runs after the recording formation is filled in and before the defence factory copies
        // the parts. An override can therefore replace the formation as well, but changes made to
        // parts later have no effect.
        AddParts(parts);
        Instance::ManagerFactories factories;
        factories.offense = [] { return std::unique_ptr<IOffenseManager>(std::make_unique<OffenseManager>()); };
        factories.defense = [parts] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>(parts)); };
        factories.ball = [] { return std::unique_ptr<IBallManager>(std::make_unique<BallManager>()); };
        Instance::Initialize({}, MechanismTest::OnlyGiven(std::move(factories)));
        // The cast relies on the defence factory above, which creates a DefenseManager.
        dm = static_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
        plays = dm->LATER_PLAYS();
        // The sinks are set after Initialize because the callback manager is reached through the
        // hub.
        Instance::CALLBACK_MANAGER()->SetSender(&record);
        Instance::CALLBACK_MANAGER()->SetAction(&record);
        info().SetDefenseControlType(MControlType::AI);
        dm->SetPlay(true);
        // Discards what set-up has written, so a test starts with an empty journal.
        TakeJournal();
    }
    // Fielders are released before the actors they were placed with, and both before the base
    // tears down the rest.
    void TearDown() override {
        fielders.clear();
        actors.clear();
        OffenseFixture::TearDown();
    }

    // The sample tag-cast motions, for fixtures that tag; DestroyTagTables undoes it.
    void LoadTagTables() {
        // The samples have to be provided before Initialize reads them. A failed ASSERT leaves
        // this helper but not the caller, so the calling set-up goes on unless it checks for the
        // failure itself.
        ProvideSample("DTagCastMotionCondition");
        ProvideSample("DTagCastMotionInfo");
        ASSERT_TRUE(DTagCastMotionConditionTBL::Inst().Initialize());
        ASSERT_TRUE(DTagCastMotionInfoTBL::Inst().Initialize());
    }
    // The tables are singletons and outlive the fixture, so a fixture that loads them should call
    // this in its own tear-down.
    static void DestroyTagTables() {
        DTagCastMotionConditionTBL::Inst().Destroy();
        DTagCastMotionInfoTBL::Inst().Destroy();
    }

    // A derived fixture replaces defence parts here.
    virtual void AddParts(DefenseManager::Parts& /*parts*/) {}

    // Forwards to the shared recorder so the formation's calls land in the same log.
    class RecorderFormation : public IDFieldFormationManager {
    public:
        explicit RecorderFormation(Recorder& r) : r_(r) {}
        void Reset(bool a, bool b) override { r_.Reset(a, b); }
        void OnEvent(int e) override { r_.OnEvent(e); }
        // Stays 0 whatever events were recorded, so code that asks for the current event sees no
        // change after OnEvent.
        int GetCurEvent() const override { return 0; }
        void OnFormationShift(const FormationData&, bool, IRunnerAI*, IRunnerAI*) override {}
        void Update(float) override {}
        void ReCalcCurTime(float) override {}
        void OnEventPlayer(FIELD_FORMATION_EVENT e, DPlayer* p, MBaseType b, float d) override {
            r_.OnEventPlayer(e, p, b, d);
        }
        void SetRunnerParameterBase(MBaseType b) override { r_.SetRunnerParameterBase(b); }

    private:
        Recorder& r_;
    };

    static Engine::GameObject* Model() {
        // Parsed once and shared, while each call builds a new model from it. A parameter that the
        // acts under test write belongs in this list.
        static const nlohmann::json parameters = nlohmann::json::parse(R"([
            { "name": "Run", "type": "Trigger" }, { "name": "Idle", "type": "Trigger" },
            { "name": "BaseStep", "type": "Trigger" }, { "name": "RunStop", "type": "Trigger" },
            { "name": "TagReady", "type": "Trigger" }, { "name": "TagAction", "type": "Trigger" },
            { "name": "RunType", "type": "Int" }, { "name": "BaseStepType", "type": "Int" },
            { "name": "RunStopType", "type": "Int" }, { "name": "TagType", "type": "Int" },
            { "name": "TagEndAct", "type": "Int" }, { "name": "CatchEndType", "type": "Int" },
            { "name": "LeftHand", "type": "Bool" }, { "name": "Infielder", "type": "Bool" }
        ])");
        return DefenseTest::FielderModel(parameters);
    }
    // Adds the fielder to the fixture's lists, puts him at the given foot position and makes him
    // known to the defence. The shared pointer in fielders keeps the returned reference valid
    // while more fielders are added.
    DPlayer& Fielder(Role role, Vector3 foot, bool left = false) {
        DPlayer& p = DefenseTest::AddFielder({actors, fielders}, role, Model(), left, {});
        p.SetPosition_Force(foot);
        // Roles count from one and the defence's slots from zero, so a role with the value 6 goes
        // into slot 5.
        dm->SetPlayer(static_cast<int>(role) - 1, &p);
        return p;
    }
    // A runner of the role on `from` heading for `to` in `state`, at `at`, at 8 m/s; his model
    // has a pelvis so his foot follows where he is put.
    RunnerAI* MakeRunner(Role role, B from, B to, RunnerState state, Vector3 at) {
        // The Root_Dummy and pelvis children are put in place before the actor is created, so the
        // actor gets a complete model.
        Engine::GameObject* go = Engine::GameObject::Create(EnumName(role));
        Engine::GameObject* root = Engine::GameObject::Create("Root_Dummy");
        Engine::GameObject* pelvis = Engine::GameObject::Create("Bip001 Pelvis");
        root->transform()->SetParent(go->transform(), false);
        pelvis->transform()->SetParent(root->transform(), false);
        Actor* a = Instance::CreateActor(false, static_cast<int>(role), go, role, false, Vesk::Mechanism::PlayerPitcherHand::R_Over,
                                         nullptr, 0, 0, 0);
        a->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, 8.0f);
        Instance::SetupAI(a);
        // Expects SetupAI to have given the actor a RunnerAI, which depends on the role passed in
        // being a runner's.
        auto* r = dynamic_cast<RunnerAI*>(a->aiRunner.get());
        // Reset comes first so that it cannot wipe the bases, state and position set after it.
        r->Reset();
        r->SetCurrentBase(from);
        r->SetTargetBase(to, true);
        r->AddRunnerState(state, 0.0f);
        r->model()->SetPosition(at);
        return r;
    }
    RunnerAI* Running(Role role, B from, B to, Vector3 at) { return MakeRunner(role, from, to, RunnerState::Run, at); }
    RunnerAI* Standing(Role role, B on) {
        // From and to are the same base and he stands exactly on it, so there is no distance left
        // to run.
        return MakeRunner(role, on, on, RunnerState::Wait, Utility::GetBasePos(on));
    }
    // Overrides a stat on a runner already made, for example the default speed given in
    // MakeRunner.
    static void Attrib(RunnerAI* r, ActorAttributeType t, float v) { r->GetActor()->actorAttrib.SetPositionStat(t, v); }
    // n fixed steps of the defence.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) dm->DUpdate(true);
    }
    static std::vector<std::string> Timers() {
        std::vector<std::string> out;
        // Timers still pending, as "key@time" in list order. The list is static, so it covers
        // timers started by any part of the defence, not just one fielder's.
        for (const DInvoke& i : DInvokeManager::InvokeList()) {
            if (!i.IsEnd()) out.push_back(i.GetKey() + "@" + F2(i.TargetTime()));
        }
        return out;
    }
    // This cast and the next rely on the defence using its own run and tag managers; a derived
    // fixture that swaps them for another class cannot use these accessors.
    DRunToBaseManager& runToBase() const { return *static_cast<DRunToBaseManager*>(dm->RUN_TO_BASE_MANAGER()); }
    DTagManager& tag() const { return *static_cast<DTagManager*>(dm->TAG_MANAGER()); }

    // These three are plain observers filled in by SetUp. The engine and the hub own the objects,
    // so they must not be deleted here.
    BallPhysics* ball = nullptr;
    DefenseManager* dm = nullptr;
    DefenseRunTagPlays* plays = nullptr;
    Recorder record;
    // Declared before fielders, so if members are destroyed without TearDown having cleared them,
    // the fielders still go first.
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::shared_ptr<DPlayer>> fielders;
};

}  // namespace RunTagTest
