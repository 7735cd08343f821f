/*
 * Builds a defence hub for throw tests in which the real managers run against fakes that write
 * each logged call as a line of text into one shared list. SetUp creates the hub through
 * factories, loads the motion tables, places nine fielders and then empties the list, so a test
 * sees just what it caused. A test sets up records, stats, options or catch conditions, drives the
 * managers, and compares TakeCalls with the lines it expects. TearDown detaches and destroys in
 * the reverse direction, because tables, assets and time settings outlive a single test.
 */
#pragma once

#include "core/assets/AssetLoader.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DRunnerFacts.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"
#include "mechanism/throwing/DThrowCatchManager.h"
#include "mechanism/throwing/DThrowManager.h"
#include "mechanism/throwing/DThrowPlay.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"
#include "tables/motion/DThrowCatchMotionConditionTBL.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"
#include "tables/motion/DThrowMotionConditionTBL.h"
#include "tables/motion/DThrowMotionInfoTBL.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/MechanismFixture.h"
#include "tests/mechanism/defense/FielderCast.h"
#include "tests/mechanism/defense/PlacedRunners.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ThrowTest {

using namespace Vesk::Mechanism;
using Engine::Vector3;
using Role = E_PLAYER_POSITION;

// Every call the fakes below receive, in order.
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object for the whole program, so every source file
    // that includes this header shares the list. It also outlives each test, which is why SetUp
    // and TearDown both empty it.
    static std::vector<std::string> lines;
    return lines;
}
inline std::vector<std::string> TakeCalls() {
    std::vector<std::string> out = std::move(Calls());
    // A moved-from vector is valid but its content is unspecified, so it is cleared explicitly
    // before the next call is logged.
    Calls().clear();
    return out;
}
inline std::string N(int v) { return std::to_string(v); }

// Logs the event and removal calls and stays silent on the rest, so routine updates don't clutter
// the expected lines. GetCurEvent answers 0 whatever events came in.
class Formation : public IDFieldFormationManager {
public:
    void Reset(bool, bool) override {}
    void OnEvent(int e) override { Calls().push_back("formation.OnEvent(" + N(e) + ")"); }
    int GetCurEvent() const override { return 0; }
    void OnFormationShift(const FormationData&, bool, IRunnerAI*, IRunnerAI*) override {}
    void Update(float) override {}
    void ReCalcCurTime(float) override {}
    void OnEventPlayer(FIELD_FORMATION_EVENT e, DPlayer* p, MBaseType base, float delay) override {
        // A null player is written as role 0 instead of being dereferenced. The delay goes through
        // std::to_string, which prints six decimals: 0.5 appears as "0.500000", and an expected
        // line must be spelled the same way.
        Calls().push_back("formation.OnEventPlayer(" + N(static_cast<int>(e)) + "," +
                          N(p ? static_cast<int>(p->DefenseRole()) : 0) + "," + N(static_cast<int>(base)) + "," +
                          std::to_string(delay) + ")");
    }
    // The unnamed float is not written to the line, so a test can't check it through the log; only
    // the role and the noUpdate flag appear.
    void RemoveReserveFormationBehaviour(DPlayer* p, float, bool noUpdate) override {
        Calls().push_back("formation.RemoveReserve(" + N(p ? static_cast<int>(p->DefenseRole()) : 0) + "," +
                          (noUpdate ? "1" : "0") + ")");
    }
    std::optional<FormationStep> CurrentBehaviourOf(const DPlayer* p) const override {
        // A null player takes the same path as a role without an entry: both end in nullopt,
        // meaning no current behaviour. A test adds an entry to steps to give a fielder one.
        const auto step = p ? steps.find(p->DefenseRole()) : steps.end();
        return step == steps.end() ? std::nullopt : std::optional<FormationStep>(step->second);
    }

    // The fielders' current behaviours, by role.
    std::map<Role, FormationStep> steps;
};

// Only notes that a throw was put to the error judge, with the thrower's role (0 for null) and the
// base. It decides nothing itself, so no error arises from this fake.
class ErrorJudge : public IDErrorJudgeManager {
public:
    void Reset() override {}
    void ThrowErrorJudge(DPlayer* thrower, MBaseType base) override {
        Calls().push_back("error.Throw(" + N(thrower ? static_cast<int>(thrower->DefenseRole()) : 0) + "," +
                          N(static_cast<int>(base)) + ")");
    }
};

class Judge : public MechanismTest::FakeJudge {
public:
    void Set_Addtional_Rotate_Behav(bool flag) override {
        Calls().push_back(std::string("judge.Rotate(") + (flag ? "1" : "0") + ")");
    }
};

// Writes to the same list as the other fakes, so a test can check the order of a sound against a
// formation or judge call.
class Sounds : public CallBackManager::SoundPlayAction {
public:
    void PlayCommentary(Mechanism_Commentary c) override {
        Calls().push_back("commentary(" + N(static_cast<int>(c)) + ")");
    }
    void PlayEffectSound(Mechanism_Effect_Sound s) override {
        Calls().push_back("sound(" + N(static_cast<int>(s)) + ")");
    }
};

using Runners = DefenseTest::PlacedRunners;

// A hub with the real defence manager, throw and throw-catch managers and ball manager, fakes for
// the formation, the error judge, the umpires and the runners, nine fielders on models at their
// usual spots, and small motion tables: one row per condition a test needs.
class ThrowFixture : public ::testing::Test {
protected:
    // The order matters: the hub must exist before its managers are fetched, and dm must be set
    // before MakeFielder registers players with it. The two Take calls come last to discard
    // whatever the setup itself logged.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // A fixed seed gives every test the same sequence of random numbers, whichever test ran
        // before it.
        Engine::Random::InitState(58);
        RegisterGameObjectLayers();
        Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        // No slow-down: a throw's horizontal speed is distance over time.
        BallPhysicsConstantsTBL::Inst().AddData(static_cast<int>(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 0);
        DefenseManager::Parts parts;
        parts.fieldFormation = [](DefenseManager&) -> std::unique_ptr<IDFieldFormationManager> {
            return std::make_unique<Formation>();
        };
        parts.errorJudge = [](DefenseManager&) -> std::unique_ptr<IDErrorJudgeManager> {
            return std::make_unique<ErrorJudge>();
        };
        Instance::ManagerFactories factories;
        // The parts are captured by copy, so the factory keeps its own set and doesn't depend on
        // the local variable of SetUp.
        factories.defense = [parts] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>(parts)); };
        factories.ball = [] { return std::unique_ptr<IBallManager>(std::make_unique<BallManager>()); };
        factories.judge = [] { return std::unique_ptr<IJudgeManager>(std::make_unique<Judge>()); };
        factories.offense = [] {
            return std::unique_ptr<IOffenseManager>(std::make_unique<MechanismTest::FakeOffense>());
        };
        // The hub gets the addresses of fixture members here, and of the sounds below. They must
        // live as long as the hub does, which holds because TearDown destroys the hub before the
        // fixture's members go.
        factories.playFunctions = &play;
        factories.runnerFacts = &runners;
        Instance::Initialize({}, MechanismTest::OnlyGiven(std::move(factories)));
        Instance::CALLBACK_MANAGER()->SetSoundPlayAction(&sounds);
        // The static cast relies on the defence factory above, which makes a DefenseManager. The
        // two dynamic casts below would give null if the hub held some other kind of throw or
        // catch manager.
        dm = static_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
        info = Instance::INFO_CONTAINER();
        thrower = dynamic_cast<DThrowManager*>(dm->THROW_MANAGER());
        catcher = dynamic_cast<DThrowCatchManager*>(dm->THROW_CATCH_MANAGER());
        LoadTables();
        const Vector3 spots[9] = {{0, 0, 18.4f}, {0, 0, -1}, {20, 0, 24}, {9, 0, 38}, {-20, 0, 24},
                                  {-9, 0, 38},   {-45, 0, 75}, {0, 0, 90}, {45, 0, 75}};
        // Roles are numbered from 1 and the spots from 0, so role 3 stands at spots[2], which is
        // (20, 0, 24). F, SetStat and SetPlayer use the same shift by one.
        for (int i = 0; i < 9; ++i) MakeFielder(static_cast<Role>(i + 1), spots[i]);
        dm->SetPlay(true);
        TakeCalls();
        MechanismTest::TakeJournal();
    }
    // Undoes the setup while the pieces still exist: the sound receiver is detached before the hub
    // goes, and the fielders are dropped before the actors they were added with. Tables, assets,
    // time scale and console setting are global, so they are put back for the next test.
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        Instance::CALLBACK_MANAGER()->SetSoundPlayAction(nullptr);
        Instance::Destroy();
        fielders.clear();
        actors.clear();
        for (ITable* t : std::initializer_list<ITable*>{&DThrowMotionInfoTBL::Inst(), &DThrowMotionConditionTBL::Inst(),
                                                       &DThrowCatchMotionInfoTBL::Inst(),
                                                       &DThrowCatchMotionConditionTBL::Inst()}) {
            t->Destroy();
        }
        AssetLoader::Destroy();
        Engine::Application::Reset();
        TakeCalls();
        MechanismTest::TakeJournal();
        Engine::Debug::SetConsoleEnabled(true);
    }

    static void ProvideTable(const std::string& file, const std::string& text) {
        const std::string key = "TBL/" + file;
        // Loading the same table twice in a test meets the earlier text under the same key, so
        // that one is marked destroyed before the new text is added.
        if (auto earlier = AssetLoader::resc().FindResc(key)) earlier->MarkDestroyed();
        AssetLoader::resc().AddResc(key, std::make_shared<Engine::TextAsset>(file, text));
    }
    // Replaces the whole table: the text is put in place first, then the old rows are dropped,
    // then the new ones are read. ASSERT_TRUE needs a function returning void and leaves only this
    // one, so after a failed load the caller still goes on.
    template <class Table>
    static void Load(const std::string& file, const std::string& rows) {
        ProvideTable(file, rows);
        Table::Inst().Destroy();
        ASSERT_TRUE(Table::Inst().LoadData("TBL", file));
    }
    // Throw motions: 1 the fallback, 11/21 a plain throw and its two steps, 14 after a running
    // catch, 31 a running throw (special type 1), 36 a diving throw, 37 a diving toss, 41 an
    // outfielder's delay-cancel throw; 99 names a motion the table lacks.
    static void LoadTables() {
        Load<DThrowMotionInfoTBL>("DThrowMotionInfo",
                                  "1,Throw_Default,0.45,0.3,0.05,1,0,-1,1,0\n"
                                  "11,Throw_Over,0.5,0.3,0.1,1,0,-1,1,0\n"
                                  "14,Throw_Jump,0.55,0.3,0,4,0,-1,1,0\n"
                                  "21,Throw_Over_2Step,0.75,0.3,0.1,1,0,-1,1,0\n"
                                  "24,Throw_Jump_2Step,0.8,0.3,0,4,0,-1,1,0\n"
                                  "31,Throw_Running,0.3,0.3,0,2,0.1,0.25,0,1\n"
                                  "36,Throw_Diving,0.4,0.3,0,1,0,-1,1,0\n"
                                  "37,Toss_Diving,0.3,0.3,0,1,0,-1,1,1\n"
                                  "41,Throw_OF_Cancel,0.4,0.3,0,1,0,-1,1,0\n"
                                  "50003,Rounding_03,0.5,0.3,0,1,0,-1,1,0\n");
        // After the row number come the motion and its two-step form, then the number of
        // conditions, each given as a name and a value. Row 5 offers 14 or 24 for one condition,
        // CatchRun 1. Row 7 has a count of 0 and so asks nothing of the throw. Motions without a
        // separate two-step form repeat their number, as 31,31.
        Load<DThrowMotionConditionTBL>("DThrowMotionCondition",
                                       "1,31,31,1,ThrowType,1\n"
                                       "2,36,36,1,ThrowType,6\n"
                                       "3,37,37,1,ThrowType,7\n"
                                       "4,41,41,1,ThrowType,11\n"
                                       "5,14,24,1,CatchRun,1\n"
                                       "6,99,99,1,DistMax,3\n"
                                       "7,11,21,0\n");
        Load<DThrowCatchMotionInfoTBL>("DThrowCatchMotionInfo",
                                       "1,TC_Default,0.4,0.2,0.35,0,0,0,0,0,0,0\n"
                                       "2,TC_Basic,0.4,0.2,0.35,0,0,0,0,0,0,0\n"
                                       "11,TC_Front,0.35,0.2,0.35,0,0,0,0,0,0,0\n"
                                       "12,TC_ForeHand,0.4,0.2,0.35,0,0,0,0,0,0,0\n"
                                       "17,TC_Tag_Ready,0.35,0.2,0.35,0,0,0,0,0,0,0\n"
                                       "101,TC_Run,0.4,0.2,0.35,0,0,0,0,0,0,0\n"
                                       "1001,TC_Rounding,0.35,0.2,0.35,0,0,0,0,0,0,0\n"
                                       "2001,TC_Miss,0.6,0.2,0.35,0,0,0,0,0,0,0\n"
                                       "2002,TC_Miss_1B,0.6,0.2,0.35,0,0,0,0,0,0,0\n");
        // A test that needs particular catch conditions calls LoadCatchConditions again, which
        // replaces what is loaded here.
        LoadCatchConditions("");
    }
    static void LoadCatchConditions(const std::string& rows) {
        Load<DThrowCatchMotionConditionTBL>("DThrowCatchMotionCondition", rows);
    }

    static Engine::GameObject* Model() {
        // Static, so the JSON is parsed on the first call and shared by all the models made later.
        static const nlohmann::json parameters = nlohmann::json::parse(R"([
            { "name": "Throw", "type": "Trigger" }, { "name": "WaitForThrow", "type": "Trigger" },
            { "name": "ThrowCatch", "type": "Trigger" }, { "name": "RoundingReady", "type": "Trigger" },
            { "name": "ThrowType", "type": "Int" }, { "name": "ThrowCatchType", "type": "Int" },
            { "name": "CatchEndType", "type": "Int" }, { "name": "ThrowCatchToEndMotion", "type": "Bool" },
            { "name": "LeftHand", "type": "Bool" }, { "name": "Infielder", "type": "Bool" }
        ])");
        return DefenseTest::FielderModel(parameters);
    }

    // Every fielder throws at a base speed of 30 with no deviation and equal rates in all four
    // directions, so neither chance nor the direction of the throw changes the speed. With the
    // ball's slow-down set to 0, 15 m of ground then takes 0.5 s.
    DPlayer& MakeFielder(Role role, Vector3 at, bool left = false) {
        using T = ActorAttributeType;
        const std::pair<T, float> stats[] = {{T::Base_Throw_Speed, 30.0f},        {T::Throw_Speed_Deviation, 0.0f},
                                             {T::Throw_Front_Speed_Rate, 100.0f}, {T::Throw_Back_Speed_Rate, 100.0f},
                                             {T::Throw_ForeHand_Speed_Rate, 100.0f},
                                             {T::Throw_BackHand_Speed_Rate, 100.0f}};
        DPlayer& p = DefenseTest::AddFielder({actors, fielders}, role, Model(), left, stats);
        p.SetPosition(at);
        dm->SetPlayer(static_cast<int>(role) - 1, &p);
        return p;
    }
    // The role is used as an index without a range check, so it must be one of the nine placed in
    // SetUp.
    DPlayer& F(Role role) { return *fielders[static_cast<size_t>(role) - 1]; }
    void SetStat(Role role, ActorAttributeType type, float value) {
        actors[static_cast<size_t>(role) - 1]->actorAttrib.SetPositionStat(type, value);
        // The stat is changed on the actor, while the fielder prepares its throwing values in
        // SetupDefenseThrow. It has to run again for the new stat to count.
        F(role).SetupDefenseThrow();
    }
    static void SetOption(Option::Flag flag, bool on) { Instance::OPTION()->AddFlag(flag, on); }

    // An expected-time record from one fielder to another, starting now.
    DBaseDefenseTimeInfo Record(Role from, Role to, MBaseType base, float reach) {
        // Init runs first so that fields not set here have their starting values. The reach time
        // is stored as given and not added to the clock: with the clock at 2.0, a throw that takes
        // 0.8 s needs a reach of 2.8.
        DBaseDefenseTimeInfo r;
        r.Init();
        r.Player = &F(from);
        r.Target = &F(to);
        r.Base = base;
        r.StartTime = dm->CurTime();
        r.ActionStartTime = dm->CurTime();
        r.ReachTime = reach;
        return r;
    }
    static bool Pending(const char* key) { return DInvokeManager::IsInvoking(key); }
    // Seconds until a pending timer fires on the defence clock.
    float DueIn(const char* key) const {
        for (const DInvoke& i : DInvokeManager::InvokeList()) {
            // Ended timers may still be in the list, so they are skipped, and the first live one
            // with the key counts. A target of 1.05 with the clock at 0.80 gives 0.25; without a
            // match the result is -1.
            if (i.GetKey() == key && !i.IsEnd()) return i.TargetTime() - dm->CurTime();
        }
        return -1.0f;
    }

    // These four point into the hub and own nothing. They are null until SetUp fills them and must
    // not be used once TearDown has destroyed the hub.
    DefenseManager* dm = nullptr;
    InfoContainer* info = nullptr;
    DThrowManager* thrower = nullptr;
    DThrowCatchManager* catcher = nullptr;
    Runners runners;
    Sounds sounds;
    MechanismTest::FakePlay play;
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::shared_ptr<DPlayer>> fielders;
};

}  // namespace ThrowTest
