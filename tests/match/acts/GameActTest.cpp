/*
 * Pins down the starting state, the turn-end reset and the zone geometry of a GameAct with no
 * match behind it, then the force system's data on its own. For the first part the fixture gives
 * the board a strike zone and loads three rule tables, and the expected zone positions and sizes
 * follow from those numbers. A batting zone is placed by GetZonePos() and then sized by its own
 * Size method, which sets the bounds. The force tests are plain ones without the fixture.
 */
#include "match/acts/GameAct.h"

#include "match/acts/Batting.h"
#include "match/acts/Change.h"
#include "match/acts/GameForceSystem.h"
#include "match/acts/Hold.h"
#include "match/acts/Shift.h"
#include "match/data/ChangeInfo.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tests/match/state/MatchFixture.h"

#include <vector>

namespace GameActTestLocal {

namespace {

using Match::GameAct;


class GameActTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // Rectangle and centre have to agree: -0.275 + 0.55 / 2 = 0 across and 0.42 + 0.6 / 2 =
        // 0.72 in height.
        board().SetStrikeZoneSize({-0.275f, 0.42f, 0.55f, 0.6f});
        board().SetStrikeZoneCenter({0.0f, 0.72f, 0.0f});
        Provide("DefaultCommon", RuleText(DefaultCommonTBL::Count, {{int(DefaultCommonData::Stat_Max), 120.0f},
                                                                    {int(DefaultCommonData::Stat_Min), 1.0f},
                                                                    {int(DefaultCommonData::SwingZone_Width), 0.9f},
                                                                    {int(DefaultCommonData::SwingZone_Height), 1.0f}}));
        // The AddBatter values come on top of the hit zone: 0.1 + 0.3 = 0.4 wide and 0.12 + 0.28 =
        // 0.4 high. The Min entries would give 0.3 each, so a wrong choice shows in the zone
        // tests.
        Provide("DefaultBatter", RuleText(DefaultBatterTBL::Count, {{int(DefaultBatterData::HitZoneWidth), 0.1f},
                                                                    {int(DefaultBatterData::HitZoneHeight), 0.12f},
                                                                    {int(DefaultBatterData::CutZoneWidth), 0.5f},
                                                                    {int(DefaultBatterData::CutZoneHeight), 0.6f},
                                                                    {int(DefaultBatterData::PowerZoneWidth), 0.15f},
                                                                    {int(DefaultBatterData::PowerZoneHeight), 0.16f}}));
        // Without a batter the contact statistic is at the low end, which takes the Max entries.
        Provide("AddBatter", RuleText(AddBatterTBL::Count, {{int(AddBatterData::Add_HitZoneWidth_Max), 0.3f},
                                                            {int(AddBatterData::Add_HitZoneWidth_Min), 0.2f},
                                                            {int(AddBatterData::Add_HitZoneHeight_Max), 0.28f},
                                                            {int(AddBatterData::Add_HitZoneHeight_Min), 0.18f}}));
        Load(DefaultCommonTBL::Inst());
        Load(DefaultBatterTBL::Inst());
        Load(AddBatterTBL::Inst());
    }

    // Built together with the fixture object, so before SetUp() sets the strike zone and loads the
    // tables.
    GameAct act{nullptr};
};

void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(GameActTest, ConstructionAndTurnEndReset) {
    GameAct::Batting& batting = *act.batting();
    EXPECT_EQ(act.hold()->holdBase, Match::BaseType::Max);
    EXPECT_EQ(act.shift()->shiftFormTID, 0);
    ExpectNear(batting.hitIndicatorPos, {0.0f, 0.72f});
    ExpectNear(batting.autoTrackingPos, {0.0f, 0.72f});

    // The fields are moved off their resting values so that the checks after Reset() can't pass by
    // themselves. This call sets swingZone and leaves a power zone in place, and both outlive the
    // reset.
    batting.GetZonePos(SwingzoneArea::Top_right);
    batting.SetHitIndicatorPos(0.2f, 0.5f);
    batting.autoTrackingPos = {0.1f, 0.1f};
    batting.aiSwing = batting.aiBunt = true;
    batting.aiBuntType = Match::BuntType::Right;
    batting.aiHitPosZ = 0.4f;
    batting.SetPredictionPos(1.0f, 1.0f);
    batting.predictionSize = 2.0f;
    batting.isPredictionHit = true;
    act.hold()->holdBase = Match::BaseType::Base_1;
    act.shift()->shiftFormTID = 7;

    act.Reset();
    EXPECT_FALSE(batting.aiSwing || batting.aiBunt || batting.isPredictionHit);
    EXPECT_EQ(batting.aiBuntType, Match::BuntType::Left);
    EXPECT_EQ(batting.aiHitPosZ, 0.0f);
    ExpectNear(batting.hitIndicatorPos, {0.0f, 0.72f});
    ExpectNear(batting.autoTrackingPos, {0.0f, 0.72f});
    // The prediction goes back to the origin, unlike the two positions above, which return to the
    // centre of the strike zone.
    ExpectNear(batting.predictionPos, {0.0f, 0.0f});
    EXPECT_EQ(batting.predictionSize, 0.0f);
    EXPECT_EQ(batting.swingZone, SwingzoneArea::Top_right);
    ASSERT_NE(batting.powerZone(), nullptr);
    EXPECT_EQ(act.hold()->holdBase, Match::BaseType::Max);
    EXPECT_EQ(act.shift()->shiftFormTID, 0);
    EXPECT_TRUE(act.change()->attackChanges().empty() && act.change()->defenseChanges().empty());
}

TEST_F(GameActTest, ZonesArePlacedTowardsTheSwingArea) {
    // Strike zone 0.55 x 0.6 around (0, 0.72); swing zone 0.9 x 1; hit zone 0.4 x 0.4; cut zone 0.5 x 0.6.
    struct Case {
        SwingzoneArea area;
        // The direction of the area each way, -1, 0 or 1, by which the largest shift of a zone is
        // multiplied.
        float sx, sy;
    };
    // None and Max give no direction and leave the zones in the centre.
    const Case cases[] = {
        {SwingzoneArea::None, 0, 0},          {SwingzoneArea::Top_left, -1, 1},
        {SwingzoneArea::Top_center, 0, 1},    {SwingzoneArea::Top_right, 1, 1},
        {SwingzoneArea::Mid_left, -1, 0},     {SwingzoneArea::Mid_center, 0, 0},
        {SwingzoneArea::Mid_right, 1, 0},     {SwingzoneArea::Bottom_left, -1, -1},
        {SwingzoneArea::Bottom_center, 0, -1}, {SwingzoneArea::Bottom_right, 1, -1},
        {SwingzoneArea::Max, 0, 0},
    };
    GameAct::Batting& batting = *act.batting();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.area));
        batting.GetZonePos(c.area);
        EXPECT_EQ(batting.swingZone, c.area);
        // The power zone shifts by a third of the strike zone. The other two shift until they
        // touch the edge of the swing zone: (0.9 - 0.4) / 2 = 0.25 and (1 - 0.4) / 2 = 0.3 for the
        // hit zone, (0.9 - 0.5) / 2 = 0.2 and (1 - 0.6) / 2 = 0.2 for the cut zone.
        ExpectNear(batting.powerZonePos(), {c.sx * 0.55f / 3.0f, 0.72f + c.sy * 0.2f});
        ExpectNear(batting.hitZonePos(), {c.sx * 0.25f, 0.72f + c.sy * 0.3f});
        ExpectNear(batting.cutZonePos(), {c.sx * 0.2f, 0.72f + c.sy * 0.2f});
    }
    batting.GetZonePos(SwingzoneArea::Top_left);
    ExpectNear(batting.powerZonePos(), {-0.1833333f, 0.92f});
}

TEST_F(GameActTest, ZonesAreSizedAroundTheirCentresAndKeepTheirBoundsUntilSizedAgain) {
    GameAct::Batting& batting = *act.batting();
    // Sizing works from the centre as it stands, so placing comes first. The cut zone's centre is
    // (0.2, 0.52) here, which gives the lower bounds 0.2 - 0.25 = -0.05 and 0.52 - 0.3 = 0.22.
    batting.GetZonePos(SwingzoneArea::Bottom_right);
    batting.SizeCutZone();
    batting.SizeHitZone();
    batting.SizePowerZone();

    // This reference is read again after the next GetZonePos(), which works only as long as the
    // zone object is moved and not replaced.
    const GameAct::StrikeZone& cut = *batting.cutZone();
    EXPECT_EQ((std::vector<float>{cut.fWidth, cut.fHeight}), (std::vector<float>{0.5f, 0.6f}));
    EXPECT_NEAR(cut.fMinX, -0.05f, 1e-5f);
    EXPECT_NEAR(cut.fMaxX, 0.45f, 1e-5f);
    EXPECT_NEAR(cut.fMinY, 0.22f, 1e-5f);
    EXPECT_NEAR(cut.fMaxY, 0.82f, 1e-5f);
    const GameAct::StrikeZone& hit = *batting.hitZone();
    EXPECT_NEAR(hit.fWidth, 0.4f, 1e-5f);
    EXPECT_NEAR(hit.fHeight, 0.4f, 1e-5f);
    const GameAct::StrikeZone& power = *batting.powerZone();
    EXPECT_EQ((std::vector<float>{power.fWidth, power.fHeight}), (std::vector<float>{0.15f, 0.16f}));

    // Bounds are included.
    EXPECT_TRUE(power.CheckPosInZone(power.fMinX, power.fMaxY));
    EXPECT_TRUE(power.CheckPosInZone(power.fMaxX, power.fMinY));
    EXPECT_FALSE(power.CheckPosInZone(power.fMaxX + 0.001f, power.centerPos.y));
    EXPECT_FALSE(power.CheckPosInZone(power.centerPos.x, power.fMinY - 0.001f));

    const float oldMinX = cut.fMinX;
    // Only the centre moves. The bounds still describe the old place, so whoever moves a zone has
    // to size it again before relying on them.
    batting.GetZonePos(SwingzoneArea::Top_left);
    ExpectNear(cut.centerPos, {-0.2f, 0.92f});
    EXPECT_EQ(cut.fMinX, oldMinX);
    EXPECT_EQ(batting.cutZone(), &cut);  // the zone is reused
}

TEST_F(GameActTest, ChangeListsStayEmptyWithoutATeam) {
    // Without a team the change belongs to neither side and is entered in neither list.
    act.change()->AddData(nullptr, std::make_shared<Match::ChangeInfo>(nullptr, nullptr,
                                                                       Match::ChangeInfo::ChangeType::PlayerChange));
    EXPECT_TRUE(act.change()->attackChanges().empty());
    EXPECT_TRUE(act.change()->defenseChanges().empty());
}

TEST(GameForceSystem, ResetDeactivatesAndClearsAllButTheStatistics) {
    Engine::Debug::SetConsoleEnabled(false);
    Match::GameForceSystem force;
    EXPECT_FALSE(force.isActive);
    force.Start();
    force.hitForce.isForceHit = true;
    force.hitForce.hitForce = 120.0f;
    force.pitchForce.isHitByPitch = true;
    force.runForce.StealDelayTime = 0.3f;
    force.statForce.SetPosition(5, true, {2, 3});
    force.statForce.isStart = true;
    force.Reset();
    EXPECT_FALSE(force.isActive);
    EXPECT_FALSE(force.hitForce.isForceHit);
    EXPECT_EQ(force.hitForce.hitForce, 0.0f);
    EXPECT_FALSE(force.pitchForce.isHitByPitch);
    // Reset() is not a full wipe: the steal delay still reads 0.3, and statForce keeps its
    // positions and isStart.
    EXPECT_EQ(force.runForce.StealDelayTime, 0.3f);
    EXPECT_EQ(force.statForce.GetPosition(5, 1, true), 3);
    EXPECT_TRUE(force.statForce.isStart);

    force.Start();
    force.End();
    EXPECT_FALSE(force.isActive);
}

TEST(StatForceData, PositionsAndStatisticsBySideAndCard) {
    Engine::Debug::SetConsoleEnabled(false);
    Match::StatForceData data;
    EXPECT_EQ(data.GetPosition(7, 0, true), -1);
    data.SetPosition(7, true, {4, 5});
    // The first list set for a card stays, so index 0 still gives 4 and not 9. Card 0 gets no
    // entry, and -1 also answers for an index past the list or for the other side.
    data.SetPosition(7, true, {9, 9});
    data.SetPosition(0, true, {1});
    EXPECT_EQ((std::vector<int>{data.GetPosition(7, 0, true), data.GetPosition(7, 1, true),
                                data.GetPosition(7, 2, true), data.GetPosition(7, 0, false),
                                data.GetPosition(0, 0, true)}),
              (std::vector<int>{4, 5, -1, -1, -1}));

    // Neither call leaves an entry behind, and reading a missing statistic gives 0.
    data.SetStat(0, PlayerStat::B_Power, 80, true);
    data.SetStat(424242, PlayerStat::B_Power, 80, true);  // a card without rows gets no entry
    EXPECT_TRUE(data.awayStatData.empty());
    EXPECT_EQ(data.GetStat(424242, PlayerStat::B_Power, true), 0);

    data.isAwayAdjust = data.isHomeAdjust = data.isStart = true;
    // Called directly, this Reset() does clear the positions and isStart, which
    // GameForceSystem::Reset() keeps.
    data.Reset();
    EXPECT_TRUE(data.awayPosition.empty());
    EXPECT_FALSE(data.isAwayAdjust || data.isHomeAdjust || data.isStart);
}

}  // namespace

}  // namespace GameActTestLocal
