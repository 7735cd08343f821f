/*
 * Turns the angle between a fielder's facing and a point into a side, a run type and a turning
 * target, and also works out backup runs, error rolls and mound heights. A direction method
 * measures a signed angle and picks a side laid out for a right-hander; a left-hander is handled
 * by swapping hands in the answer or, for the wide forehand, by flipping the angle first.
 * GetDirectionalRunType adds that side to a base run type, and the two methods after it read the
 * sums back as literal numbers, so enum values and literals must change together. The only state
 * kept here is the mound's layer mask and ray cast memo.
 */
#include "mechanism/defense/DPlayerFunc.h"

#include "engine/math/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RayCastMemo.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/IDefensePlayer.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Dir = DEFENSE_DIRECTION;

// One angular sector and its right-handed answer; each bound is in or out of the sector.
struct Sector {
    // Degrees. Marking each bound in or out lets neighbours share an edge without gap or overlap:
    // 22.5 is out of the front sector and in the diagonal beside it.
    float lo;
    bool loIn;
    float hi;
    bool hiIn;
    Dir dir;
};

bool Inside(const Sector& s, float a) {
    const bool aboveLo = s.loIn ? a >= s.lo : a > s.lo;
    const bool belowHi = s.hiIn ? a <= s.hi : a < s.hi;
    return aboveLo && belowHi;
}

// The sectors of a table do not overlap, so their order does not matter. `otherwise` answers for
// whatever the table leaves open, which is how the range behind the fielder gets across the jump
// from 180 to -180.
Dir Classify(std::span<const Sector> sectors, Dir otherwise, float a) {
    for (const Sector& s : sectors) {
        if (Inside(s, a)) return s.dir;
    }
    return otherwise;
}

// A left-hander's glove is on the other side.
Dir Mirror(Dir d, bool isLeftHand) {
    if (!isLeftHand) return d;
    switch (d) {
        case Dir::ForeHand: return Dir::BackHand;
        case Dir::BackHand: return Dir::ForeHand;
        case Dir::Front_ForeHand: return Dir::Front_BackHand;
        case Dir::Front_BackHand: return Dir::Front_ForeHand;
        case Dir::Back_ForeHand: return Dir::Back_BackHand;
        case Dir::Back_BackHand: return Dir::Back_ForeHand;
        // Front, Back and None have no hand side and stay as they are.
        default: return d;
    }
}

// Front below `front` degrees either side, the hands up to `side`, behind beyond it.
Dir FourWay(float a, float front, float side) {
    // With 45 and 135, an angle of 45 is already ForeHand and -45 BackHand, while 135 and -135
    // both fall through to Back. The edges are symmetric, so negating the angle swaps the hands
    // and changes nothing else.
    const Sector sectors[] = {{-front, false, front, false, Dir::Front},
                              {front, true, side, false, Dir::ForeHand},
                              {-side, false, -front, true, Dir::BackHand}};
    return Classify(sectors, Dir::Back, a);
}

// Eight sectors of 45 degrees. Exactly 180 and everything from -157.5 down match no row, so the
// caller's fallback has to be Back to complete the rear sector.
constexpr Sector EightWayFielder[] = {
    {-22.5f, false, 22.5f, false, Dir::Front},          {22.5f, true, 67.5f, false, Dir::Front_ForeHand},
    {67.5f, true, 112.5f, false, Dir::ForeHand},        {112.5f, true, 157.5f, false, Dir::Back_ForeHand},
    {157.5f, true, 180.0f, false, Dir::Back},           {-67.5f, false, -22.5f, true, Dir::Front_BackHand},
    {-112.5f, false, -67.5f, true, Dir::BackHand},      {-157.5f, false, -112.5f, true, Dir::Back_BackHand}};

// Has no plain Back: the rear is split between the two back diagonals. 170 gives Back_ForeHand
// here, and -170 matches no row and takes the caller's fallback, Back_BackHand.
constexpr Sector ThrowCatchWideFielder[] = {
    {-22.5f, false, 22.5f, false, Dir::Front},          {22.5f, true, 67.5f, false, Dir::Front_ForeHand},
    {67.5f, true, 112.5f, false, Dir::ForeHand},        {112.5f, true, 157.5f, false, Dir::Back_ForeHand},
    {157.5f, true, 180.0f, false, Dir::Back_ForeHand},  {-67.5f, false, -22.5f, true, Dir::Front_BackHand},
    {-112.5f, false, -67.5f, true, Dir::BackHand},      {-157.5f, false, -112.5f, true, Dir::Back_BackHand}};

// The fielder table with the hands exchanged, because positive angles are backhand in the vector
// form. The rear has no row on either side and is left to the fallback.
constexpr Sector EightWayVector[] = {
    {-22.5f, false, 22.5f, false, Dir::Front},          {22.5f, true, 67.5f, false, Dir::Front_BackHand},
    {67.5f, true, 112.5f, false, Dir::BackHand},        {112.5f, true, 157.5f, false, Dir::Back_BackHand},
    {-67.5f, false, -22.5f, true, Dir::Front_ForeHand}, {-112.5f, false, -67.5f, true, Dir::ForeHand},
    {-157.5f, false, -112.5f, true, Dir::Back_ForeHand}};

// Its front diagonals reach 90 degrees.
constexpr Sector ThrowCatchWideVector[] = {
    {-22.5f, false, 22.5f, false, Dir::Front},          {22.5f, true, 90.0f, false, Dir::Front_BackHand},
    {90.0f, true, 112.5f, false, Dir::BackHand},        {112.5f, true, 180.0f, false, Dir::Back_BackHand},
    {-90.0f, false, -22.5f, true, Dir::Front_ForeHand}, {-112.5f, false, -90.0f, true, Dir::ForeHand}};

float FielderAngle(Vector3 forward, Vector3 target) { return CalculateUtility::GetAngleXZ(forward, target); }
// The measured direction is the first argument here and the second in FielderAngle, hence the
// opposite signs of the two forms.
float VectorAngle(Vector3 from, Vector3 to, Vector3 reference) {
    return CalculateUtility::GetAngleXZ(to - from, reference);
}

// The comparison is strict, so 0 never succeeds and 100 always does. A fraction counts as the next
// whole percent: 2.5 succeeds on 0, 1 and 2, three draws in a hundred.
bool RollBelow(float probability) { return probability > static_cast<float>(Engine::Random::Range(0, 100)); }

constexpr int DirValue(DEFENSE_RUN_TYPE_DIR_VALUE v) { return static_cast<int>(v); }

int FastRunType(const IDefensePlayer& player, Vector3 target, Vector3 forward) {
    float a = 0.0f;
    Dir d = DPlayerFunc::CalcDirection(forward, player.isLeftHand(), target - player.GetFootStepPos(), a);
    // This role takes the front run at whatever angle the target lies.
    if (player.DefenseRole() == E_PLAYER_POSITION::ePP_C) d = Dir::Front;
    const int fast = static_cast<int>(DEFENSE_RUN_TYPE::Fast);
    const int fore = fast + DirValue(DEFENSE_RUN_TYPE_DIR_VALUE::ForeHand);
    const int back = fast + DirValue(DEFENSE_RUN_TYPE_DIR_VALUE::BackHand);
    // The front run reaches much further round than the Front sector: at 90 degrees CalcDirection
    // says ForeHand, yet the result is 30 + 3 = 33. Side runs begin only beyond 110.
    if (std::fabs(a) <= 110.0f || d == Dir::Front) return fast + DirValue(DEFENSE_RUN_TYPE_DIR_VALUE::Front_Ready);
    if (d == Dir::ForeHand) return fore;
    if (d == Dir::BackHand) return back;
    // Behind him he runs over one shoulder: the plain back value is never taken.
    const bool left = player.isLeftHand();
    // Only Back is left here, and the sign of the angle picks the shoulder. At 150 a right-hander
    // gets 31 and a left-hander 32; at -150 it is the other way round. Exactly 180 or -180 fits
    // neither test and ends as 32.
    if (a > -180.0f && a <= -45.0f) return left ? fore : back;
    if (a >= 45.0f && a < 180.0f) return left ? back : fore;
    return back;
}

// Unlike the fast run, this one follows the four sides directly and has a back value: a target
// straight behind gives 130 + 4 = 134 or 200 + 4 = 204.
int SteppedRunType(const IDefensePlayer& player, int type, Vector3 target, Vector3 forward) {
    float a = 0.0f;
    switch (DPlayerFunc::CalcDirection(forward, player.isLeftHand(), target - player.GetFootStepPos(), a)) {
        case Dir::Front: return type + DirValue(DEFENSE_RUN_TYPE_DIR_VALUE::Front_Ready);
        case Dir::Back: return type + DirValue(DEFENSE_RUN_TYPE_DIR_VALUE::Back);
        case Dir::ForeHand: return type + DirValue(DEFENSE_RUN_TYPE_DIR_VALUE::ForeHand);
        case Dir::BackHand: return type + DirValue(DEFENSE_RUN_TYPE_DIR_VALUE::BackHand);
        default: return type;
    }
}

// The floor and mound layers the mound's ground cast meets; made again only when a layer is
// named anew, which moves the layers' bits.
int MoundGroundMask() {
    static int mask = 0;
    static std::uint32_t names = 0;
    static bool made = false;
    const std::uint32_t now = Engine::LayerMask::NamesVersion();
    // `made` covers the first call, when the version could happen to equal the initial 0.
    if (!made || names != now) {
        mask = CalculateUtility::MakeLayer(GameObjectLayer::Floor, GameObjectLayer::Floor_Mound);
        names = now;
        made = true;
    }
    return mask;
}

}  // namespace

DEFENSE_DIRECTION DPlayerFunc::CalcDirection(Vector3 forward, bool isLeftHand, Vector3 target, float& angle) {
    angle = FielderAngle(forward, target);
    return Mirror(FourWay(angle, 45.0f, 135.0f), isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection(bool isLeftHand, Vector3 from, Vector3 to, Vector3 reference) {
    // Positive angles are backhand here: the fielder form's sectors seen from the other side.
    return Mirror(FourWay(-VectorAngle(from, to, reference), 45.0f, 135.0f), isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_WideForeHand(Vector3 forward, bool isLeftHand, Vector3 target) {
    float a = FielderAngle(forward, target);
    // The angle is mirrored rather than the answer, so the wide side is always the glove side.
    if (isLeftHand) a = -a;
    // These sectors are lopsided, so swapping hands in the answer would leave the wide side on the
    // wrong hand. A left-hander's -40 becomes 40 and is ForeHand, while a right-hander's -40 is
    // still Front.
    const Sector sectors[] = {{-45.0f, false, 30.0f, false, Dir::Front},
                              {-135.0f, false, -45.0f, true, Dir::BackHand},
                              {30.0f, true, 150.0f, false, Dir::ForeHand}};
    return Classify(sectors, Dir::Back, a);
}

// Wider hands at the cost of front and back: 40 degrees is ForeHand here but Front in
// CalcDirection.
DEFENSE_DIRECTION DPlayerFunc::CalcDirection_WideSide(Vector3 forward, bool isLeftHand, Vector3 target,
                                                      float& angle) {
    angle = FielderAngle(forward, target);
    return Mirror(FourWay(angle, 30.0f, 150.0f), isLeftHand);
}

// The hands shrink to 60..120 degrees, so 50 is still Front and 130 already Back.
DEFENSE_DIRECTION DPlayerFunc::CalcDirection_Narrow_Side(Vector3 forward, bool isLeftHand, Vector3 target,
                                                         float& angle) {
    angle = FielderAngle(forward, target);
    return Mirror(FourWay(angle, 60.0f, 120.0f), isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection2(Vector3 forward, bool isLeftHand, Vector3 target, float& angle) {
    angle = FielderAngle(forward, target);
    return Mirror(Classify(EightWayFielder, Dir::Back, angle), isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection2(bool isLeftHand, Vector3 from, Vector3 to, Vector3 reference) {
    return Mirror(Classify(EightWayVector, Dir::Back, VectorAngle(from, to, reference)), isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_ThrowCatchWide(Vector3 forward, bool isLeftHand, Vector3 target,
                                                            float& angle) {
    angle = FielderAngle(forward, target);
    // The fallback is given for a right-hander and mirrored with the rest, so a left-hander's -170
    // becomes Back_ForeHand.
    return Mirror(Classify(ThrowCatchWideFielder, Dir::Back_BackHand, angle), isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_ThrowCatchWide(bool isLeftHand, float& angle, Vector3 from, Vector3 to,
                                                            Vector3 reference) {
    angle = VectorAngle(from, to, reference);
    // Angles from -112.5 down, and exactly 180, reach the fallback; it is the forehand diagonal
    // because negative angles are forehand in this form.
    return Mirror(Classify(ThrowCatchWideVector, Dir::Back_ForeHand, angle), isLeftHand);
}

// There is no back answer: a target behind counts for the hand on its side, so 170 is ForeHand for
// a right-hander.
DEFENSE_DIRECTION DPlayerFunc::CalcDirection_Tag(Vector3 forward, bool isLeftHand, Vector3 target, float& angle) {
    angle = FielderAngle(forward, target);
    if (std::fabs(angle) < DDefine::Tag_Front_Catch_Angle) return Dir::Front;
    return Mirror(angle >= 0.0f ? Dir::ForeHand : Dir::BackHand, isLeftHand);
}

// Only the bare values 30, 130 and 200 get a direction. One that already carries it, such as 33,
// comes back unchanged, so a second call does not add it twice.
int DPlayerFunc::GetDirectionalRunType(const IDefensePlayer* player, int type, Vector3 target, Vector3 forward) {
    if (!player) return type;
    constexpr int Fast = static_cast<int>(DEFENSE_RUN_TYPE::Fast);
    constexpr int PitcherFast = static_cast<int>(DEFENSE_RUN_TYPE::PitcherFast);
    constexpr int RunToBase = static_cast<int>(DEFENSE_RUN_TYPE::RunToBase);
    // Must come before the tests below, so that a pitcher's fast run takes the stepped path and
    // ends in 131..134.
    if (type == Fast && player->DefenseRole() == E_PLAYER_POSITION::ePP_P) type = PitcherFast;
    if (type == RunToBase || type == PitcherFast) return SteppedRunType(*player, type, target, forward);
    if (type == Fast) return FastRunType(*player, target, forward);
    return type;
}

// The cases are base plus direction, for example 31 = Fast 30 + ForeHand 1. Front runs such as 33,
// 133 and 203 reach the default and turn to the target itself.
Vector3 DPlayerFunc::GetRotateTarget_ByRunType(int runType, bool isLeftHand, Vector3 start, Vector3 target) {
    switch (runType) {
        case 31:
        case 32:
        case 134:
        case 204:
            // He runs with his back to the target.
            return start * 2.0f - target;
        case 131:
        case 201:
            // A side run turns a quarter away from the line to the target; the sign flips with the
            // hand, and again between forehand and backhand runs.
            return start + CalculateUtility::RotateVectorToAngle(start - target, isLeftHand ? -90.0f : 90.0f);
        case 132:
        case 202:
            return start + CalculateUtility::RotateVectorToAngle(start - target, isLeftHand ? 90.0f : -90.0f);
        default:
            return target;
    }
}

float DPlayerFunc::GetHeadLookStartTimeByRunType(int runType, float time) {
    // 33 and the 201..204 runs are not in this set and keep `time` as given.
    const bool sideRun = (runType >= 131 && runType <= 134) || runType == 31 || runType == 32;
    return sideRun ? time + 1.2f : time;
}

std::optional<DPlayerFunc::Backup> DPlayerFunc::CalcBackupPosition(const IDefensePlayer* player,
                                                                   const BallPhysics* ball, float hitCatchTime) {
    if (!player || !ball) return std::nullopt;
    const Vector3 p = ball->GetPosition(player->BestBackupTime());
    // Measured from the field's origin to the ball's point, not from the fielder.
    if (Utility::IsInFielder(player->DefenseRole()) && Ground(p).magnitude() > DDefine::Infielder_Backup_Max_Dist) {
        return std::nullopt;
    }
    Backup backup;
    backup.startTime = 0.1f;
    backup.endTime = hitCatchTime - 0.1f;
    // A catch sooner than about 0.2 leaves no time between the two margins.
    if (backup.endTime < 0.0f || backup.endTime < backup.startTime) return std::nullopt;
    const float runTime = backup.endTime - backup.startTime;
    const Vector3 foot = player->GetFootStepPos();
    const Vector3 toward = Ground(p - foot).normalized();
    // The ball's point gives only the direction; the length is time times speed. A catch at 2.1
    // ends the run at 2.0, so he runs for 1.9, and at a speed of 6 that is 11.4.
    backup.position = foot + toward * (runTime * player->Safe_Speed_By_Time(runTime));
    return backup;
}

// In this and the other rolls a null player stops the && before the draw, so no random number is
// used up.
bool DPlayerFunc::IsFumble(const IDefensePlayer* player) {
    return player && RollBelow(player->EasyCatch_Fumble_Probability());
}

bool DPlayerFunc::IsOutfielderDivingFail(const IDefensePlayer* player) {
    return player && RollBelow(player->Outfielder_Diving_Fail_Probability());
}

bool DPlayerFunc::IsJuggle(const IDefensePlayer* player) {
    if (!player || player->Fumbled() || player->Juggled()) return false;
    return RollBelow(player->Throw_Juggle_Probability());
}

bool DPlayerFunc::IsThrowError(const IDefensePlayer* player) {
    return player && RollBelow(player->Throw_Wide_Probability());
}

bool DPlayerFunc::IsOutfielderThrow_OffTarget(const IDefensePlayer* player) {
    return player && RollBelow(player->Outfielder_Throw_OffTarget_Probability());
}

Vector3 DPlayerFunc::GetMoundCheckPosition(Vector3 point, float yModify) {
    return PlaceOnMoundGround(point, yModify, MoundGroundHeight(point));
}

std::optional<float> DPlayerFunc::MoundGroundHeight(Vector3 point) {
    // The pitcher's foot stands still through most steps on the mound.
    static Engine::RayCastMemo memo;
    // The cast starts at a fixed height and ignores point.y, so points that differ only in height
    // get the same answer.
    const Engine::RaycastHit* hit = memo.Raycast({point.x, 20.0f, point.z}, Vector3::down, 200.0f, MoundGroundMask());
    if (!hit) return std::nullopt;
    // Keeps the ground just above zero: a hit at -0.02 gives 0.0001, one at 0.25 stays 0.25.
    return std::max(0.0001f, hit->point.y);
}

Vector3 DPlayerFunc::PlaceOnMoundGround(Vector3 point, float yModify, std::optional<float> ground) {
    return {point.x, ground.value_or(point.y) + yModify, point.z};
}

float DPlayerFunc::Distance(Vector3 a, Vector3 b) { return Vector3::Distance(Ground(a), Ground(b)); }

}  // namespace Vesk::Mechanism
