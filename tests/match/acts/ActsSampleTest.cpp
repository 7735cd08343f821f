#include "club/card/PlayerBase.h"
#include "engine/math/Random.h"
#include "match/MatchUtility.h"
#include "match/acts/Batting.h"
#include "match/acts/Pitching.h"
#include "match/player/Player.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "tables/AddBatterTBL.h"
#include "tables/AddPitcherTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/GameGlobal.h"
#include "tables/PlayerBallStatTBL.h"
#include "tests/match/setup/SampleTablesFixture.h"

#include <algorithm>
#include <memory>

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
