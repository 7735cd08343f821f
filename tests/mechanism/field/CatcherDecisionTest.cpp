/*
 * Drives the decision functions of AIFunc through a hub whose managers are fakes, except for the
 * defence and the fielders, which are real. AIFunc reads much of its input from the hub, so a test
 * first sets the state there (count, runners, options, planned catch) and then calls the function.
 * Rebuild must have run before Plan or Fielder, because it creates the catch manager and the kind
 * of fielder they rely on. Tests that draw random numbers seed the generator first, so their
 * outcome repeats.
 */
#include "mechanism/hub/AIFunc.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/throwing/DThrowCatchManager.h"
#include "tests/mechanism/MechanismFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace CatcherDecisionTestLocal {

namespace {

using namespace MechanismTest;

// The batted-ball catch manager's plan as a test sets it.
class PlannedCatch : public IDHitCatchManager {
public:
    // Clears the flag and the plan together, as Plan sets them together. A flag left true without
    // a plan would look like a manager that is set up but has no record.
    void Reset() override {
        SetupDone = false;
        plan.reset();
    }
    bool HasRecord() const override { return plan.has_value(); }
    // Answers ePP_NONE both without a plan and for a plan that names no player.
    E_PLAYER_POSITION CatchPlayer() const override {
        return plan && plan->Player ? plan->Player->DefenseRole() : E_PLAYER_POSITION::ePP_NONE;
    }
    Vector3 CatchPosition() const override { return plan ? plan->Position : Vector3::zero; }
    float CatchTime() const override { return 0.0f; }
    float MoveEndTime() const override { return 0.0f; }
    bool HasMotionData() const override { return false; }
    bool IsFly() const override { return false; }
    HIT_CATCH_SPEED_TYPE SpeedType() const override { return HIT_CATCH_SPEED_TYPE::SafeSpeed; }
    bool IsCatchFail() const override { return false; }
    // Points into the optional, so the pointer is dead after Reset or the next Plan.
    const DHitCatchInfo* GetCatchInfo() const override { return plan ? &*plan : nullptr; }

    std::optional<DHitCatchInfo> plan;
};

// The fixture's fakes, but the real defence (its batted-ball plan a test's) and real fielders.
class CatcherDecision : public MechanismFixture {
protected:
    void SetUp() override {
        MechanismFixture::SetUp();
        Rebuild(false);
    }
    // Replaces the hub by a new one. The old one goes first, and with it the managers that dm and
    // planned point to, so both pointers are set again on the way.
    void Rebuild(bool realBall) {
        Instance::Destroy();
        Instance::ManagerFactories parts = Fakes();
        DefenseManager::Parts defenseParts;
        defenseParts.hitCatch = [this](DefenseManager&) {
            auto made = std::make_unique<PlannedCatch>();
            // Taken before the move, since ownership passes to the defence manager; planned is
            // usable only as long as that manager lives.
            planned = made.get();
            return std::unique_ptr<IDHitCatchManager>(std::move(made));
        };
        // Captures the parts by value because they are local to Rebuild, while the factory itself
        // is moved into the hub.
        parts.defense = [defenseParts] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>(defenseParts)); };
        // An empty factory, here and for the fielders below, makes the hub build its own type in
        // place of the fake.
        if (realBall) parts.ball = {};
        parts.makeDefensePlayer = {};
        Instance::Initialize({}, std::move(parts));
        dm = DefenseManager::Current();
    }
    // A fielder of the hub with the speeds and the block chance his reach and block read.
    DPlayer& Fielder(E_PLAYER_POSITION role, float blockProbability = 0.0f) {
        Actor* a = Player(static_cast<int>(role), role);
        using T = ActorAttributeType;
        const std::pair<T, float> stats[] = {{T::Dynamic_Zone_Start_Speed, 1.75f}, {T::Dynamic_Zone_Speed, 8.5f},
                                             {T::Full_Speed_Reach_Dist, 10.0f},
                                             {T::Catcher_Block_Probability, blockProbability}};
        // The stats go in before SetPlayer hands the actor to his fielding component. A test that
        // changes a stat later has to call SetPlayer again.
        for (auto [type, value] : stats) a->actorAttrib.SetPositionStat(type, value);
        a->dPlayer->SetPlayer(*a);
        // Holds only in a hub made by Rebuild, where the component is a real DPlayer; with the
        // fixture's fake the cast would be wrong.
        return static_cast<DPlayer&>(*a->dPlayer);
    }
    // Gathers the distinct signs of 300 draws. Comparing the whole set catches both a sign that
    // must not come up and one that never does.
    std::set<CATCHER_SIGN_TYPE> SignsSeen() {
        std::set<CATCHER_SIGN_TYPE> seen;
        for (int i = 0; i < 300; ++i) seen.insert(AIFunc::GetCatcherSignType());
        return seen;
    }
    DPlayer& Plan(DEFENSE_HIT_CATCH_TYPE type, E_PLAYER_POSITION catcher, Vector3 pos) {
        // Null when the role has no component and also when the component is not a DPlayer; either
        // way Fielder then makes one. A real fielder already there is used again with his stats.
        DPlayer* p = dynamic_cast<DPlayer*>(Instance::GetDPlayer(catcher));
        if (!p) p = &Fielder(catcher);
        // Starts from a fresh record, so nothing of an earlier case's plan carries over.
        planned->plan.emplace();
        planned->plan->Type = type;
        planned->plan->Player = p;
        planned->plan->Position = pos;
        planned->SetupDone = true;
        return *p;
    }

    DefenseManager* dm = nullptr;
    PlannedCatch* planned = nullptr;
};

// The plain motion stays that of the zone cell while motionEx follows the reach: at x -0.5 motion
// is still 6 but motionEx becomes 14. On the left the rate is (x + 0.275) / 0.55, so -0.5 gives
// -0.225 / 0.55 = -0.409, and -0.33 would give -0.1 but counts as 0. Whether there is a block
// changes motionEx alone, from 19 to 21 for the same low pitch.
TEST_F(CatcherDecision, CatchMotionByZoneCellAndReach) {
    // Default zone: x -0.275..0.275, y 0.42..1.02; vertical centre line 0.82.
    struct Case {
        Vector3 pos;
        bool noBlock;
        int motion, motionEx;
        float xRate, yRate;
    };
    const std::vector<Case> cases{
        {{-0.275f, 0.82f, 0}, false, 6, 6, 0.0f, 0.5f},          // left edge: column 0, no reach
        {{-0.33f, 0.82f, 0}, false, 6, 6, 0.0f, 0.5f},           // 0.1 w outside: set to 0
        {{-0.5f, 0.82f, 0}, false, 6, 14, -0.409091f, 0.5f},     // reaching left
        {{0.5f, 0.82f, 0}, false, 4, 13, 1.166667f, 0.5f},       // reaching right
        {{0.0f, 1.5f, 0}, false, 2, 11, 0.5f, 1.3f},             // high
        {{0.0f, 0.0f, 0}, false, 8, 19, 0.5f, -0.593333f},       // far below: row -2
        {{0.0f, 0.0f, 0}, true, 8, 21, 0.5f, -0.593333f},        // ... no runner to block for
        {{-0.5f, 0.0f, 0}, true, 9, 22, -0.409091f, -0.593333f}, // both axes out
    };
    InfoContainer* info = Instance::INFO_CONTAINER();
    info->SetHitResult(HitResult::Balls);
    for (const Case& c : cases) {
        // No runner on base here: with two strikes only a third strike leaves nobody to block for.
        info->SetStrikeCount(c.noBlock ? 0 : 2);
        int motion = 0, ex = 0;
        float xr = 0, yr = 0;
        AIFunc::GetCatcherCatchMotion(c.pos, motion, ex, xr, yr);
        EXPECT_EQ(motion, c.motion) << c.pos.x << "," << c.pos.y;
        EXPECT_EQ(ex, c.motionEx) << c.pos.x << "," << c.pos.y;
        EXPECT_NEAR(xr, c.xRate, 1e-4f);
        EXPECT_NEAR(yr, c.yRate, 1e-4f);
    }
}

TEST_F(CatcherDecision, MotionTablesLengthsAndFraming) {
    EXPECT_EQ(AIFunc::GetCatcherMotionNo(-2, 0), 1);
    EXPECT_EQ(AIFunc::GetCatcherMotionNo(0, 4), 1);
    EXPECT_EQ(AIFunc::GetCatcherMotionNo(3, -2), 18);
    // Two strikes and no third: the catcher blocks even without runners.
    Instance::INFO_CONTAINER()->SetStrikeCount(2);
    Instance::INFO_CONTAINER()->SetHitResult(HitResult::Balls);
    std::vector<int> pos;
    // Numbers outside the table, here 0, 21 and 23, fall back to 5. The strike count has to be set
    // before this loop because GetCatchPos reads it from the hub.
    for (int m : {0, 1, 17, 18, 19, 20, 21, 23}) pos.push_back(AIFunc::GetCatchPos(m));
    EXPECT_EQ(pos, (std::vector<int>{5, 1, 17, 18, 19, 20, 5, 5}));
    // Nobody to block for: the reaching catches 18..20 become 21 and 22.
    Instance::INFO_CONTAINER()->SetStrikeCount(0);
    pos.clear();
    for (int m : {18, 19, 20}) pos.push_back(AIFunc::GetCatchPos(m));
    EXPECT_EQ(pos, (std::vector<int>{21, 21, 22}));

    // Times are in sixtieths of a second, so motion 5 lasts about 0.28 s. The unknown number 23
    // gets the same time as 5.
    EXPECT_FLOAT_EQ(AIFunc::GetCatcherCatchMotionTime(5), 17.0f / 60.0f);
    EXPECT_FLOAT_EQ(AIFunc::GetCatcherCatchMotionTime(20), 1.0f);
    EXPECT_FLOAT_EQ(AIFunc::GetCatcherCatchMotionTime(16), 51.0f / 60.0f);
    EXPECT_FLOAT_EQ(AIFunc::GetCatcherCatchMotionTime(23), 17.0f / 60.0f);

    struct Case {
        float x, y, fx, fy;
    };
    // Framing moves a rate near the edge by 0.04 toward the middle, each axis by itself: (0.8,
    // 0.7) becomes (0.76, 0.66). The limits differ between the axes, as 0.7 is moved as a y rate
    // but stays as an x rate.
    for (const Case& c : std::vector<Case>{{0.5f, 0.05f, 0.5f, 0.09f}, {0.8f, 0.7f, 0.76f, 0.66f},
                                           {0.1f, 0.3f, 0.14f, 0.3f}, {0.7f, 0.6f, 0.7f, 0.6f}}) {
        float fx = 0, fy = 0;
        AIFunc::GetFramingRate(c.x, c.y, fx, fy);
        EXPECT_FLOAT_EQ(fx, c.fx);
        EXPECT_FLOAT_EQ(fy, c.fy);
    }
}

TEST_F(CatcherDecision, SignListsByRunnersAndCount) {
    Engine::Random::InitState(42);
    using S = CATCHER_SIGN_TYPE;
    FakeRunner first, second;
    InfoContainer* info = Instance::INFO_CONTAINER();
    info->SetStrikeCount(1);
    info->SetBallCount(2);
    // One strike and two balls is the one count tried here that brings in the low and wide signs;
    // a third ball takes them out again.
    EXPECT_EQ(SignsSeen(), (std::set<S>{S::Sign_Normal, S::Sign_Normal_2, S::Sign_Normal_3, S::Sign_Low, S::Sign_Wide}));
    info->SetBallCount(3);
    EXPECT_EQ(SignsSeen(), (std::set<S>{S::Sign_Normal, S::Sign_Normal_2, S::Sign_Normal_3}));
    info->SetBallCount(0);
    info->SetStrikeCount(0);
    EXPECT_EQ(SignsSeen(), (std::set<S>{S::Sign_Normal, S::Sign_Normal_2, S::Sign_Normal_3}));
    info->SetStrikeCount(2);
    offense->slots[1] = &first;
    EXPECT_EQ(SignsSeen(), (std::set<S>{S::Sign_Normal, S::Sign_Normal_2, S::Sign_Normal_3}));
    offense->slots[1] = nullptr;
    // First is empty again by now and the count is unchanged, so the switch to the four 2B signs
    // comes from this runner alone.
    offense->slots[2] = &second;
    EXPECT_EQ(SignsSeen(), (std::set<S>{S::Sign_Runner_2B_1, S::Sign_Runner_2B_2, S::Sign_Runner_2B_3,
                                        S::Sign_Runner_2B_4}));
}

TEST_F(CatcherDecision, WildPitchBlockNeedsCatcherAndHonoursTheFlag) {
    Engine::Random::InitState(7);
    Instance::OPTION()->SetFlag(Option::Flag::Disable_WildPitch);
    // Without a catcher the answer is false even with the flag set.
    EXPECT_FALSE(AIFunc::CalcWildPitchCatcherBlock());
    DPlayer& catcher = Fielder(E_PLAYER_POSITION::ePP_C);
    // The flag outranks the block chance: Fielder gave this catcher a chance of 0 and the answer
    // is still true.
    EXPECT_TRUE(AIFunc::CalcWildPitchCatcherBlock());
    Instance::OPTION()->AddFlag(Option::Flag::Disable_WildPitch, false);
    int blocks = 0;
    for (int i = 0; i < 200; ++i) blocks += AIFunc::CalcWildPitchCatcherBlock() ? 1 : 0;
    EXPECT_EQ(blocks, 0);
    catcher.GetActor()->actorAttrib.SetPositionStat(ActorAttributeType::Catcher_Block_Probability, 0.5f);
    catcher.SetPlayer(*catcher.GetActor());
    for (int i = 0; i < 200; ++i) blocks += AIFunc::CalcWildPitchCatcherBlock() ? 1 : 0;
    // At 0.5 about 100 of 200 are expected with a spread of about 7, so the limits 60 and 140
    // leave more than five times the spread on each side.
    EXPECT_GT(blocks, 60);
    EXPECT_LT(blocks, 140);
}

TEST_F(CatcherDecision, WildPitchBlockWithoutARealCatcherComponentIsAnError) {
    // The fixture's fake fielding component has no block chance to read.
    Instance::Destroy();
    // This hub bypasses Rebuild, so dm and planned still point to the destroyed one and must not
    // be used in this test.
    Instance::Initialize({}, Fakes());
    Player(2, E_PLAYER_POSITION::ePP_C);
    Engine::LogCapture log;
    EXPECT_FALSE(AIFunc::CalcWildPitchCatcherBlock());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"AIFunc.CalcWildPitchCatcherBlock : the catcher has no fielding component (DPlayer)"}));
}

TEST_F(CatcherDecision, BattedBallClassFromThePlannedCatch) {
    using D = DEFENSE_HIT_CATCH_TYPE;
    using H = HITBALL_CATCH_TYPE;
    // Has to come before the first Plan: with no catch planned the ball counts as a home run.
    EXPECT_EQ(AIFunc::Decide_Hit_Catch_Type(), H::HomeRun);
    struct Case {
        D planned;
        E_PLAYER_POSITION who;
        Vector3 at;
        H expected;
    };
    const auto SS = E_PLAYER_POSITION::ePP_SS;
    const auto CF = E_PLAYER_POSITION::ePP_CF;
    // The catcher's role decides between infield and outfield, not the spot: a dynamic fly taken
    // by CF at z 30 is still an outfield fly. Easy outfield flies turn from short to long between
    // z 50 and 60, and an outfield line drive stays short even at 70. For ground balls 50 m from
    // second base is still short, while z 95, about 56.5 m from it, is long.
    const std::vector<Case> cases{
        {D::Fly_Easy, SS, {0, 0, 30}, H::EasyInfieldFly},
        {D::Fly_Easy, CF, {0, 0, 50}, H::EasyOutfieldFly_Short},
        {D::Fly_Easy, CF, {0, 0, 60}, H::EasyOutfieldFly_Long},
        {D::Fly_Easy_Fumble, CF, {0, 0, 60}, H::EasyOutfieldFly_Long},
        {D::Fly_Tough, SS, {0, 0, 30}, H::HardInfieldFly},
        {D::Fly_Dynamic, CF, {0, 0, 30}, H::HardOutfieldFly},
        {D::Fly_Linedrive, SS, {0, 0, 30}, H::InfieldLineDrive},
        {D::Fly_Linedrive, CF, {0, 0, 70}, H::EasyOutfieldFly_Short},
        {D::Ground_Easy, SS, {0, 0, 30}, H::EasyInfieldGround},
        {D::Ground_Easy, CF, {0, 0, 88.5f}, H::OutfieldHit_Short},  // 50 m from second base
        {D::Ground_Linedrive, CF, {0, 0, 95}, H::OutfieldHit_Long},
        {D::Ground_Tough_Fumble, SS, {0, 0, 30}, H::HardInfieldGround},
        {D::Ground_Dynamic, CF, {0, 0, 95}, H::OutfieldHit_Long},
        {D::None, CF, {0, 0, 30}, H::None},
        {D::Catch_Fumble, CF, {0, 0, 30}, H::None},
    };
    for (const Case& c : cases) {
        Plan(c.planned, c.who, c.at);
        EXPECT_EQ(AIFunc::Decide_Hit_Catch_Type(), c.expected) << EnumName(c.planned);
    }
}

TEST_F(CatcherDecision, FirstDecisionKeepsTypeWithoutBall) {
    using H = HITBALL_CATCH_TYPE;
    EXPECT_EQ(AIFunc::Hit_Catch_Type_First_Decision(H::HardInfieldGround), H::HardInfieldGround);
    Plan(DEFENSE_HIT_CATCH_TYPE::Ground_Tough, E_PLAYER_POSITION::ePP_SS, {0, 0, 30});
    // The hub's ball manager here is no ball manager with physics: no flying ball.
    EXPECT_EQ(AIFunc::Hit_Catch_Type_First_Decision(H::HardInfieldGround), H::HardInfieldGround);
}

TEST_F(CatcherDecision, FirstDecisionRefinesByTheFirstImpact) {
    using H = HITBALL_CATCH_TYPE;
    // The hub again, this time with a ball manager bound to a ball.
    Engine::GameObject* go = Engine::GameObject::Create("BaseBall");
    // The ball exists before the hub is rebuilt, so that the new ball manager has one to bind to.
    BallPhysics* physics = go->AddComponent<BallPhysics>();
    Rebuild(true);
    // Planned after Rebuild, which made a new catch manager without a plan.
    DPlayer& fielder = Plan(DEFENSE_HIT_CATCH_TYPE::Ground_Easy, E_PLAYER_POSITION::ePP_CF, {0, 0, 60});
    // The fielder's reach of the impact point on the ground at his dynamic-zone speed.
    const float reach = fielder.Catch_Reach_Time({5, 0, 70}, HIT_CATCH_SPEED_TYPE::DynamicSpeed);
    // Keeps the landing time positive in the last step, where half a second is taken off.
    ASSERT_GT(reach, 1.0f);
    // The first flight piece not in use: unchanged.
    EXPECT_EQ(AIFunc::Hit_Catch_Type_First_Decision(H::HardInfieldGround), H::HardInfieldGround);

    BallBounceItem& first = physics->BallBounce_Array[0];
    first.IsUse = true;
    first.StartTime = 0.5f;
    first.ImpactTime = reach;  // the fielder is there half a second before the ball
    first.ImpactPos = {5, 0.1f, 70};
    std::vector<H> got;
    for (H h : {H::HardInfieldGround, H::OutfieldHit_Short, H::OutfieldHit_Long, H::EasyInfieldFly}) {
        got.push_back(AIFunc::Hit_Catch_Type_First_Decision(h));
    }
    // The ball lands at StartTime + ImpactTime, now reach - 0.5, before the fielder can be there,
    // so OutfieldHit_Short stays. With 0.5 it landed at reach + 0.5 and the same input became
    // HardOutfieldFly.
    first.StartTime = -0.5f;
    got.push_back(AIFunc::Hit_Catch_Type_First_Decision(H::OutfieldHit_Short));
    EXPECT_EQ(got, (std::vector<H>{H::OutfieldHit_Short, H::HardOutfieldFly, H::HardOutfieldFly, H::EasyInfieldFly,
                                   H::OutfieldHit_Short}));
}

TEST_F(CatcherDecision, InfieldHitAndHoldMiss) {
    InfoContainer* info = Instance::INFO_CONTAINER();
    using H = HITBALL_CATCH_TYPE;
    std::vector<bool> got;
    for (H h : {H::None, H::EasyInfieldFly, H::EasyOutfieldFly_Short, H::EasyOutfieldFly_Long, H::HardOutfieldFly,
                H::InfieldGroundHit, H::OutfieldHit_Short, H::OutfieldHit_Long, H::HomeRun, H::WildPitch}) {
        info->SetHitBallCatchType(h, H::None);
        got.push_back(AIFunc::IsInfieldHit());
    }
    // None, HomeRun and WildPitch count as infield hits too; of the classes tried, just the four
    // outfield ones do not.
    EXPECT_EQ(got, (std::vector<bool>{true, true, false, false, false, true, false, false, true, true}));
    // The throw-catch manager's reception: only a set-up pick-off that was missed.
    auto* catches = static_cast<DThrowCatchManager*>(dm->THROW_CATCH_MANAGER());
    // Each of the first three cases lacks one of the three conditions, so dropping any single
    // check makes a case fail.
    struct Case {
        bool setUp, hold, miss, expected;
    };
    for (const Case& c : std::vector<Case>{{false, true, true, false},
                                           {true, false, true, false},
                                           {true, true, false, false},
                                           {true, true, true, true}}) {
        catches->SetSetupDone(c.setUp);
        catches->Info.IsHold = c.hold;
        catches->Info.IsCatchMiss = c.miss;
        EXPECT_EQ(AIFunc::IsHoldCatchMiss(), c.expected) << c.setUp << c.hold << c.miss;
    }
}

}  // namespace

}  // namespace CatcherDecisionTestLocal
