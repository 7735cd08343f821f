/*
 * Works out a launched ball's whole path in advance, then plays it back. AddForce chains bounce
 * pieces, each starting where the one before ended, lets the roll pieces follow, and sums their
 * durations into LiveTime; the position and time queries then only look up stored pieces.
 * UpdatePosition advances ActionTime, moves the transform and raises events through
 * ReportCallback. StartPos, the angles, Rotate, Mass and the slice values must be set before
 * AddForce, which reads them as its inputs.
 */
#include "mechanism/ball/BallPhysics.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/ball/BallUtility.h"
#include "tables/ai/AIDefenseConstTBL.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"

#include <cmath>

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;

VESK_COMPONENT(BallPhysics, "BallPhysics", Engine::MonoBehaviour) {
    f.Field("IsAIRResist", &BallPhysics::IsAIRResist);
    f.Field("Mass", &BallPhysics::Mass);
}

namespace {

// Share of the force kept when a flying ball hits a fence: 40 leaves with 26. Rolling balls use
// their own factors in BuildRoll.
constexpr float FenceBounceFactor = 0.65f;

std::string VectorText(Vector3 v) { return Text::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

bool IsWallOrNet(MeshAttribute mesh) {
    return mesh == MeshAttribute::HD_Cement || mesh == MeshAttribute::FS_Fence || mesh == MeshAttribute::WB_Web;
}

// Compares sideways with depth distance, so the border runs at 45 degrees: (10, 0, 30) is inside,
// (30, 0, 10) is outside, and a point exactly on the border is outside.
bool InFairWedge(Vector3 p) { return std::fabs(p.x) < std::fabs(p.z); }

}  // namespace

// Clears the launch inputs too, Mass included, so a caller sets them after this call and before
// AddForce. ReportCallback is left as it is.
void BallPhysics::Initialize() {
    IsAIRResist = true;
    StartPos = Vector3::zero;
    Force = LHDegree = OrigForce = Mass = LRDegree = 0.0f;
    Rotate = Quaternion::identity;
    Slice = false;
    SliceAngle = SlicePoint = 0.0f;
    for (auto& item : BallBounce_Array) item.Initialize();
    for (auto& item : BallRoll_Array) item.Initialize();
    IsActive = false;
    LiveTime = ActionTime = Current_Alive_Time = 0.0f;
    IsImpacted = IsReportHomerun = IsInfieldFlyJudge = false;
    FenceImpactForce = 0.0f;
    // Minus one stands for no fence hit, because zero would be a valid time.
    FenceImpactTime = -1.0f;
    ReadConstants();
}

void BallPhysics::ReadConstants() {
    using T = BallPhysicsConstantsType;
    AirResistDecreasePer10ThousandSec = BallPhysicsConstantsTBL::GetData(T::BallSpeedDecreasePer10ThousandSec);
    ThrowAirResistDecrease = BallPhysicsConstantsTBL::GetData(T::ThrowBallSpeedDecrease);
    Min_Power_On_Bound = BallPhysicsConstantsTBL::GetData(T::BallBounce_Min_Power);
    Max_Power_On_Bound = BallPhysicsConstantsTBL::GetData(T::BallBounce_Max_Power);
    Bound_Curve_Steepness = BallPhysicsConstantsTBL::GetData(T::Bound_Curve_Steepness);
}

// Returns false only when the first piece cannot fly; IsActive and the playback clocks then keep
// their former values. With `converted` set, the force is used as given and OrigForce is not
// updated.
bool BallPhysics::AddForce(float force, bool converted, bool thrown) {
    if (!converted) {
        OrigForce = force;
        force = BallPhysicsUtil::ConvertForce(force);
    }
    Force = force;
    ReadConstants();

    // Every piece starts cleared, so the fair/foul marks below see no roll of an earlier launch.
    for (auto& item : BallBounce_Array) item.Initialize();
    for (auto& item : BallRoll_Array) item.Initialize();

    Vector3 position = StartPos;
    Quaternion rotation = Rotate;
    float lr = LRDegree;
    float lh = LHDegree;
    LiveTime = 0.0f;
    FenceImpactTime = -1.0f;
    bool afterFence = false;
    bool failed = false;

    for (int i = 0; i < BounceCount; ++i) {
        BallBounceItem& item = BallBounce_Array[static_cast<size_t>(i)];
        item.Initialize();
        // Only the first piece of a throw uses the throw's own speed loss. From its first bounce
        // on it slows at the same rate as a hit ball.
        if (thrown && i == 0) {
            item.SetAirResist_Decrease_ThrowBall(ThrowAirResistDecrease);
        } else {
            item.SetAirResist_Decrease_ThrowBall(-1.0f);
            item.SetAirResist_Decrease_Per10000Sec(AirResistDecreasePer10ThousandSec);
        }
        item.Mass = Mass;
        item.LRDegree = lr;
        item.Rotate = rotation;
        item.LHDegree = lh;
        item.StartPos = position;
        item.IsAfterFence = afterFence;
        item.StartTime = LiveTime;
        item.SetAirResist(IsAIRResist);
        // Slice bends the first piece only; later pieces inherit its effect through the impact
        // angles and position.
        if (i == 0 && Slice) item.SetSlice(true, SliceAngle, SlicePoint);

        if (!item.AddForce(force, true, thrown, i)) {
            if (i == 0) {
                Engine::Debug::LogError(Text::Format(
                    " AddForce Error!! fLHDegree = {0}, fLRDegree = {1}, v3StartPos = {2}, fCalcForce = {3}", lh, lr,
                    VectorText(position), force));
                return false;
            }
            // A later piece that fails does not undo the launch: the pieces before it stand, the
            // roll is skipped and the ball ends at the last good impact.
            failed = true;
            break;
        }
        // An accepted but unused piece means the bouncing is over. It is cleared so that lookups
        // pass over it, and the remaining force goes on to the roll.
        if (!item.IsUse) {
            item.Initialize();
            force *= Max_Power_On_Bound;
            break;
        }

        lr = item.ImpactLRDegree;
        lh = item.ImpactLHDegree;
        position = item.ImpactPos;
        // Once set, this stays set for every later bounce and is handed to the roll. A fence hit
        // outside the wedge does not set it.
        if (item.IsAfterFence || (item.IsFenceCollision && InFairWedge(item.ImpactPos))) afterFence = true;
        rotation = BallPhysicsUtil::Yaw(lr);
        // ImpactTime counts from the piece's own start, so the sum gives the next StartTime:
        // pieces of 3 and 1 seconds start at 0 and 3 and leave LiveTime at 4.
        LiveTime += item.ImpactTime;

        float factor = FenceBounceFactor;
        if (item.IsFenceCollision) {
            FenceImpactTime = LiveTime;
            FenceImpactForce = item.Force;
        } else {
            // A head-on reversal keeps the minimum, a grazing bounce the maximum.
            const float s = Bound_Curve_Steepness;
            const float c = Vector3::Dot(item.Impact_In_Vector, item.Impact_Out_Vector);
            // The cosine c is mapped from -1..1 to 0..1 and bent by the tangent; dividing by
            // tan(s) keeps the ends fixed. With s = 1, c = -1 gives 0, c = 0 gives about 0.36 and
            // c = 1 gives 1.03, so middling bounces stay nearer the minimum.
            factor = Mathf::Lerp(Min_Power_On_Bound, Max_Power_On_Bound,
                                 std::tan((c + 1.0f) * 0.5f * s) / std::tan(s) * 1.03f);
        }
        force = item.CalcForceAtTime(item.ImpactTime) * factor;
    }

    // Needs all bounce pieces finished, since it compares later ends with the first one.
    MarkFairAndFoul();

    for (auto& item : BallRoll_Array) item.Initialize();
    if (!failed) BuildRoll(force, position, lr, rotation, afterFence);

    // Rewinds playback to the start of the new path. The once-only report flags are not cleared
    // here but in Initialize, so a relaunch without it repeats no report already made.
    IsActive = true;
    ActionTime = 0.0f;
    Current_Alive_Time = 0.0f;
    return true;
}

void BallPhysics::MarkFairAndFoul() {
    auto& flight = BallBounce_Array;
    if (Vesk::BallUtility::CheckFoulBall(this, -1)) {
        for (auto& item : flight) item.Set_Over_HomeRunChecker(false);
    } else if (flight[0].ImpactLRDegree > 45.0f || flight[0].ImpactLRDegree < -45.0f) {
        // The first bounce heads into foul ground: the first later end outside the field after
        // a foul end means the ball left the park.
        bool foulSeen = false;
        // Tells whether the latest end that counted was off the field. Ends off, floor, off after
        // a foul mark the first of them; off, then floor, marks none, because the ball came back.
        bool offField = false;
        int first = -1;
        for (int i = 1; i < BounceCount; ++i) {
            const BallBounceItem& item = flight[static_cast<size_t>(i)];
            if (!item.IsUse) continue;
            foulSeen = Vesk::BallUtility::CheckFoulBall(this, i) || foulSeen;
            if (Vesk::Mechanism::Utility::IsFloor(item.ImpactPos)) {
                offField = false;
            } else if (foulSeen) {
                if (first < 0) first = i;
                offField = true;
            }
        }
        if (first >= 0 && offField && foulSeen) flight[static_cast<size_t>(first)].SetOutFence(true);
    }
    // A ball that reaches the checker right after touching a wall, fence or net counts from its
    // first piece.
    if (flight[1].Is_Over_HomeRunChecker && IsWallOrNet(flight[0].ImpactMesh)) {
        // IsOverFence picks the lowest marked piece, so the crossing time must move along with the
        // mark. HomeRunCheck then calls the ball dead at the wall touch that ends the first piece.
        flight[0].Set_Over_HomeRunChecker(true);
        flight[0].Set_Over_HomeRunChecker_Time(flight[1].GetOverFenceTime());
    }
}

// Each piece rolls until the ball stops or hits something; a hit starts the next piece with the
// damped force and new direction. LiveTime grows with each piece.
void BallPhysics::BuildRoll(float force, Vector3 position, float lrDegree, Quaternion rotation, bool afterFence) {
    for (int j = 0; j < RollCount; ++j) {
        BallRollItem& item = BallRoll_Array[static_cast<size_t>(j)];
        item.IsAfterFence = afterFence;
        item.Mass = Mass;
        item.Rotate = rotation;
        item.StartPos = position;
        item.StartTime = LiveTime;
        item.Accel = -force;
        item.LRDegree = lrDegree;
        if (!item.AddForce(force)) break;

        position = item.ImpactPos;
        force = item.ImpactForce;
        lrDegree = item.ImpactLRDegree;
        rotation = BallPhysicsUtil::Yaw(lrDegree);
        // Added before the impact test, so the last piece, which just rolls to a stop, still
        // counts towards LiveTime.
        LiveTime += item.ImpactTime;
        if (!item.IsImpact) break;

        // Recorded before the damping below, so it holds the force of the hit and not of the
        // rebound.
        FenceImpactForce = force;
        FenceImpactTime = LiveTime;
        if (InFairWedge(item.ImpactPos)) afterFence = true;
        const bool soft = item.ImpactMesh == MeshAttribute::FS_Fence || item.ImpactMesh == MeshAttribute::WB_Web;
        force *= soft ? BallPhysicsUtil::cfRollingFence : BallPhysicsUtil::cfRollingNormal;
    }
}

// Without air resistance the loss also depends on how steeply the ball strikes. A fence is
// measured from its own surface: 80 degrees there becomes 10, which blends two thirds of the way
// from cfBoundAtten1 to cfBoundAtten2.
float BallPhysics::CalcAttenValue(float lhDegree, float materialFactor, bool fence) const {
    if (IsAIRResist) return materialFactor;
    const float b = fence ? 90.0f - std::fabs(lhDegree) : std::fabs(lhDegree);
    if (b >= 0.0f && b < 15.0f) {
        return Mathf::Lerp(BallPhysicsUtil::cfBoundAtten1, BallPhysicsUtil::cfBoundAtten2, b / 15.0f) * materialFactor;
    }
    if (b >= 15.0f && b < 30.0f) {
        return Mathf::Lerp(BallPhysicsUtil::cfBoundAtten2, BallPhysicsUtil::cfBoundAtten3, (b - 15.0f) / 15.0f) *
               materialFactor;
    }
    if (b >= 30.0f && b < 90.0f) {
        return Mathf::Lerp(BallPhysicsUtil::cfBoundAtten3, BallPhysicsUtil::cfBoundAtten4, (b - 30.0f) / 60.0f) *
               materialFactor;
    }
    return materialFactor;
}

// Takes time since launch. With LiveTime 6.2, a request for 9 finds no piece in the first pass and
// is answered for 6.2 in the second. A time before the launch gets the zero vector.
Vector3 BallPhysics::GetPosition(float time) const {
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& item : BallBounce_Array) {
            if (item.Calc_IsMyTimeRange(time)) return item.CalcPosition(time - item.StartTime);
        }
        for (const auto& item : BallRoll_Array) {
            if (item.Calc_IsMyTimeRange(time)) return item.CalcPosition(time - item.StartTime);
        }
        // After the end the ball rests where its path ends.
        if (!(time > LiveTime)) break;
        time = LiveTime;
    }
    return Vector3::zero;
}

// Here the time counts from the start of the given piece, not from the launch.
Vector3 BallPhysics::GetPosition(int index, float ownTime) const {
    const BallBounceItem* item = GetBallBounceItem(index);
    return item ? item->CalcPosition(ownTime) : Vector3::zero;
}

// The index is 0 on failure as well, so callers must test the result before using it.
bool BallPhysics::IsBounce(float time, int& index) const {
    index = 0;
    for (int i = 0; i < BounceCount; ++i) {
        if (BallBounce_Array[static_cast<size_t>(i)].Calc_IsMyTimeRange(time)) {
            index = i;
            return true;
        }
    }
    return false;
}

Vector3 BallPhysics::GetImpactPosition(int index) const {
    const BallBounceItem* item = GetBallBounceItem(index);
    return item ? item->ImpactPos : Vector3::zero;
}

// Measured from the launch, unlike a piece's ImpactTime; 0 for an unused piece or a bad index.
float BallPhysics::GetImpactTime(int index) const {
    const BallBounceItem* item = GetBallBounceItem(index);
    return item && item->IsUse ? item->EndTime : 0.0f;
}

// Finds the earliest fence hit in flight. Hits made while rolling are not searched.
bool BallPhysics::IsCollision(Vector3& point, int& index) const {
    for (int i = 0; i < BounceCount; ++i) {
        const BallBounceItem& item = BallBounce_Array[static_cast<size_t>(i)];
        if (item.IsUse && item.IsFenceCollision) {
            point = item.ImpactPos;
            index = i;
            return true;
        }
    }
    point = Vector3::zero;
    index = -1;
    return false;
}

bool BallPhysics::IsOverFence(int& index) const {
    for (int i = 0; i < BounceCount; ++i) {
        const BallBounceItem& item = BallBounce_Array[static_cast<size_t>(i)];
        if (item.IsUse && item.Is_Over_HomeRunChecker) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool BallPhysics::IsOutSideFenceAfterFair(int& index) const {
    for (int i = 0; i < BounceCount; ++i) {
        const BallBounceItem& item = BallBounce_Array[static_cast<size_t>(i)];
        if (item.IsUse && item.IsOutFence) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

float BallPhysics::GetOverFenseTime() const {
    int index = -1;
    if (!IsOverFence(index)) return -1.0f;
    return BallBounce_Array[static_cast<size_t>(index)].GetOverFenceTime();
}

float BallPhysics::Calc_Distance_Time(int index, float distance) const {
    const BallBounceItem* item = GetBallBounceItem(index);
    return item ? item->Calc_Distance_Time(distance) : 0.0f;
}

// Walks the path, taking off each piece's length: with bounces of 60 and 20, a distance of 70
// leaves 10 to find in the second, whose StartTime is added. A distance beyond the whole path
// returns 0, just as a negative one does.
float BallPhysics::Calc_Distance_Time(float distance) const {
    if (distance < 0.0f) return 0.0f;
    for (const auto& item : BallBounce_Array) {
        if (!item.IsUse) continue;
        const float length = item.Calc_Impact_Distance();
        if (distance <= length) return item.StartTime + item.Calc_Distance_Time(distance);
        distance -= length;
    }
    for (const auto& item : BallRoll_Array) {
        if (!item.IsUse) continue;
        const float length = item.Calc_Impact_Distance();
        if (distance <= length) return item.Calc_Distance_Time(distance);
        distance -= length;
    }
    return 0.0f;
}

// Null for an index out of range. A valid index may still give an unused piece, so callers check
// IsUse where it matters.
const BallBounceItem* BallPhysics::GetBallBounceItem(int index) const {
    if (index < 0 || index >= BounceCount) return nullptr;
    return &BallBounce_Array[static_cast<size_t>(index)];
}

const BallRollItem* BallPhysics::GetBallRollItem(int index) const {
    if (index < 0 || index >= RollCount) return nullptr;
    return &BallRoll_Array[static_cast<size_t>(index)];
}

void BallPhysics::UpdatePosition(float deltaTime) {
    // Runs on even when the ball is inactive, whereas ActionTime stops with it.
    Current_Alive_Time += deltaTime;
    if (!IsActive) return;
    ActionTime += deltaTime;
    if (!(ActionTime > LiveTime)) {
        // The ball is moved before the checks, so a report's receiver sees it where it is at that
        // time.
        transform()->SetPosition(GetPosition(ActionTime));
        ImpactCheck(ActionTime);
        HomeRunCheck(ActionTime);
        return;
    }
    // The ball stays active for one more step, so the home run is handled before the end.
    if (HomeRunCheck(ActionTime)) return;
    // A long step can jump past the first bounce and the end together; checking here still reports
    // the impact before BallEnd.
    ImpactCheck(ActionTime);
    // Cleared before the report, so a receiver that launches the ball again from BallEnd keeps it
    // active.
    IsActive = false;
    transform()->SetPosition(GetPosition(LiveTime));
    Report(ObjectReportType::BallEnd);
}

void BallPhysics::ImpactCheck(float time) {
    const BallBounceItem& first = BallBounce_Array[0];
    if (!IsImpacted && !(time < first.EndTime)) {
        // The flag is set ahead of the report, so the event is raised once even if the callback
        // leads back here.
        IsImpacted = true;
        Report(ObjectReportType::BallImpact);
    }
    if (!IsInfieldFlyJudge) {
        const float callTime = AIDefenseConstTBL::GetData(AIDefenseConstantsType::INFIELDFLY_CALL_TIME);
        // Whichever comes first counts: with a call time of 2.5 and the peak at 1.8, the report
        // comes on the first step at or past 1.8.
        if (time >= callTime || time >= first.Max_Height_Time) {
            IsInfieldFlyJudge = true;
            Report(ObjectReportType::BallInfieldFlyJudgeTiming);
        }
    }
}

// Returns true only on the step that reports the dead ball. Without a callback the flag stays
// unset, so the report can still be made once one is set.
bool BallPhysics::HomeRunCheck(float time) {
    if (IsReportHomerun || !ReportCallback) return false;
    const BallBounceItem& first = BallBounce_Array[0];
    bool dead = false;
    if (first.Is_Over_HomeRunChecker) {
        // A first piece that is marked waits for its end; later pieces count from their crossing
        // time, or from their end when marked as out of the field.
        dead = time >= first.EndTime;
    } else {
        for (int i = 1; i < BounceCount && !dead; ++i) {
            const BallBounceItem& item = BallBounce_Array[static_cast<size_t>(i)];
            dead = (item.Is_Over_HomeRunChecker && time > item.GetOverFenceTime()) ||
                   (item.IsOutFence && time > item.EndTime);
        }
    }
    if (!dead) return false;
    IsReportHomerun = true;
    Report(ObjectReportType::BallDead);
    return true;
}

void BallPhysics::Report(ObjectReportType type) const {
    if (ReportCallback) ReportCallback(type);
}
