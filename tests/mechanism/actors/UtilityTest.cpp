/*
 * Pins the results of the Utility helpers for field positions, vector maths, wall checks, camera
 * targets and play state to fixed numbers. The Geometry fixture feeds two data tables from the
 * source tree into the asset loader and selects stadium 1. Tests then steer the helpers through
 * shared state: the info container, the options, and the fixture's play and defense objects.
 * Because that state carries over from one step to the next within a test, the order of the steps
 * matters. The last test runs without the fixture to cover the case where no defence exists.
 */
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/serialize/Prefab.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/Option.h"
#include "tables/ai/AIDefenseConstTBL.h"
#include "tables/motion/DefenseFormationTBL.h"
#include "tests/mechanism/MechanismFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace MechanismTest {

namespace UtilityTestLocal {

namespace {

using Base = MBaseType;
using Role = E_PLAYER_POSITION;

// Reads a whole file relative to the source root, in binary mode so that line endings arrive
// unchanged. An unreadable file records a failure and yields an empty string; a fatal ASSERT
// cannot be used here because the function returns a value.
std::string SourceFile(const std::string& path) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ProvideTable(const std::string& file, const std::string& text) {
    const std::string key = "TBL/" + file;
    // An asset already registered under this key is marked destroyed before the new text is added
    // under the same key.
    if (auto earlier = AssetLoader::resc().FindResc(key)) earlier->MarkDestroyed();
    AssetLoader::resc().AddResc(key, std::make_shared<Engine::TextAsset>(file, text));
}

// Compares each axis on its own within 0.001, for results that pass through normalising,
// transforms or collision queries and may carry rounding.
void ExpectNear(Vector3 a, Vector3 e) {
    EXPECT_NEAR(a.x, e.x, 1e-3f);
    EXPECT_NEAR(a.y, e.y, 1e-3f);
    EXPECT_NEAR(a.z, e.z, 1e-3f);
}

class Geometry : public MechanismFixture {
protected:
    // The order matters: the loader is emptied first, then the table texts are registered, and
    // only then are the tables initialised. A failed assertion here keeps the test body from
    // running.
    void SetUp() override {
        MechanismFixture::SetUp();
        AssetLoader::Destroy();
        ProvideTable("AIDefenseConst", SourceFile("data/bundles/tbl/AIDefenseConst.csv"));
        ProvideTable("DefenseFormation", SourceFile("data/bundles/tbl/DefenseFormation.csv"));
        ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
        ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
        Instance::INFO_CONTAINER()->SetStadiumTID(1);
    }
    // Undoes the setup before the base fixture goes down. Layer names are reset as well because
    // the wall test registers them globally, and later tests should not inherit them.
    void TearDown() override {
        DefenseFormationTBL::Inst().Destroy();
        AssetLoader::Destroy();
        Engine::LayerMask::ResetLayerNames();
        MechanismFixture::TearDown();
    }
};

TEST_F(Geometry, FixedPointsOfEveryBase) {
    // Pairs a position function with the points it should return; the points are matched to the
    // bases by index.
    struct Case {
        Vector3 (*fn)(MBaseType);
        const char* name;
        std::vector<Vector3> points;  // None, Base1, Base2, Base3, BaseH, Relay, DugOut
    };
    const Vector3 o{};
    const Case cases[] = {
        {Utility::GetBasePos, "base", {o, {19.1f, 0, 19.4f}, {0, 0, 38.5f}, {-19.1f, 0, 19.4f}, o, o, o}},
        {Utility::GetBaseRunPos, "run", {o, {19.58f, 0, 19.36f}, {0, 0, 38.5f}, {-19.1f, 0, 19.4f}, o, o, o}},
        {Utility::GetBaseNearPos, "near", {{0, 0, 1.5f}, {18, 0, 20}, {0, 0, 37}, {-18, 0, 20}, {0, 0, 1.5f}, o, o}},
        {Utility::GetBaseClearPos, "clear", {{0, 0, 2}, {16, 0, 20}, {0, 0, 36}, {-16, 0, 20}, {0, 0, 2}, o, o}},
        {Utility::GetBaseThrowWidePos, "wide",
         {{2, 0, -3}, {23, 0, 20}, {-3, 0, 40}, {-23, 0, 20}, {2, 0, -3}, o, o}},
        {Utility::GetBaseBackupPos, "backup", {o, {22, 0, 12}, {0, 0, 38.5f}, {-19.1f, 0, 19.4f}, {3, 0, -5}, o, o}},
    };
    // This order must match the order of the points in each case, since the two lists are compared
    // position by position.
    const Base bases[] = {Base::None, Base::Base1, Base::Base2, Base::Base3, Base::BaseH, Base::Relay, Base::DugOut};
    for (const Case& c : cases) {
        std::vector<Vector3> got;
        for (Base b : bases) got.push_back(c.fn(b));
        EXPECT_EQ(got, c.points) << c.name;
    }
    // The cover point switches just above z = 18: 18.01 gives the nearer point (12.5, 14.5), while
    // exactly 18 still gives (17.5, 24.5).
    EXPECT_EQ(Utility::GetPitcher1BCoverPos({0, 0, 18.01f}), (Vector3{12.5f, 0, 14.5f}));
    EXPECT_EQ(Utility::GetPitcher1BCoverPos({0, 0, 18}), (Vector3{17.5f, 0, 24.5f}));
}

TEST_F(Geometry, StartPointsComeFromTheDefaultFormationWithThePitcherOnTheMound) {
    std::vector<Vector3> got;
    // The role's number is also the index into the expected list, so renumbering the enumeration
    // would shift the whole comparison. The first role and the last two have no start point and
    // give the zero vector.
    for (int r = 0; r <= 21; ++r) got.push_back(Utility::GetDefaultPosition(static_cast<Role>(r), false));
    const std::vector<Vector3> expected{
        {},          {0, 0.23f, 18.8f}, {0, 0, -1.2f},    {17.5f, 0, 26},    {10.5f, 0, 39.5f}, {-17.5f, 0, 26},
        {-10.5f, 0, 39.5f}, {-19, 0, 72},   {0, 0, 82},       {19, 0, 72},       {-0.75f, 0, 0},  {19.1f, 0, 19.4f},
        {0, 0, 38.5f}, {-19.1f, 0, 19.4f}, {0, 0, -2.6f}, {23.5f, 0, 20.5f}, {6, 0, 42},      {-23.5f, 0, 20.5f},
        {20, 0, 15}, {-20, 0, 15},      {},               {}};
    EXPECT_EQ(got, expected);
    // The flag puts the batter on the other side of the plate: x is -0.75 in the list above and
    // 0.75 here.
    EXPECT_EQ(Utility::GetDefaultPosition(Role::ePP_BATTER, true), (Vector3{0.75f, 0, 0}));
}

TEST_F(Geometry, StartPointsFollowTheStadiumAndFallBackWithoutAFormation) {
    // Stadium 2 keeps its infield but plays its outfield deeper.
    Instance::INFO_CONTAINER()->SetStadiumTID(2);
    EXPECT_EQ(Utility::GetDefaultPosition(Role::ePP_CF, false), (Vector3{0, 0, 86.1f}));
    // No formation exists for stadium 99, so built-in points are used. The centre fielder's 88
    // differs from both table values, 82 and 86.1, which shows that no other stadium's row was
    // borrowed.
    Instance::INFO_CONTAINER()->SetStadiumTID(99);
    EXPECT_EQ(Utility::GetDefaultPosition(Role::ePP_CF, false), (Vector3{0, 0, 88}));
    EXPECT_EQ(Utility::GetDefaultPosition(Role::ePP_P, false), (Vector3{0, 0.23f, 18.8f}));
}

TEST_F(Geometry, DugOutSidesFollowTheHomeFlag) {
    InfoContainer& info = *Instance::INFO_CONTAINER();
    const Vector3 first{22, 0.3f, -3}, third{-22, 0.3f, -3};
    // With the home dugout on first, true (the home side) gives the first-base point. Clearing the
    // flag must swap both answers, not just one.
    info.SetHomeDugOut1B(true);
    EXPECT_EQ((std::vector<Vector3>{Utility::GetDugOutPos(true), Utility::GetDugOutPos(false)}),
              (std::vector<Vector3>{first, third}));
    info.SetHomeDugOut1B(false);
    EXPECT_EQ((std::vector<Vector3>{Utility::GetDugOutPos(true), Utility::GetDugOutPos(false)}),
              (std::vector<Vector3>{third, first}));
}

TEST_F(Geometry, ARunnerAcrossTheFieldFromHisDugOutWalksOffOnHisOwnSide) {
    Instance::INFO_CONTAINER()->SetHomeDugOut1B(true);  // home on first, visitors on third
    // The shortcut needs at least one runner still alive, counting the batter. The steps below
    // switch off one condition at a time.
    play.counts[RunnerCountType::alive_include_batter] = 1;
    // The home runner is on third but his dugout is beyond first, so he leaves at his own side: x
    // of third base, z 0. The next line is the mirror case for a visitor on first.
    EXPECT_EQ(Utility::GetRunnerDugOutPos(true, Base::Base3), (Vector3{-19.1f, 0.3f, 0}));
    EXPECT_EQ(Utility::GetRunnerDugOutPos(false, Base::Base1), (Vector3{19.1f, 0.3f, 0}));
    // Base and dugout are on the same side here, so the real dugout point is returned.
    EXPECT_EQ(Utility::GetRunnerDugOutPos(true, Base::Base1), (Vector3{22, 0.3f, -3}));
    // When the inning changes, crossing the field is allowed and the runner on third goes to his
    // real dugout.
    play.inningChange = true;
    EXPECT_EQ(Utility::GetRunnerDugOutPos(true, Base::Base3), (Vector3{22, 0.3f, -3}));
    play.inningChange = false;
    // With nobody left alive the result is the same as at an inning change, although that flag is
    // off again.
    play.counts[RunnerCountType::alive_include_batter] = 0;
    EXPECT_EQ(Utility::GetRunnerDugOutPos(true, Base::Base3), (Vector3{22, 0.3f, -3}));
}

TEST_F(Geometry, RestPosesFaceTheBaseBehindAndNeverMoveFielders) {
    struct Case {
        Role role;
        Vector3 start, place, facing;
    };
    // The shortstop keeps his x and z, while the batter and the runners go to their own spots
    // wherever they began. Facing is the direction to a target: the runner on second looks along
    // (19.1, -19.1), which leads from (0, 38.5) to first base at (19.1, 19.4).
    const Case cases[] = {
        {Role::ePP_SS, {-9, 0, 36}, {-9, 0.0001f, 36}, Vector3{9, 0, -36}.normalized()},
        {Role::ePP_BATTER, {5, 0, 5}, {-0.75f, 0.0001f, 0}, Vector3{0.75f, 0, 100}.normalized()},
        {Role::ePP_RUNNER_1B, {}, {19.1f, 0.0001f, 19.4f}, Vector3{-19.1f, 0, -19.4f}.normalized()},
        {Role::ePP_RUNNER_2B, {}, {0, 0.0001f, 38.5f}, Vector3{19.1f, 0, -19.1f}.normalized()},
        {Role::ePP_RUNNER_3B, {}, {-19.1f, 0.0001f, 19.4f}, Vector3{19.1f, 0, 19.1f}.normalized()},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        Actor* a = Player(id++, c.role, Model("m"));
        // The start is set on the model beforehand so that a fielder who stays can be told from a
        // batter who is moved.
        a->model->SetPosition(c.start);
        Utility::ResetPosition(a);
        Engine::Transform* t = a->model->gameObject()->transform();
        ExpectNear(t->position(), c.place);
        ExpectNear(t->forward(), c.facing);
    }
}

TEST_F(Geometry, VectorHelpers) {
    // The lead runs from the given base towards the next one, so from third it is 3 units along
    // the line to home.
    ExpectNear(Utility::GetLeadPathPos(Base::Base3, 3), Vector3{-19.1f, 0, 19.4f} + Vector3{19.1f, 0, -19.4f}.normalized() * 3);
    // Height is dropped: from (0, 0) to (3, 4) is 5 units on the ground, and 5 more in the same
    // direction end at (6, 8) with y 0.
    ExpectNear(Utility::ExtendVector({0, 5, 0}, {3, 7, 4}, 5), {6, 0, 8});
    // A value beyond the range is clamped, so 25 in 10 to 20 gives 1 and not 1.5; 12.5 lies a
    // quarter of the way.
    EXPECT_FLOAT_EQ(Utility::Ratio(10, 20, 25), 1.0f);
    EXPECT_FLOAT_EQ(Utility::Ratio(10, 20, 12.5f), 0.25f);
    // The distance is 5 (a 3-4-5 triangle), which at speed 2 takes 2.5.
    EXPECT_FLOAT_EQ(Utility::CalcDistance_ReachTime({}, {3, 0, 4}, 2), 2.5f);
}

TEST_F(Geometry, LineCrossPointIsTheFootOfThePerpendicularEvenAlongAnAxis) {
    struct Case {
        Vector3 p, start, end, foot;
    };
    // The work is done on the ground plane and y comes back as 0. In the first case the point (0,
    // 10) projects halfway along the diagonal, to (5, 5). The next two lines run along an axis,
    // where a slope formula would divide by zero, and the last has no length and returns its own
    // start.
    const Case cases[] = {
        {{0, 0, 10}, {0, 0, 0}, {10, 0, 10}, {5, 0, 5}},
        {{4, 3, 9}, {0, 1, 0}, {0, 1, 50}, {0, 0, 9}},
        {{4, 3, 9}, {-5, 1, 2}, {20, 1, 2}, {4, 0, 2}},
        {{4, 3, 9}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}},
    };
    for (const Case& c : cases) ExpectNear(Utility::GetLineCrossPoint(c.p, c.start, c.end), c.foot);
}

TEST_F(Geometry, PercentRollsAtTheEdges) {
    // A fixed seed makes the 200 rolls repeatable.
    Engine::Random::InitState(7);
    bool anyZero = false, allHundred = true;
    for (int i = 0; i < 200; ++i) {
        // The flags gather over the loop: a single success at 0 percent, or a single failure at
        // 100 percent, is enough to fail the test.
        anyZero |= Utility::CheckRandomPer100(0);
        allHundred &= Utility::CheckRandomPer100(100);
    }
    EXPECT_FALSE(anyZero);
    EXPECT_TRUE(allHundred);
}

TEST_F(Geometry, IsFloorStopsAtTheStadiumWalls) {
    // The layers are registered before the walls are instantiated from the prefab.
    RegisterGameObjectLayers();
    const auto doc = nlohmann::json::parse(SourceFile("data/resources/Mechanism/StadiumWalls.prefab.json"));
    ASSERT_NE(Engine::Prefab::Instantiate(doc), nullptr);
    Vector3 collision;
    // A point beyond a wall is not floor, and the out value reports where the wall was met: z 120
    // for a target at 150, and z -15 behind home.
    EXPECT_FALSE(Utility::IsFloor({0, 0, 150}, collision));
    ExpectNear(collision, {0, 0, 120});
    EXPECT_FALSE(Utility::IsFloor({0, 0, -20}, collision));
    ExpectNear(collision, {0, 0, -15});
    EXPECT_TRUE(Utility::IsFloor({10, 0, 30}, collision));
    // The variable still held the wall point of the previous call, so this also proves that a
    // successful check clears it.
    EXPECT_EQ(collision, Vector3{});
    EXPECT_TRUE(Utility::IsFloor_Sphere({10, 0, 30}));
    // The sphere variant has a radius: 119.7 is still inside the wall at 120, but too close for it
    // to fit.
    EXPECT_FALSE(Utility::IsFloor_Sphere({0, 0, 119.7f}));
    // The result is true when the step ends outside the playable area, the opposite sense to
    // IsFloor.
    EXPECT_TRUE(Utility::Move_PlayerPos_Check_Outside({0, 0, 110}, {0, 0, 119.7f}));
    EXPECT_FALSE(Utility::Move_PlayerPos_Check_Outside({0, 0, 100}, {0, 0, 110}));
}

TEST_F(Geometry, CameraTargetsPreferThePlannedCatch) {
    Vector3 pos;
    float time = -1;
    // With neither an impact nor a plan, both outputs are still written: the time goes from -1 to
    // 0.
    Utility::CalcHitBallCam(pos, time);
    EXPECT_EQ((std::pair{pos, time}), (std::pair{Vector3{}, 0.0f}));
    // With an impact alone, its place is used with the height flattened from 3 to 0.
    defense->impact = IDefenseManager::Impact{{10, 3, 50}, 2.0f};
    Utility::CalcHitBallCam(pos, time);
    EXPECT_EQ((std::pair{pos, time}), (std::pair{Vector3{10, 0, 50}, 2.0f}));
    // Once a catch is planned, the camera target moves to the planned place, again at height 0.
    defense->hitPlan = IDefenseManager::CatchPlan{{12, 1, 48}, 2.5f, 1.5f};
    Utility::CalcHitBallCam(pos, time);
    EXPECT_EQ((std::pair{pos, time}), (std::pair{Vector3{12, 0, 48}, 2.0f}));
    // A home run ignores the catch plan, so the target falls back to the impact point although the
    // plan is still set.
    Instance::INFO_CONTAINER()->SetHitResult(HitResult::Homerun);
    Utility::CalcHitBallCam(pos, time);
    EXPECT_EQ((std::pair{pos, time}), (std::pair{Vector3{10, 0, 50}, 2.0f}));

    // The wild pitch camera uses a fixed height of 2. Without a loose-ball plan it takes the
    // impact point; with one, it takes the plan's place and its first time, 1.2.
    Utility::CalcWildPitchCam(pos, time);
    EXPECT_EQ((std::pair{pos, time}), (std::pair{Vector3{10, 2, 50}, 2.0f}));
    defense->loosePlan = IDefenseManager::CatchPlan{{-3, 0, -4}, 1.2f, 9.0f};
    Utility::CalcWildPitchCam(pos, time);
    EXPECT_EQ((std::pair{pos, time}), (std::pair{Vector3{-3, 2, -4}, 1.2f}));
    defense->cameraBall = {1, 2, 3};
    EXPECT_EQ(Utility::GetPosForCam(), (Vector3{1, 2, 3}));
}

TEST_F(Geometry, PlayPredicates) {
    InfoContainer& info = *Instance::INFO_CONTAINER();
    // The helper reads these three members by name, so a local type with the same members is
    // enough to drive it.
    struct Juggle {
        bool Hold = false, CatcherStealThrow = false, CatcherNotoutBlockThrow = false;
    };
    EXPECT_TRUE(Utility::IsJuggleSituation(Juggle{}));
    EXPECT_FALSE(Utility::IsJuggleSituation(Juggle{false, true, false}));
    // The option overrides the situation: the same empty Juggle that passed above now fails.
    Instance::OPTION()->AddFlag(Option::Flag::Disable_Juggle, true);
    EXPECT_FALSE(Utility::IsJuggleSituation(Juggle{}));

    EXPECT_FALSE(Utility::IsNoRewind());
    info.SetFoul(true);
    EXPECT_TRUE(Utility::IsNoRewind());
    // Foul is cleared first so that the next result can come only from the option.
    info.SetFoul(false);
    Instance::OPTION()->AddFlag(Option::Flag::Disable_HitRewind, true);
    EXPECT_TRUE(Utility::IsNoRewind());

    info.SetInning(9);
    info.SetInningType(static_cast<int>(InningType::Bottom));
    play.home = 3;
    play.away = 4;
    // Home trails 3 to 4 with two runners scoring. Without them 3 does not beat 4; with them 5
    // does, so the answer depends on the argument.
    play.counts[RunnerCountType::score] = 2;
    EXPECT_FALSE(Utility::IsWorkOff(false));
    EXPECT_TRUE(Utility::IsWorkOff(true));
    // The scores are unchanged, so the eighth inning alone turns the answer to false.
    info.SetInning(8);
    EXPECT_FALSE(Utility::IsWorkOff(true));

    info.hitBallCatchType = HITBALL_CATCH_TYPE::HardOutfieldFly;
    EXPECT_TRUE(Utility::IsFlyBall());
    info.hitBallCatchType = HITBALL_CATCH_TYPE::EasyInfieldGround;
    EXPECT_FALSE(Utility::IsFlyBall());
    defense->catchFail = true;
    EXPECT_TRUE(Utility::HitballCatchFail());
    EXPECT_FLOAT_EQ(Utility::GetDefenseExpectTimeFromNow(2, false), 2.5f);
}

TEST_F(Geometry, TurnEndNeedsTheRunnersAndTheControllingDefence) {
    InfoContainer& info = *Instance::INFO_CONTAINER();
    defense->enableTurnEnd = false;
    play.runnerTurnEnd = false;
    EXPECT_FALSE(Utility::IsEnableTurnEnd(false));
    // This result ends the turn by itself, with both the runners and the defence still unfinished.
    // It is set back to None before three outs are tried on their own.
    info.SetHitResult(HitResult::GroundDouble);
    EXPECT_TRUE(Utility::IsEnableTurnEnd(false));
    info.SetHitResult(HitResult::None);
    info.SetOutCount(3);
    EXPECT_TRUE(Utility::IsEnableTurnEnd(false));
    info.SetOutCount(1);
    // The runners are done and there is just one out, so the defence alone now holds the turn
    // open.
    play.runnerTurnEnd = true;
    EXPECT_FALSE(Utility::IsEnableTurnEnd(false));
    // A defence that is not under own control is not waited for, unless the argument is true, as
    // the last check shows.
    defense->myControl = false;
    EXPECT_TRUE(Utility::IsEnableTurnEnd(false));
    EXPECT_FALSE(Utility::IsEnableTurnEnd(true));
}

// A plain TEST is used so that no fixture sets up a defence. The time is then the largest finite
// float, and the fly ball check returns false instead of failing.
TEST(GeometryWithoutHub, DefenceTimeIsTheLargestFloatWithoutADefence) {
    EXPECT_EQ(Utility::GetDefenseExpectTimeFromNow(1, true), 3.4028235e38f);
    EXPECT_FALSE(Utility::IsFlyBall());
}

}  // namespace

}  // namespace UtilityTestLocal

}  // namespace MechanismTest
