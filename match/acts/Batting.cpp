/*
 * Keeps the batter's aim points, the computer batter's plan and the three zones of the last swing.
 * GetZonePos places the power, hit and cut zones for the chosen area, and the Size functions then
 * give each its dimensions; a zone that has not been placed yet is left alone. The hit zone's size
 * depends on the batter's contact statistic and is worked out anew both when placing and when
 * sizing.
 */
#include "match/acts/Batting.h"

#include "engine/math/Mathf.h"
#include "match/acts/RuleShorthands.h"
#include "match/hub/MatchUtility.h"
#include "match/state/Player.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameGlobal.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"

namespace Match {

namespace {

Engine::Vector2 StrikeZoneCenter() {
    const Engine::Vector3 center = MatchUtility::strikeZoneCenter();
    return {center.x, center.y};
}

// a at the lowest statistic of the game, b at the highest.
float LerpByStat(float a, float b, float stat) {
    const GameGlobal& global = GameGlobal::Inst();
    const float range = global.maxStatusLimit() - global.minStatusLimit();
    // Equal limits would divide by zero, so they count as the low end, and statistics beyond the
    // limits are clamped. With limits 0 and 100, a = 0.4, b = 0.2 and a statistic of 75, t is 0.75
    // and the result 0.25.
    const float t = range == 0.0f ? 0.0f : Engine::Mathf::Clamp01((stat - global.minStatusLimit()) / range);
    return a + (b - a) * t;
}

using Rules::AB;
using Rules::DB;
using Rules::DC;

// -1, 0, +1 for the left, centre and right column; +1, 0, -1 for the top, middle and bottom row.
Engine::Vector2 AreaSign(SwingzoneArea area) {
    // Holds for areas 1 to 9 only, counted row by row from the top left. Area 6 gives n = 5, hence
    // (1, 0); area 8 gives n = 7, hence (0, -1).
    const int n = static_cast<int>(area) - 1;
    return {static_cast<float>(n % 3 - 1), static_cast<float>(1 - n / 3)};
}

}  // namespace

void GameAct::Batting::Reset() {
    const Engine::Vector2 center = StrikeZoneCenter();
    hitIndicatorPos = center;
    autoTrackingPos = center;
    ResetBattingAI();
    ResetPrediction();
}

void GameAct::Batting::ResetBattingAI() {
    aiSwing = false;
    aiBunt = false;
    aiBuntType = BuntType::Left;
    aiHitPosZ = 0.0f;
}

void GameAct::Batting::ResetPrediction() {
    predictionPos = {};
    predictionSize = 0.0f;
    isPredictionHit = false;
}

void GameAct::Batting::Place(std::optional<StrikeZone>& zone, Engine::Vector2 center) {
    // Created only once, so a later swing moves the centre and leaves the rest of the zone as it
    // was.
    if (!zone) zone.emplace();
    zone->centerPos = center;
}

Engine::Vector2 GameAct::Batting::HitZoneSize() const {
    const Player* hitter = batter();
    const float contact = hitter ? hitter->GetStat(PlayerStat::B_Contact) : 0.0f;
    return {DB(DefaultBatterData::HitZoneWidth) +
                LerpByStat(AB(AddBatterData::Add_HitZoneWidth_Max), AB(AddBatterData::Add_HitZoneWidth_Min), contact),
            DB(DefaultBatterData::HitZoneHeight) + LerpByStat(AB(AddBatterData::Add_HitZoneHeight_Max),
                                                               AB(AddBatterData::Add_HitZoneHeight_Min), contact)};
}

void GameAct::Batting::GetZonePos(SwingzoneArea swingArea) {
    swingZone = swingArea;
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    Engine::Vector2 power = zone.center();
    Engine::Vector2 hit = power;
    Engine::Vector2 cut = power;

    const int area = static_cast<int>(swingArea);
    // AreaSign is meaningful for these nine only; with another value all three zones stay on the
    // strike zone's centre.
    if (area >= 1 && area <= 9) {
        const float sw = DC(DefaultCommonData::SwingZone_Width);
        const float sh = DC(DefaultCommonData::SwingZone_Height);
        const Engine::Vector2 hitSize = HitZoneSize();
        const float cw = DB(DefaultBatterData::CutZoneWidth);
        const float ch = DB(DefaultBatterData::CutZoneHeight);
        const Engine::Vector2 s = AreaSign(swingArea);
        // The power zone is that ninth of the strike zone; the hit and cut zones touch the
        // swing zone's edge on the side of the area.
        power += Engine::Vector2{s.x * zone.width / 3.0f, s.y * zone.height / 3.0f};
        // Half the difference in size is the shift at which the edges meet. With a swing zone 0.6
        // wide and a hit zone 0.2 wide, the right column moves the centre by 0.2, and the half
        // width of 0.1 then reaches the swing zone's edge at 0.3.
        hit += Engine::Vector2{s.x * (sw - hitSize.x) / 2.0f, s.y * (sh - hitSize.y) / 2.0f};
        cut += Engine::Vector2{s.x * (sw - cw) / 2.0f, s.y * (sh - ch) / 2.0f};
    }
    powerZonePos(power);
    hitZonePos(hit);
    cutZonePos(cut);
}

void GameAct::Batting::SizeCutZone() {
    if (cutZone_) cutZone_->SetSize(DB(DefaultBatterData::CutZoneWidth), DB(DefaultBatterData::CutZoneHeight));
}

void GameAct::Batting::SizeHitZone() {
    if (!hitZone_) return;
    // Uses the same formula as GetZonePos; if the contact statistic changed between the two calls,
    // the zone would no longer meet the swing zone's edge.
    const Engine::Vector2 size = HitZoneSize();
    hitZone_->SetSize(size.x, size.y);
}

void GameAct::Batting::SizePowerZone() {
    if (powerZone_) {
        powerZone_->SetSize(DB(DefaultBatterData::PowerZoneWidth), DB(DefaultBatterData::PowerZoneHeight));
    }
}

}  // namespace Match
