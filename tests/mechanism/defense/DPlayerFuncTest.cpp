/*
 * Checks the fielding rules of DPlayerFunc against tables of inputs and expected results. The
 * direction and run type tests need no scene and build their inputs with At, which turns an angle
 * into a ground vector. The backup and ground height tests share a fixture that resets the
 * application, registers the layer names and creates a ball. The chance tests save the random
 * state around a roll, which lets them predict its draw or show that it made none.
 */
#include "mechanism/defense/DPlayerFunc.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "tests/mechanism/defense/DefenseFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace DefenseTest {

namespace DPlayerFuncTestLocal {

namespace {

using namespace Vesk::Mechanism;
using Engine::Vector3;
using D = DEFENSE_DIRECTION;
using Role = E_PLAYER_POSITION;

constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};

// A ground direction measured at angle `a` from +z. The measurement is discrete, so the rotated
// vector is nudged until it lands on `a` exactly where that can happen; the sector bounds used
// below all can (15 and 22.5 cannot: acos is too coarse there, so those bounds are tested beside).
Vector3 At(float a) {
    const Vector3 start = CalculateUtility::RotateVectorToAngle(Forward, a);
    // Tries offsets up to 3000 * 1e-7 = 0.0003 in both directions on x or z, smallest first, so
    // the result hardly moves from the rotated vector.
    for (int k = 0; k <= 3000; ++k) {
        for (const float step : {1e-7f, -1e-7f}) {
            for (const bool onX : {true, false}) {
                Vector3 v = start;
                (onX ? v.x : v.z) += static_cast<float>(k) * step;
                if (CalculateUtility::GetAngleXZ(Forward, v) == a) return v;
            }
        }
    }
    // A case on one of these bounds proves nothing if its vector measures slightly off, so a miss
    // is reported. Other angles, such as 44.9, may fall back to the plain rotated vector.
    const float bounds[] = {30.0f, 45.0f, 60.0f, 67.5f, 90.0f, 112.5f, 120.0f, 135.0f, 150.0f, 157.5f};
    for (const float b : bounds) {
        if (std::fabs(a) == b) ADD_FAILURE() << "no direction measures exactly " << a;
    }
    return start;
}

void ExpectNear(Vector3 a, Vector3 e) {
    EXPECT_NEAR(a.x, e.x, 1e-4f);
    EXPECT_NEAR(a.y, e.y, 1e-4f);
    EXPECT_NEAR(a.z, e.z, 1e-4f);
}

// One entry for each function or overload that Classify can call. The entries ending in V take two
// points and a reference instead of two directions.
enum class Form {
    Four,
    WideForeHand,
    WideSide,
    NarrowSide,
    Eight,
    ThrowCatchWide,
    Tag,
    FourV,
    EightV,
    ThrowCatchWideV
};

D Classify(Form f, float a, bool left) {
    float out = 0.0f;
    const Vector3 v = At(a);
    switch (f) {
        case Form::Four: return DPlayerFunc::CalcDirection(Forward, left, v, out);
        case Form::WideForeHand: return DPlayerFunc::CalcDirection_WideForeHand(Forward, left, v);
        case Form::WideSide: return DPlayerFunc::CalcDirection_WideSide(Forward, left, v, out);
        case Form::NarrowSide: return DPlayerFunc::CalcDirection_Narrow_Side(Forward, left, v, out);
        case Form::Eight: return DPlayerFunc::CalcDirection2(Forward, left, v, out);
        case Form::ThrowCatchWide: return DPlayerFunc::CalcDirection_ThrowCatchWide(Forward, left, v, out);
        case Form::Tag: return DPlayerFunc::CalcDirection_Tag(Forward, left, v, out);
        // The vector forms measure the path (from -> to) against the reference.
        case Form::FourV: return DPlayerFunc::CalcDirection(left, Vector3{2, 0, 3}, Vector3{2, 0, 4}, v);
        // The path from (2, 0, 3) to (2, 0, 4) runs along +z and v is the reference, the reverse
        // of the roles above, so the sign flips: for the right hand, 45 degrees is BackHand in
        // FourV but ForeHand in Four.
        case Form::EightV: return DPlayerFunc::CalcDirection2(left, Vector3{2, 0, 3}, Vector3{2, 0, 4}, v);
        case Form::ThrowCatchWideV:
            return DPlayerFunc::CalcDirection_ThrowCatchWide(left, out, Vector3{2, 0, 3}, Vector3{2, 0, 4}, v);
    }
    return D::None;
}

// A bound of Four belongs to the sector further from the front: 44.9 is Front, 45 is ForeHand,
// 134.9 is still ForeHand and 135 is Back. The left hand swaps ForeHand and BackHand.
TEST(DPlayerFunc, SectorBoundsAndLeftHandMirroring) {
    struct Case {
        Form form;
        float angle;
        bool left;
        D expected;
    };
    // The forms differ in width. WideSide gives a side from 30 to below 150, NarrowSide from 60 to
    // below 120. WideForeHand is lopsided: 30 is enough on the fore hand, but on the back hand 30
    // is still Front and 45 is not. Tag still answers ForeHand at 170, and ThrowCatchWide splits
    // the rear by side, so 157.5 is Back_ForeHand where Eight says Back.
    const Case cases[] = {
        {Form::Four, 0.0f, false, D::Front},
        {Form::Four, 44.9f, false, D::Front},
        {Form::Four, 45.0f, false, D::ForeHand},
        {Form::Four, 45.0f, true, D::BackHand},
        {Form::Four, -45.0f, false, D::BackHand},
        {Form::Four, -45.0f, true, D::ForeHand},
        {Form::Four, 134.9f, false, D::ForeHand},
        {Form::Four, 135.0f, false, D::Back},
        {Form::Four, -135.0f, false, D::Back},
        {Form::WideSide, 29.9f, false, D::Front},
        {Form::WideSide, 30.0f, false, D::ForeHand},
        {Form::WideSide, -149.9f, true, D::ForeHand},
        {Form::WideSide, 150.0f, false, D::Back},
        {Form::NarrowSide, 59.9f, false, D::Front},
        {Form::NarrowSide, -60.0f, false, D::BackHand},
        {Form::NarrowSide, 120.0f, false, D::Back},
        {Form::WideForeHand, 30.0f, false, D::ForeHand},
        {Form::WideForeHand, -30.0f, true, D::ForeHand},
        {Form::WideForeHand, -30.0f, false, D::Front},
        {Form::WideForeHand, -45.0f, false, D::BackHand},
        {Form::WideForeHand, 45.0f, true, D::BackHand},
        {Form::WideForeHand, 150.0f, false, D::Back},
        {Form::Tag, 14.99f, false, D::Front},
        {Form::Tag, 15.01f, false, D::ForeHand},
        {Form::Tag, -15.01f, false, D::BackHand},
        {Form::Tag, -14.99f, false, D::Front},
        {Form::Tag, -15.01f, true, D::ForeHand},
        {Form::Tag, 170.0f, false, D::ForeHand},
        {Form::Eight, 22.49f, false, D::Front},
        {Form::Eight, 22.51f, false, D::Front_ForeHand},
        {Form::Eight, 22.51f, true, D::Front_BackHand},
        {Form::Eight, 67.5f, false, D::ForeHand},
        {Form::Eight, 112.5f, false, D::Back_ForeHand},
        {Form::Eight, 157.5f, false, D::Back},
        {Form::Eight, -22.51f, false, D::Front_BackHand},
        {Form::Eight, -22.49f, false, D::Front},
        {Form::Eight, -157.4f, false, D::Back_BackHand},
        {Form::Eight, -157.5f, false, D::Back},
        {Form::ThrowCatchWide, 157.5f, false, D::Back_ForeHand},
        {Form::ThrowCatchWide, 170.0f, true, D::Back_BackHand},
        {Form::ThrowCatchWide, -157.5f, false, D::Back_BackHand},
        {Form::ThrowCatchWide, 67.5f, false, D::ForeHand},
        {Form::FourV, 45.0f, false, D::BackHand},
        {Form::FourV, -45.0f, false, D::ForeHand},
        {Form::FourV, -45.0f, true, D::BackHand},
        {Form::FourV, 10.0f, false, D::Front},
        {Form::FourV, 135.0f, false, D::Back},
        {Form::EightV, 22.51f, false, D::Front_BackHand},
        {Form::EightV, -22.51f, false, D::Front_ForeHand},
        {Form::EightV, 67.5f, true, D::ForeHand},
        {Form::EightV, -112.5f, false, D::Back_ForeHand},
        {Form::EightV, 157.5f, false, D::Back},
        {Form::ThrowCatchWideV, 67.5f, false, D::Front_BackHand},
        {Form::ThrowCatchWideV, 90.0f, false, D::BackHand},
        {Form::ThrowCatchWideV, 90.0f, true, D::ForeHand},
        {Form::ThrowCatchWideV, -90.0f, false, D::ForeHand},
        {Form::ThrowCatchWideV, 179.0f, false, D::Back_BackHand},
        {Form::ThrowCatchWideV, -170.0f, false, D::Back_ForeHand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(c.form) << " angle " << c.angle
                                        << (c.left ? " left" : " right"));
        EXPECT_EQ(Classify(c.form, c.angle, c.left), c.expected);
    }
}

TEST(DPlayerFunc, DirectionalRunTypeByRoleAngleAndHand) {
    struct Case {
        Role role;
        bool left;
        int type;
        float angle;
        int expected;
    };
    // The last digit carries the direction: 1 and 2 are the two sides, 3 is facing and 4 is turned
    // away. With type 30, ePP_SS keeps 33 at 100 degrees but gets 31 at 111, or 32 with the left
    // hand or at -111. ePP_P moves up by 100 and can reach 134. Type 20 comes back unchanged.
    const Case cases[] = {
        {Role::ePP_C, false, 30, 170.0f, 33},   // the catcher always runs facing it
        {Role::ePP_C, true, 30, -120.0f, 33},
        {Role::ePP_SS, false, 30, 100.0f, 33},
        {Role::ePP_SS, false, 30, 111.0f, 31},
        {Role::ePP_SS, true, 30, 111.0f, 32},
        {Role::ePP_SS, false, 30, -111.0f, 32},
        {Role::ePP_SS, false, 30, -110.0f, 33},
        {Role::ePP_LF, false, 30, 170.0f, 31},  // behind: over a shoulder, never 34
        {Role::ePP_LF, true, 30, 170.0f, 32},
        {Role::ePP_LF, false, 30, -170.0f, 32},
        {Role::ePP_LF, true, 30, -170.0f, 31},
        {Role::ePP_P, false, 30, 0.0f, 133},
        {Role::ePP_P, false, 30, 170.0f, 134},
        {Role::ePP_P, false, 30, 90.0f, 131},
        {Role::ePP_2B, false, 200, -90.0f, 202},
        {Role::ePP_2B, true, 200, -90.0f, 201},
        {Role::ePP_2B, false, 200, 10.0f, 203},
        {Role::ePP_2B, false, 20, 170.0f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << static_cast<int>(c.role) << " type " << c.type << " angle "
                                        << c.angle);
        FakeFielder f;
        f.role = c.role;
        f.leftHand = c.left;
        f.foot = {3.0f, 0.0f, 5.0f};
        // The target lies 4 units from the foot at the wanted angle. The foot is kept away from
        // the origin so that measuring from the origin by mistake would give different angles.
        EXPECT_EQ(DPlayerFunc::GetDirectionalRunType(&f, c.type, f.foot + At(c.angle) * 4.0f, Forward), c.expected);
    }
    EXPECT_EQ(DPlayerFunc::GetDirectionalRunType(nullptr, 30, Vector3{9, 0, 9}, Forward), 30);
}

TEST(DPlayerFunc, RotateTargetsAndHeadLookDelayByRunType) {
    // The run covers the offset (2, 0, 0). Turning the back means start minus that offset, (-1, 0,
    // 1), as for 31 and 134. Turning sideways rotates it by a quarter to (1, 0, -1) or (1, 0, 3),
    // and the hand decides which: 131 gives the first for the right hand and the second for the
    // left.
    const Vector3 start{1.0f, 0.0f, 1.0f};
    const Vector3 target{3.0f, 0.0f, 1.0f};
    struct Case {
        int runType;
        bool left;
        Vector3 expected;
        float headLookDelay;
    };
    const Case cases[] = {
        {31, false, {-1, 0, 1}, 1.2f}, {32, true, {-1, 0, 1}, 1.2f},   {134, false, {-1, 0, 1}, 1.2f},
        {204, false, {-1, 0, 1}, 0.0f}, {131, false, {1, 0, -1}, 1.2f}, {131, true, {1, 0, 3}, 1.2f},
        {201, false, {1, 0, -1}, 0.0f}, {132, false, {1, 0, 3}, 1.2f},  {202, true, {1, 0, -1}, 0.0f},
        {33, false, target, 0.0f},      {133, false, target, 1.2f},     {203, true, target, 0.0f},
        {130, false, target, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runType);
        ExpectNear(DPlayerFunc::GetRotateTarget_ByRunType(c.runType, c.left, start, target), c.expected);
        // From a start of 2.0, types 31, 32 and 131 to 134 look at 3.2, while 33, 130 and 201 to
        // 204 look at once.
        EXPECT_FLOAT_EQ(DPlayerFunc::GetHeadLookStartTimeByRunType(c.runType, 2.0f), 2.0f + c.headLookDelay);
    }
}

class BallOnGround : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // The mound layer is looked up by name, so the names must exist before the first ground
        // cast.
        RegisterGameObjectLayers();
        ball = Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::LayerMask::ResetLayerNames();
        Engine::Debug::SetConsoleEnabled(true);
    }
    // A ball lying still at the point for the whole play.
    void RestAt(Vector3 p) {
        // Each call overwrites slot 0, so a new position replaces the last one instead of adding a
        // second roll.
        BallRollItem& roll = ball->BallRoll_Array[0];
        roll.IsUse = true;
        roll.StartPos = p;
        roll.StartTime = roll.EndTime = 0.0f;
    }
    // The size is the full edge length around the centre: a floor centred at y = -0.5 with height
    // 1 has its top at 0.
    static void Box(GameObjectLayer layer, Vector3 center, Vector3 size) {
        Engine::GameObject* go = Engine::GameObject::Create("Box");
        go->SetLayer(static_cast<int>(layer));
        go->transform()->SetPosition(center);
        go->AddComponent<Engine::BoxCollider>()->size = size;
    }

    BallPhysics* ball = nullptr;
};

TEST_F(BallOnGround, BackupPointNeedsTimeAndKeepsInfieldersShallow) {
    struct Case {
        const char* name;
        Role role;
        Vector3 ballAt;
        float catchTime;
        bool expected;
    };
    // Measured from the origin, (30, 40) is 50 out and refused to the infielder, while (10, 30) is
    // about 31.6 and allowed. The run also needs time between 0.1 and the catch minus 0.1; a catch
    // at 0.15 would end it at 0.05, before it starts.
    const Case cases[] = {
        {"outfielder with time", Role::ePP_LF, {30, 0, 40}, 2.1f, true},
        {"infielder, ball 50 m out", Role::ePP_SS, {30, 0, 40}, 2.1f, false},
        {"infielder, ball 31.6 m out", Role::ePP_SS, {10, 0, 30}, 2.1f, true},
        {"catch in 0.15 s", Role::ePP_LF, {30, 0, 40}, 0.15f, false},
        {"catch already due", Role::ePP_LF, {30, 0, 40}, -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestAt(c.ballAt);
        FakeFielder f;
        f.role = c.role;
        f.foot = {10.0f, 0.0f, 20.0f};
        f.safeSpeed = 5.0f;
        const auto backup = DPlayerFunc::CalcBackupPosition(&f, ball, c.catchTime);
        ASSERT_EQ(backup.has_value(), c.expected);
        if (!backup) continue;
        EXPECT_FLOAT_EQ(backup->startTime, 0.1f);
        EXPECT_FLOAT_EQ(backup->endTime, c.catchTime - 0.1f);
        // (catch - 0.2) s at 5 m/s from the foot toward the ball.
        const float run = (c.catchTime - 0.2f) * 5.0f;
        // For a catch at 2.1 the run is 1.9 * 5 = 9.5, so the infielder at (10, 20) with the ball
        // at (10, 30) ends at (10, 29.5), just short of it.
        const Vector3 toward = Vector3{c.ballAt.x - 10.0f, 0.0f, c.ballAt.z - 20.0f}.normalized();
        ExpectNear(backup->position, f.foot + toward * run);
    }
    FakeFielder f;
    EXPECT_FALSE(DPlayerFunc::CalcBackupPosition(&f, nullptr, 3.0f));
    EXPECT_FALSE(DPlayerFunc::CalcBackupPosition(nullptr, ball, 3.0f));
}

TEST_F(BallOnGround, GroundHeightCountsOnlyFloorAndMoundLayers) {
    Box(GameObjectLayer::Floor, {0, -0.5f, 60}, {200, 1, 200});
    Box(GameObjectLayer::Floor_Mound, {0, 0.125f, 18.8f}, {5.5f, 0.25f, 5.5f});
    Box(GameObjectLayer::VisCollision, {30, 1, 30}, {2, 2, 2});
    struct Case {
        const char* name;
        Vector3 point;
        float yModify;
        Vector3 expected;
    };
    // The mound top is 0.125 + 0.125 = 0.25, and yModify of 0.1 makes it 0.35. The box at x = 30
    // reaches y = 2 but does not count, so the floor below it answers. At x = 500 the floor, which
    // ends at 100, is out of reach, leaving the point's own 1.5 + 0.2.
    const Case cases[] = {
        {"mound top", {0, 5, 18.8f}, 0.1f, {0, 0.35f, 18.8f}},
        {"floor at 0 is lifted", {10, 3, 10}, 0.0f, {10, 0.0001f, 10}},
        {"another layer is ignored", {30, 4, 30}, 0.0f, {30, 0.0001f, 30}},
        {"hole keeps the own height", {500, 1.5f, 0}, 0.2f, {500, 1.7f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(DPlayerFunc::GetMoundCheckPosition(c.point, c.yModify), c.expected);
    }
    // Height is ignored: 3 and 4 on the ground give 5, where counting the 12 of height would give
    // 13.
    EXPECT_FLOAT_EQ(DPlayerFunc::Distance({0, 5, 0}, {3, -7, 4}), 5.0f);
}

// The cast's mask is kept between calls; a layer named anew moves the mound's bit.
TEST_F(BallOnGround, GroundHeightFollowsTheMoundLayerToItsNewNumber) {
    Box(GameObjectLayer::Floor, {0, -0.5f, 60}, {200, 1, 200});
    Engine::GameObject* mound = Engine::GameObject::Create("Mound");
    mound->SetLayer(static_cast<int>(GameObjectLayer::Floor_Mound));
    mound->transform()->SetPosition({0, 0.125f, 18.8f});
    mound->AddComponent<Engine::BoxCollider>()->size = {5.5f, 0.25f, 5.5f};
    const auto height = [] { return DPlayerFunc::MoundGroundHeight({0, 5, 18.8f}).value_or(-1.0f); };

    EXPECT_FLOAT_EQ(height(), 0.25f);
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(static_cast<int>(GameObjectLayer::Floor_Mound), ""));
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(20, "Floor_Mound"));
    // The name now belongs to layer 20 while the mound is still on its old number, so the cast
    // passes through it to the floor. A stale mask would still report 0.25.
    EXPECT_FLOAT_EQ(height(), 0.0001f);
    mound->SetLayer(20);
    EXPECT_FLOAT_EQ(height(), 0.25f);
}

enum class Roll { Fumble, DivingFail, Juggle, ThrowError, OffTarget };

bool RollOf(Roll r, const FakeFielder& f) {
    switch (r) {
        case Roll::Fumble: return DPlayerFunc::IsFumble(&f);
        case Roll::DivingFail: return DPlayerFunc::IsOutfielderDivingFail(&f);
        case Roll::Juggle: return DPlayerFunc::IsJuggle(&f);
        case Roll::ThrowError: return DPlayerFunc::IsThrowError(&f);
        case Roll::OffTarget: return DPlayerFunc::IsOutfielderThrow_OffTarget(&f);
    }
    return false;
}

// Only the chance the roll names is set; the others stay at 0.
FakeFielder WithChance(Roll r, float p) {
    FakeFielder f;
    switch (r) {
        case Roll::Fumble: f.fumble = p; break;
        case Roll::DivingFail: f.diving = p; break;
        case Roll::Juggle: f.juggle = p; break;
        case Roll::ThrowError: f.wide = p; break;
        case Roll::OffTarget: f.offTarget = p; break;
    }
    return f;
}

TEST(DPlayerFuncRolls, ChanceSucceedsAboveTheDrawnInteger) {
    Engine::Random::InitState(20261226);
    for (const Roll r : {Roll::Fumble, Roll::DivingFail, Roll::Juggle, Roll::ThrowError, Roll::OffTarget}) {
        SCOPED_TRACE(static_cast<int>(r));
        int zeros = 0;
        int hits = 0;
        for (int i = 0; i < 600; ++i) {
            // A chance succeeds when it is greater than the drawn integer: 0 never is, 100 always
            // is, and 0.5 beats a draw of 0 but not of 1.
            EXPECT_FALSE(RollOf(r, WithChance(r, 0.0f)));
            EXPECT_TRUE(RollOf(r, WithChance(r, 100.0f)));
            // Half a percent succeeds only on a draw of 0.
            const auto before = Engine::Random::state();
            // Draws the number the roll is about to get, then rewinds the state so that the roll
            // receives the same one.
            const bool drewZero = Engine::Random::Range(0, 100) == 0;
            Engine::Random::SetState(before);
            const bool hit = RollOf(r, WithChance(r, 0.5f));
            EXPECT_EQ(hit, drewZero);
            zeros += drewZero ? 1 : 0;
            hits += hit ? 1 : 0;
        }
        // Without a single zero drawn, the comparison below would pass as 0 == 0 and prove
        // nothing. About six are expected in 600 tries.
        EXPECT_GT(zeros, 0);
        EXPECT_EQ(hits, zeros);
    }
    EXPECT_FALSE(DPlayerFunc::IsFumble(nullptr));
}

TEST(DPlayerFuncRolls, NoJuggleAfterAFumbleOrAJuggleAndNoDraw) {
    Engine::Random::InitState(7);
    for (const bool fumbled : {true, false}) {
        // A chance of 100 would succeed on any draw, so a false result has to come from the flags.
        // One flag is set at a time to show that either is enough.
        FakeFielder f = WithChance(Roll::Juggle, 100.0f);
        f.fumbled = fumbled;
        f.juggled = !fumbled;
        const auto before = Engine::Random::state();
        EXPECT_FALSE(DPlayerFunc::IsJuggle(&f));
        // An unchanged state shows that the flags are checked before a number is drawn; an extra
        // draw would shift the results of later rolls.
        EXPECT_TRUE(Engine::Random::state() == before);
    }
}

}  // namespace

}  // namespace DPlayerFuncTestLocal

}  // namespace DefenseTest
