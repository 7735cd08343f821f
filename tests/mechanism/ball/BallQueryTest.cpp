/*
 * Launches balls through BallFixture and checks what the finished track answers about time,
 * position, catching, fences and foul calls. A launch works out flights and rolls at once, so
 * ground and boxes have to be in place before it. The ball's queries pick the piece that covers a
 * time or distance and hand the question to it, which is why many checks compare the ball's answer
 * with the piece's own. The last tests need no launch: they cover a null ball, the reset and text
 * of plain records, and the segment cast against colliders.
 */
#include "match/hub/MatchUtility.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallUtility.h"
#include "mechanism/ball/DThrowRoundingInfo.h"
#include "mechanism/ball/HitInfo.h"
#include "mechanism/ball/PitchInfo.h"
#include "mechanism/ball/WildPitchInfo.h"
#include "tests/mechanism/ball/BallFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace BallTest {

namespace BallQueryTestLocal {

namespace {

using M = MeshAttribute;

class BallQuery : public BallFixture {};

TEST_F(BallQuery, PositionFollowsThePiecesAndRestsAtTheEnd) {
    Ground();
    ASSERT_TRUE(Launch({0, 1, 0}, 25, 15, 30));
    ASSERT_GT(FlightsInUse(), 1);
    ASSERT_EQ(RollsInUse(), 1);
    const BallBounceItem& second = Flight(1);
    const float t = (second.StartTime + second.EndTime) / 2;
    // A piece keeps StartTime and EndTime on the ball's clock, but CalcPosition counts from the
    // piece's own start, so StartTime is taken off first.
    ExpectNear(ball->GetPosition(t), second.CalcPosition(t - second.StartTime));
    int index = -1;
    EXPECT_TRUE(ball->IsBounce(t, index));
    EXPECT_EQ(index, 1);
    const BallRollItem& run = Roll(0);
    const float rolling = run.StartTime + 1.0f;
    EXPECT_FALSE(ball->IsBounce(rolling, index));
    // When IsBounce answers false the index counts rolls, so 0 is the first roll here. Read the
    // result before using the index.
    EXPECT_EQ(index, 0);
    ExpectNear(ball->GetPosition(rolling), run.CalcPosition(1.0f));
    // Times outside the track still get an answer: after LiveTime the ball stays at the roll's
    // end, and a negative time gives the zero vector, not the launch point.
    ExpectNear(ball->GetPosition(ball->LiveTime + 100), run.ImpactPos);
    ExpectNear(ball->GetPosition(-1), Vector3{});
    ball->ActionTime = t;
    ExpectNear(ball->GetPosition(), ball->GetPosition(t));
    EXPECT_FLOAT_EQ(ball->GetImpactTime(0), Flight(0).EndTime);
    // Index 9 and index 10 both give time 0, while the item getters below give null, which a
    // caller has to check for.
    EXPECT_EQ(ball->GetImpactTime(9), 0.0f);
    EXPECT_EQ(ball->GetImpactTime(10), 0.0f);
    ExpectNear(ball->GetImpactPosition(1), second.ImpactPos);
    EXPECT_EQ(ball->GetBallBounceItem(10), nullptr);
    EXPECT_EQ(ball->GetBallRollItem(3), nullptr);
}

TEST_F(BallQuery, DistanceToTimeWalksThePiecesInOrder) {
    Ground();
    ASSERT_TRUE(Launch({0, 1, 0}, 25, 0, 30));
    const float a0 = Flight(0).Calc_Impact_Distance();
    const float a1 = Flight(1).Calc_Impact_Distance();
    ASSERT_GT(a1, 1.0f);
    // This distance ends halfway along the second flight. Asked of the ball, it comes back with
    // the flight's StartTime added; asked with a flight index, it comes back counted from that
    // flight's start.
    const float d = a0 + a1 / 2;
    EXPECT_FLOAT_EQ(ball->Calc_Distance_Time(d), Flight(1).StartTime + Flight(1).Calc_Distance_Time(a1 / 2));
    EXPECT_FLOAT_EQ(ball->Calc_Distance_Time(1, a1 / 2), Flight(1).Calc_Distance_Time(a1 / 2));
    // Zero also means that there is no answer: an index without a flight, a negative distance, or
    // a distance longer than the track.
    EXPECT_EQ(ball->Calc_Distance_Time(12, 1), 0.0f);
    EXPECT_EQ(ball->Calc_Distance_Time(-1.0f), 0.0f);
    EXPECT_EQ(ball->Calc_Distance_Time(100000.0f), 0.0f);
    float flown = 0;
    for (int i = 0; i < FlightsInUse(); ++i) flown += Flight(i).Calc_Impact_Distance();
    const float half = Roll(0).Calc_Impact_Distance() / 2;
    const float rollTime = ball->Calc_Distance_Time(flown + half);
    // A roll's own Calc_Distance_Time already lies on the ball's clock, unlike a flight's, so
    // adding StartTime here would count it twice.
    EXPECT_NEAR(rollTime, Roll(0).Calc_Distance_Time(half), 1e-3f);
    EXPECT_GT(rollTime, Roll(0).StartTime);
}

TEST_F(BallQuery, CatchWindowsBelowAndAboveTheApex) {
    // The upward speed that climbs exactly 5 m, about 9.90 m/s. From a start at 1 m the apex is
    // then 6 m, and dividing by sin 60 gives the full launch speed of about 11.44 m/s.
    const float w = std::sqrt(2 * 9.81f * 5);
    const float speed = w / std::sin(60 * BallPhysicsUtil::cfRadian);
    ASSERT_TRUE(Launch({0, 1, 0}, 60, 0, speed, false));
    const BallBounceItem& fly = Flight(0);
    EXPECT_NEAR(fly.GetMaxY(), 6.0f, 1e-3f);
    float s1, e1, s2, e2;
    ASSERT_TRUE(fly.GetCatchableRange(2, s1, e1, s2, e2));
    // Upward speed left at 2 m, which is 1 m above the start: sqrt(98.1 - 19.62) = 8.86. The ball
    // passes 2 m at (9.90 - 8.86) / 9.81 = 0.107 s and again at 1.913 s, so it can be caught
    // before the first time and after the second.
    const float root = std::sqrt(w * w - 2 * 9.81f * 1);
    EXPECT_EQ(s1, 0.0f);
    EXPECT_NEAR(e1, (w - root) / 9.81f, 1e-4f);
    EXPECT_NEAR(s2, (w + root) / 9.81f, 1e-4f);
    EXPECT_EQ(e2, fly.ImpactTime);
    // 7 m is above the 6 m apex, so the ball never leaves reach and both windows cover the whole
    // flight.
    ASSERT_TRUE(fly.GetCatchableRange(7, s1, e1, s2, e2));
    EXPECT_EQ((std::vector<float>{s1, e1, s2, e2}), (std::vector<float>{0, fly.ImpactTime, 0, fly.ImpactTime}));
    // The stepping and root forms agree to a step.
    float t1, t2;
    ASSERT_TRUE(fly.GetYPosTime(2, t1, t2));
    EXPECT_NEAR(t1, (w - root) / 9.81f, 0.05f);
    EXPECT_NEAR(t2, (w + root) / 9.81f, 0.05f);
    float at = 0;
    // Of the two crossings GetYPos reports the later one, on the way down, and writes its time to
    // the second argument.
    EXPECT_NEAR(fly.GetYPos(2, at).y, 2.0f, 1e-3f);
    EXPECT_NEAR(at, (w + root) / 9.81f, 1e-4f);
}

TEST_F(BallQuery, CatchWindowOfADescendingPieceCollapses) {
    ASSERT_TRUE(Launch({0, 3, 0}, -20, 0, 20, false));
    const BallBounceItem& fall = Flight(0);
    float s1, e1, s2, e2;
    // Below the start height only the end window is real; the first is cut to it.
    ASSERT_TRUE(fall.GetCatchableRange(1, s1, e1, s2, e2));
    EXPECT_EQ(s1, 0.0f);
    EXPECT_LE(e1, e2);
    EXPECT_EQ(s2, 0.0f);
    // A NaN height may be refused, or accepted with NaN in e1. Accepting it with an ordinary
    // number in e1 fails the check.
    EXPECT_FALSE(fall.GetCatchableRange(std::numeric_limits<float>::quiet_NaN(), s1, e1, s2, e2) &&
                 !std::isnan(e1));
}

TEST_F(BallQuery, CleanFlyHasNoCollisionOrCheckerAnswers) {
    Ground();
    ASSERT_TRUE(Launch({0, 1, 0}, 35, 5, 30));
    // The outputs start with values that no miss returns, so the checks show that a failed query
    // overwrites them with zero and -1.
    Vector3 point{1, 1, 1};
    int index = 5;
    EXPECT_FALSE(ball->IsCollision(point, index));
    EXPECT_EQ(index, -1);
    ExpectNear(point, Vector3{});
    EXPECT_FALSE(ball->IsOverFence(index));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(ball->IsOutSideFenceAfterFair(index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(ball->GetOverFenseTime(), -1.0f);
    EXPECT_EQ(ball->FenceImpactTime, -1.0f);
}

TEST_F(BallQuery, FoulCheckJudgesWhereTheBallPassesFirstBaseDistance) {
    // From z = 10 at 60 degrees the ball reaches the line x = z after about 27.3 m, where 0.866 d
    // = 10 + 0.5 d.
    Ground();
    // A liner from off the line towards foul ground: fair while bouncing early, foul at its end.
    ASSERT_TRUE(Launch({0, 1, 10}, 4, 60, 30));
    const float t = ball->Calc_Distance_Time(Vesk::Mechanism::Utility::GetBasePos(Vesk::Mechanism::MBaseType::Base1)
                                                 .magnitude());
    int k = -1;
    ASSERT_TRUE(ball->IsBounce(t, k));
    // The deciding flight must not be the first one, or the two calls below would judge the same
    // landing point.
    EXPECT_GT(k, 0);
    const Vector3 end = Flight(k).ImpactPos;
    // With -1 the check finds the flight under way at first base distance and judges its landing
    // point; with an index it judges that flight's landing point.
    EXPECT_EQ(Vesk::BallUtility::CheckFoulBall(ball, -1), !Vesk::BallUtility::IsFairPoint(end.x, end.z));
    EXPECT_EQ(Vesk::BallUtility::CheckFoulBall(ball, 0),
              !Vesk::BallUtility::IsFairPoint(Flight(0).ImpactPos.x, Flight(0).ImpactPos.z));
}

TEST_F(BallQuery, FoulCheckOfARollerAndOfABunt) {
    Ground();
    // Passes 27.22 m of track in fair ground while rolling, rests in foul ground.
    ASSERT_TRUE(Launch({0, 0.02f, 10}, 0, 60, 30));
    // A flat launch from 0.02 m has no flight, so the track begins with a roll.
    ASSERT_EQ(FlightsInUse(), 0);
    const Vector3 rest = ball->GetPosition(ball->LiveTime);
    EXPECT_FALSE(Vesk::BallUtility::IsFairPoint(rest.x, rest.z));
    // At 27.22 m of track the ball is at x 23.57 and z 23.61, just inside the line. That settles
    // the call as fair, although the ball comes to rest in foul ground.
    EXPECT_FALSE(Vesk::BallUtility::CheckFoulBall(ball, -1));

    // A bunt that dies after a few metres is judged where it rests.
    ASSERT_TRUE(Launch({0, 0.02f, 0.5f}, 0, 60, 1.2f));
    const Vector3 bunt = ball->GetPosition(ball->LiveTime);
    EXPECT_LT(bunt.magnitude(), 27.0f);
    EXPECT_EQ(Vesk::BallUtility::CheckFoulBall(ball, -1), true);
    ASSERT_TRUE(Launch({0, 0.02f, 0.5f}, 0, 30, 1.2f));
    EXPECT_EQ(Vesk::BallUtility::CheckFoulBall(ball, -1), false);
}

TEST_F(BallQuery, CheckerOnTheFirstPieceIsFairBeyondTheLine) {
    Ground();
    Box("PoleChecker", GameObjectLayer::InvCollision, {60, 25, 60}, {40, 50, 1}, M::HR_HomerunChecker);
    // At 47 degrees the ball is at x 64.3 when it reaches z 60, inside the checker box. Passing
    // the checker outweighs the foul landing point.
    ASSERT_TRUE(Launch({0, 1, 0}, 30, 47, 45));
    int index = -1;
    ASSERT_TRUE(ball->IsOverFence(index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(Vesk::BallUtility::IsFairPoint(Flight(0).ImpactPos.x, Flight(0).ImpactPos.z));
    EXPECT_FALSE(Vesk::BallUtility::CheckFoulBall(ball, -1));
}

TEST(BallUtilityWithoutBall, LogsAndAnswersFair) {
    // This is a static setting that would carry over into later tests, so it is switched back on
    // at the end. LogCapture still records with the console off.
    Engine::Debug::SetConsoleEnabled(false);
    Engine::LogCapture log;
    EXPECT_FALSE(Vesk::BallUtility::CheckFoulBall(nullptr, -1));
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[BALL] : ball is't exist!"));
    Engine::Debug::SetConsoleEnabled(true);
}

TEST(BallRecords, ResetsAndTexts) {
    Match::PitchInfo pitch;
    pitch.indicatorStartPos = {3, 4};
    pitch.pitchTID = 7;
    pitch.Reset();
    // Reset does not clear the pitch to zeros: both aim positions go to the strike zone centre,
    // and only the indicator's start goes to zero.
    const Vector3 center = Match::MatchUtility::strikeZoneCenter();
    EXPECT_EQ(pitch.pitchTID, 0);
    EXPECT_EQ(pitch.pitchPos, (Engine::Vector2{center.x, center.y}));
    EXPECT_EQ(pitch.indicatorPos, pitch.pitchPos);
    EXPECT_EQ(pitch.indicatorStartPos, Engine::Vector2{});
    EXPECT_EQ(pitch.ToString(), "0, (0.000, 0.720), (0.000, 0.720), Max, Max, 0, 0, 0");
    pitch.pitchRelease = Match::PitchRelease::Good;
    pitch.carelessPitch = CarelessPitchType::WildPitch;
    pitch.ballReachTime = 0.45f;
    // Vectors are printed with three decimals, but a plain float only with the digits it needs, so
    // 0.45 stays 0.45.
    EXPECT_EQ(pitch.ToString(), "0, (0.000, 0.720), (0.000, 0.720), Good, WildPitch, 0, 0.45, 0");

    Match::HitInfo hit;
    hit.active = true;
    hit.hitPos = {0.1f, 0.8f, 0.5f};
    hit.LHValue = 25;
    hit.hitForce = 380;
    EXPECT_EQ(hit.ToString(), "True, (0.100, 0.800, 0.500), 25, 0, 380, False, 0, 0, 0");
    hit.Reset();
    EXPECT_EQ(hit.ToString(), "False, (0.000, 0.000, 0.000), 0, 0, 0, False, 0, 0, 0");

    Match::WildPitchInfo wild;
    wild.active = true;
    wild.lh = 5;
    wild.power = 120;
    wild.pos = {0, 0.3f, -1};
    EXPECT_EQ(wild.ToString(), "WP(True), LH(5), LR(0), PW(120), POS((0.000, 0.300, -1.000))");
    wild.Reset();
    EXPECT_EQ(wild.ToString(), "WP(False), LH(0), LR(0), PW(0), POS((0.000, 0.000, 0.000))");

    using Vesk::Mechanism::E_PLAYER_POSITION;
    // The second position becomes targetPlayer. Both have the same type, so the compiler would not
    // notice a swap.
    const Vesk::Mechanism::DThrowRoundingInfo rounding(E_PLAYER_POSITION::ePP_SS, E_PLAYER_POSITION::ePP_1B, 1.5f, 3);
    EXPECT_EQ(rounding.targetPlayer, E_PLAYER_POSITION::ePP_1B);
}

TEST(MatchUtilityCollide, ReportsThePointObjectAttributeAndNormal) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    Vesk::Mechanism::RegisterGameObjectLayers();
    Engine::GameObject* plain = Engine::GameObject::Create("Plain");
    plain->SetLayer(13);
    plain->transform()->SetPosition({0, 0, 5});
    plain->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* marked = Engine::GameObject::Create("Marked");
    marked->SetLayer(13);
    marked->transform()->SetPosition({0, 0, 10});
    marked->AddComponent<Engine::BoxCollider>();
    marked->AddComponent<Attribute>()->m_MeshAttrib = M::FS_Fence;
    const int mask = 1 << 13;

    Vector3 point, normal;
    Engine::GameObject* object = nullptr;
    Attribute* attribute = nullptr;
    // The segment runs through both boxes and the nearer one is reported. It has no Attribute, so
    // that output is null even though the call succeeds.
    ASSERT_TRUE(Match::MatchUtility::IsBallCollideToObject(mask, {0, 0, 0}, {0, 0, 20}, point, object, attribute, normal));
    EXPECT_EQ(object, plain);
    EXPECT_EQ(attribute, nullptr);
    // The unit box centred on z 5 has its front face at 4.5, and the normal points back to the
    // start.
    ExpectNear(point, {0, 0, 4.5f});
    ExpectNear(normal, {0, 0, -1});
    // Starting at z 7 puts the first box behind the segment, which leaves the marked one.
    ASSERT_TRUE(Match::MatchUtility::IsBallCollideToObject(mask, {0, 0, 7}, {0, 0, 20}, point, object, attribute, normal));
    EXPECT_EQ(object, marked);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->m_MeshAttrib, M::FS_Fence);
    // The segment stops at 9, short of the face at 9.5. A miss clears the outputs, so nothing from
    // the hit before it remains.
    EXPECT_FALSE(Match::MatchUtility::IsBallCollideToObject(mask, {0, 0, 7}, {0, 0, 9}, point, object, attribute, normal));
    EXPECT_EQ(object, nullptr);
    ExpectNear(point, Vector3{});
    EXPECT_FALSE(Match::MatchUtility::IsBallCollideToObject(1 << 12, {0, 0, 0}, {0, 0, 20}, point, object, attribute,
                                                            normal));
    Engine::Application::Reset();
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace BallQueryTestLocal

}  // namespace BallTest
