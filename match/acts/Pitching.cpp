/*
 * Turns a chosen pitch into the one that is actually thrown and judges what becomes of it at the
 * plate. SelectPitch or CatcherLead stores the choice; OnPitchInfo then applies a scripted pitch
 * or draws a mistake, shifts the target and publishes a PitchInfo to the match state. The
 * hit-by-pitch and wild-pitch checks read that published mistake, so they must run after it.
 * Ratios and limits come from the rule tables, mostly scaled by the pitcher's control. Pitch ids
 * below 1 mean no pitch and fall back to the pitcher's first one.
 */
#include "match/acts/Pitching.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "match/acts/ActPlayerStats.h"
#include "match/acts/ActZone.h"
#include "match/acts/GameForceSystem.h"
#include "match/acts/RuleShorthands.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchUtility.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/PitchInfo.h"
#include "mechanism/ball/WildPitchInfo.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameGlobal.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/CorrectionStatValueTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tables/rules/GlobalConstTBL.h"

#include <algorithm>

namespace Match {

namespace {

using Engine::Vector2;
namespace Stats = ActPlayerStats;

using Rules::AP;
using Rules::DP;
using Rules::GC;
using Rules::L;

Vector2 ZoneCenter() {
    const Engine::Vector3 c = MatchUtility::strikeZoneCenter();
    return {c.x, c.y};
}

// A negative chance counts as none.
float Chance(float value) { return std::max(0.0f, value); }

// The pitcher's real speeds for the pitch, when his card has them filled in; a slot without them
// leaves the speed to the pitch's velocity statistic.
const PlayerPitchStat* RealSpeeds(const Player* pitcher, int tid) {
    const PlayerPitchStat* real = pitcher ? PlayerBallStatTBL::GetBallStat(pitcher->cardTID(), tid) : nullptr;
    return real && real->velocityMin() > 0 && real->velocityMax() > 0 ? real : nullptr;
}

// The km/h a tired pitcher loses: his stuff's fatigue loss in statistic points at this pitch's
// speed per point of velocity, so a card with real speeds slows down as one without them does.
float FatigueSpeedLoss(const Player* pitcher, const BallData& path) {
    // With status limits 100 points apart and a path running from 120 to 150 km/h, a point is
    // worth 0.3 km/h, so a stuff loss of 10 points costs 3 km/h.
    const PlayerAttribute* attribute = pitcher ? pitcher->playerAttribute() : nullptr;
    const GameGlobal& global = GameGlobal::Inst();
    const float range = global.maxStatusLimit() - global.minStatusLimit();
    // The range is a divisor below; the negated test turns away zero, negative and NaN alike.
    if (!attribute || !(range > 0.0f)) return 0.0f;
    return attribute->GetReduceStatByStamina(PitchStatType::Stuff) * (path.maxSpeed - path.minSpeed) / range;
}

}  // namespace

// The speed ratio isn't touched and keeps its last value until the next selection.
void GameAct::Pitching::Reset() {
    pitchTID = 0;
    pitchPos = ZoneCenter();
    pitchRelease = PitchRelease::Max;
}

void GameAct::Pitching::SelectPitch(int tid, Vector2 pos, float speedRatio, PitchRelease release) {
    pitchTID = tid;
    pitchPos = pos;
    ballSpeedRatio = speedRatio;
    pitchRelease = release;
}

void GameAct::Pitching::CatcherLead() {
    bool hanging = false;
    const Team* fielding = defenseTeam();
    // Only a computer team fielding in a local game can hang a pitch; the user's own pitcher and
    // network games never get this roll.
    if (gameMgr && gameMgr->isLocalGame() && fielding && !fielding->isMyTeam()) {
        hanging = MatchUtility::CheckRandomPer100(GC(GlobalConstType::CenterPitchingRatio));
    }
    const Player* thrower = pitcher();
    pitchTID = Stats::RandomPitchTID(thrower);
    pitchPos = Stats::RandomPitchPos(thrower, hanging);
    pitchRelease = PitchRelease::Normal;
    ballSpeedRatio = 1.0f;
}

// Works on copies of the selection, so the mistake and the scatter change what is published while
// the chosen pitch stays as it was.
void GameAct::Pitching::OnPitchInfo() {
    int tid = pitchTID;
    Vector2 pos = pitchPos;
    PitchRelease release = pitchRelease;
    CarelessPitchType careless = CarelessPitchType::Max;
    carelessOdds = {};
    // Three routes: a scripted pitch skips both the draw and the scatter; a bad release is a
    // centre mistake without a draw, which leaves carelessOdds at zero; any other release goes
    // through the draw.
    if (!GetPitchingByGameForce(tid, pos, careless, release)) {
        careless = release == PitchRelease::Bad ? CarelessPitchType::CenterPitch : CalcCarelessPitch(pos, false);
        AdjustPitching(careless, tid, pos, release);
    }
    if (tid < 1) tid = Stats::FirstPitchTID(pitcher());

    PitchInfo info;
    info.pitchTID = tid;
    info.pitchPos = pos;
    info.indicatorPos = CalcPitchIndicatorPos(tid, pos);
    info.indicatorStartPos = {};
    info.pitchRelease = release;
    info.carelessPitch = careless;
    info.ballSpeedRatio = ballSpeedRatio;
    // Must come after AdjustPitching: a centre mistake turns the release to Bad and may swap the
    // pitch, and both the arrival time and the movement depend on these.
    info.ballReachTime = CalcBallReachTime(tid, release, ballSpeedRatio);
    info.ballMovement = CalcBallMovement(tid, release);
    if (GameInfo* game = gameInfo()) game->SetPitchInfo(info);
}

// An intentional ball goes exactly where it was aimed: no mistake is drawn, no scatter added, and
// the indicator sits on the target itself.
void GameAct::Pitching::OnPitchInfoAtIBB() {
    carelessOdds = {};
    PitchInfo info;
    info.pitchTID = pitchTID;
    info.pitchPos = pitchPos;
    info.indicatorPos = pitchPos;
    info.indicatorStartPos = {};
    info.pitchRelease = PitchRelease::Normal;
    info.carelessPitch = CarelessPitchType::Max;
    info.ballSpeedRatio = 1.0f;
    info.ballReachTime = CalcBallReachTime(pitchTID, PitchRelease::Normal, 1.0f);
    info.ballMovement = CalcBallMovement(pitchTID, PitchRelease::Normal);
    if (GameInfo* game = gameInfo()) game->SetPitchInfo(info);
}

void GameAct::Pitching::SetIndicatorStartPos(float x, float y) {
    if (GameInfo* game = gameInfo()) game->SetPitchIndicatorStartPos(x, y);
}

void GameAct::Pitching::OnCheckHitByPitch(const Vesk::Mechanism::BallManager* ball) {
    OnCheckHitByPitch(ball ? ball->splineZeroPos() : ZoneCenter());
}

void GameAct::Pitching::OnCheckHitByPitch(Vector2 platePoint) {
    GameInfo* game = gameInfo();
    bool hit = false;
    if (!GetHitByPitchByGameForce(hit)) {
        // A pitch drawn as a hit-by-pitch hits the batter wherever it crosses; the position is
        // tested only for the others.
        if (game && game->carelessPitch() == CarelessPitchType::HitByPitch) {
            hit = true;
        } else {
            // Mirrored for a right-handed batter so that positive x is his side of the plate too.
            // A ball at x -0.55 becomes 0.55 for him and hits; for a left-handed batter it stays
            // at -0.55 and misses. Both bounds are inclusive.
            const float x = Stats::IsLeftBatter(batter()) ? platePoint.x : -platePoint.x;
            hit = x >= 0.48f && x <= 0.98f;
        }
    }
    if (game) game->SetHitByPitch(hit);
}

void GameAct::Pitching::OnCheckWildPitch(const Vesk::Mechanism::BallManager* ball) {
    OnCheckWildPitch(ball ? ball->splineZeroPos() : ZoneCenter());
}

void GameAct::Pitching::OnCheckWildPitch(Vector2 platePoint) {
    WildPitchInfo info;
    info.active = IsWildPitch();
    if (info.active) CalcWildPitch(info, platePoint);
    // Stored even when inactive, so that the last wild pitch doesn't carry over to this one.
    if (GameInfo* game = gameInfo()) game->SetWildPitchInfo(info);
}

SwingzoneArea GameAct::Pitching::swingzoneArea() const {
    const GameInfo* game = gameInfo();
    return game ? game->swingzoneArea : SwingzoneArea::None;
}

CarelessPitchType GameAct::Pitching::CalcCarelessPitch(Vector2 pos, bool failed) {
    const float control = Stats::Stat(pitcher(), PlayerStat::P_Control);
    const float contact = Stats::Stat(batter(), PlayerStat::B_Contact);
    float r = Engine::Random::Range(0.0f, 1.0f);
    const float careless = Chance(DP(DefaultPitcherData::PitchingCarelessPitchDefault) +
                                  L(AP(AddPitcherData::Add_CarelessPitch_Min), AP(AddPitcherData::Add_CarelessPitch_Max),
                                    control));
    float hbp = 0.0f;
    const float incourse = DP(DefaultPitcherData::PitchingHitByPitchLocationIncourse);
    // Only a target far enough on the batter's side can hit him; otherwise this chance stays 0 and
    // its band is empty.
    const bool inside = Stats::IsLeftBatter(batter()) ? pos.x > incourse : pos.x < -incourse;
    if (inside) {
        hbp = Chance(DP(DefaultPitcherData::PitchingHitByPitchDefault) +
                     L(AP(AddPitcherData::Add_HitByPitch_Min), AP(AddPitcherData::Add_HitByPitch_Max), control));
    }
    float past = 0.0f;
    // Likewise only a low target can become a wild pitch.
    if (pos.y < DP(DefaultPitcherData::PitchingPastballLocationHeight)) {
        past = Chance(DP(DefaultPitcherData::PitchingPastballDefault) +
                      L(AP(AddPitcherData::Add_Pastball_Min), AP(AddPitcherData::Add_Pastball_Max), control));
    }
    const float vs = MatchUtility::CorrectionStatVS(control, contact);
    const auto scaled = [vs](float chance, CorrectionStatValueData limit) {
        // The limit is a percentage weighted by the control against contact comparison: a chance
        // of 0.04 with a limit of 50 and vs at 0.5 becomes 0.04 * 1.25 = 0.05.
        return chance * (1.0f + CorrectionStatValueTBL::GetData(limit) * 0.01f * vs);
    };
    const float t1 = scaled(careless, CorrectionStatValueData::CareLessPitch_Limit);
    const float t2 = t1 + scaled(hbp, CorrectionStatValueData::HBPPitch_Limit);
    const float t3 = t2 + scaled(past, CorrectionStatValueData::PastPitch_Limit);
    // Keeps each mistake's own share rather than the stacked limits: 0.05, 0.02 and 0.03 in the
    // example above.
    carelessOdds = {t1, t2 - t1, t3 - t2};
    // Redrawn over the mistakes alone, which then share the draw in proportion to their chances.
    // With no chance of any, t3 is 0 and the result is still Max.
    if (failed) r = Engine::Random::Range(0.0f, t3);
    if (r >= t3) return CarelessPitchType::Max;
    if (r < t1) return CarelessPitchType::CenterPitch;
    if (r < t2) return CarelessPitchType::HitByPitch;
    return CarelessPitchType::WildPitch;
}

void GameAct::Pitching::AdjustPitching(CarelessPitchType careless, int& tid, Vector2& pos,
                                       PitchRelease& release) const {
    switch (careless) {
        case CarelessPitchType::CenterPitch:
            // The worst mistake: the pitcher's first pitch with a bad release, straight into the
            // area the batter is looking for.
            release = PitchRelease::Bad;
            tid = Stats::FirstPitchTID(pitcher());
            pos = GetZonePos(swingzoneArea());
            break;
        case CarelessPitchType::WildPitch:
            // Only the height changes; the pitch keeps its side of the plate.
            pos.y = 0.1f;
            break;
        case CarelessPitchType::HitByPitch:
            // Lies within the 0.48 to 0.98 band that OnCheckHitByPitch tests, on the batter's
            // side.
            pos.x = Stats::IsLeftBatter(batter()) ? 0.55f : -0.55f;
            break;
        case CarelessPitchType::Max:
            // Even a pitch without a mistake strays from its target, by an amount that depends on
            // control.
            pos += GetRandomInRange();
            break;
    }
}

Vector2 GameAct::Pitching::GetZonePos(SwingzoneArea zone) const {
    const Engine::Rect size = MatchUtility::strikeZoneSize();
    const Vector2 center = ZoneCenter();
    const int n = static_cast<int>(zone);
    // A value outside the nine areas means no particular one: aim for the middle.
    if (n < 1 || n > 9) return center;
    // Areas run in rows of three from the top: 1 gives column -1 and row 1, 6 gives column 1 and
    // row 0, 9 gives column 1 and row -1.
    float column = static_cast<float>((n - 1) % 3 - 1);
    const float row = static_cast<float>(1 - (n - 1) / 3);
    const Team* batting = attackTeam();
    // In a network game with the user's team at bat, the columns are swapped, so area 1 lies where
    // area 3 would.
    if (gameMgr && gameMgr->isNetworkGame() && batting && batting->isMyTeam()) column = -column;
    // Steps of a third of the zone land on the middle of the area, not on its edge.
    return center + Vector2{column * size.width / 3.0f, row * size.height / 3.0f};
}

// Draws how far the pitch strays. With shares of 30, 40 and 20, a draw of 25 is best, 50 is good
// (20 left, below 40), 75 is normal (5 left, below 20), and 95 is past all three and leaves the
// target unmoved.
Vector2 GameAct::Pitching::GetRandomInRange() const {
    const float control = Stats::CardStat(pitcher(), PlayerStat::P_Control);
    const float best = DP(DefaultPitcherData::Pitchig_Target_Ratio) +
                       L(AP(AddPitcherData::Add_Control_Min_Pitchig_Best_Ratio),
                         AP(AddPitcherData::Add_Control_Max_Pitchig_Best_Ratio), control);
    const float good = L(AP(AddPitcherData::Add_Control_Min_Pitchig_Good_Ratio),
                         AP(AddPitcherData::Add_Control_Max_Pitchig_Good_Ratio), control);
    const float normal = L(AP(AddPitcherData::Add_Control_Min_Pitchig_Normal_Ratio),
                           AP(AddPitcherData::Add_Control_Max_Pitchig_Normal_Ratio), control);
    const float r = static_cast<float>(Engine::Random::Range(0, 100));
    // The classes in the order best, good, normal, each taking what is left of R below its share.
    float radius = 0.0f;
    if (r < best) {
        // The table gives a diameter in hundredths: a value of 10 allows a radius of up to 10 *
        // 0.5 / 100 = 0.05.
        radius = Engine::Random::Range(0.0f, DP(DefaultPitcherData::Pitchig_Target_Range_Best) * 0.5f / 100.0f);
    } else if (r - best < good) {
        radius = Engine::Random::Range(0.0f, L(DP(DefaultPitcherData::Pitchig_Extend_Side_Good_Range),
                                               DP(DefaultPitcherData::Pitchig_Extend_Center_Good_Range), control));
    } else if (r - best - good < normal) {
        // Not drawn like the two above: control alone fixes the radius here, and only the point in
        // the circle is random.
        radius = L(DP(DefaultPitcherData::Pitchig_Extend_Side_Normal_Range),
                   DP(DefaultPitcherData::Pitchig_Extend_Center_Normal_Range), control);
    } else {
        return {};
    }
    // A random point inside the circle, so the radius is the largest possible offset and not the
    // actual one.
    return Engine::Random::insideUnitCircle() * radius;
}

// Moves the indicator by the difference between the end points of the two paths for the same
// pitch. With the target at (0.1, 0.8), a ending at (0.3, 0.5) and u at (0.2, 0.6), it goes to
// (0.0, 0.7). If either path is missing, the indicator stays on the target.
Vector2 GameAct::Pitching::CalcPitchIndicatorPos(int tid, Vector2 pos) {
    const BallData* ai = BallDataTBL::GetBallData(tid, true);
    const BallData* user = ai ? BallDataTBL::GetBallData(tid, false) : nullptr;
    if (!ai || !user) return pos;
    const int last = ai->count - 1;
    if (last < 0 || static_cast<std::size_t>(last) >= ai->SPMax->size() ||
        static_cast<std::size_t>(last) >= user->SPMax->size()) {
        return pos;  // a short path has no end point to compare
    }
    const Engine::Vector3 a = (*ai->SPMax)[static_cast<std::size_t>(last)];
    const Engine::Vector3 u = (*user->SPMax)[static_cast<std::size_t>(last)];
    return {pos.x - a.x + u.x, pos.y + a.y - u.y};
}

float GameAct::Pitching::CalcBallReachTime(const Player* pitcher, int tid, PitchRelease release, float speedRatio) {
    const BallData* path = BallDataTBL::GetBallData(tid, true);
    if (!path) return 0.0f;
    const float avg = Stats::PitchStat(pitcher, tid, PitchStatType::Velocity_Avg);
    float fast = 0.0f;
    float slow = 0.0f;
    // A card's real speeds replace the range worked out from the velocity statistic; they aren't
    // mixed.
    if (const PlayerPitchStat* real = RealSpeeds(pitcher, tid)) {
        fast = static_cast<float>(real->velocityMax());
        slow = static_cast<float>(real->velocityMin());
    } else {
        fast = MatchUtility::LerpByStat(path->minSpeed, path->maxSpeed, avg);
        // The slow end is a fraction below the fast one: at 150 km/h with a fraction of 0.05 it is
        // 142.5, and a speed ratio of 0.5 then gives 146.25.
        slow = fast - fast * DP(DefaultPitcherData::PitchingBallSpeedRand);
    }
    // Ratio 1 is the pitcher's fastest. Fatigue comes off before the factor for a bad release, so
    // that factor shrinks the speed he has left.
    float speed = slow + (fast - slow) * speedRatio - FatigueSpeedLoss(pitcher, *path);
    if (release == PitchRelease::Bad) speed *= DP(DefaultPitcherData::PitchingCarelessPitchBallSpeed);
    if (!(speed > 0.0f) || !(path->throwSpeedRatio > 0.0f)) {
        // A zero speed would never arrive: the path's own arrival time stands in.
        Vesk::Log::Error("[Pitching]", "pitch({0}) speed({1}) ratio({2}) can't reach the plate", tid, speed,
                         path->throwSpeedRatio);
        return path->GetZeroPosTime(0.0f);
    }
    // The 3600 turns hours into seconds for a speed in km/h: a distance of 0.018 km at 144 km/h
    // with a ratio of 1 takes 0.45 s. A ratio below 1 shortens the time.
    return DefaultCommonTBL::GetData(DefaultCommonData::Pitching_Distance) * 3600.0f /
           (speed / path->throwSpeedRatio);
}

float GameAct::Pitching::CalcBallReachTime(int tid, PitchRelease release, float speedRatio) const {
    return CalcBallReachTime(pitcher(), tid, release, speedRatio);
}

// The movement statistic as a ratio, cut or raised by a table factor when the release was bad.
float GameAct::Pitching::CalcBallMovement(int tid, PitchRelease release) const {
    float movement = MatchUtility::Ratio_Stat(Stats::PitchStat(pitcher(), tid, PitchStatType::Movement));
    if (release == PitchRelease::Bad) movement *= DP(DefaultPitcherData::PitchingCarelessPitchBallBreaking);
    return movement;
}

// Tells IsWildPitch when the catcher's block needn't be rolled: nobody is on base, and there are
// either fewer than two strikes or this pitch is the third.
bool GameAct::Pitching::IsNoRunnerNoBlock() const {
    using Vesk::Mechanism::E_PLAYER_POSITION;
    int alive = 0;
    if (const Vesk::Mechanism::IPlayFunctions* play = Vesk::Mechanism::Instance::PLAY_FUNCTIONS()) {
        alive = play->GetRunnerCount(Vesk::Mechanism::RunnerCountType::alive);
    } else if (const Vesk::Mechanism::IOffenseManager* offense = Vesk::Mechanism::Instance::OFFENSE_MANAGER()) {
        // Without the play functions the three bases are asked one by one.
        for (E_PLAYER_POSITION role : {E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_RUNNER_2B,
                                       E_PLAYER_POSITION::ePP_RUNNER_3B}) {
            if (offense->GetRunner(role)) ++alive;
        }
    }
    if (alive > 0) return false;
    const GameInfo* game = gameInfo();
    if (!game || game->strikeCount() < 2) return true;
    // Called a strike: swung at, or taken inside the zone.
    return game->isSwing() || IsStrikePitch(game->pitchPos());
}

bool GameAct::Pitching::IsWildPitch() const {
    const GameInfo* game = gameInfo();
    if (!game) return false;
    // With three balls on the batter, a pitch he lets go by is never wild, whatever was drawn.
    if (game->ballCount() >= 3 && !game->isSwing()) return false;
    if (game->carelessPitch() != CarelessPitchType::WildPitch) return false;
    // Asked before the block so that the catcher gets his chance to stop the ball only when that
    // matters.
    if (IsNoRunnerNoBlock()) return true;
    return !Vesk::Mechanism::AIFunc::CalcWildPitchCatcherBlock();
}

// Sends the ball off from where it crossed the plate, with both angles and the power drawn
// independently between their table bounds.
void GameAct::Pitching::CalcWildPitch(WildPitchInfo& info, Vector2 platePoint) const {
    info.lh = Engine::Random::Range(DP(DefaultPitcherData::PitchingPastballHAngle_Min),
                                    DP(DefaultPitcherData::PitchingPastballHAngle_Max));
    info.lr = Engine::Random::Range(DP(DefaultPitcherData::PitchingPastballLAngle),
                                    DP(DefaultPitcherData::PitchingPastballRAngle));
    info.power = Engine::Random::Range(DP(DefaultPitcherData::PitchingPastballPower_Min),
                                       DP(DefaultPitcherData::PitchingPastballPower_Max));
    info.pos = {platePoint.x, platePoint.y, 0.0f};
}

// The shares are stacked as in the mistake draw. With 20, 30 and 40, a draw of 10 is Perfect, 45
// Good, 85 Normal and 95 Bad; shares adding up to more than 100 leave no room for Bad.
PitchRelease GameAct::Pitching::CalcAIPitchRelease() const {
    const float control = Stats::Stat(pitcher(), PlayerStat::P_Control);
    const float best = L(GC(GlobalConstType::AIPitcherControl_MIN_BEST), GC(GlobalConstType::AIPitcherControl_MAX_BEST),
                         control);
    const float power = L(GC(GlobalConstType::AIPitcherControl_MIN_POWER),
                          GC(GlobalConstType::AIPitcherControl_MAX_POWER), control);
    const float normal = L(GC(GlobalConstType::AIPitcherControl_MIN_NORMAL),
                           GC(GlobalConstType::AIPitcherControl_MAX_NORMAL), control);
    const float r = Engine::Random::Range(0.0f, 100.0f);
    if (r < best) return PitchRelease::Perfect;
    if (r < best + power) return PitchRelease::Good;
    if (r < best + power + normal) return PitchRelease::Normal;
    return PitchRelease::Bad;
}

// On false the arguments are left alone, so OnPitchInfo goes on with the selected pitch. On true
// there is no mistake and the release is Normal, and a pitch slot the pitcher doesn't have falls
// back to his first pitch.
bool GameAct::Pitching::GetPitchingByGameForce(int& tid, Vector2& pos, CarelessPitchType& careless,
                                               PitchRelease& release) const {
    const GameForceSystem* force = gameForce();
    if (!force || !force->isActive || !force->pitchForce.isForcePitch) return false;
    tid = Stats::PitchTID(pitcher(), force->pitchForce.pitchType);
    if (tid < 1) tid = Stats::FirstPitchTID(pitcher());
    pos = {force->pitchForce.pitchPosition.x, force->pitchForce.pitchPosition.y};
    careless = CarelessPitchType::Max;
    release = PitchRelease::Normal;
    return true;
}

// A script can force a hit but not a miss: when its flag is off, this returns false and the usual
// test decides.
bool GameAct::Pitching::GetHitByPitchByGameForce(bool& hit) const {
    const GameForceSystem* force = gameForce();
    if (!force || !force->isActive || !force->pitchForce.isHitByPitch) return false;
    hit = true;
    return true;
}

}  // namespace Match
