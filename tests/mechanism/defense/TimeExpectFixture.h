/*
 * Sets up a hub in which the real time expectation and user control managers read their input from
 * fakes that answer straight from public fields. SetUp hands DefenseManager a factory for each
 * replaced part, and each factory leaves a typed pointer in the fixture, so a test can write to
 * the very object the hub uses. A test fills in the catch, throw, owners and runners, lets the
 * expectation manager work, and reads the result for a base through R. The pointers are valid only
 * between SetUp and TearDown.
 */
#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DRunnerFacts.h"
#include "mechanism/defense/DUserControllManager.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/throwing/DTimeExpectManager.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/MechanismFixture.h"
#include "tests/mechanism/defense/FielderCast.h"
#include "tests/mechanism/defense/PlacedRunners.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace TimeExpectTest {

using namespace Vesk::Mechanism;
using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using S = DEFENSE_STATE_TYPE;

// Adds the handling of the two progress flags to any manager interface that has them. The explicit
// this-> is needed because the base class depends on the template parameter, so its members are
// not found by plain name.
template <class Base>
class Record : public Base {
public:
    // Clears the flags only. Fields that a derived fake adds, such as a catch time or position,
    // keep their values through a reset.
    void Reset() override {
        this->SetupDone = false;
        this->PlayDone = false;
    }
    // Puts the manager at any stage directly: Set(true, false) is an action set up but still
    // running, Set(true, true) one that has finished.
    void Set(bool setup, bool done) {
        this->SetupDone = setup;
        this->PlayDone = done;
    }
};

// A hit catch whose outcome the test dictates. It claims to have a record from the start, even
// while the catcher is still ePP_NONE, so a test sets the fields before the expectation reads
// them.
class HitCatch : public Record<IDHitCatchManager> {
public:
    bool HasRecord() const override { return true; }
    E_PLAYER_POSITION CatchPlayer() const override { return catcher; }
    Vector3 CatchPosition() const override { return catchPos; }
    float CatchTime() const override { return catchTime; }
    // The move ends at the moment of the catch, so this fake never shows a fielder waiting under
    // the ball.
    float MoveEndTime() const override { return catchTime; }
    bool HasMotionData() const override { return false; }
    bool IsFly() const override { return fly; }
    HIT_CATCH_SPEED_TYPE SpeedType() const override { return HIT_CATCH_SPEED_TYPE::SafeSpeed; }
    bool IsCatchFail() const override { return false; }
    bool IsOnRunningCatch() const override { return running; }
    Vector3 GetMoveVector() const override { return moveVector; }
    bool IsOnDivingCatch() const override { return diving; }
    bool IsToEndMotion() const override { return toEndMotion; }

    Role catcher = Role::ePP_NONE;
    Vector3 catchPos;
    float catchTime = 0.0f;
    bool fly = false;
    bool running = false;
    bool diving = false;
    bool toEndMotion = false;
    // Unit length along +z, the direction from the catcher's spot toward the outfield, so a
    // running catch has a usable direction without further setup.
    Vector3 moveVector{0.0f, 0.0f, 1.0f};
};

// A loose ball with a place and a time but no named fielder: HasRecord is true while CatchPlayer
// stays ePP_NONE.
class LoseBall : public Record<IDLoseBallCatchManager> {
public:
    bool HasRecord() const override { return true; }
    E_PLAYER_POSITION CatchPlayer() const override { return Role::ePP_NONE; }
    Vector3 CatchPosition() const override { return catchPos; }
    float CatchTime() const override { return catchTime; }
    float MoveEndTime() const override { return catchTime; }
    bool OnJuggle() const override { return juggle; }
    Vector3 catchPos;
    float catchTime = 0.0f;
    bool juggle = false;
};

// One object serves both interfaces, so the manager view and the facts view can't disagree. The
// receiver and the rounding answer are fixed; the rest comes from the fields below.
class ThrowCatch : public Record<IDThrowCatchManager>, public IDThrowCatchFacts {
public:
    E_PLAYER_POSITION Receiver() const override { return Role::ePP_NONE; }
    float ReachTime() const override { return reachTime; }
    MBaseType TargetBase() const override { return targetBase; }
    bool IsOnBaseCatch() const override { return onBase; }
    bool IsHold() const override { return hold; }
    int BangBangPlayAtHomeType() const override { return bangBang; }
    bool IsRounding() const override { return false; }
    float reachTime = 0.0f;
    MBaseType targetBase = MBaseType::None;
    bool onBase = false;
    bool hold = false;
    int bangBang = 0;
};

class Throw : public Record<IDThrowManager>, public IDThrowFacts {
public:
    Vector3 TargetPos() const override { return targetPos; }
    Vector3 targetPos;
};

// Owners of the bases and the relay point, as a test assigns them.
class Formation : public IDFieldFormationManager {
public:
    void Reset(bool, bool) override {}
    void OnEvent(int) override {}
    int GetCurEvent() const override { return 0; }
    void OnFormationShift(const FormationData&, bool, IRunnerAI*, IRunnerAI*) override {}
    void Update(float) override {}
    void ReCalcCurTime(float) override {}
    DPlayer* GetBaseOwner(MBaseType base, bool bSecond) const override {
        // A second owner is never reported, whatever owners holds. For the first owner, a base
        // without an entry gives null, which is the answer for every base until a test fills the
        // map, for example through UsualOwners.
        if (bSecond) return nullptr;
        const auto it = owners.find(base);
        return it == owners.end() ? nullptr : it->second;
    }
    std::map<MBaseType, DPlayer*> owners;
};

using Runners = DefenseTest::PlacedRunners;

class Offense : public MechanismTest::FakeOffense {
public:
    bool isStealScene() const override { return stealScene; }
    bool stealScene = false;
};

// A hub with the real defence manager, the real time expectation and user control, nine real
// fielders on plain actors at their usual spots, and fakes for what the catch, throw and
// formation managers report. The ball slows down at 2 m/s².
class TimeExpectFixture : public ::testing::Test {
protected:
    // The fakes and the real managers come into being while the hub is built, so the slots passed
    // to Make are of use only after Initialize. Fielders and options follow because both go
    // through the hub.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Random::InitState(57);
        // At 2 m/s² a throw that leaves at 35 m/s covers 34 m in its first second, not 35, so
        // expected times in the tests must include the slow-down.
        BallPhysicsConstantsTBL::Inst().AddData(static_cast<int>(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 2.0f);
        DefenseManager::Parts parts;
        parts.timeExpect = Make<DTimeExpectManager, IDTimeExpectManager>(expect);
        parts.userControl = Make<DUserControllManager, IDUserControllManager>(user);
        parts.hitCatch = Make<HitCatch, IDHitCatchManager>(hit);
        parts.loseBallCatch = Make<LoseBall, IDLoseBallCatchManager>(loose);
        parts.throwCatch = Make<ThrowCatch, IDThrowCatchManager>(caught);
        parts.throwManager = Make<Throw, IDThrowManager>(thrown);
        parts.runToBase = Make<Record<IDRunToBaseManager>, IDRunToBaseManager>(run);
        parts.fieldFormation = Make<Formation, IDFieldFormationManager>(formation);
        Instance::ManagerFactories factories;
        factories.defense = [parts] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>(parts)); };
        factories.offense = [this] {
            auto made = std::make_unique<Offense>();
            // The plain pointer is taken before the unique_ptr is moved into the return value;
            // afterwards made is empty and the hub owns the object.
            offense = made.get();
            return std::unique_ptr<IOffenseManager>(std::move(made));
        };
        factories.playFunctions = &play;
        factories.runnerFacts = &runners;
        Instance::Initialize({}, MechanismTest::OnlyGiven(std::move(factories)));
        dm = static_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
        info = Instance::INFO_CONTAINER();
        const Vector3 spots[9] = {{0, 0, 18.4f}, {0, 0, -1}, {20, 0, 24}, {9, 0, 38}, {-20, 0, 24},
                                  {-9, 0, 38},   {-45, 0, 75}, {0, 0, 90}, {45, 0, 75}};
        for (int i = 0; i < 9; ++i) MakeFielder(static_cast<Role>(i + 1), spots[i]);
        // Deterministic throws unless a test asks for the rolls.
        SetOption(Option::Flag::Disable_ThrowError, true);
        SetOption(Option::Flag::Disable_Juggle, true);
        MechanismTest::TakeJournal();
    }
    // The hub goes first, then the fielders, then their actors. From here on the pointers filled
    // by the factories refer to destroyed objects.
    void TearDown() override {
        Instance::Destroy();
        fielders.clear();
        actors.clear();
        // The constants table is shared by the whole program, so the slow-down goes back to 0 and
        // doesn't reach into later tests.
        BallPhysicsConstantsTBL::Inst().AddData(static_cast<int>(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 0.0f);
        Engine::Application::Reset();
        MechanismTest::TakeJournal();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // Returns a factory that builds a T, notes its address in slot and passes ownership on as the
    // interface I. The slot is captured by reference, so it must outlive the factory; the
    // fixture's member pointers do.
    template <class T, class I>
    static DefenseManager::Factory<I> Make(T*& slot) {
        return [&slot](DefenseManager& m) {
            std::unique_ptr<T> made;
            // The real managers are built with the DefenseManager they belong to, the fakes
            // without arguments. With if constexpr the branch not taken is not instantiated, so T
            // needs only one of the two constructors.
            if constexpr (std::is_constructible_v<T, DefenseManager&>) {
                made = std::make_unique<T>(m);
            } else {
                made = std::make_unique<T>();
            }
            slot = made.get();
            return std::unique_ptr<I>(std::move(made));
        };
    }

    DPlayer& MakeFielder(Role role, Vector3 at) {
        using T = ActorAttributeType;
        const std::pair<T, float> stats[] = {{T::Base_Throw_Speed, 35.0f},        {T::Throw_Speed_Deviation, 0.0f},
                                             {T::Throw_Front_Speed_Rate, 100.0f}, {T::Throw_Back_Speed_Rate, 100.0f},
                                             {T::Throw_ForeHand_Speed_Rate, 100.0f},
                                             {T::Throw_BackHand_Speed_Rate, 100.0f}};
        // The null argument stands where a model could be given: these fielders have none, as the
        // tests are about times and not animations.
        DPlayer& p = DefenseTest::AddFielder({actors, fielders}, role, nullptr, false, stats);
        p.SetPosition(at);
        dm->SetPlayer(static_cast<int>(role) - 1, &p);
        return p;
    }
    DPlayer& F(Role role) { return *fielders[static_cast<size_t>(role) - 1]; }
    // Gives a fielder the throwing speed a case needs (m/s, every direction).
    void SetThrowSpeed(Role role, float speed, float deviation = 0.0f) {
        Actor& a = *actors[static_cast<size_t>(role) - 1];
        a.actorAttrib.SetPositionStat(ActorAttributeType::Base_Throw_Speed, speed);
        a.actorAttrib.SetPositionStat(ActorAttributeType::Throw_Speed_Deviation, deviation);
        // Without this call the fielder would keep the throwing values prepared from the earlier
        // stats.
        F(role).SetupDefenseThrow();
    }
    static void SetOption(Option::Flag flag, bool on) { Instance::OPTION()->AddFlag(flag, on); }
    // The usual owners: first baseman, second baseman, third baseman, catcher; shortstop relays.
    void UsualOwners() {
        formation->owners = {{MBaseType::Base1, &F(Role::ePP_1B)}, {MBaseType::Base2, &F(Role::ePP_2B)},
                             {MBaseType::Base3, &F(Role::ePP_3B)}, {MBaseType::BaseH, &F(Role::ePP_C)},
                             {MBaseType::Relay, &F(Role::ePP_SS)}};
    }
    // Refers to the manager's own record for the base, not a copy, so a test that writes to it
    // changes what the manager sees. The manager must have a record for that base, since the
    // pointer is not checked.
    DBaseDefenseTimeInfo& R(MBaseType base) { return *expect->GetExpectDefense(base); }

    // Builds a runner from the values that matter for timing; the remaining fields keep the
    // defaults of DRunnerFact. Without a fourth argument the run state is None.
    static DRunnerFact Runner(Vector3 foot, float speed, bool force, RunDirection state = RunDirection::None) {
        DRunnerFact r;
        r.foot = foot;
        r.speed = speed;
        r.isForce = force;
        r.runState = state;
        return r;
    }

    DefenseManager* dm = nullptr;
    InfoContainer* info = nullptr;
    Offense* offense = nullptr;
    DTimeExpectManager* expect = nullptr;
    DUserControllManager* user = nullptr;
    HitCatch* hit = nullptr;
    LoseBall* loose = nullptr;
    ThrowCatch* caught = nullptr;
    Throw* thrown = nullptr;
    Record<IDRunToBaseManager>* run = nullptr;
    Formation* formation = nullptr;
    // The hub holds the addresses of these two objects, so they are members and not locals of
    // SetUp.
    Runners runners;
    MechanismTest::FakePlay play;
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::shared_ptr<DPlayer>> fielders;
};

}  // namespace TimeExpectTest
