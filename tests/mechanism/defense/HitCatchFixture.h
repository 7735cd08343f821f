/*
 * Builds a catching scene around the real defence manager: fielders are placed and bound to their
 * slots, and the ball's path is written straight into its segment arrays instead of coming from a
 * hit. Motion and condition tables start empty, and a test loads just the rows it needs from text
 * through the asset loader. The tables, the hub, the random state and the asset loader are global,
 * so SetUp and TearDown both clear what could leak between tests. A typical test sets the chance
 * fields, calls Fielder, chains Flight, Bounce and Roll in time order, loads rows, and then works
 * through dm or hc.
 */
#pragma once

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/catching/DHitCatchManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"
#include "tables/motion/DHitCatchMotionInfoTBL.h"
#include "tables/motion/DHitCatchMotion_Dynamic_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_High_FlyTBL.h"
#include "tables/motion/DHitCatchMotion_Fence_PlayTBL.h"
#include "tables/motion/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_WaistTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_WaistTBL.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/MechanismFixture.h"
#include "tests/mechanism/defense/FielderCast.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace HitCatchTest {

using namespace Vesk::Mechanism;
using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Speed = HIT_CATCH_SPEED_TYPE;

// A hub with the real defence manager (and so the real batted-ball fielding), fake runners and
// runner counts, real fielders on model-less actors standing where a test puts them, and a ball
// whose flight and roll segments a test builds piece by piece without air resistance.
class HitCatchFixture : public ::testing::Test {
protected:
    // A quiet engine seeded with `seed`, the object layers, the ball's constants and no motion rows.
    static void PrepareEngine(int seed) {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Random::InitState(seed);
        RegisterGameObjectLayers();
        const float constants[] = {0.99998f, 0.35f, 0.75f, 0.9f, 0.95f, 1.2f, 2.0f};
        // Fills indices 0 to 6 in array order; TearDown writes zero to the same seven, so both
        // loops must change together if a constant is added.
        for (int i = 0; i < 7; ++i) BallPhysicsConstantsTBL::Inst().AddData(i, constants[i]);
        EmptyMotionTables();
    }
    void SetUp() override {
        PrepareEngine(55);
        Instance::ManagerFactories factories;
        factories.defense = [] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>()); };
        factories.offense = [this]() -> std::unique_ptr<IOffenseManager> {
            // The raw pointer is taken before the return moves ownership to the hub, so tests can
            // reach the fake without owning it.
            auto made = std::make_unique<MechanismTest::FakeOffense>();
            offense = made.get();
            return made;
        };
        factories.playFunctions = &play;
        Instance::Initialize({}, MechanismTest::OnlyGiven(std::move(factories)));
        // The downcast holds because the defence factory above creates a DefenseManager.
        dm = static_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
        hc = static_cast<DHitCatchManager*>(dm->HIT_CATCH_MANAGER());
        info = Instance::INFO_CONTAINER();
        ball = Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        ball->Mass = BallPhysicsUtil::cfBallMass;
    }
    void TearDown() override {
        // The hub goes first, while the fielders, the actors and the play member whose addresses
        // it was given still exist.
        Instance::Destroy();
        fielders.clear();
        actors.clear();
        EmptyMotionTables();
        for (int i = 0; i < 7; ++i) BallPhysicsConstantsTBL::Inst().AddData(i, 0.0f);
        AssetLoader::Destroy();
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // A fielder at `foot` with safe/tough/dynamic speeds ramping over 10 m to 5, 8 and 8.5 m/s.
    // Chances are percent: 0 never, 101 always.
    DPlayer& Fielder(Role role, Vector3 foot, float toughChance = 0.0f, float dynamicChance = 0.0f,
                     bool left = false) {
        using T = ActorAttributeType;
        // The three chance fields are read at this moment, so a test must set them before calling
        // Fielder; later changes do not reach fielders already made.
        const std::pair<T, float> stats[] = {
            {T::Safe_Zone_Start_Speed, 1.0f},  {T::Safe_Zone_Speed, 5.0f},        {T::Tough_Zone_Start_Speed, 1.5f},
            {T::Tough_Zone_Speed, 8.0f},       {T::Dynamic_Zone_Start_Speed, 1.75f}, {T::Dynamic_Zone_Speed, 8.5f},
            {T::Full_Speed_Reach_Dist, 10.0f}, {T::Tough_Zone_Chance, toughChance}, {T::Dynamic_Zone_Chance, dynamicChance},
            {T::Linedrive_Chance, linedriveChance}, {T::Fence_Play_Delay, 1.0f},
            {T::EasyCatch_Fumble_Probability, fumbleChance}, {T::Outfielder_Diving_Fail_Prob, divingFailChance}};
        DPlayer& p = DefenseTest::AddFielder({actors, fielders}, role, nullptr, left, stats);
        p.SetPosition_Force(foot);
        // Slots count from zero and roles from one, so the role with value 1 goes to slot 0. A
        // second fielder of the same role is bound to the same slot, while the first stays in the
        // vectors until they are cleared.
        dm->SetPlayer(static_cast<int>(role) - 1, &p);
        return p;
    }

    // Flight segment i from `start` at clock `startTime`; launch angle and speed in degrees and m/s.
    BallBounceItem& Flight(int i, Vector3 start, float startTime, float lh, float lr, float speed) {
        BallBounceItem& f = ball->BallBounce_Array[static_cast<size_t>(i)];
        // Resetting the slot first lets a test rebuild a segment without values left over from the
        // earlier one.
        f = BallBounceItem{};
        f.StartPos = start;
        f.StartTime = startTime;
        f.LHDegree = lh;
        f.LRDegree = lr;
        f.Rotate = BallPhysicsUtil::Yaw(lr);
        f.Mass = BallPhysicsUtil::cfBallMass;
        f.SetAirResist(false);
        // The force is speed times mass, so the mass cancels and the segment starts at `speed`. It
        // is applied after the start, angles and mass are set, and EndTime is read only
        // afterwards. EXPECT is used because ASSERT cannot return from a function that yields a
        // reference.
        EXPECT_TRUE(f.AddForce(speed * BallPhysicsUtil::cfBallMass, true, false, i));
        // The ball lives until the end of the segment built last, so segments must be built in
        // time order; rebuilding an earlier one afterwards would pull LiveTime back.
        ball->LiveTime = f.EndTime;
        return f;
    }
    // The next flight from where the previous one landed.
    BallBounceItem& Bounce(int i, float lh, float speed) {
        // Needs i of at least 1 and slot i - 1 already built. If flight 0 ends at 2 s, Bounce(1,
        // ...) starts at its impact point at 2 s and keeps its left-right angle.
        const BallBounceItem& prev = ball->BallBounce_Array[static_cast<size_t>(i - 1)];
        return Flight(i, prev.ImpactPos, prev.EndTime, lh, prev.LRDegree, speed);
    }
    // Roll i from `start` at clock `startTime`, slowing by `decel` m/s².
    BallRollItem& Roll(int i, Vector3 start, float startTime, float lr, float speed, float decel) {
        BallRollItem& r = ball->BallRoll_Array[static_cast<size_t>(i)];
        r = BallRollItem{};
        r.StartPos = start;
        r.StartTime = startTime;
        r.LRDegree = lr;
        r.Rotate = BallPhysicsUtil::Yaw(lr);
        r.Mass = BallPhysicsUtil::cfBallMass;
        // `decel` is given as a positive number and negated here, so 2 becomes an acceleration of
        // -2.
        r.SetAcceleration(-decel, -1000.0f);
        EXPECT_TRUE(r.AddForce(speed * BallPhysicsUtil::cfBallMass));
        ball->LiveTime = r.EndTime;
        return r;
    }

    static void ProvideTable(const std::string& file, const std::string& text) {
        const std::string key = "TBL/" + file;
        // Lets a test supply the same table twice: the asset already under the key is retired
        // before the new text takes its place.
        if (auto earlier = AssetLoader::resc().FindResc(key)) earlier->MarkDestroyed();
        AssetLoader::resc().AddResc(key, std::make_shared<Engine::TextAsset>(file, text));
    }
    // Motion rows by number: MotionTime, DelayTime, CommonEndMotionTime, MoveType, RunMotion and
    // the first-stop shift; the other cells zero.
    static std::string MotionRow(int id, int moveType = 1, int runMotion = 0, float adjustX = 0.0f,
                                 float adjustZ = 0.0f, int diving = 0) {
        // MotionRow(7) yields 7,M7,0.5,0.25,0.45,1,1,0,1,0,0.000000,0.000000, then six zeros and
        // the diving cell. The closing newline lets rows be joined with +.
        return std::to_string(id) + ",M" + std::to_string(id) + ",0.5,0.25,0.45,1," + std::to_string(moveType) + "," +
               std::to_string(runMotion) + ",1,0," + std::to_string(adjustX) + "," + std::to_string(adjustZ) +
               ",0,0,0,0,0,0," + std::to_string(diving) + "\n";
    }
    static void LoadMotions(const std::string& rows) {
        ProvideTable("DHitCatchMotionInfo", rows);
        // Old rows are dropped so that the table holds only the new text, which must already be
        // provided when Initialize runs.
        DHitCatchMotionInfoTBL::Inst().Destroy();
        ASSERT_TRUE(DHitCatchMotionInfoTBL::Inst().Initialize());
    }
    template <class Table>
    static void LoadConditions(const std::string& rows) {
        // The suffix keeps the test text under its own key, apart from the table's usual file
        // name; LoadData gets the same folder and name that ProvideTable joined.
        const std::string file = std::string(Table::fileName) + "_Test";
        ProvideTable(file, rows);
        Table::Inst().Destroy();
        ASSERT_TRUE(Table::Inst().LoadData("TBL", file));
    }

    // These tables are singletons that outlive a fixture, so a table newly used by tests must be
    // added here or its rows carry over.
    static void EmptyMotionTables() {
        DHitCatchMotionInfoTBL::Inst().Destroy();
        DHitCatchMotion_Easy_High_FlyTBL::Inst().Destroy();
        DHitCatchMotion_SafeFast_GroundTBL::Inst().Destroy();
        DHitCatchMotion_SafeFast_WaistTBL::Inst().Destroy();
        DHitCatchMotion_SafeFast_HeightTBL::Inst().Destroy();
        DHitCatchMotion_Tough_GroundTBL::Inst().Destroy();
        DHitCatchMotion_Tough_WaistTBL::Inst().Destroy();
        DHitCatchMotion_Tough_HeightTBL::Inst().Destroy();
        DHitCatchMotion_Dynamic_GroundTBL::Inst().Destroy();
        DHitCatchMotion_Line_DriveTBL::Inst().Destroy();
        DHitCatchMotion_Fence_PlayTBL::Inst().Destroy();
    }
    // Unbinds and drops every fielder made so far.
    void ClearFielders() {
        // The manager was given raw pointers, so all nine slots are unbound before the players are
        // released.
        for (int i = 0; i < 9; ++i) dm->SetPlayer(i, nullptr);
        fielders.clear();
        actors.clear();
    }

    static Vector3 Ground(Vector3 v) { return {v.x, 0.0f, v.z}; }

    float linedriveChance = 0.0f;
    float fumbleChance = 0.0f;
    float divingFailChance = 0.0f;
    MechanismTest::FakePlay play;
    // This and the four pointers below are set in SetUp and own nothing; they are not for use
    // after TearDown destroys the hub.
    MechanismTest::FakeOffense* offense = nullptr;
    DefenseManager* dm = nullptr;
    DHitCatchManager* hc = nullptr;
    InfoContainer* info = nullptr;
    BallPhysics* ball = nullptr;
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::shared_ptr<DPlayer>> fielders;
};

}  // namespace HitCatchTest
