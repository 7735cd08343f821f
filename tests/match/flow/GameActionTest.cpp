/*
 * Checks that GameAction passes the calls it receives on to the camera, the bats and the match
 * flow. The camera tests load a few shots, make a call and read the result back from the shared
 * camera. The report test hands the manager a recording flow and compares the numbers that arrive.
 * Refusals and unbound parts are checked through captured log messages.
 */
#include "match/flow/GameAction.h"

#include "engine/log/Debug.h"
#include "match/hub/GameManager.h"
#include "match/hub/IActState.h"
#include "tests/match/camera/CameraTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameActionTestLocal {

namespace {

using Vesk::Mechanism::AI_REPORT;
using Vesk::Mechanism::E_PLAYER_POSITION;
using Vesk::Mechanism::MBaseType;
using Vesk::Mechanism::MCameraType;

class ActionSinkTest : public CameraTest::CameraFixture {
protected:
    // Called by each camera test and not by SetUp. A failed ASSERT_TRUE only leaves this function,
    // so the test body would still go on.
    void Start() {
        std::vector<CameraTest::Shot> shots;
        for (const char* type : {"SingleAIPlayCamera", "HomeRun_base1", "HomeRun_base2", "HomeRun_base3", "HomeRun_Score1"}) {
            CameraTest::Shot s;
            s.type = type;
            shots.push_back(s);
        }
        LoadShots(shots);
        MakeCameraObject();
        Cam().Initialize(Links());
        ASSERT_TRUE(Cam().isInitialized());
        // Gives each test a known starting camera.
        Cam().ActiveCamera(::CameraType::SingleAIPlayCamera, false, nullptr);
    }
    void TearDown() override {
        CameraFixture::TearDown();
    }
    Match::GameManager gm;
    // Holds a pointer to gm, so it must stay declared after it: members are built in this order
    // and destroyed in reverse.
    Match::GameAction action{&gm};
};

TEST_F(ActionSinkTest, HomeRunRequestsSwitchToTheirCamerasAndOthersAreRefused) {
    Start();
    struct Case {
        int request;
        int camera;  // 0: refused, the camera stays
    };
    // The camera numbers have no fixed distance from the request: 0 gives 45 but 3 gives 50. The
    // last two requests, 4 and -1, lie just outside the accepted range on either side.
    const Case cases[] = {{0, 45}, {1, 46}, {2, 47}, {3, 50}, {4, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // Going back to the starting camera lets a refusal show as "unchanged" and not as the
        // camera of the case before.
        Cam().ActiveCamera(::CameraType::SingleAIPlayCamera, false, nullptr);
        // A new capture for each case, so a message from an earlier refusal cannot satisfy or
        // spoil this one.
        Engine::LogCapture log;
        action.OnActiveCamera(static_cast<MCameraType>(c.request));
        if (c.camera == 0) {
            EXPECT_EQ(Cam().cameraType(), ::CameraType::SingleAIPlayCamera);
            EXPECT_TRUE(log.Contains("ActiveCamera type convert failed! : " + std::to_string(c.request)));
        } else {
            EXPECT_EQ(static_cast<int>(Cam().cameraType()), c.camera);
            EXPECT_FALSE(log.Contains("convert failed"));
        }
    }
}

TEST_F(ActionSinkTest, CameraTargetFollowsTheThrownBall) {
    Start();
    Engine::GameObject* ball = Engine::GameObject::Create("Ball");
    action.OnSetCamTarget(ball);
    EXPECT_EQ(Cam().goTarget(), ball);
}

TEST(ActionSinkBats, MainAndOtherHandBatsByBattingSide) {
    struct Case {
        bool batsLeft;
        bool mainHand;
        partsType shown;
    };
    // The right bat is shown when both flags are equal and the left one when they differ.
    const Case cases[] = {{false, false, partsType::bat_R},
                          {false, true, partsType::bat_L},
                          {true, false, partsType::bat_L},
                          {true, true, partsType::bat_R}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.batsLeft) + "," + std::to_string(c.mainHand));
        EXPECT_EQ(Match::GameAction::BatParts(c.batsLeft, c.mainHand), c.shown);
    }
}

// Writes each judgement report as three numbers: report, position, base. The other callbacks do
// nothing, so only reports can appear in the list.
class RecordingFlow : public Match::IActState {
public:
    void OnJudgeReport(AI_REPORT r, E_PLAYER_POSITION p, MBaseType b) override {
        seen.push_back(std::to_string(static_cast<int>(r)) + "," + std::to_string(static_cast<int>(p)) + "," +
                       std::to_string(static_cast<int>(b)));
    }
    void OnPitchingStart() override {}
    void OnPitching() override {}
    void OnPitchingEnd() override {}
    void OnCatcherCatch() override {}
    void OnCatcherReturn() override {}
    void OnCatcherReturn1B() override {}
    void OnCatcherReturn3B() override {}
    void OnHitBall() override {}
    void OnRunToFirstBase() override {}
    std::vector<std::string> seen;
};

TEST(ActionSinkReports, JudgementReportsReachTheFlowUnchangedAndBatsNeedABatter) {
    {
        // With no flow in its parts the manager logs an error that names actState when the report
        // comes in. The block ends this capture before the bound case starts.
        Match::GameManager bare;
        Match::GameAction unbound(&bare);
        Engine::LogCapture log;
        unbound.OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, E_PLAYER_POSITION::ePP_CF, MBaseType::Base2);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "GameManager::actState"));
    }
    // The parts keep only its address, so the flow is declared before the manager and outlives it.
    RecordingFlow flow;
    Match::MatchParts parts;
    parts.actState = &flow;
    Match::GameManager gm(std::move(parts));
    Match::GameAction action(&gm);
    action.OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, E_PLAYER_POSITION::ePP_CF, MBaseType::Base2);
    action.OnJudgeReport(AI_REPORT::eAR_DEFENDER_BASE_TAG, E_PLAYER_POSITION::ePP_SS, MBaseType::Base3);
    // eAR_FLY_CATCH, ePP_CF and Base2 arrive as 1, 8 and 2, and the second report follows as 5, 6
    // and 3, in the order sent.
    EXPECT_EQ(flow.seen, (std::vector<std::string>{"1,8,2", "5,6,3"}));

    Engine::LogCapture quiet;
    action.Bat_To_OtherHand();  // a match without teams has no batter: nothing to switch
    action.Bat_To_MainHand();
    EXPECT_TRUE(quiet.Messages(Engine::LogType::Error).empty());
}

}  // namespace

}  // namespace GameActionTestLocal
