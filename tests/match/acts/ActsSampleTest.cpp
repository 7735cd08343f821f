#include "club/card/PlayerBase.h"
#include "engine/math/Random.h"
#include "match/acts/Batting.h"
#include "match/acts/Pitching.h"
#include "match/hub/MatchUtility.h"
#include "match/state/Player.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "tables/GameGlobal.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tests/match/setup/SampleTablesFixture.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <tuple>

namespace ActsSampleTestLocal {

namespace {

using Match::PitchRelease;
using B = Match::GameAct::Batting;

using ActsSampleTest = SampleTablesFixture;

// Every pitch of every sample pitcher reaches the plate in a believable time, and a bad release
// arrives later.
TEST_F(ActsSampleTest, SamplePitchesReachThePlateInTime) {
    int pitches = 0;
    for (const auto& [cardTID, row] : PlayerBallStatTBL::GetPlayerDataList()) {
        const Match::Player pitcher(std::make_shared<PlayerBase>(cardTID));
        for (const PlayerPitchStat& slot : row.ballStat) {
            if (!slot.isValid()) continue;
            ++pitches;
            SCOPED_TRACE(testing::Message() << cardTID << " pitch " << slot.pitchTID);
            for (float ratio : {0.0f, 1.0f}) {
                const float normal = Match::GameAct::Pitching::CalcBallReachTime(&pitcher, slot.pitchTID,
                                                                                 PitchRelease::Normal, ratio);
                EXPECT_TRUE(normal > 0.35f && normal < 0.7f) << normal;
                EXPECT_GT(Match::GameAct::Pitching::CalcBallReachTime(&pitcher, slot.pitchTID, PitchRelease::Bad, ratio),
                          normal);
            }
        }
    }
    EXPECT_GT(pitches, 10);
}

// The careless chances stay small from the weakest to the strongest control, and shrink with it.
TEST_F(ActsSampleTest, SampleCarelessChancesAreRare) {
    using D = DefaultPitcherData;
    using A = AddPitcherData;
    const float lo = DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min);
    const float hi = DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max);
    const auto total = [](float control) {
        const auto chance = [control](D base, A min, A max) {
            return std::max(0.0f, DefaultPitcherTBL::GetData(base) +
                                      Match::MatchUtility::LerpByStat(AddPitcherTBL::GetData(min),
                                                                      AddPitcherTBL::GetData(max), control));
        };
        return chance(D::PitchingCarelessPitchDefault, A::Add_CarelessPitch_Min, A::Add_CarelessPitch_Max) +
               chance(D::PitchingHitByPitchDefault, A::Add_HitByPitch_Min, A::Add_HitByPitch_Max) +
               chance(D::PitchingPastballDefault, A::Add_Pastball_Min, A::Add_Pastball_Max);
    };
    EXPECT_GT(total(lo), total(hi));
    EXPECT_LT(total(lo), 0.1f);
    EXPECT_GE(total(hi), 0.0f);
    EXPECT_LT(DefaultPitcherTBL::GetData(D::PitchingBallSpeedRand), 0.2f);
}

// The computer aims uniformly inside a drawn ninth of the strike zone: the inside band of the
// hit-batter draw and the low band of the wild-pitch draw each take a good share of the ninths
// along them, and every sample pitcher aims there now and then, so both careless kinds can be
// drawn, each rarely.
TEST_F(ActsSampleTest, TheComputersAimsReachTheCarelessBands) {
    using D = DefaultPitcherData;
    const float width = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Width);
    const float height = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Height);
    const float bottom = DefaultCommonTBL::GetData(DefaultCommonData::Szone_YPos);
    const float incourse = DefaultPitcherTBL::GetData(D::PitchingHitByPitchLocationIncourse);
    const float inside = (width / 2.0f - incourse) / (width / 3.0f);
    const float low = (DefaultPitcherTBL::GetData(D::PitchingPastballLocationHeight) - bottom) / (height / 3.0f);
    EXPECT_GT(inside, 0.25f);
    EXPECT_LE(inside, 1.0f);
    EXPECT_GT(low, 0.25f);
    EXPECT_LE(low, 1.0f);
    for (const auto& [cardTID, row] : PlayerReportPitcherTBL::Inst().dicData()) {
        SCOPED_TRACE(cardTID);
        const auto weight = [&row](std::initializer_list<int> cells) {
            int sum = 0;
            for (int cell : cells) sum += row.courseWeight[static_cast<std::size_t>(cell + 1)];
            return sum;
        };
        EXPECT_GT(weight({0, 3, 6}), 0);  // inside to a right-handed batter
        EXPECT_GT(weight({2, 5, 8}), 0);  // inside to a left-handed one
        EXPECT_GT(weight({6, 7, 8}), 0);
    }
    const float average = (DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min) +
                           DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max)) / 2.0f;
    for (const auto& [base, min, max] : {std::tuple{D::PitchingHitByPitchDefault, AddPitcherData::Add_HitByPitch_Min,
                                                    AddPitcherData::Add_HitByPitch_Max},
                                         std::tuple{D::PitchingPastballDefault, AddPitcherData::Add_Pastball_Min,
                                                    AddPitcherData::Add_Pastball_Max}}) {
        const float chance = DefaultPitcherTBL::GetData(base) +
                             Match::MatchUtility::LerpByStat(AddPitcherTBL::GetData(min), AddPitcherTBL::GetData(max),
                                                             average);
        EXPECT_GT(chance, 0.0f);
        EXPECT_LT(chance, 0.05f);
    }
}

// The contact span runs from in front of the plate to behind it, the foul tips lie beyond it,
// a mishit still leaves the bat, and a solid swing of an average batter leaves it hard.
TEST_F(ActsSampleTest, SampleContactSpanAndExitSpeed) {
    using C = DefaultCommonData;
    const float pull = DefaultCommonTBL::GetData(C::Distance_Pull_Hit);
    const float push = DefaultCommonTBL::GetData(C::Distance_Push_Hit);
    EXPECT_GT(pull, push);
    EXPECT_GE(DefaultCommonTBL::GetData(C::Distance_Pull_Foul_Min), pull);
    EXPECT_GT(DefaultCommonTBL::GetData(C::Distance_Pull_Foul_Max), DefaultCommonTBL::GetData(C::Distance_Pull_Foul_Min));
    EXPECT_LE(DefaultCommonTBL::GetData(C::Distance_Push_Foul_Min), push);
    EXPECT_LT(DefaultCommonTBL::GetData(C::Distance_Push_Foul_Max), DefaultCommonTBL::GetData(C::Distance_Push_Foul_Min));

    const float mid = (DefaultCommonTBL::GetData(C::Stat_Min) + DefaultCommonTBL::GetData(C::Stat_Max)) / 2.0f;
    Engine::Random::InitState(7);
    for (B::HitZone zone : {B::HitZone::Power, B::HitZone::Hit, B::HitZone::CutZone_Left}) {
        for (float t : {-1.0f, 0.0f, 1.0f}) {
            const float speed = BallPhysicsUtil::ConvertForce(B::CalcOutHitForce(mid, zone, t)) / 0.145f;
            EXPECT_TRUE(speed > 10.0f && speed < 60.0f) << EnumName(zone) << " " << t << " " << speed;
        }
    }
    const float solid = BallPhysicsUtil::ConvertForce(B::CalcOutHitForce(mid, B::HitZone::Power, 0.0f)) / 0.145f;
    EXPECT_GT(solid, 35.0f);
}

}  // namespace

}  // namespace ActsSampleTestLocal
