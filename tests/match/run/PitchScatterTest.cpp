#include "match/hub/MatchUtility.h"
#include "tables/GameGlobal.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace PitchScatterTestLocal {

namespace {

using PitchScatter = MatchTest::SampleContentTest;

float DP(DefaultPitcherData key) { return DefaultPitcherTBL::GetData(key); }
float AP(AddPitcherData key) { return AddPitcherTBL::GetData(key); }

// The share of pitches aimed in the strike zone that the aim scatter of the sample tables carries
// into the batter's body (0.48 to 0.98 m to his side of the plate's middle), for a pitcher of the
// given control. The scatter has no direction, so a radius near the zone's width puts every
// pitch aimed at the inner half in reach of the batter.
double HitBatterShare(float control) {
    using Match::MatchUtility;
    const float best = DP(DefaultPitcherData::Pitchig_Target_Ratio) +
                       MatchUtility::LerpByStat(AP(AddPitcherData::Add_Control_Min_Pitchig_Best_Ratio),
                                                AP(AddPitcherData::Add_Control_Max_Pitchig_Best_Ratio), control);
    const float good = MatchUtility::LerpByStat(AP(AddPitcherData::Add_Control_Min_Pitchig_Good_Ratio),
                                                AP(AddPitcherData::Add_Control_Max_Pitchig_Good_Ratio), control);
    const float normal = MatchUtility::LerpByStat(AP(AddPitcherData::Add_Control_Min_Pitchig_Normal_Ratio),
                                                  AP(AddPitcherData::Add_Control_Max_Pitchig_Normal_Ratio), control);
    const float bestRange = DP(DefaultPitcherData::Pitchig_Target_Range_Best) * 0.5f / 100.0f;
    const float goodRange = MatchUtility::LerpByStat(DP(DefaultPitcherData::Pitchig_Extend_Side_Good_Range),
                                                     DP(DefaultPitcherData::Pitchig_Extend_Center_Good_Range), control);
    const float normalRange = MatchUtility::LerpByStat(DP(DefaultPitcherData::Pitchig_Extend_Side_Normal_Range),
                                                       DP(DefaultPitcherData::Pitchig_Extend_Center_Normal_Range), control);
    const float half = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Width) * 0.5f;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int pitches = 200000;
    int hit = 0;
    for (int i = 0; i < pitches; ++i) {
        const float aim = -half + 2.0f * half * unit(random);
        const float r = std::floor(unit(random) * 100.0f);
        float radius = 0.0f;
        if (r < best) radius = bestRange * unit(random);
        else if (r - best < good) radius = goodRange * unit(random);
        else if (r - best - good < normal) radius = normalRange;
        // A point in the unit circle: its x spread.
        float x = 0.0f;
        float y = 0.0f;
        do {
            x = 2.0f * unit(random) - 1.0f;
            y = 2.0f * unit(random) - 1.0f;
        } while (x * x + y * y > 1.0f);
        const float end = aim + x * radius;
        if (end <= -0.48f && end >= -0.98f) ++hit;
    }
    return static_cast<double>(hit) / pitches;
}

// The majors hit about one batter in a hundred plate appearances, some four pitches each: the
// scatter alone reaches the batter on under half a percent of an average pitcher's pitches (the
// sample tables once gave four times that), a little more for the wildest.
TEST_F(PitchScatter, TheAimScatterRarelyReachesTheBatter) {
    const float worst = static_cast<float>(GameGlobal::Inst().minStatusLimit());
    const float finest = static_cast<float>(GameGlobal::Inst().maxStatusLimit());
    const struct {
        float control;
        double most;
    } cases[] = {{worst, 0.0075}, {(worst + finest) * 0.5f, 0.005}, {finest, 0.003}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const double share = HitBatterShare(c.control);
        EXPECT_LT(share, c.most);
        EXPECT_GT(share, 0.0005);  // a wild pitch still finds a batter now and then
    }
}

}  // namespace

}  // namespace PitchScatterTestLocal
