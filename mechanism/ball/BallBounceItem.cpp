/*
 * Works out one piece of the ball's flight, from a launch or a bounce to the next contact with the
 * ground or a wall. The caller sets the start position, angles, mass and air resistance; AddForce
 * then solves the fall to the ground, looks for the home-run checker and for walls on the way, and
 * stores the impact with the reflected direction. Positions come from CalcPosition, a closed
 * formula of the time since the launch, so the sweeps and searches can sample the arc in any
 * order. The queries about heights and distances read what AddForce stored and need it to have
 * run.
 */
#include "mechanism/ball/BallBounceItem.h"

#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"
#include "engine/physics/Physics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/ball/BallUtility.h"

#include <cmath>
#include <limits>
#include <optional>

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;
using Vesk::Mechanism::GameObjectLayer;

namespace {

// A sweep cuts the arc into this many straight chords and looks closely only at those that touch
// something.
constexpr int Chords = 20;
constexpr float ForceSampleStep = 0.01f;
// In seconds, like ForceSampleStep, despite its name: the spacing of the samples in
// DistanceTimeList.
constexpr float DistanceSampleStep = 0.1f;
constexpr float Fmax = std::numeric_limits<float>::max();
// No real flight lasts this long; a longer one comes from a broken launch and would make the
// sampling and the sweeps below run for ever.
constexpr float MaxFlightTime = 600.0f;

bool IsFinite(float v) { return std::isfinite(v); }
bool HasNaN(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

}  // namespace

void BallBounceItem::Initialize() {
    BallItemBase::Initialize();
    BoundIdx = 0;
    IsAirResist = false;
    IsFenceCollision = false;
    Is_Over_HomeRunChecker = false;
    IsOutFence = false;
    Impact_In_Vector = Impact_Out_Vector = Real_Pick_Impact_Pos = HomeRun_Pos = Vector3::zero;
    Max_Height_Time = 0.0f;
    Over_HomeRunChecker_Time = 0.0f;
    Gravity = 0.0f;
    // Calc_WithAir uses the throw's loss only when it is above zero, so -1 selects the other
    // formula until a value is set.
    AirResist_Decrease_ThrowBall = -1.0f;
    AirResist_Decrease_Per10000Sec = -1.0f;
    DistanceList.clear();
    DistanceTimeList.clear();
    GroundImpactTime = 0.0f;
}

// Keeps the sine and cosine of the last launch angle, since each position needs them. The angle is
// compared on every call, so LHDegree may be changed directly with nothing to reset. The cache is
// written from const methods, so one item must not be queried from two threads at once.
const BallBounceItem::AngleTrig& BallBounceItem::LaunchTrig() const {
    if (!launchTrig_.known || !Engine::SameBits(launchTrig_.degree, LHDegree)) {
        const float radians = LHDegree * BallPhysicsUtil::cfRadian;
        launchTrig_ = {true, LHDegree, std::sin(radians), std::cos(radians)};
    }
    return launchTrig_;
}

float BallBounceItem::Calc_WithOutAir(float time) const {
    return Velocity * LaunchTrig().cos * time;
}

// The distance is the mean of the first and the current horizontal speed, times the time. For a
// throw the speed falls evenly: 40 with a loss of 5 per second is 38 after 0.4 s, so the ball has
// gone 39 * 0.4 = 15.6.
float BallBounceItem::Calc_WithAir(float time) const {
    const float h = Velocity * LaunchTrig().cos;
    if (AirResist_Decrease_ThrowBall > 0.0f) {
        return (h + Mathf::Max(h - AirResist_Decrease_ThrowBall * time, 0.0f)) * 0.5f * time;
    }
    // Here the speed shrinks by a factor for each 0.0001 s. A factor of 0.99999 leaves about 0.905
    // of the speed after one second, so the ball covers about 0.952 h.
    return (h + h * std::pow(AirResist_Decrease_Per10000Sec, time / 0.0001f)) * 0.5f * time;
}

// The offset lies in the plane of the launch, z forward and y up; direction is added by the
// rotation in CalcPosition. Air resistance shortens z only, so the height and the time to the
// ground do not depend on it.
Vector3 BallBounceItem::LocalOffset(float time) const {
    const float w = Velocity * LaunchTrig().sin;
    const float y = w * time - 0.5f * Gravity * time * time;
    const float z = IsAirResist ? Calc_WithAir(time) : Calc_WithOutAir(time);
    return {0.0f, y, z};
}

float BallBounceItem::HorizontalDistance(Vector3 position) const {
    return BallPhysicsUtil::TriangleXDist(StartPos, position);
}

Vector3 BallBounceItem::CalcPosition(float time) const {
    Quaternion rotation = Rotate;
    if (IsSlice) {
        Quaternion sliced;
        if (CalcSlice(time, sliced)) rotation = sliced;
    }
    // A slice rotation replaces Rotate and turns the whole offset about StartPos, not just the
    // part flown since the slice began.
    Vector3 position = StartPos + rotation * LocalOffset(time);
    // Past the apex the arc never sinks below its end.
    if (!std::isnan(Max_Height_Time) && time > Max_Height_Time && position.y < ImpactPos.y) position.y = ImpactPos.y;
    return position;
}

// False means no bend yet, and the caller keeps Rotate. The share of the bend grows with the
// square of the time since the slice began: in a 4 s flight from StartTime 0 with SliceStartPoint
// 0.5 it starts at 2 s, and at 3 s a quarter of the way from LRDegree to SliceAngle is done.
bool BallBounceItem::CalcSlice(float time, Quaternion& rotation) const {
    rotation = Quaternion::identity;
    const float start = (GroundImpactTime - StartTime) * SliceStartPoint + StartTime;
    if (GroundImpactTime < StartTime || time < start || GroundImpactTime < start) return false;
    const float u = (time - start) / (GroundImpactTime - start);
    const float u2 = u * u;
    // When the slice starts exactly at the ground impact, the division above is 0 / 0.
    if (std::isnan(u2)) return false;
    rotation = BallPhysicsUtil::Yaw(Mathf::Lerp(LRDegree, SliceAngle, u2));
    return true;
}

void BallBounceItem::SetSlice(bool slice, float angle, float startPoint) {
    IsSlice = slice;
    // Reads LRDegree at this moment, so the launch direction has to be set first. A direction of
    // -20 with an angle of 5 bends to -25; a direction of exactly 0 bends to the positive side.
    SliceBaseAngle = LRDegree;
    // Always away from the centre line.
    if (slice) SliceAngle = SliceBaseAngle < 0.0f ? SliceBaseAngle - angle : SliceBaseAngle + angle;
    SliceStartPoint = startPoint;
}

// Turns speed back into force, the reverse of Velocity = Force / Mass in AddForce, using the
// distance covered in the last 0.01 s.
float BallBounceItem::CalcForceAtTime(float time) const {
    const Vector3 before = LocalOffset(time - ForceSampleStep);
    const Vector3 now = LocalOffset(time);
    return Vector3::Distance(before, now) / ForceSampleStep * Mass;
}

// Vertical speed over gravity, so it is negative for a ball launched downward. Gravity has to be
// set before, which is why AddForce chooses it first.
float BallBounceItem::ApexTime() const { return Velocity * LaunchTrig().sin / Gravity; }

float BallBounceItem::CalcMaxY(Vector3& position) const {
    const float time = ApexTime();
    position = CalcPosition(std::fabs(time));
    return time;
}

// Returns exactly 0 when the ball is already on the ground, and AddForce tests for that value. A
// NaN time fails both tests and passes through, to be refused by the caller.
float BallBounceItem::CalcGroundImpactPos(Vector3& position) {
    const float t = BallPhysicsUtil::CalcImpactTime(Gravity, Velocity, LHDegree, StartPos.y, BallPhysicsUtil::cfBallImpactY);
    // On the ground means below 3 cm and not rising: 0.029 m gives 2.9, cut to 2, while 0.03 m and
    // more counts as in the air.
    const bool onGround = std::trunc(StartPos.y * 100.0f) <= 2.0f && !(LHDegree > 0.0f);
    if (onGround || t < 0.000001f) {
        position = StartPos;
        return 0.0f;
    }
    // Stored before CalcPosition runs, because the slice bend is timed against it.
    GroundImpactTime = std::fabs(t);
    position = CalcPosition(GroundImpactTime);
    return GroundImpactTime;
}

// Solves the whole piece. False means it cannot be used; true with IsUse switched off means the
// ball does not fly and rolls instead. Mass must be set and not zero.
bool BallBounceItem::AddForce(float force, bool converted, bool thrown, int index) {
    if (!converted) force = BallPhysicsUtil::ConvertForce(force);
    Force = force;
    IsUse = true;
    BoundIdx = index;
    Velocity = Force / Mass;
    // Only the first piece of a throw gets the throw's own gravity; after a bounce it falls like
    // any other ball.
    Gravity = thrown && index == 0 ? BallPhysicsUtil::cfGravity_ThrowBall : BallPhysicsUtil::cfGravity;

    // CalcPosition compares against this time, so it has to be known before the first position is
    // asked for.
    Max_Height_Time = ApexTime();

    Vector3 groundPos;
    ImpactTime = CalcGroundImpactPos(groundPos);
    ImpactPos = groundPos;
    if (ImpactTime == 0.0f) {
        // Starts on the ground without rising: this piece takes no part and the ball rolls.
        ImpactLHDegree = 0.0f;
        ImpactLRDegree = LRDegree;
        EndTime = ImpactTime;
        IsSlice = false;
        IsUse = false;
        return true;
    }
    // No real root, or an absurd flight: nothing below can be swept.
    if (!IsFinite(ImpactTime) || ImpactTime > MaxFlightTime) return false;

    // The drag formula is not inverted directly; Calc_Distance_Time searches this table instead.
    // It has to be filled before HomeRunWallCheck, which asks for such a time.
    if (IsAirResist) {
        DistanceList.clear();
        DistanceTimeList.clear();
        for (int k = 0;; ++k) {
            const float t = static_cast<float>(k) * DistanceSampleStep;
            if (!(t < ImpactTime)) break;
            DistanceTimeList.push_back(t);
            DistanceList.push_back(HorizontalDistance(CalcPosition(t)));
        }
        // The impact closes the table whatever the spacing: a flight of 0.25 s is sampled at 0,
        // 0.1, 0.2 and 0.25.
        DistanceTimeList.push_back(ImpactTime);
        DistanceList.push_back(HorizontalDistance(CalcPosition(ImpactTime)));
    }
    // Stays at the full flight to the ground while a wall contact shortens ImpactTime below, so a
    // wall does not change the timing of the slice.
    GroundImpactTime = ImpactTime;
    IsFenceCollision = false;

    // Every sweep below cuts the arc at the same times, and the home-run checker's mostly end at
    // the impact too: the impact's chord ends are worked out once.
    const ChordEnds impactEnds = SweepChordEnds(ImpactTime);
    // Runs before a contact replaces ImpactPos and ImpactTime, since the checker is looked for
    // along the whole way to the ground.
    HomeRunWallCheck(impactEnds);

    const Contact contact = BallCollisionCheck(thrown, impactEnds);
    if (contact.hit) {
        // Real_Pick_Impact_Pos keeps the true contact point; ImpactPos is moved back along the arc
        // just below, unless the contact falls within the first 0.01 s.
        Real_Pick_Impact_Pos = ImpactPos = contact.point;
        ImpactLRDegree = contact.lrDegree;
        ImpactLHDegree = contact.lhDegree;
        Impact_In_Vector = contact.inDir;
        Impact_Out_Vector = contact.outDir;
        ImpactMesh = contact.mesh;
        ImpactTime = contact.time;
        // The next piece starts a little before the contact so it does not start inside the wall.
        const float earlier = contact.time - 0.01f;
        if (IsFinite(earlier) && earlier >= 0.0f) {
            ImpactPos = CalcPosition(earlier);
            ImpactTime = earlier;
        }
        // The mound counts as ground, so touching it is not a fence collision.
        if (contact.mesh != MeshAttribute::MD_Mound) IsFenceCollision = true;
    } else {
        const Vector3 before = CalcPosition(ImpactTime - 0.1f);
        Real_Pick_Impact_Pos = ImpactPos;
        // Two equal positions give no incoming direction to reflect.
        if (before == ImpactPos) return false;
        Impact_In_Vector = (ImpactPos - before).normalized();
        const auto reflection = BallPhysicsUtil::CalcReflectDir(BoundIdx, true, Impact_In_Vector, ImpactPos, Vector3::up);
        ImpactLHDegree = reflection.lhDegree;
        ImpactLRDegree = reflection.lrDegree;
        Impact_Out_Vector = reflection.outDir;
    }

    // A contact at the very start of the arc leaves an ImpactTime of 0, and such a piece is
    // refused.
    if (!(ImpactTime > 0.0f) || std::isnan(ImpactTime)) return false;
    // ImpactTime counts from the launch of this piece; StartTime puts it on the ball's own time
    // line.
    EndTime = StartTime + ImpactTime;
    return true;
}

BallBounceItem::SweepHit BallBounceItem::CollisionCheck(int layerMask, float fineStep, float endTime, bool sphere) const {
    if (!(endTime > 0.0f) || !IsFinite(endTime)) return SweepHit{};
    return CollisionCheck(layerMask, fineStep, endTime, sphere, SweepChordEnds(endTime));
}

BallBounceItem::ChordEnds BallBounceItem::SweepChordEnds(float endTime) const {
    static_assert(std::tuple_size_v<ChordEnds> == Chords + 1);
    const float chord = endTime / static_cast<float>(Chords);
    ChordEnds ends;
    ends[0] = CalcPosition(0.0f);
    // Each time is a multiple of the chord, not a running sum, so rounding errors do not add up.
    for (int i = 1; i <= Chords; ++i) ends[static_cast<size_t>(i)] = CalcPosition(static_cast<float>(i) * chord);
    return ends;
}

// ends must come from SweepChordEnds with the same endTime, because chord times and positions are
// paired by index alone.
BallBounceItem::SweepHit BallBounceItem::CollisionCheck(int layerMask, float fineStep, float endTime, bool sphere,
                                                        const ChordEnds& ends) const {
    SweepHit result;
    if (!(endTime > 0.0f) || !IsFinite(endTime)) return result;
    const float chord = endTime / static_cast<float>(Chords);
    // Every chord lies in the box of the chord ends: the colliders that cannot reach it are left
    // out of the chords' rays once, and an arc that none can reach is done. The fine pass below
    // leaves the chords' line, so it asks every collider, as a swept sphere does.
    std::optional<Engine::CastRegion> region;
    if (!sphere) {
        Vector3 low = ends[0], high = ends[0];
        for (const Vector3& end : ends) {
            low = Vector3::Min(low, end);
            high = Vector3::Max(high, end);
        }
        Engine::Bounds arc;
        arc.SetMinMax(low, high);
        region.emplace(arc, layerMask);
        if (region->empty()) return result;
    }
    Vector3 point, normal;
    Engine::GameObject* object = nullptr;
    Attribute* attribute = nullptr;
    for (int i = 1; i <= Chords; ++i) {
        const float t0 = static_cast<float>(i - 1) * chord;
        const Vector3 start = ends[static_cast<size_t>(i - 1)];
        const Vector3 chordEnd = ends[static_cast<size_t>(i)];
        const bool chordHits =
            region ? Vesk::BallUtility::IsBallCollideToObject(*region, start, chordEnd, point, object, attribute, normal)
                   : Vesk::BallUtility::IsBallCollideToObject(layerMask, start, chordEnd, point, object, attribute,
                                                              normal, true);
        // A chord only shows where to look. It cuts across the curve, so the fine pass may find
        // nothing in it, and the sweep then goes on with the next chord.
        if (!chordHits) continue;
        // At least ten steps to a chord: a 4 s flight has chords of 0.2 s, so a fineStep of 0.1
        // becomes 0.02, while 0.01 stays.
        const float step = Mathf::Min(fineStep, chord / 10.0f);
        if (!(step > 0.0f)) continue;
        for (int k = 0;; ++k) {
            const float advance = static_cast<float>(k) * step;
            if (advance > chord) break;
            const Vector3 from = CalcPosition(t0 + advance);
            const Vector3 to = CalcPosition(t0 + advance + step);
            if (!Vesk::BallUtility::IsBallCollideToObject(layerMask, from, to, point, object, attribute, normal,
                                                          sphere)) {
                continue;
            }
            // The first hit ends the sweep; an unmarked collider is no hit at all.
            if (!attribute) return result;
            result.hit = true;
            // The time is that of the start of the small step, so it can be up to one step earlier
            // than the moment the ball reaches point.
            result.time = t0 + advance;
            result.point = point;
            result.normal = normal;
            // Not normalized: its length is the distance covered in the step.
            result.direction = to - from;
            result.object = object;
            result.mesh = attribute->m_MeshAttrib;
            return result;
        }
    }
    return result;
}

// Looks for the mound first and then for walls, so a hit on the mound hides any wall behind it. A
// thrown ball skips the mound.
BallBounceItem::Contact BallBounceItem::BallCollisionCheck(bool thrown, const ChordEnds& ends) const {
    Contact contact;
    SweepHit hit;
    if (!(ImpactTime > 0.0f) || !IsFinite(ImpactTime)) return contact;
    if (!thrown) {
        hit = CollisionCheck(BallPhysicsUtil::MakeLayer(GameObjectLayer::Floor), 0.1f, ImpactTime, false, ends);
        // Other floor hits are dropped, since the fall to the ground is already solved by the
        // formula.
        if (hit.hit && hit.mesh != MeshAttribute::MD_Mound) hit = SweepHit{};
    }
    if (!hit.hit) {
        hit = CollisionCheck(BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision), 0.01f, ImpactTime, false, ends);
    }
    if (!hit.hit) return contact;
    contact.hit = true;
    contact.time = hit.time;
    contact.point = hit.point;
    contact.mesh = hit.mesh;
    contact.inDir = hit.direction.normalized();
    const auto reflection = BallPhysicsUtil::CalcReflectDir(BoundIdx, false, contact.inDir, hit.point, hit.normal);
    contact.outDir = reflection.outDir;
    contact.lhDegree = reflection.lhDegree;
    contact.lrDegree = reflection.lrDegree;
    return contact;
}

void BallBounceItem::HomeRunWallCheck(const ChordEnds& impactEnds) {
    float until = Calc_Distance_Time(HorizontalDistance(ImpactPos));
    // A steep or odd launch can give an infinite or negative time here; the sweep then runs to the
    // ground impact.
    if (!IsFinite(until) || until < 0.0f) until = ImpactTime;
    if (!(until > 0.0f) || !IsFinite(until)) return;
    ChordEnds own;
    // The shared chord ends fit only a sweep of exactly the same length; any other length needs
    // its own.
    if (until != ImpactTime) own = SweepChordEnds(until);
    const ChordEnds& ends = until == ImpactTime ? impactEnds : own;
    const SweepHit checker =
        CollisionCheck(BallPhysicsUtil::MakeLayer(GameObjectLayer::InvCollision), 0.1f, until, false, ends);
    // An arc that misses the checker ends here and is spared the second, wider sweep.
    if (!checker.hit || checker.mesh != MeshAttribute::HR_HomerunChecker) return;
    // Both layers together: a wall in front of the checker takes the ball first.
    const SweepHit first =
        CollisionCheck(BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision, GameObjectLayer::InvCollision), 0.1f,
                       until, false, ends);
    if (!first.hit || first.mesh != MeshAttribute::HR_HomerunChecker) return;
    Is_Over_HomeRunChecker = true;
    HomeRun_Pos = first.point;
    Over_HomeRunChecker_Time = first.time;
}

// True only for a collider that carries an Attribute. An unmarked one gives false.
bool BallBounceItem::WorldInterSection(Vector3 start, Vector3 end, int layerMask, Vector3& contactPoint,
                                       Attribute*& attribute, Vector3& normal) {
    Engine::GameObject* object = nullptr;
    if (!Vesk::BallUtility::IsBallCollideToObject(layerMask, start, end, contactPoint, object, attribute, normal,
                                                  false)) {
        return false;
    }
    return attribute != nullptr;
}

// Without air the horizontal speed is constant and a division is enough. With air the first table
// entry beyond the distance is found and its interval, normally 0.1 s, is walked in tenths, so the
// time is at most about 0.01 s late. A distance beyond the impact gives ImpactTime.
float BallBounceItem::Calc_Distance_Time(float distance) const {
    if (!IsAirResist) return distance / (Velocity * LaunchTrig().cos);
    if (distance > HorizontalDistance(ImpactPos)) return ImpactTime;
    for (size_t i = 1; i < DistanceList.size() && i < DistanceTimeList.size(); ++i) {
        if (!(DistanceList[i] > distance)) continue;
        const float from = DistanceTimeList[i - 1];
        const float span = (DistanceTimeList[i] - from) / 10.0f;
        for (int k = 1; k <= 10; ++k) {
            const float t = from + span * static_cast<float>(k);
            if (HorizontalDistance(CalcPosition(t)) > distance) return t;
        }
        break;
    }
    return ImpactTime;
}

float BallBounceItem::Calc_Impact_Distance() const {
    if (EndTime <= StartTime) return 0.0f;
    // Back to time since launch, which the two distance formulas expect.
    const float t = EndTime - StartTime;
    return IsAirResist ? Calc_WithAir(t) : Calc_WithOutAir(t);
}

float BallBounceItem::GetMaxY() const {
    return CalcPosition(std::fabs(ApexTime())).y;
}

// Solves for the rising and falling crossing. With a vertical speed of 10, a gravity of 10 and a
// target 3.2 above startY, the root is 6 and the times are 0.4 and 1.6.
bool BallBounceItem::GetYPosTime(float startY, float targetY, float& t1, float& t2) const {
    t1 = t2 = -1.0f;
    if (std::isnan(startY) || std::isnan(Max_Height_Time)) return false;
    const float w = Velocity * LaunchTrig().sin;
    const Vector3 apex = CalcPosition(w / Gravity);
    if (HasNaN(apex)) return false;
    // A height above the apex still returns true, with the times reversed: the ball is under it up
    // to t1 and again from t2 on, which together is the whole flight.
    if (targetY > apex.y) {
        t1 = EndTime;
        t2 = 0.0f;
        return true;
    }
    const float root = std::sqrt(w * w - 2.0f * Gravity * (targetY - startY));
    const float a = (w - root) / Gravity;
    const float b = (w + root) / Gravity;
    t1 = Mathf::Min(a, b);
    t2 = Mathf::Max(a, b);
    if (std::isnan(t1) || std::isnan(t2)) return false;
    // A target below startY puts the rising crossing before the launch, so the pair is refused.
    return !(t1 < 0.0f) && !(t2 < 0.0f);
}

// Finds the crossings by stepping along CalcPosition, so it sees the same path as the sweeps,
// including the lower limit after the apex. Each time is the first sample past the height and may
// be up to 0.05 s late.
bool BallBounceItem::GetYPosTime(float targetY, float& t1, float& t2) const {
    t1 = t2 = -1.0f;
    if (std::isnan(StartPos.y) || std::isnan(Max_Height_Time)) return false;
    const Vector3 apex = CalcPosition(Max_Height_Time);
    if (HasNaN(apex)) return false;
    if (targetY > apex.y) {
        t1 = EndTime;
        t2 = 0.0f;
        return true;
    }
    constexpr float step = 0.05f;
    for (int i = 1; i <= 999; ++i) {
        // The last rising sample falls exactly on the apex, so a target just below it is not
        // stepped over.
        const float t = Mathf::Min(Max_Height_Time, step * static_cast<float>(i));
        if (CalcPosition(t).y > targetY) {
            t1 = t;
            break;
        }
        if (t >= Max_Height_Time) break;
    }
    for (int i = 0; i <= 999; ++i) {
        const float t = Mathf::Min(Max_Height_Time + step * static_cast<float>(i), ImpactTime);
        // The arc does not sink below ImpactPos.y after the apex, so a target at or under that
        // height is not found, t2 stays -1 and the result is false.
        if (CalcPosition(t).y < targetY) {
            t2 = t;
            break;
        }
        if (t >= ImpactTime) break;
    }
    return t1 >= 0.0f && t2 >= 0.0f;
}

Vector3 BallBounceItem::GetYPos(float targetY, float& time) const {
    time = BallPhysicsUtil::CalcImpactTime(Gravity, Velocity, LHDegree, StartPos.y, targetY);
    return CalcPosition(time);
}

bool BallBounceItem::GetCatchableRange(float catchHeight, float& start1, float& end1, float& start2,
                                       float& end2) const {
    if (catchHeight > GetMaxY()) {
        // The ball never gets above the height, so both spans cover the whole flight.
        start1 = start2 = 0.0f;
        end1 = end2 = ImpactTime;
        return true;
    }
    float t1 = 0.0f, t2 = 0.0f;
    if (!GetYPosTime(StartPos.y, catchHeight, t1, t2)) {
        start1 = start2 = -1.0f;
        end1 = end2 = Fmax;
        return false;
    }
    start1 = 0.0f;
    end1 = t1;
    start2 = t2;
    end2 = ImpactTime;
    // A wall ends the flight before the ball comes down to the height. There is no second span, so
    // it repeats the first: an impact at 1 in the example gives 0 to 0.4 twice.
    if (ImpactTime < t2) {
        start2 = start1;
        end2 = end1;
    }
    if (end2 < end1) {
        end1 = end2;
        start2 = 0.0f;
    }
    return true;
}
