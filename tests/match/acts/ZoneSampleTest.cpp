/*
 * Loads the sample rule tables and compares their zone sizes, so a change to the sample data that
 * breaks the nesting fails here.
 */
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tests/match/state/MatchFixture.h"

namespace ZoneSampleTestLocal {

namespace {

using ZoneSampleTest = MatchFixture;

// The sample zones nest as the contact check walks them: power inside hit inside cut inside
// the swing zone, for the weakest and the strongest contact, and the strike zone inside the
// swing zone.
TEST_F(ZoneSampleTest, SampleZonesNest) {
    // Every table's text must be provided before the loads below ask for it.
    for (const char* name : {"DefaultCommon", "DefaultBatter", "AddBatter", "DefaultPitcher"}) {
        Provide(name, SampleText(name));
    }
    Load(DefaultCommonTBL::Inst());
    Load(DefaultBatterTBL::Inst());
    Load(AddBatterTBL::Inst());
    Load(DefaultPitcherTBL::Inst());

    const float sw = DefaultCommonTBL::GetData(DefaultCommonData::SwingZone_Width);
    const float sh = DefaultCommonTBL::GetData(DefaultCommonData::SwingZone_Height);
    // Strictly smaller: a strike zone as large as the swing zone fails, whereas the cut zone may
    // fill it.
    EXPECT_LT(DefaultCommonTBL::GetData(DefaultCommonData::Szone_Width), sw);
    EXPECT_LT(DefaultCommonTBL::GetData(DefaultCommonData::Szone_Height), sh);
    EXPECT_GE(DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingPickOffLimit), 1.0f);

    const float cw = DefaultBatterTBL::GetData(DefaultBatterData::CutZoneWidth);
    const float ch = DefaultBatterTBL::GetData(DefaultBatterData::CutZoneHeight);
    const float pw = DefaultBatterTBL::GetData(DefaultBatterData::PowerZoneWidth);
    const float ph = DefaultBatterTBL::GetData(DefaultBatterData::PowerZoneHeight);
    for (AddBatterData w : {AddBatterData::Add_HitZoneWidth_Max, AddBatterData::Add_HitZoneWidth_Min}) {
        // The hit zone is the base size plus an addition, tested at both ends of its range. Power
        // must stay strictly smaller, which leaves a band of plain hits. Hit may equal cut, which
        // leaves no cut band but still nests.
        const float hw = DefaultBatterTBL::GetData(DefaultBatterData::HitZoneWidth) + AddBatterTBL::GetData(w);
        EXPECT_LT(pw, hw);
        EXPECT_LE(hw, cw);
    }
    for (AddBatterData h : {AddBatterData::Add_HitZoneHeight_Max, AddBatterData::Add_HitZoneHeight_Min}) {
        const float hh = DefaultBatterTBL::GetData(DefaultBatterData::HitZoneHeight) + AddBatterTBL::GetData(h);
        EXPECT_LT(ph, hh);
        EXPECT_LE(hh, ch);
    }
    EXPECT_LE(cw, sw);
    EXPECT_LE(ch, sh);
}

}  // namespace

}  // namespace ZoneSampleTestLocal
