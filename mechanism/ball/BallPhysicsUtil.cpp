/*
 * Works out the numbers behind the ball's path: layer masks, the time to reach a height, the
 * direction after a bounce, angles between points, and the bend of a sliced hit. Angles enter and
 * leave in degrees and are converted only around the trigonometry. No state is kept between calls;
 * bounce corrections and slice settings are read from the tables each time. The two slice
 * functions do not call each other: one gives how far the ball bends, the other how far into the
 * flight the bend starts.
 */
#include "mechanism/ball/BallPhysicsUtil.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "mechanism/hub/DDefine.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"
#include "tables/ball/SliceBattedBallTBL.h"

#include <cmath>

using Engine::Mathf;
using Engine::Vector3;
using Vesk::Mechanism::GameObjectLayer;

namespace {

float S(SliceBattedBallData index) { return SliceBattedBallTBL::GetData(index); }

// The slice formulas explain themselves on the debug log only.
template <class... Args>
void Trace(std::string_view format, const Args&... args) {
    // The text is formatted before Log is called, so every Trace costs a format whatever the log
    // then does with it.
    Engine::Debug::Log(Text::Format(format, args...));
}

}  // namespace

int BallPhysicsUtil::MakeLayer(GameObjectLayer a) { return Vesk::Mechanism::GameObjectLayerMask(a); }

int BallPhysicsUtil::MakeLayer(GameObjectLayer a, GameObjectLayer b) { return MakeLayer(a) | MakeLayer(b); }

int BallPhysicsUtil::MakeLayer(GameObjectLayer a, GameObjectLayer b, GameObjectLayer c) {
    return MakeLayer(a) | MakeLayer(b) | MakeLayer(c);
}

// Solves the height equation for its two roots and keeps the later one, the way down. With gravity
// 9.81, speed 20, 30 degrees, start height 1 and target 0: w = 10, root = 10.94, so the roots are
// 2.13 and -0.10 and the result is 2.13 s. Gravity is a positive magnitude. A target above the top
// of the arc makes the root NaN, and with it the result.
float BallPhysicsUtil::CalcImpactTime(float gravity, float velocity, float degree, float startY, float targetY) {
    const float w = velocity * std::sin(degree * cfRadian);
    const float root = std::sqrt(w * w - 2.0f * gravity * (targetY - startY));
    const float t1 = (w + root) / gravity;
    const float t2 = (w - root) / gravity;
    return t1 > t2 ? t1 : t2;
}

// The mirror formula needs a normal of unit length; only the incoming direction is normalised
// here. The correction changes lhDegree alone: outDir stays the plain mirror direction.
BallPhysicsUtil::Reflection BallPhysicsUtil::CalcReflectDir(int boundIndex, bool groundCorrection, Vector3 inDir,
                                                            Vector3 /*contactPoint*/, Vector3 normal) {
    Reflection r;
    const Vector3 d = inDir.normalized();
    r.outDir = d - 2.0f * Vector3::Dot(d, normal) * normal;
    float a = std::sqrt(r.outDir.x * r.outDir.x + r.outDir.z * r.outDir.z);
    float b = std::fabs(r.outDir.y);
    if (groundCorrection) {
        const float f = BallPhysicsConstantsTBL::GetData(boundIndex == 0
                                                             ? BallPhysicsConstantsType::BallFirstBounce_XAngle_Correction
                                                             : BallPhysicsConstantsType::BallAfterFirstBounce_XAngle_Correction);
        const float c = Vesk::Mechanism::DDefine::Ball_Bounce_Correction_Max;
        float corrected = a * f;
        // A share pushed to the cap or past it stops there, but one that was already at or above
        // the cap keeps its own value. With a cap of 0.95 and f = 1.5, a = 0.8 gives 1.2 and
        // becomes 0.95, lowering the leaving angle from 36.9 to about 18.2 degrees.
        if (!(corrected < c)) corrected = a < c ? c : a;
        // The direction has length 1, so the vertical share follows from the horizontal one.
        b = std::sqrt(1.0f - corrected * corrected);
        a = corrected;
    }
    // Rounding can leave the horizontal share slightly above 1, which makes the square root NaN;
    // the ball then leaves flat.
    if (std::isnan(b)) b = 0.0f;
    const float lh = std::atan(b / a) * cfRad2Angle;
    // Both shares are magnitudes, so the sign of the angle has to come back from outDir.
    r.lhDegree = r.outDir.y > 0.0f ? lh : -lh;
    r.lrDegree = std::atan2(r.outDir.x, r.outDir.z) * cfRad2Angle;
    return r;
}

float BallPhysicsUtil::XZNormalAngle(Vector3 a, Vector3 b) { return std::atan2(b.x - a.x, b.z - a.z) * cfRad2Angle; }

float BallPhysicsUtil::TriangleXDist(Vector3 a, Vector3 b) { return Vector3::Distance(a, Vector3{b.x, a.y, b.z}); }

float BallPhysicsUtil::TriangleYDist(Vector3 a, Vector3 b) { return Vector3::Distance(a, Vector3{a.x, b.y, a.z}); }

float BallPhysicsUtil::CalcDgreeDiff(Engine::Quaternion a, Engine::Quaternion b) {
    return std::fabs(a.eulerAngles().y - b.eulerAngles().y);
}

// Signed angle from a to b seen in the YZ plane, x ignored: positive when turning from +z towards
// +y, so a = (0, 0, 1) and b = (0, 1, 0) give +90.
float BallPhysicsUtil::GetAngleYZ(Vector3 a, Vector3 b) {
    const float la = std::sqrt(a.y * a.y + a.z * a.z);
    const float lb = std::sqrt(b.y * b.y + b.z * b.z);
    // Rounding can carry the cosine just past 1 or -1, where acos has no answer, hence the clamp.
    const float cosine = Mathf::Clamp((a.y / la) * (b.y / lb) + (a.z / la) * (b.z / lb), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * cfRad2Angle;
    // A vector with neither y nor z share divides 0 by 0 above; a NaN angle coming from that is
    // returned as 0.
    if (std::isnan(angle)) return 0.0f;
    return a.z * b.y - a.y * b.z > 0.0f ? angle : -angle;
}

// Multiplies a base angle by three ratios, for vertical angle, speed and horizontal angle. Each
// ratio is interpolated between its table value at a base point and the one at the limit on that
// side.
float BallPhysicsUtil::CalculateHitBallSliceValue(float lhDegree, float lrDegree, float force, bool isLeftBatter) {
    using D = SliceBattedBallData;

    float r1 = 0.0f;
    const float lhBase = S(D::BATTING_LH_ANGLE_BASE);
    // With a base of 20 and a maximum of 40, an angle of 30 gives fraction 0.5, midway between the
    // two ratios. Exactly at the base the other branch runs with fraction 1, which also yields the
    // base ratio, so the two halves join without a jump.
    if (lhDegree > lhBase) {
        const float lhMax = S(D::BATTING_LH_ANGLE_MAX);
        const float fraction = (lhDegree - lhBase) / (lhMax - lhBase);
        r1 = Mathf::Lerp(S(D::BATTING_LH_ANGLE_BASE_RATIO), S(D::BATTING_LH_ANGLE_MAX_RATIO), fraction);
        Trace("슬라이스 계산 1 / 상하 각도가 기준각보다 크다.");
        Trace("상하 각에 의한 비율값은 {0}이다. (각도{1} (각도 비율은 {2}), 기준각 : {3} ({4}) 최대각 : {5} ({6})", r1,
              lhDegree, fraction, lhBase, S(D::BATTING_LH_ANGLE_BASE_RATIO), lhMax, S(D::BATTING_LH_ANGLE_MAX_RATIO));
    } else {
        const float lhMin = S(D::BATTING_LH_ANGLE_MIN);
        // This half counts up from the minimum, so the base ratio is the second end of the Lerp
        // here and the first end above.
        const float fraction = (lhDegree - lhMin) / (lhBase - lhMin);
        r1 = Mathf::Lerp(S(D::BATTING_LH_ANGLE_MIN_RATIO), S(D::BATTING_LH_ANGLE_BASE_RATIO), fraction);
        Trace("슬라이스 계산 1 / 상하 각도가 기준각보다 작다.");
        Trace("상하 각에 의한 비율값은 {0}이다. (각도{1} (각도 비율은 {2}), 기준각 : {3} ({4}) 최소각 : {5} ({6})", r1,
              lhDegree, fraction, lhBase, S(D::BATTING_LH_ANGLE_BASE_RATIO), lhMin, S(D::BATTING_LH_ANGLE_MIN_RATIO));
    }

    float r2 = 0.0f;
    const float speedBase = S(D::BATTING_SPEED_BASE);
    if (force > speedBase) {
        const float speedMax = S(D::BATTING_SPEED_MAX);
        const float fraction = (force - speedBase) / (speedMax - speedBase);
        r2 = Mathf::Lerp(S(D::BATTING_SPEED_BASE_RATIO), S(D::BATTING_SPEED_MAX_RATIO), fraction);
        Trace("슬라이스 계산 2 / 타구 속도가 기준 속도보다 빠르다.");
        Trace("타구 속도에 의한 비율값은 {0}이다. (속도{1} (속도 비율은 {2}), 기준 속도 : {3} ({4}) 최대 속도 : {5} ({6})",
              r2, force, fraction, speedBase, S(D::BATTING_SPEED_BASE_RATIO), speedMax, S(D::BATTING_SPEED_MAX_RATIO));
    } else {
        const float speedMin = S(D::BATTING_SPEED_MIN);
        const float fraction = (force - speedMin) / (speedBase - speedMin);
        r2 = Mathf::Lerp(S(D::BATTING_SPEED_MIN_RATIO), S(D::BATTING_SPEED_BASE_RATIO), fraction);
        Trace("슬라이스 계산 2 / 타구 속도가 기준 속도보다 느리다.");
        Trace("타구 속도에 의한 비율값은 {0}이다. (속도{1} (속도 비율은 {2}), 기준 속도 : {3} ({4}) 최소 속도 : {5} ({6})",
              r2, force, fraction, speedBase, S(D::BATTING_SPEED_BASE_RATIO), speedMin, S(D::BATTING_SPEED_MIN_RATIO));
    }

    // The table holds the pull and push angles for a right-handed batter; a left-handed one gets
    // them negated, while the base angle is shared.
    const float side = isLeftBatter ? -1.0f : 1.0f;
    const float pull = side * S(D::BATTING_PULL_ANGLE);
    const float push = side * S(D::BATTING_PUSH_ANGLE);
    const float lrBase = S(D::BATTING_LR_ANGLE_BASE);
    const float baseRatio = S(D::BATTING_LR_ANGLE_BASE_RATIO);
    float r3 = 0.0f;
    const bool pulled = isLeftBatter ? lrDegree > lrBase : lrDegree < lrBase;
    if (pulled) {
        // Numerator and denominator have the same sign on either side. With base 0 and a table
        // pull angle of -45, a right-handed hit at -30 and a left-handed one at +30 both give
        // 0.67.
        const float fraction = (lrDegree - lrBase) / (pull - lrBase);
        r3 = Mathf::Lerp(baseRatio, S(D::BATTING_PULL_ANGLE_RATIO), fraction);
        Trace(isLeftBatter ? "슬라이스 계산 3 / 좌타 당겨치기 각도다." : "슬라이스 계산 3 / 우타 당겨치기 각도다.");
        Trace("당겨치기 각도 의한 비율값은 {0}이다. (타구 각도{1} (각도 비율은 {2}), 기준 각도 : {3} ({4}) 최대 각도 : {5} ({6})",
              r3, lrDegree, fraction, lrBase, baseRatio, pull, S(D::BATTING_PULL_ANGLE_RATIO));
    } else {
        const float fraction = (lrDegree - lrBase) / (push - lrBase);
        r3 = Mathf::Lerp(baseRatio, S(D::BATTING_PUSH_ANGLE_RATIO), fraction);
        Trace(isLeftBatter ? "슬라이스 계산 3 / 좌타 밀어치기 각도다." : "슬라이스 계산 3 / 우타 밀어치기 각도다.");
        Trace("밀어치기 각도 의한 비율값은 {0}이다. (타구 각도{1} (각도 비율은 {2}), 기준 각도 : {3} ({4}) 최대 각도 : {5} ({6})",
              r3, lrDegree, fraction, lrBase, baseRatio, push, S(D::BATTING_PUSH_ANGLE_RATIO));
    }

    const float baseAngle = S(D::SLICE_BALL_BASE_ANGLE);
    // The ratios multiply, so a single ratio of 0 removes the slice whatever the others are.
    const float slice = baseAngle * r1 * r2 * r3;
    Trace("최종 타구 슬라스 각도값은 {0}이다. 기준 각도 : {1} * 상하각에 의한 비율 : {2} * 타구 속도에 의한 비율 : {3}*  "
          "좌우각에 의한 비율 : {4}",
          slice, baseAngle, r1, r2, r3);
    return slice;
}

// Three speed bands, each including its lower limit and excluding its upper one: the first blends
// from ratio 1 to 2, the second holds ratio 2, the third blends from 2 to 3. Bands that meet
// therefore join without a jump. If bands overlap, the later one overwrites the rate.
float BallPhysicsUtil::CalculateHitBallSliceTimeRate(float force) {
    using D = SliceBattedBallData;
    float rate = 0.0f;
    const float p1Ratio = S(D::BATTING_ANGLE_POINT1_RATIO);
    const float p2Ratio = S(D::BATTING_ANGLE_POINT2_RATIO);
    const float p3Ratio = S(D::BATTING_ANGLE_POINT3_RATIO);

    const float min1 = S(D::BATTING_ANGLE_POINT1_MIN_SPEED);
    const float max1 = S(D::BATTING_ANGLE_POINT1_MAX_SPEED);
    if (force >= min1 && force < max1) {
        // With a band from 50 to 100 and ratios 0.4 and 0.6, a force of 75 gives fraction 0.5 and
        // a rate of 0.5.
        const float fraction = (force - min1) / (max1 - min1);
        rate = Mathf::Lerp(p1Ratio, p2Ratio, fraction);
        Trace("1구간 타구 속도가 {0}이기 때문에 변곡점 1에 속한다.", force);
        Trace("타구 속도에 의한 변곡점 값은 {0}이다. (속도{1} (속도 비율은 {2}), 최저 속도 : {3} ({4}) 최대 속도 : {5} ({6})",
              rate, force, fraction, min1, p1Ratio, max1, p2Ratio);
    }
    const float min2 = S(D::BATTING_ANGLE_POINT2_MIN_SPEED);
    const float max2 = S(D::BATTING_ANGLE_POINT2_MAX_SPEED);
    if (force >= min2 && force < max2) {
        rate = p2Ratio;
        Trace("타구 속도가 {0}이기 때문에 변곡점 2구간에 속한다. 기준 변곡점값은 {1} 이다.", force, p2Ratio);
    }
    const float min3 = S(D::BATTING_ANGLE_POINT3_MIN_SPEED);
    const float max3 = S(D::BATTING_ANGLE_POINT3_MAX_SPEED);
    if (force >= min3 && force < max3) {
        const float fraction = (force - min3) / (max3 - min3);
        rate = Mathf::Lerp(p2Ratio, p3Ratio, fraction);
        Trace("타구 속도가 {0}이기 때문에 변곡점 3에 속한다.", force);
        Trace("3구간 타구 속도에 의한 변곡점 값은 {0}이다. (속도{1} (속도 비율은 {2}), 최저 속도 : {3} ({4}) 최대 속도 : {5} ({6})",
              rate, force, fraction, min3, p2Ratio, max3, p3Ratio);
    }
    return rate;
}
