#include "engine/math/Random.h"
#include "match/flow/GameUtil.h"
#include "match/hub/MatchUtility.h"
#include "match/state/PlayerAttribute.h"
#include "mechanism/actors/Actor.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerPitchStat.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tests/match/flow/PlayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PitcherCallsTestLocal {

namespace {

using namespace FlowTest;
using Match::GameUtil;
using Match::MatchUtility;

constexpr int Starter = 1114;  // the defending starter of the play fixture
constexpr int FastBall = 1;    // slot Pitch01, stuff 60..62
constexpr int Slider = 7;      // slot Pitch02, stuff 70..72

// The defending starter with a fastball and a slider, a scouting report that calls only the
// slider, only the top-left course, and bound to a pitcher's actor so his repertoire is read.
class PitcherCalls : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Engine::Random::InitState(7031);
        std::string ballStat = std::to_string(Starter) + ",1,60,61,62,140,145,150,7,70,71,72,120,125,130";
        for (int i = 0; i < 6 * 7; ++i) ballStat += ",0";
        Provide("PlayerBallStat", ballStat + "\n");
        Load(PlayerBallStatTBL::Inst());
        // Courses 0..8, four unused values, then the weights of the eight slots.
        Provide("PlayerReportPitcher", std::to_string(Starter) + ",5,0,0,0,0,0,0,0,0,0,0,0,0,0,3,0,0,0,0,0,0\n");
        Load(PlayerReportPitcherTBL::Inst());
        Provide("PlayerDefinePitch",
                "1,1,4FB,0,0,anim,3,10,20,30,40,50,0,0,0,0,0,0.5\n"
                "7,5,SLD,0,0,anim,2,65,75,0,0,0,0,0,0,0,0,0.5\n");
        Load(PlayerDefinePitchTBL::Inst());
        // The cards read their pitches when made: the match starts again with the tables in.
        Match::Instance::Destroy();
        StartWithPlayers();
        board().SetStrikeZoneSize({-0.3f, 0.5f, 0.6f, 0.9f});
        pitcher = mgr->defenseTeam()->pitcher();
        ASSERT_NE(pitcher, nullptr);
        actor.SetPlayerPosition(Role::ePP_P);
        ASSERT_TRUE(pitcher->Initialize(&actor, false));
    }

    Match::Player* pitcher = nullptr;
    Vesk::Mechanism::Actor actor;
};

TEST_F(PitcherCalls, CatcherCallsTheReportsPitchInItsCourseOnThePlane) {
    for (int i = 0; i < 20; ++i) {
        PitchType type = PitchType::Pitch08;
        Engine::Vector3 pos{9.0f, 9.0f, 9.0f};
        ASSERT_TRUE(MatchUtility::CalcCatcherLead(type, pos));
        EXPECT_EQ(type, PitchType::Pitch02);
        EXPECT_EQ(MatchUtility::GetPitchCourse(pos.x, pos.y), 0) << pos.x << "," << pos.y;
        EXPECT_EQ(pos.z, 0.0f);
    }
}

TEST_F(PitcherCalls, WithoutAPitcherOnTheFieldTheCatcherCallsNothing) {
    players->players.erase(Role::ePP_P);
    PitchType type = PitchType::Pitch02;
    Engine::Vector3 pos{1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(MatchUtility::CalcCatcherLead(type, pos));
    EXPECT_EQ(type, PitchType::Max);
    EXPECT_EQ(pos, Engine::Vector3::zero);
}

TEST_F(PitcherCalls, IndicatorsOfTheDefendingPitchersPitchByIdOrSlot) {
    using Ind = GameUtil::PitchIndicators;
    // The slider averages 71: one threshold of 65 and 75 reached.
    const Ind slider{2, 1};
    const Ind fastBall{3, 4};
    EXPECT_EQ(GameUtil::GetPitchDirIndicatorsData(Slider), slider);
    EXPECT_EQ(GameUtil::GetPitchDirIndicatorsData(PitchType::Pitch02), slider);
    EXPECT_EQ(GameUtil::GetPitchDirIndicatorsData(FastBall), fastBall);
    EXPECT_EQ(GameUtil::GetPitchDirIndicatorsData(PitchType::Pitch01), fastBall);
    const std::vector<Ind> none = {GameUtil::GetPitchDirIndicatorsData(9),                  // not his pitch
                                   GameUtil::GetPitchDirIndicatorsData(PitchType::Pitch03),  // empty slot
                                   GameUtil::GetPitchDirIndicatorsData(PitchType::Max)};
    EXPECT_EQ(none, (std::vector<Ind>(3, Ind{0, 0})));
}

}  // namespace

}  // namespace PitcherCallsTestLocal
