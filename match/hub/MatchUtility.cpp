/*
 * Turns table values, the strike zone on the situation board and physics rays into answers about
 * pitches, runners, fielding, motions and colours. CalcStrikeZone has to run before the zone
 * queries can reflect the tables, because those read the zone back from the board on each call.
 * Stat-driven values pass through Ratio_Stat and LerpByStat, while pitch control also weighs the
 * stat through CorrectionStatVS. A pitch's scatter takes two steps: GetPitchControlRange yields a
 * range, and CorrectionPitchPos spreads a random point by it. Random results draw from the
 * engine's shared generator, so the number and order of draws affect later ones.
 */
#include "match/hub/MatchUtility.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "match/hub/GameManager.h"
#include "mechanism/ball/Attribute.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/ball/BallUtility.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameGlobal.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tables/define/PlayerDefinePositionGradeTBL.h"
#include "tables/presentation/StadiumTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/CorrectionStatVSTBL.h"
#include "tables/rules/CorrectionStatValueTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tables/rules/GameConfigTBL.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Match {

using Engine::Vector3;

Vector3 MatchUtility::strikeZoneCenter() { return Vesk::BallUtility::strikeZoneCenter(); }

Engine::Rect MatchUtility::strikeZoneSize() { return Vesk::BallUtility::strikeZoneSize(); }

bool MatchUtility::IsBallCollideToObject(int layerMask, Vector3 start, Vector3 end, Vector3& contactPoint,
                                         Engine::GameObject*& hitObject, Attribute*& attribute, Vector3& normal,
                                         bool sphere) {
    return Vesk::BallUtility::IsBallCollideToObject(layerMask, start, end, contactPoint, hitObject, attribute, normal,
                                                    sphere);
}


namespace {

using Vesk::Mechanism::GameObjectLayer;

int VisMask() { return BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision); }

float Uniform(float min, float max) { return Engine::Random::Range(min, max); }

}  // namespace

bool MatchUtility::IsBallCollideToObject_Sphere(int layerMask, Vector3 start, Vector3 end, Vector3& contactPoint,
                                                Engine::GameObject*& hitObject, Attribute*& attribute,
                                                Vector3& normal) {
    return IsBallCollideToObject(layerMask, start, end, contactPoint, hitObject, attribute, normal, true);
}

// The table's y is the zone's lower edge, so the centre lies half a height above it. With width
// 0.5, height 0.6 and y 0.5, the centre is (0, 0.8, 0) and the rect starts at (-0.25, 0.5). Centre
// and rect must be written together, since GetPitchControlRange combines both.
void MatchUtility::CalcStrikeZone() {
    const float w = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Width);
    const float h = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Height);
    const float y = DefaultCommonTBL::GetData(DefaultCommonData::Szone_YPos);
    auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER();
    if (!board) return;
    board->SetStrikeZoneCenter({0.0f, y + h * 0.5f, 0.0f});
    board->SetStrikeZoneSize(Engine::Rect(-w * 0.5f, y, w, h));
}

bool MatchUtility::CheckStrikeZone(float x, float y) {
    const Engine::Rect zone = strikeZoneSize();
    return zone.xMin() < x && x < zone.xMax() && zone.yMin() < y && y < zone.yMax();
}

// Cuts the zone into thirds each way. For a zone from x -0.3 to 0.3 and y 0.5 to 1.4, the cuts are
// at x -0.1 and 0.1 and y 0.8 and 1.1, so (0.2, 1.2) is row 0, column 2, course 2. Points outside
// the zone get the nearest outer course, so the result does not tell a strike from a ball.
int MatchUtility::GetPitchCourse(float x, float y) {
    const Engine::Rect zone = strikeZoneSize();
    const float left = zone.xMin() + zone.width / 3.0f;
    const float right = zone.xMax() - zone.width / 3.0f;
    const float top = zone.yMax() - zone.height / 3.0f;
    const float bottom = zone.yMin() + zone.height / 3.0f;
    const int column = x < left ? 0 : (x < right ? 1 : 2);
    const int row = y > top ? 0 : (y > bottom ? 1 : 2);
    return row * 3 + column;
}

Engine::Vector2 MatchUtility::GetRandomStrikePitch() {
    const Engine::Rect zone = strikeZoneSize();
    // The 0.1 inset keeps the point off the edges, which CheckStrikeZone counts as balls; it needs
    // a zone more than 0.2 wide and high.
    const float x = Uniform(zone.xMin() + 0.1f, zone.xMax() - 0.1f);
    const float y = Uniform(zone.yMin() + 0.1f, zone.yMax() - 0.1f);
    return {x, y};
}

Engine::Vector2 MatchUtility::GetRandomBallPitch() {
    const Engine::Rect zone = strikeZoneSize();
    const float u = Uniform(zone.xMin() - 0.2f, zone.xMax() + 0.2f);
    const float v = Uniform(zone.yMin() - 0.2f, zone.yMax() + 0.2f);
    // A tenth of the draw is added to the edge on its side: with edges at -0.25 and 0.25, u -0.3
    // gives x -0.28. As the zone is centred on x 0, x lands on or beyond a side edge, and that
    // alone makes the pitch a ball. The height may still be within the zone, as v 0.5 over a lower
    // edge of 0.5 gives 0.55.
    return {u * 0.1f + (u < 0.0f ? zone.xMin() : zone.xMax()), v * 0.1f + (v < 0.8f ? zone.yMin() : zone.yMax())};
}

std::string MatchUtility::GetPitchGrade(int averageStat) {
    // An average without a grade gives an empty string, which GetPitchGradeSpriteName then maps to
    // the F sprite.
    return PlayerDefinePositionGradeTBL::GetGradeName(averageStat).value_or(std::string());
}

std::shared_ptr<Engine::Sprite> MatchUtility::GetPitchGrade(const Engine::SpriteAtlas* atlas, int averageStat,
                                                            std::string& grade) {
    // The grade is filled in before the atlas is looked at, so the caller gets the letter even
    // when the sprite is null.
    grade = GetPitchGrade(averageStat);
    return atlas ? atlas->GetSprite(GetPitchGradeSpriteName(grade)) : nullptr;
}

std::string MatchUtility::GetPitchGradeSpriteName(const std::string& grade) {
    if (grade == "S" || grade == "A" || grade == "B" || grade == "C" || grade == "D") return "ID_B_" + grade;
    return "ID_B_F";
}

// Min may lie above max, and the ratio then runs downward: 20 to 10 with value 15 gives 0.5. For
// 10 to 20, value 25 gives 1, or 1.5 when unclamped.
float MatchUtility::Ratio(float min, float max, float value, bool unclamped) {
    // An empty range has no ratio; 0 rather than a division by zero.
    if (max == min) return 0.0f;
    const float ratio = (value - min) / (max - min);
    return unclamped ? ratio : std::clamp(ratio, 0.0f, 1.0f);
}

float MatchUtility::Ratio_Stat(float value) {
    const GameGlobal& global = GameGlobal::Inst();
    return Ratio(global.minStatusLimit(), global.maxStatusLimit(), value);
}

// The ratio is clamped, so a stat beyond the global limits stays at the nearer end. Min may exceed
// max for values that shrink as the stat grows.
float MatchUtility::LerpByStat(float min, float max, float stat) { return min + (max - min) * Ratio_Stat(stat); }

// Looks up the effect of the gap between two stats. The gap is held between the two bounds and
// shifted so that the lowest gap is index 0: with bounds -50 and 50, stats 80 and 60 give gap 20
// and index 70. The table holds percent, hence the 0.01.
float MatchUtility::CorrectionStatVS(float pStat, float bStat) {
    const float lo = CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Max);
    const float hi = CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Min);
    float d = pStat - bStat;
    if (d < lo) d = lo;
    if (d > hi) d = hi;
    return CorrectionStatVSTBL::GetData(static_cast<int>(std::round(d - lo))) * 0.01f;
}

bool MatchUtility::CheckRandomPer100(float p) {
    // The draw can be exactly 0, which would let a chance of 0 succeed in the comparison below.
    if (p == 0.0f) return false;
    return p >= Uniform(0.0f, 100.0f);
}

bool MatchUtility::IsFloor_NotCheckFromSky(Vector3 pos, Vector3& collisionPoint) {
    return IsFloor_NotCheckFromSky({0.0f, 0.2f, 65.0f}, pos, collisionPoint);
}

// True means nothing blocks the line from start to pos at height 0.2, and collisionPoint is then
// zero. The ray is only as long as the gap to the target, so a wall behind pos does not count. On
// a hit the point is dropped to the ground.
bool MatchUtility::IsFloor_NotCheckFromSky(Vector3 start, Vector3 pos, Vector3& collisionPoint) {
    collisionPoint = Vector3::zero;
    const Vector3 target(pos.x, 0.2f, pos.z);
    const Vector3 direction = target - start;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(start, direction, hit, direction.magnitude(), VisMask())) return true;
    collisionPoint = Vector3(hit.point.x, 0.0f, hit.point.z);
    return false;
}

// Looks straight down from one unit above the point to the ground, so a collider slightly above
// the point is found too. True means that something on the layer was hit.
bool MatchUtility::BallOutSide(Vector3 end) {
    const Vector3 from(end.x, end.y + 1.0f, end.z);
    const Vector3 to(end.x, 0.0f, end.z);
    const Vector3 direction = to - from;
    return Engine::Physics::Raycast(from, direction, direction.magnitude(), VisMask());
}

// Casts from above the plate through pos and measures from pos to the hit. The distance has no
// sign, so a point beyond the fence is also positive. When nothing is hit within 150, the distance
// back to the plate is returned instead.
float MatchUtility::DistanceFromFenseToPosition(Vector3 pos) {
    const Vector3 origin(0.0f, 1.0f, 0.0f);
    const Vector3 ground(pos.x, 0.0f, pos.z);
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(origin, Vector3(pos.x, 0.0f, pos.z), hit, 150.0f, VisMask()))
        return Vector3::Distance(ground, Vector3(hit.point.x, 1.0f, hit.point.z));
    return Vector3::Distance(ground, origin);
}

// Home is the origin and second base lies along positive z. Numbers other than 1 to 3, 0 and 4
// among them, give home.
Vector3 MatchUtility::GetBasePos(int base) {
    switch (base) {
        case 1: return {19.1f, 0.0f, 19.4f};
        case 2: return {0.0f, 0.0f, 38.5f};
        case 3: return {-19.1f, 0.0f, 19.4f};
        default: return Vector3::zero;
    }
}

// Atan2 takes x first, so 0 degrees points along positive z and angles grow toward positive x.
// Home to first base is about 44.6 degrees.
float MatchUtility::GetBaseAngle(Vector3 src, Vector3 dst) {
    return std::atan2(dst.x - src.x, dst.z - src.z) * Engine::Mathf::Rad2Deg;
}

// Goes dist from src on the bearing to dst, turned by angle toward smaller bearings. From home
// toward second with angle 30 and dist 10, the bearing is -30 and the point about (-5, 0, 8.66).
Vector3 MatchUtility::GetBaseMidPosition(Vector3 src, Vector3 dst, float angle, float dist) {
    const float a = (GetBaseAngle(src, dst) - angle) * Engine::Mathf::Deg2Rad;
    return {src.x + std::sin(a) * dist, 0.0f, src.z + std::cos(a) * dist};
}

Vector3 MatchUtility::SetVectorDist(Vector3 from, Vector3 to, float dist) {
    const Vector3 a(from.x, 0.0f, from.z);
    const Vector3 b(to.x, 0.0f, to.z);
    // The distance counts from the first point and is not capped by the gap, so a large dist goes
    // past the second one.
    return a + (b - a).normalized() * dist;
}

bool MatchUtility::IsLeftHand(bool forThrow, PlayerHand hand) {
    if (forThrow) return hand == PlayerHand::LTRH || hand == PlayerHand::LTLH || hand == PlayerHand::LTBH;
    return hand == PlayerHand::RTLH || hand == PlayerHand::LTLH;
}

bool MatchUtility::IsLeftPitch(PlayerPitcherHand hand) {
    return hand == PlayerPitcherHand::L_Over || hand == PlayerPitcherHand::L_Side ||
           hand == PlayerPitcherHand::L_Under;
}

Vesk::Mechanism::E_PLAYER_POSITION MatchUtility::ConvertPositionType(PlayerPosition position) {
    const int n = static_cast<int>(position);
    // The cast relies on both enums giving C through RF the same numbers; renumbering either one
    // would silently move fielders.
    if (n >= static_cast<int>(PlayerPosition::C) && n <= static_cast<int>(PlayerPosition::RF))
        return static_cast<Vesk::Mechanism::E_PLAYER_POSITION>(n);
    if (position == PlayerPosition::SP || position == PlayerPosition::RP || position == PlayerPosition::CP)
        return Vesk::Mechanism::E_PLAYER_POSITION::ePP_P;
    return Vesk::Mechanism::E_PLAYER_POSITION::ePP_NONE;
}

bool MatchUtility::IsHomeDugOut1B(int stadiumTID) {
    const StadiumData* row = StadiumTBL::GetData(stadiumTID);
    return !row || row->info.home == 0;
}

// Blends the two ends of the delay range separately by the stat, then draws between them. With
// worst 0.6 to 1.0 and best 0.2 to 0.4, a stat midway between the limits draws from 0.4 to 0.7.
float MatchUtility::GetRandomStealDelayTime(bool ai, float stat) {
    using G = GameConfigType;
    const float worstMax = GameConfigTBL::GetData(ai ? G::STEAL_STARTTIME_WORST_MAX_AI : G::STEAL_STARTTIME_WORST_MAX);
    const float worstMin = GameConfigTBL::GetData(ai ? G::STEAL_STARTTIME_WORST_MIN_AI : G::STEAL_STARTTIME_WORST_MIN);
    const float bestMax = GameConfigTBL::GetData(ai ? G::STEAL_STARTTIME_BEST_MAX_AI : G::STEAL_STARTTIME_BEST_MAX);
    const float bestMin = GameConfigTBL::GetData(ai ? G::STEAL_STARTTIME_BEST_MIN_AI : G::STEAL_STARTTIME_BEST_MIN);
    const float max = LerpByStat(worstMax, bestMax, stat);
    const float min = LerpByStat(worstMin, bestMin, stat);
    return Uniform(min, max);
}

// A runner on second or third makes a crisis; one on first alone does not. Without a manager or
// its players the answer is false.
bool MatchUtility::IsCrisis() {
    GameManager* mgr = IUtility::gameMgr();
    IPlayerManager* players = mgr ? mgr->playerMgr() : nullptr;
    if (!players) return false;
    return players->GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_2B) || players->GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_3B);
}

float MatchUtility::GetPitchControlRange(float x, float y, float control, bool crisis) {
    const float center = DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingControlDirectionCenter);
    const float border = DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingControlDirectionBorder);
    const float outMost = DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingControlDirectionOutMost);
    const Engine::Rect zone = strikeZoneSize();
    const Vector3 zoneCenter = strikeZoneCenter();
    // Half-zones from the centre; beyond the zone the outmost value leads toward the border.
    float e = std::max(std::fabs(x) / (zone.width * 0.5f), std::fabs(y - zoneCenter.y) / (zone.height * 0.5f));
    float value = center;
    // Inside the zone the value moves from center to border as e goes from 0 to 1. Just past the
    // edge it starts near border and moves toward outMost. With 10, 20 and 40 for the three, e 0.5
    // gives 15, while e 1.25 becomes 0.75 and gives 25.
    if (e > 1.0f) {
        value = outMost;
        e = 1.0f - std::fmod(e, 1.0f);
    }
    value += e * (border - value);
    if (crisis) {
        value += LerpByStat(AddPitcherTBL::GetData(AddPitcherData::Add_ScoringPositionControlDirection_Min),
                            AddPitcherTBL::GetData(AddPitcherData::Add_ScoringPositionControlDirection_Max), control);
    } else {
        value += LerpByStat(AddPitcherTBL::GetData(AddPitcherData::Add_NormalControlDirection_Min),
                            AddPitcherTBL::GetData(AddPitcherData::Add_NormalControlDirection_Max), control);
    }
    const float k = CorrectionStatValueTBL::GetData(crisis ? CorrectionStatValueData::PinchPitchDirection_Limit
                                                           : CorrectionStatValueData::NormalPitchDirection_Limit) *
                    0.01f;
    // Control is compared with a fixed 100, and the result scales the position part and the added
    // part together. With k 0.5 and a correction of -0.2, the value is multiplied by 0.9.
    value *= 1.0f + k * CorrectionStatVS(control, 100.0f);
    // A negative range would mirror the scatter in CorrectionPitchPos; 0 means the pitch goes
    // exactly where aimed.
    if (value < 0.0f) return 0.0f;
    return value * 0.072f;
}

Engine::Vector2 MatchUtility::CorrectionPitchPos(float range, PitchRelease release) {
    const Engine::Vector2 u = Engine::Random::insideUnitCircle();
    using D = DefaultPitcherData;
    float a = 0.0f;
    float b = 0.0f;
    // Neighbouring releases share a boundary, so their bands join without a gap. Perfect keeps a
    // at 0 and can hit the aim itself; any other release keeps both at 0 and has no scatter.
    switch (release) {
        case PitchRelease::Bad:
            a = DefaultPitcherTBL::GetData(D::PitchingTensionBoundary3);
            b = DefaultPitcherTBL::GetData(D::PitchingTensionBoundary4);
            break;
        case PitchRelease::Normal:
            a = DefaultPitcherTBL::GetData(D::PitchingTensionBoundary2);
            b = DefaultPitcherTBL::GetData(D::PitchingTensionBoundary3);
            break;
        case PitchRelease::Good:
            a = DefaultPitcherTBL::GetData(D::PitchingTensionBoundary1);
            b = DefaultPitcherTBL::GetData(D::PitchingTensionBoundary2);
            break;
        case PitchRelease::Perfect:
            b = DefaultPitcherTBL::GetData(D::PitchingTensionBoundary1);
            break;
        default: break;
    }
    Engine::Debug::LogWarning(Text::Format("[_PITCHER_] 투구 분포 : {0} ~ {1}", a, b));
    // Each axis is pushed out by a on the side of its draw, then spread up to b. With a 1 and b 3,
    // a draw of 0.5 gives 2 and -0.5 gives -2. The band holds per axis, so the diagonal distance
    // can exceed b.
    const float ox = (u.x < 0.0f ? -a : a) + u.x * (b - a);
    const float oy = (u.y < 0.0f ? -a : a) + u.y * (b - a);
    return {ox * range, oy * range};
}

bool MatchUtility::IsFastBall(int pitchTID) {
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(pitchTID);
    if (!row) return false;
    return row->ballKind == BallKind::_4FB || row->ballKind == BallKind::_2FB || row->ballKind == BallKind::_CCH ||
           row->ballKind == BallKind::_CUT;
}

// Judges the inning from the side that conceded inningScore runs, as other minus inningScore is
// the opponent's score before it. The order of the tests matters: a lead from the ninth on comes
// first, then a deficit that already existed, then how many runs were given up.
INNING_END_EMOTION_TYPE MatchUtility::GetInningEndEmotionType(int homeScore, int awayScore, int inningScore,
                                                              bool isHomeTeam, int inning) {
    using T = INNING_END_EMOTION_TYPE;
    const int own = isHomeTeam ? homeScore : awayScore;
    const int other = isHomeTeam ? awayScore : homeScore;
    const int lead = own - other;
    const int s = inningScore;
    if (lead > 0 && inning >= 9) return s > 0 ? T::ON_FINAL_WIN_LOSE_POINT : T::ON_FINAL_WIN_LOSE_POINT_ZERO;
    if (own < other - s) {
        if (s > 0) return T::ON_LOSE_LOSE_POINT;
        if (lead == -1 || lead == -2) return T::ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO;
        if (lead <= -3) return T::ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO;
        // Reached only with a negative inningScore; with 0, being behind before the inning means a
        // lead of -1 or lower.
        return T::None;
    }
    if (s <= 0) return T::ON_WIN_LOSE_POINT_ZERO;
    // Three or more runs count as big even when they cost the lead, so this must precede the lead
    // test. A tie counts as a lost lead: 3 to 2 before, with one run conceded, gives the lead
    // change.
    if (s >= 3) return T::ON_WIN_LOSE_POINT_BIG;
    if (lead <= 0) return T::ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE;
    if (lead > 2) return T::ON_WIN_LOSE_POINT_SMALL_BIG_LEAD;
    return T::ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD;
}

MatchUtility::PSOMotion MatchUtility::GetPSOMotionType(INNING_END_EMOTION_TYPE emotion, int homeScore, int awayScore,
                                                       bool isHomeTeam) {
    const int own = isHomeTeam ? homeScore : awayScore;
    const int other = isHomeTeam ? awayScore : homeScore;
    const int e = static_cast<int>(emotion);
    std::vector<int> candidates;
    // Being behind now overrides the emotion. For a team level or ahead, values 1 to 3 allow two
    // motions, 4 and 5 allow one, and the rest, including both final-inning values, leave the
    // motion at 0.
    if (own < other) candidates = {1};
    else if (e >= 1 && e <= 3) candidates = {1, 2};
    else if (e == 4 || e == 5) candidates = {1};
    PSOMotion motion;
    if (candidates.empty()) return motion;
    const int count = static_cast<int>(candidates.size());
    const float r = Uniform(0.0f, static_cast<float>(count));
    // The draw includes its upper bound; a draw equal to the count takes the last candidate.
    int chosen = candidates.back();
    for (int i = 1; i <= count; ++i) {
        if (r < static_cast<float>(i)) {
            chosen = candidates[static_cast<size_t>(i - 1)];
            break;
        }
    }
    motion.detailType = chosen;
    motion.commonType = 3;
    return motion;
}

namespace {

// Returns the first band whose limit lies above v, or 6 when none does, so the limits must ascend.
// With 10, 20, 30, 40 and 50, a value of 20 is not below its own limit and falls in band 3.
int Band(float v, const std::array<DefaultBatterData, 5>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (v < DefaultBatterTBL::GetData(rows[i])) return static_cast<int>(i) + 1;
    }
    return 6;
}

}  // namespace

int MatchUtility::ConvertUnit_HotCold(float v) {
    using D = DefaultBatterData;
    return Band(v, {D::HotColdPerColor1, D::HotColdPerColor2, D::HotColdPerColor3, D::HotColdPerColor4,
                    D::HotColdPerColor5});
}

int MatchUtility::ConvertUnit_PitchLocation(float v) {
    using D = DefaultBatterData;
    return Band(v, {D::PitchPerColor1, D::PitchPerColor2, D::PitchPerColor3, D::PitchPerColor4, D::PitchPerColor5});
}

// Low bands are blue and high ones red, paler toward the middle. Band yields only 1 to 6, so the
// white default is not reached.
Engine::Color MatchUtility::GetColor_HotCold(float v) {
    auto c = [](int r, int g, int b) { return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 0.4f); };
    switch (ConvertUnit_HotCold(v)) {
        case 1: return c(60, 60, 255);
        case 2: return c(100, 100, 255);
        case 3: return c(208, 208, 255);
        case 4: return c(255, 220, 220);
        case 5: return c(255, 142, 142);
        case 6: return c(255, 92, 92);
        default: return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

// Unlike the hot and cold colours, these limits are fixed here instead of read from a table. A
// value equal to a limit takes the stronger yellow, so 2.5 is already in the third colour.
Engine::Color MatchUtility::GetColor_PitchResponse(float v) {
    auto c = [](int r, int g, int b) { return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 0.8f); };
    if (v < 1.0f) return c(255, 255, 255);
    if (v < 2.5f) return c(255, 242, 204);
    if (v < 5.0f) return c(255, 230, 153);
    if (v < 7.5f) return c(255, 217, 102);
    return c(255, 255, 0);
}

}  // namespace Match
