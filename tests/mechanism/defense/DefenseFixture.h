/*
 * Builds a mechanism hub in which the real DefenseManager and BallManager run against scripted
 * fakes. Tests set public fields on the fakes to choose the answers the manager gets, then step it
 * or send it events. Calls to sub-managers and play handlers go as text into one shared log, read
 * with TakeLog, while a fielder keeps his calls in his own list. SetUp wires the fakes in through
 * factories that also store raw pointers in the fixture; the manager owns the objects, so those
 * pointers are valid only until Instance::Destroy.
 */
#pragma once

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/IDefensePlayer.h"
#include "mechanism/defense/IDefensePlays.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/motion/DefenseFormationTBL.h"
#include "tests/mechanism/HubParts.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace DefenseTest {

using namespace Vesk::Mechanism;

// A fielder whose statistics, flags and foot position a test sets; it writes every call the
// defence makes of it into `calls`.
class FakeFielder : public Vesk::Mechanism::IDefensePlayer {
public:
    // Ignored: a test that needs an actor assigns the `actor` field itself.
    void SetPlayer(Vesk::Mechanism::Actor&) override {}
    Vesk::Mechanism::Actor* GetActor() const override { return actor; }
    E_PLAYER_POSITION DefenseRole() const override { return role; }
    void Reset(bool full) override { Note(std::string("Reset(") + (full ? "true" : "false") + ")"); }

    // std::to_string prints six decimals, so a step of 0.02 is recorded as "Update(0.020000)". The
    // ball argument is not recorded.
    void Update(float curTime, BallPhysics*) override { Note("Update(" + std::to_string(curTime) + ")"); }
    void RenewPlayKey() override { Note("RenewPlayKey"); }
    void SetErrorCount(int count) override { Note("SetErrorCount(" + std::to_string(count) + ")"); }
    // Kept so that a test can call it and compare the point with the manager's own BallPos, even
    // after the manager is gone.
    void SetBallOrBallCatcherPosDelegate(Vesk::Mechanism::BallOrBallCatcherPosDelegate s) override {
        ballPoint = std::move(s);
    }
    void ReCalcCurTime(float elapsed) override { Note("ReCalcCurTime(" + std::to_string(elapsed) + ")"); }

    bool isLeftHand() const override { return leftHand; }
    Engine::Vector3 GetFootStepPos() const override { return foot; }
    float EasyCatch_Fumble_Probability() const override { return fumble; }
    float Outfielder_Diving_Fail_Probability() const override { return diving; }
    float Throw_Juggle_Probability() const override { return juggle; }
    float Throw_Wide_Probability() const override { return wide; }
    float Outfielder_Throw_OffTarget_Probability() const override { return offTarget; }
    bool Fumbled() const override { return fumbled; }
    bool Juggled() const override { return juggled; }
    float BestBackupTime() const override { return bestBackupTime; }
    float Safe_Speed_By_Time(float) const override { return safeSpeed; }

    // Goes into this fielder's own list and not into Log(), so TakeLog does not return or clear
    // it.
    void Note(const std::string& call) { calls.push_back(call); }

    // Not owned. A test that points it at a local Actor has to null it before that local goes
    // away, because the fixture's fielders live longer.
    Vesk::Mechanism::Actor* actor = nullptr;
    // Only a starting value; the fixture's SetUp gives the nine fielders the roles 1 to 9.
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_SS;
    bool leftHand = false;
    Engine::Vector3 foot;
    float fumble = 0.0f;
    float diving = 0.0f;
    float juggle = 0.0f;
    float wide = 0.0f;
    float offTarget = 0.0f;
    bool fumbled = false;
    bool juggled = false;
    float bestBackupTime = 1.0f;
    float safeSpeed = 5.0f;
    Vesk::Mechanism::BallOrBallCatcherPosDelegate ballPoint;
    std::vector<std::string> calls;
};

// Every call the fake sub-managers and plays receive, in order.
inline std::vector<std::string>& Log() {
    // An inline function's static is one object for the whole program, so lines would carry over
    // from one test to the next if the fixture did not empty it.
    static std::vector<std::string> lines;
    return lines;
}
inline void Say(std::string line) { Log().push_back(std::move(line)); }
inline std::vector<std::string> TakeLog() {
    std::vector<std::string> out = std::move(Log());
    // A moved-from vector has an unspecified content, so it is cleared explicitly. The next call
    // then returns only lines written after this one.
    Log().clear();
    return out;
}

// Stands in for a sub-manager whose state is the SetupDone and PlayDone pair. Tests write the two
// flags directly: set up but not done means pending.
template <class Base>
class FakeRecord : public Base {
public:
    explicit FakeRecord(std::string n) : name(std::move(n)) {}
    // Clears the two flags only. Scripted answers in derived fakes, such as catchTime or juggle,
    // keep their values, so a test that loops over cases must set them again itself.
    void Reset() override {
        Say(name + ".Reset");
        // Base is a template parameter, so its members are found only through `this->`.
        this->SetupDone = false;
        this->PlayDone = false;
    }
    std::string name;
};

// Adds the answers about a planned catch, shared by the batted-ball and loose-ball fakes.
template <class Base>
class FakeCatchRecord : public FakeRecord<Base> {
public:
    using FakeRecord<Base>::FakeRecord;
    bool HasRecord() const override { return hasRecord; }
    E_PLAYER_POSITION CatchPlayer() const override { return catcher; }
    Engine::Vector3 CatchPosition() const override { return catchPos; }
    float CatchTime() const override { return catchTime; }
    float MoveEndTime() const override { return moveEndTime; }

    // Independent of SetupDone, so a test can have a record with nothing pending, or the reverse.
    bool hasRecord = false;
    E_PLAYER_POSITION catcher = E_PLAYER_POSITION::ePP_NONE;
    Engine::Vector3 catchPos;
    float catchTime = 0.0f;
    float moveEndTime = 0.0f;
};

class FakeHitCatch : public FakeCatchRecord<IDHitCatchManager> {
public:
    FakeHitCatch() : FakeCatchRecord("hitCatch") {}
    bool HasMotionData() const override { return motionData; }
    bool IsFly() const override { return fly; }
    HIT_CATCH_SPEED_TYPE SpeedType() const override { return speed; }
    bool IsCatchFail() const override { return fail; }
    // Separate from SetupDone because the camera query is tested with a catch that is set up but
    // has no motion yet.
    bool motionData = false;
    bool fly = false;
    HIT_CATCH_SPEED_TYPE speed = HIT_CATCH_SPEED_TYPE::SafeSpeed;
    bool fail = false;
};

class FakeLoseBall : public FakeCatchRecord<IDLoseBallCatchManager> {
public:
    FakeLoseBall() : FakeCatchRecord("loseBall") {}
    bool OnJuggle() const override { return juggle; }
    bool juggle = false;
};

// Logs its calls and answers GetCurEvent from curEvent. OnEvent does not change that field; a test
// sets it by hand.
class FakeFormation : public IDFieldFormationManager {
public:
    void Reset(bool a, bool b) override { Say("formation.Reset(" + Bool(a) + "," + Bool(b) + ")"); }
    void OnEvent(int e) override { Say("formation.OnEvent(" + std::to_string(e) + ")"); }
    int GetCurEvent() const override { return curEvent; }
    // Only the table id and the flag reach the log, for example
    // "formation.OnFormationShift(110,true)"; the two runner arguments are dropped.
    void OnFormationShift(const FormationData& f, bool hr, IRunnerAI*, IRunnerAI*) override {
        Say("formation.OnFormationShift(" + std::to_string(f.TID) + "," + Bool(hr) + ")");
    }
    void Update(float t) override { Say("formation.Update(" + std::to_string(t) + ")"); }
    void ReCalcCurTime(float e) override { Say("formation.ReCalcCurTime(" + std::to_string(e) + ")"); }
    static std::string Bool(bool b) { return b ? "true" : "false"; }
    int curEvent = 0;
};

class FakeThrowCatch : public FakeRecord<IDThrowCatchManager> {
public:
    FakeThrowCatch() : FakeRecord("throwCatch") {}
    E_PLAYER_POSITION Receiver() const override { return receiver; }
    E_PLAYER_POSITION receiver = E_PLAYER_POSITION::ePP_NONE;
};

class FakeTag : public FakeRecord<IDTagManager> {
public:
    FakeTag() : FakeRecord("tag") {}
    MBaseType TagBase() const override { return base; }
    float StartTime() const override { return startTime; }
    // Returning false tells the manager that the tag can no longer succeed, which makes it cancel
    // the tag.
    bool Update(float t) override {
        Say("tag.Update(" + std::to_string(t) + ")");
        return canSucceed;
    }
    MBaseType base = MBaseType::None;
    float startTime = 0.0f;
    bool canSucceed = true;
};

class FakeCatchIdle : public FakeRecord<IDCatchIdleManager> {
public:
    FakeCatchIdle() : FakeRecord("catchIdle") {}
    // A null player is logged as 0, otherwise the role number is used: the shortstop with a delay
    // of 0.8 gives "catchIdle.Setup(6,0.800000)".
    void Setup(IDefensePlayer* p, float delay) override {
        Say("catchIdle.Setup(" + std::to_string(p ? static_cast<int>(p->DefenseRole()) : 0) + "," +
            std::to_string(delay) + ")");
        // From now on a defence step calls Update on this fake, so a test that steps again without
        // wanting that must clear the flag.
        SetupDone = true;
    }
    bool Update() override {
        Say("catchIdle.Update");
        return idlePassed;
    }
    bool idlePassed = false;
};

class FakeUserControl : public IDUserControllManager {
public:
    void SetReserveBase(MBaseType b) override {
        Say("userControl.SetReserveBase(" + std::to_string(static_cast<int>(b)) + ")");
    }
};

class FakeTimeExpect : public FakeRecord<IDTimeExpectManager> {
public:
    FakeTimeExpect() : FakeRecord("timeExpect") {}
    // Echoes the base as the time, so asking for base 3 yields 3.0 and shows that the argument
    // arrived.
    float GetExpectTimeFromNow(int base, bool) const override { return static_cast<float>(base); }
};

// Play handlers that record their calls; a test may give BaseDefense an effect.
class FakePlays : public IDefensePlays {
public:
    // Flags are written as 1 or 0 here and in BaseDefense but as true or false in CancelTag;
    // expected strings must match that exactly.
    void OnEnterThrowWait(bool s) override { Say(std::string("plays.OnEnterThrowWait(") + (s ? "1" : "0") + ")"); }
    void OnHold_Event() override { Say("plays.OnHold_Event"); }
    void OnHold_Throw(MBaseType b) override { Say("plays.OnHold_Throw(" + Num(b) + ")"); }
    void OnEnterThrowStart(Engine::Vector3) override { Say("plays.OnEnterThrowStart"); }
    void OnSteal() override { Say("plays.OnSteal"); }
    void OnCatcherCatchSetup() override { Say("plays.OnCatcherCatchSetup"); }
    void OnCatcherReturnBall(int b) override { Say("plays.OnCatcherReturnBall(" + std::to_string(b) + ")"); }
    void OnStrikeOut() override { Say("plays.OnStrikeOut"); }
    void OnWildPitch() override { Say("plays.OnWildPitch"); }
    void OnNotOut_Blocked() override { Say("plays.OnNotOut_Blocked"); }
    void OnNotOut_WildPitch() override { Say("plays.OnNotOut_WildPitch"); }
    void OnHit() override { Say("plays.OnHit"); }
    void OnHitDefenseSetup() override { Say("plays.OnHitDefenseSetup"); }
    void OnRewind(DEFENSE_REWIND_TIMING t) override { Say("plays.OnRewind(" + Num(t) + ")"); }
    void OnHomeRun() override { Say("plays.OnHomeRun"); }
    void BaseDefense(MBaseType u, MBaseType a, bool f, MBaseType t, bool c) override {
        Say("plays.BaseDefense(" + Num(u) + "," + Num(a) + "," + (f ? "1" : "0") + "," + Num(t) + "," +
            (c ? "1" : "0") + ")");
        // Runs after the line is logged, so anything the hook causes appears later in the log. The
        // check matters because calling an empty std::function throws.
        if (onBaseDefense) onBaseDefense();
    }
    void OnBaseButton(MBaseType b) override { Say("plays.OnBaseButton(" + Num(b) + ")"); }
    void OnRunnerRun(int b) override { Say("plays.OnRunnerRun(" + std::to_string(b) + ")"); }
    void OnRunnerArrive(int b) override { Say("plays.OnRunnerArrive(" + std::to_string(b) + ")"); }
    void CancelTag(bool n) override { Say(std::string("plays.CancelTag(") + (n ? "true" : "false") + ")"); }
    void OnThrowBallStart() override { Say("plays.OnThrowBallStart"); }
    void PlayReserve() const override { Say("plays.PlayReserve"); }
    void Play_Rounding(DPlayer*, float) override { Say("plays.Play_Rounding"); }
    void OnLoseBallCatch_Action() override { Say("plays.OnLoseBallCatch_Action"); }

    template <class E>
    static std::string Num(E e) {
        return std::to_string(static_cast<int>(e));
    }
    std::function<void()> onBaseDefense;
};

// Reads a file below the source root. A file that cannot be opened records a test failure and
// yields an empty string; EXPECT is used because ASSERT cannot return from a function that has a
// value to return.
inline std::string SourceFile(const std::string& path) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A hub with the real defence manager and ball manager, fake sub-managers and play handlers,
// and nine fake fielders bound in role order. The ball rests wherever a test puts it.
class DefenseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        RegisterGameObjectLayers();
        ball = Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        // The fixture's slots are still null here; they are filled when the factories run during
        // Instance::Initialize.
        DefenseManager::Parts parts;
        parts.timeExpect = Keep(timeExpect);
        parts.hitCatch = Keep(hitCatch);
        parts.fieldFormation = Keep(formation);
        parts.throwManager = Named<IDThrowManager>(throwM, "throw");
        parts.throwCatch = Keep(throwCatch);
        parts.runToBase = Named<IDRunToBaseManager>(runToBase, "runToBase");
        parts.userControl = Keep(userControl);
        parts.tag = Keep(tag);
        parts.catchIdle = Keep(catchIdle);
        parts.loseBallCatch = Keep(loseBall);
        parts.errorJudge = Named<IDErrorJudgeManager>(errorJudge, "errorJudge");
        parts.plays = Keep(plays);
        Instance::ManagerFactories factories;
        // Captures `parts` by value, so the factory does not depend on the local variable.
        factories.defense = [parts] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>(parts)); };
        factories.ball = [] { return std::unique_ptr<IBallManager>(std::make_unique<BallManager>()); };
        Instance::Initialize({}, MechanismTest::OnlyGiven(std::move(factories)));
        // The cast is valid because the factory above makes exactly this type.
        dm = static_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
        info = Instance::INFO_CONTAINER();
        for (int i = 0; i < 9; ++i) {
            // Roles count from 1 and SetPlayer's index from 0: index 5 gets role 6, the shortstop.
            fielders[static_cast<size_t>(i)].role = static_cast<E_PLAYER_POSITION>(i + 1);
            dm->SetPlayer(i, &fielders[static_cast<size_t>(i)]);
        }
        // Drops whatever was logged while the hub was being built, so a test sees only the calls
        // it caused.
        TakeLog();
    }
    void TearDown() override {
        // Ends the managers while the fielders they point to still exist, since the array is a
        // member of the fixture.
        Instance::Destroy();
        AssetLoader::Destroy();
        Engine::Application::Reset();
        TakeLog();
        Engine::Debug::SetConsoleEnabled(true);
    }

    template <class T>
    static DefenseManager::Factory<T> Keep(T*& slot) {
        return [&slot](DefenseManager&) {
            auto made = std::make_unique<T>();
            slot = made.get();
            return made;
        };
    }
    // Like Keep, for interfaces that need no answers beyond the two flags. The name becomes the
    // prefix of the log line, as in "throw.Reset".
    template <class I>
    static DefenseManager::Factory<I> Named(FakeRecord<I>*& slot, std::string name) {
        return [&slot, name](DefenseManager&) {
            auto made = std::make_unique<FakeRecord<I>>(name);
            slot = made.get();
            return std::unique_ptr<I>(std::move(made));
        };
    }

    void RestBallAt(Engine::Vector3 p) { ball->transform()->SetPosition(p); }
    // Role 6 is found at index 5. Only roles 1 to 9 are valid, because the index is not checked.
    FakeFielder& Fielder(E_PLAYER_POSITION role) { return fielders[static_cast<size_t>(role) - 1]; }
    static void ProvideTable(const std::string& file, const std::string& text) {
        const std::string key = "TBL/" + file;
        // Marks a text already registered under this key as destroyed before the replacement is
        // added.
        if (auto earlier = AssetLoader::resc().FindResc(key)) earlier->MarkDestroyed();
        AssetLoader::resc().AddResc(key, std::make_shared<Engine::TextAsset>(file, text));
    }

    BallPhysics* ball = nullptr;
    DefenseManager* dm = nullptr;
    InfoContainer* info = nullptr;
    std::array<FakeFielder, 9> fielders;
    // These pointers down to `plays` belong to the manager and must not be used after
    // Instance::Destroy.
    FakeTimeExpect* timeExpect = nullptr;
    FakeHitCatch* hitCatch = nullptr;
    FakeFormation* formation = nullptr;
    FakeRecord<IDThrowManager>* throwM = nullptr;
    FakeThrowCatch* throwCatch = nullptr;
    FakeRecord<IDRunToBaseManager>* runToBase = nullptr;
    FakeUserControl* userControl = nullptr;
    FakeTag* tag = nullptr;
    FakeCatchIdle* catchIdle = nullptr;
    FakeLoseBall* loseBall = nullptr;
    FakeRecord<IDErrorJudgeManager>* errorJudge = nullptr;
    FakePlays* plays = nullptr;
};

}  // namespace DefenseTest
