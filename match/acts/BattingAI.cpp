/*
 * Decides whether, when and where the computer batter swings. SetupBattingAI draws a contact depth
 * for the pitch and arms the swing by a chance multiplied together from perception, distance,
 * count, release and location factors. CheckBattingAI is meant to be called repeatedly while the
 * ball is in flight; once the ball is about to reach that depth, it disarms the plan and issues
 * the swing or bunt command. The flags aiSwing and aiBunt and the depth aiHitPosZ carry the plan
 * from one call to the next.
 */
#include "match/acts/Batting.h"

#include "base/values/WeightedDraw.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "match/acts/ActPlayerStats.h"
#include "match/acts/ActZone.h"
#include "match/acts/GameForceSystem.h"
#include "match/acts/RuleShorthands.h"
#include "match/hub/MatchUtility.h"
#include "match/state/GameInfo.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/Spline.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameGlobal.h"
#include "tables/card/PlayerReportBatterTBL.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/GameConfigTBL.h"
#include "tables/rules/GlobalConstTBL.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Match {

namespace {

using Engine::Vector2;
using Eye = GameAct::Batting::AIBattingEye;
using G = GlobalConstType;
namespace Stats = ActPlayerStats;

using Rules::GC;
float CF(GameConfigType t) { return GameConfigTBL::GetData(t); }

bool SeenAsStrike(Eye e) { return e == Eye::S4S || e == Eye::B4S; }

// Pitches that really are strikes take the strike maximum and real balls the ball maximum,
// whatever the batter believes he sees.
float EyeFactor(Eye e) {
    switch (e) {
        case Eye::S4S: return GC(G::Swing_CASE1) * GC(G::Swing_STRIKE_SWING_EYE_MAX);
        case Eye::S4B: return GC(G::Swing_CASE2) * GC(G::Swing_STRIKE_SWING_EYE_MAX);
        case Eye::B4S: return GC(G::Swing_CASE3) * GC(G::Swing_BALL_SWING_EYE_MAX);
        default: return GC(G::Swing_CASE4) * GC(G::Swing_BALL_SWING_EYE_MAX);
    }
}

// How far a ball lies outside the strike zone, in steps of the configured distances.
float DistanceFactor(Vector2 p) {
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    const Vector2 c = zone.center();
    // The larger of the sideways and vertical overshoot, not the diagonal: 0.1 past the side and
    // 0.3 above the top counts as 0.3. A point inside the zone gives a negative value.
    const float d = std::max(std::abs(p.x - c.x) - zone.width / 2.0f, std::abs(p.y - c.y) - zone.height / 2.0f);
    // The first match wins, so the configured distances must ascend. The comparison is strict, so
    // a point exactly at a limit falls into the next step out.
    if (d < CF(GameConfigType::StrikeZoneDistance1)) return GC(G::Swing_BALL_DISTANCE_AREA1);
    if (d < CF(GameConfigType::StrikeZoneDistance2)) return GC(G::Swing_BALL_DISTANCE_AREA2);
    if (d < CF(GameConfigType::StrikeZoneDistance3)) return GC(G::Swing_BALL_DISTANCE_AREA3);
    if (d < CF(GameConfigType::StrikeZoneDistance4)) return GC(G::Swing_BALL_DISTANCE_AREA4);
    return GC(G::Swing_BALL_DISTANCE_AREA5);
}

float CountFactor(int balls, int strikes) {
    struct Row {
        int balls, strikes;
        G key;
    };
    static constexpr Row rows[] = {{0, 0, G::Swing_0B0S}, {0, 2, G::Swing_0B2S}, {3, 1, G::Swing_3B1S},
                                   {3, 2, G::Swing_3B2S}, {2, 0, G::Swing_2B0S}, {3, 0, G::Swing_3B0S}};
    for (const Row& r : rows) {
        if (r.balls == balls && r.strikes == strikes) return GC(r.key);
    }
    // Counts without a row, such as 1-1, leave the chance unchanged.
    return 1.0f;
}

// Chosen by what the batter believes, not by what the pitch is, so a ball seen as a strike takes
// the strike entry. Releases other than Normal and Bad are neutral.
float ReleaseFactor(Eye e, PitchRelease release) {
    const bool strike = SeenAsStrike(e);
    if (release == PitchRelease::Normal) return GC(strike ? G::Swing_PITCHING_NORMAL : G::Swing_PITCHING_NORMAL_BALL);
    if (release == PitchRelease::Bad) return GC(strike ? G::Swing_PITCHING_FAIL : G::Swing_PITCHING_FAIL_BALL);
    return 1.0f;
}

float LocationFactor(Vector2 p, bool isLeft) {
    // Courses from the top left as a right-handed batter sees them; a left-handed batter
    // stands on the other side, so inside and outside trade places.
    static constexpr G right[9] = {G::Swing_LOCATION_IN_H,     G::Swing_LOCATION_CENTER_H, G::Swing_LOCATION_OUT_H,
                                   G::Swing_LOCATION_IN_C,     G::Swing_LOCATION_CENTER_C, G::Swing_LOCATION_OUT_C,
                                   G::Swing_LOCATION_IN_L,     G::Swing_LOCATION_CENTER_L, G::Swing_LOCATION_OUT_L};
    // The clamp keeps the index inside the nine-entry table whatever course comes back.
    int k = std::clamp(MatchUtility::GetPitchCourse(p.x, p.y), 0, 8);
    // Mirrors the column and keeps the row: 0 becomes 2, 3 becomes 5, and the middle column stays
    // where it is.
    if (isLeft) k = (k / 3) * 3 + (2 - k % 3);
    return GC(right[k]);
}

}  // namespace

// Writes the depth and both flags on every call, so no plan from the previous pitch survives.
// Without a game or a ball manager the batter does not swing, though a depth is still drawn.
void GameAct::Batting::SetupBattingAI(const Vesk::Mechanism::BallManager* ballMgr) {
    const GameInfo* game = gameInfo();
    aiHitPosZ = CalcAIHitPosZ();
    aiBunt = false;
    aiSwing = game && ballMgr &&
              IsActiveAISwing(game->pitchRelease(), ballMgr->splineZeroPos(), game->ballCount(), game->strikeCount(),
                              Stats::IsLeftBatter(batter()));
}

float GameAct::Batting::CalcAIHitPosZ() {
    return Engine::Random::Range(DefaultCommonTBL::GetData(DefaultCommonData::Distance_Pull_Hit),
                                 DefaultCommonTBL::GetData(DefaultCommonData::Distance_Push_Hit));
}

GameAct::Batting::AIBattingEye GameAct::Batting::CalcAISwingCase(PitchRelease release, Vector2 point) {
    // The perceived point is the true one shifted at random by an amount that depends on the
    // release. A release other than Normal or Bad adds no shift, so both zone tests agree and only
    // S4S or B4B can come out.
    Vector2 seen = point;
    if (release == PitchRelease::Normal) seen += Engine::Random::insideUnitCircle() * GC(G::Hit_Focus_POWER);
    if (release == PitchRelease::Bad) seen += Engine::Random::insideUnitCircle() * GC(G::Hit_Focus_NORMAL);
    const bool a = MatchUtility::CheckStrikeZone(seen.x, seen.y);
    const bool b = MatchUtility::CheckStrikeZone(point.x, point.y);
    if (a && b) return Eye::S4S;
    // In the result the first letter tells what the pitch is and the last what the batter takes it
    // for.
    if (b) return Eye::S4B;
    if (a) return Eye::B4S;
    return Eye::B4B;
}

bool GameAct::Batting::IsActiveAISwing(PitchRelease release, Vector2 point, int balls, int strikes,
                                       bool isLeft) const {
    // An active force system makes the batter swing without a draw.
    if (const GameForceSystem* force = gameForce(); force && force->isActive) return true;
    const Eye e = CalcAISwingCase(release, point);
    // Distance counts only for real balls. With an eye factor of 0.8, a distance factor of 0.5 and
    // the rest at 1, the chance is 0.4, passed on as 40.
    const float f2 = e == Eye::B4S || e == Eye::B4B ? DistanceFactor(point) : 1.0f;
    const float chance =
        EyeFactor(e) * f2 * CountFactor(balls, strikes) * ReleaseFactor(e, release) * LocationFactor(point, isLeft);
    return MatchUtility::CheckRandomPer100(chance * 100.0f);
}

void GameAct::Batting::CheckBattingAI(const Vesk::Mechanism::BallManager* ballMgr) {
    const GameInfo* game = gameInfo();
    if (!ballMgr || !game) return;
    CheckBattingAI(ballMgr->splineBall(), ballMgr->pitchTiming(), ballMgr->pitchRatio(), game->ballReachTime());
}

void GameAct::Batting::CheckBattingAI(const Spline* path, float pitchTiming, float pitchRatio, float ballReachTime) {
    float lead = 0.0f;
    if (aiSwing) {
        lead = GameGlobal::Inst().swingHitTiming;
    } else if (aiBunt) {
        lead = GameGlobal::Inst().buntHitTiming;
    } else {
        return;
    }
    const bool arrived = pitchRatio >= 1.0f;
    // The point on the path the ball will have reached after the lead time: 0.3 elapsed plus a
    // lead of 0.1 over a reach time of 0.5 gives 0.8. A reach time of zero or less would spoil the
    // division, so the ratio is then 1.
    const float ratio = ballReachTime > 0.0f ? (pitchTiming + lead) / ballReachTime : 1.0f;
    const bool atDepth = path && path->FindPosition(ratio).z <= aiHitPosZ;
    // Arrival is the fallback: the plan goes off at the end of the pitch even without a path or
    // when the depth was not met.
    if (!atDepth && !arrived) return;
    if (aiSwing) {
        const SwingzoneArea area = CalcAISwingzoneArea();
        // Disarmed before the command runs, so one plan gives one command and a plan armed from
        // inside the command is not wiped. The flag is cleared even when no command is bound.
        aiSwing = false;
        if (commands.OnSwing_V2) commands.OnSwing_V2(area, true);
    } else {
        aiBunt = false;
        if (commands.OnBunt) commands.OnBunt(true);
    }
}

SwingzoneArea GameAct::Batting::CalcAISwingzoneArea() const {
    const int card = Stats::CardTID(batter());
    const PlayerReportBatterData* report = card > 0 ? PlayerReportBatterTBL::GetData(card) : nullptr;
    if (!report) return SwingzoneArea::None;
    // Zones 1..9 by their averages.
    const std::span<const int> zones = std::span(report->courseAVG).subspan(1, 9);
    const auto drawn = DrawWeighted(zones, [](int w) { return w; });
    // The draw counts from 0 and the areas from 1, so a drawn 4 means area 5.
    return drawn ? static_cast<SwingzoneArea>(*drawn + 1) : SwingzoneArea::None;
}

void GameAct::Batting::ForceSwingAI(float hitPosZ) {
    aiSwing = true;
    // A bunt left armed would go off on the next check, after the swing had cleared its own flag.
    aiBunt = false;
    aiHitPosZ = hitPosZ;
}

BuntType GameAct::Batting::GetAIBuntType() const {
    using Vesk::Mechanism::E_PLAYER_POSITION;
    const Vesk::Mechanism::IOffenseManager* offense = Vesk::Mechanism::Instance::OFFENSE_MANAGER();
    // Third base is not looked at, so loaded bases give Right as well.
    const bool both = offense && offense->GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B) &&
                      offense->GetRunner(E_PLAYER_POSITION::ePP_RUNNER_2B);
    return both ? BuntType::Right : BuntType::Left;
}

void GameAct::Batting::CalcAutoTrackingPos(Vector2 point) {
    hitIndicatorPos = StrikeZoneCenter2D();
    // The blend is taken at the constant 100, not at a player's statistic.
    const float accuracy = DefaultBatterTBL::GetData(DefaultBatterData::ChaseAccuracy) +
                           MatchUtility::LerpByStat(AddBatterTBL::GetData(AddBatterData::Add_ChaseAccuracy_Min),
                                                    AddBatterTBL::GetData(AddBatterData::Add_ChaseAccuracy_Max), 100.0f);
    // A larger accuracy value widens the scatter: 2 allows a shift of up to 0.144.
    Vector2 p = point + Engine::Random::insideUnitCircle() * (accuracy * 0.072f);
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    // Clamped after the scatter, so the tracking point stays within the strike zone even for a
    // pitch well outside it.
    p.x = std::clamp(p.x, zone.xMin(), zone.xMax());
    p.y = std::clamp(p.y, zone.yMin(), zone.yMax());
    autoTrackingPos = p;
}

}  // namespace Match
