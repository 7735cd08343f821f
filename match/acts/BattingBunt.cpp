/*
 * Resolves a bunt, from the batter's timing to the ball in flight. OnBunt finds where the pitch is
 * at contact time, BuntAt decides whether it can be bunted and stores the HitInfo in GameInfo, and
 * Launch reads that stored HitInfo, so the store has to come first. The launch values come from a
 * scripted hit if one is active, otherwise from random draws shaped by the batter's contact stat.
 */
#include "match/acts/Batting.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "match/acts/ActPlayerStats.h"
#include "match/acts/ActZone.h"
#include "match/acts/RuleShorthands.h"
#include "match/hub/MatchUtility.h"
#include "match/state/GameInfo.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/Spline.h"
#include "tables/GameGlobal.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"

namespace Match {

namespace {

using Engine::Vector3;
using A = AddBatterData;
using D = DefaultBatterData;

using Rules::AB;
using Rules::DB;
using Rules::L;
using Rules::Uniform;

}  // namespace

// Returns true only when the ball was launched. The swing flag is set before the later exits, so a
// missed bunt still leaves the swing on record, as does one where the pitch hits the batter.
bool GameAct::Batting::OnBunt(float buntTiming, Vesk::Mechanism::BallManager* ballMgr) {
    if (!ballMgr || ballMgr->GetBallType() != BallType::PitchBall) return false;
    GameInfo* game = gameInfo();
    if (!game) return false;
    game->SetSwing(true);
    if (game->isHitByPitch()) {
        game->SetHitResult(HitResult::HitByPitch);
        return false;
    }
    const Spline* path = ballMgr->splineBall();
    if (!path) return false;
    const float reach = game->ballReachTime();
    // Contact time becomes a share of the pitch's flight: 0.4 with a reach of 0.5 gives 0.8. A
    // reach of zero or less cannot be divided by, so 1.0 is used.
    const float at = GameGlobal::Inst().buntHitTiming + buntTiming;
    if (!BuntAt(path->FindPosition(reach > 0.0f ? at / reach : 1.0f))) return false;
    Launch(game->hitInfo(), false, ballMgr);
    return true;
}

bool GameAct::Batting::BuntAt(Vector3 point) {
    GameInfo* game = gameInfo();
    // The bunt's timing never fails: whatever the depth, it counts as on time.
    if (game) game->SetSwingTiming(SwingTiming::Normal);
    // On this exit the stored HitInfo is left as it was, although the swing timing has already
    // been written.
    if (!IsStrikePitch({point.x, point.y})) return false;
    const HitInfo info = CalcHitInfoByBunt(batter(), point);
    if (game) game->SetHitInfo(info);
    return info.active;
}

HitInfo GameAct::Batting::CalcHitInfoByBunt(const Player* hitter, Vector3 point) const {
    if (std::optional<HitInfo> forced = GetHitInfoByGameForce(false, false)) return *forced;
    HitInfo info;
    info.active = true;
    info.hitPos = point;
    // In prediction mode nothing is drawn, so the force and both angles keep HitInfo's defaults.
    if (!isPredictionHit) CalcNormalHitOfBunt(hitter, point, info.hitForce, info.LRValue, info.LHValue);
    return info;
}

void GameAct::Batting::CalcNormalHitOfBunt(const Player* hitter, Vector3 point, float& force, float& lrAngle,
                                           float& lhAngle) const {
    const float c = ActPlayerStats::Stat(hitter, PlayerStat::B_Contact);
    // Drawn before the foul roll, so a foul bunt gets a force too. Contact shifts only the first
    // bound.
    force = Uniform(DB(D::NormalBuntedSpeed) + L(AB(A::Add_NormalBuntedSpeedMin_Min), AB(A::Add_NormalBuntedSpeedMin_Max), c),
                    DB(D::NormalBuntedSpeed));
    // Percentages as they stand in the table.
    const float foul =
        DB(D::NormalBuntedFoulPorb) + L(AB(A::Add_NormalBuntedFoulPorb_Min), AB(A::Add_NormalBuntedFoulPorb_Max), c);
    if (MatchUtility::CheckRandomPer100(foul)) {
        lrAngle = -60.0f;
        lhAngle = -10.0f;
        return;
    }
    if (MatchUtility::CheckRandomPer100(50.0f)) {
        lrAngle = Uniform(L(AB(A::Add_NormalBuntedAngleLMin_Min), AB(A::Add_NormalBuntedAngleLMin_Max), c),
                          DB(D::NormalBuntedAngleL));
    } else {
        lrAngle = Uniform(L(AB(A::Add_NormalBuntedAngleRMin_Min), AB(A::Add_NormalBuntedAngleRMin_Max), c),
                          DB(D::NormalBuntedAngleR));
    }
    const float center = DB(D::NormalBuntedAngleVCenter) +
                         L(AB(A::Add_NormalBuntedAngleVCenter_Min), AB(A::Add_NormalBuntedAngleVCenter_Max), c);
    // A pitch above the zone's centre is bunted between the centre angle and the maximum,
    // otherwise between the minimum and the centre angle. A point exactly at centre height takes
    // the lower range.
    if (point.y > StrikeZoneCenter2D().y) {
        lhAngle = Uniform(center, DB(D::NormalBuntedAngleVMax) +
                                      L(AB(A::Add_NormalBuntedAngleVMax_Min), AB(A::Add_NormalBuntedAngleVMax_Max), c));
    } else {
        lhAngle = Uniform(DB(D::NormalBuntedAngleVMin) +
                              L(AB(A::Add_NormalBuntedAngleVMin_Min), AB(A::Add_NormalBuntedAngleVMin_Max), c),
                          center);
    }
}

}  // namespace Match
