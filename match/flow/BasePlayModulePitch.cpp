// The handlers of one pitch: its wait, release, motion and flight, the batted ball, the end of a
// pitch without a hit, the wild pitch and the pick-off throw.
#include "match/flow/BasePlayModule.h"

#include "base/settings/GameSetting.h"
#include "match/acts/Batting.h"
#include "match/acts/GameAct.h"
#include "match/acts/Pitching.h"
#include "match/camera/GameCamera.h"
#include "match/flow/ActState.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameUtil.h"
#include "match/flow/PlayCues.h"
#include "match/flow/PlayEvents.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"
#include "match/hub/MatchUtility.h"
#include "match/hub/PlayFlowLinks.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/Spline.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameGlobal.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/card/PlayerDefinePitch.h"
#include "tables/card/PlayerPitchStat.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tables/rules/IngameCommonTBL.h"

#include <algorithm>
#include <cmath>

namespace Match {

namespace {

using PlayCues::Direct;
using PlayCues::IsLeft;
using PlayCues::Say;
using PlayCues::Sound;

using S = GameStateType;
using D = IngameDirectionType;
using C = CommentarySituation;
using E = EffectSoundType;
using DE = Vesk::Mechanism::DEFENSE_EVENT_TYPE;
using OE = Vesk::Mechanism::OFFENSE_EVENT_TYPE;
using JE = Vesk::Mechanism::JUDGE_EVENT_TYPE;
using MB = Vesk::Mechanism::MBaseType;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

// A null ball counts as no pitch, so callers may use the pointer without a further check once this
// returns true.
bool IsPitchBall(const Vesk::Mechanism::BallManager* ball) {
    return ball && ball->GetBallType() == BallType::PitchBall;
}

// The plate plane is z = 0: a 2D pitch position such as (0.2, 0.9) becomes the point (0.2, 0.9,
// 0). A pitch flies towards it from positive z.
Engine::Vector3 PlateTarget(Engine::Vector2 p) { return {p.x, p.y, 0.0f}; }

Engine::Vector3 HandPos(const Player* pitcher) {
    return pitcher ? pitcher->GetPitchHandPos() : Engine::Vector3{0.0f, 1.7f, 18.44f};
}

}  // namespace

void BasePlayModule::OnEnterThrowWait() {
    const Team* defense = defenseTeam();
    const Team* attack = attackTeam();
    // The control report needs the manager and both teams and is skipped if one is missing; the
    // wait event below is sent in either case.
    if (gameMgr && defense && attack) {
        PlayEvents::ControlType(defense->isControl(), defense->isAI(), gameMgr->isAutoDefense, attack->isControl(),
                                attack->isAI(), gameMgr->isAutoRunning);
    }
    PlayEvents::Defense(DE::PitcherThrowWait, -1);
}

void BasePlayModule::OnEnterThrowRelease() {
    const Team* attack = attackTeam();
    GameCamera* camera = gameCamera();
    // The pitcher camera is switched here only while the user's team is not batting. The last
    // argument passes on the state that asked for it.
    if (camera && attack && !attack->isMyTeam())
        camera->ActivePitcherCamera(IsLeft(pitcher()), false, static_cast<int>(S::ThrowRelease));
}

// Prepares the pitch before the ball leaves the hand. The order matters: the path is built before
// the batting AI receives the ball, and an ordered walk leaves for ThrowEnd without any motion
// event. Both branches then reach the prediction check at the end.
void BasePlayModule::OnEnterThrowStart() {
    GameInfo* info = gameInfo();
    if (!info || !gameMgr) return;
    GameAct* act = gameAct();
    GameAct::Batting* batting = act ? act->batting() : nullptr;
    const Engine::Vector2 pitchPos = info->pitchPos();
    if (batting) batting->CalcAutoTrackingPos(pitchPos);
    // This timer measures from the start of the motion; OnEnterHit reads it and stores the value
    // as the hit time.
    gameMgr->FromPitcherThrowTimer().Active(true);
    Vesk::Mechanism::BallManager* ball = ballMgr();
    if (ball) {
        // A sample path from the hand position at this moment. OnEnterThrow builds the path again
        // once the ball is released, from where the hand is by then.
        ball->BuildSplinePoint_Sample(BallDataTBL::GetBallData(info->pitchTID(), true), info->ballMovement(),
                                      HandPos(pitcher()), PlateTarget(pitchPos));
    }
    if (info->hitResult() == HitResult::Balls) {
        // An ordered walk: no pitch is thrown.
        info->SetIBB(true);
        PlayFlowLinks::Current().OnResetRunner();
        // The IBB flag is already set when this change is asked for. OnEnterThrowEnd tests it and
        // leaves the Balls result alone; without it the result would be worked out from a pitch
        // that was not thrown.
        SetGameState(S::ThrowEnd);
    } else {
        Player* p = pitcher();
        if (p) p->ActiveErrorMark(static_cast<int>(info->carelessPitch()));
        const Team* attack = attackTeam();
        // The AI gets the ball after the sample path above was built for this pitch, so this must
        // not move ahead of that call.
        if (batting && attack && attack->isAI()) batting->SetupBattingAI(ball);
        Say(gameSound(), C::Pitching);
        // A bad release is shown through the interface, with the pitcher as the player it
        // concerns.
        if (info->pitchRelease() == PitchRelease::Bad) {
            if (GameInterface* gi = gameInterface()) gi->ExeDelegate("OnShowExclamationError", {p, 1});
        }
        // The vector comes from the indicator position, not from pitchPos, to which the ball
        // flies. It goes out ahead of the motion start events.
        PlayEvents::ParameterVector(PlateTarget(info->pitchIndicatorPos()));
        PlayEvents::Offense(OE::PitcherThrowMotionStart, -1);
        PlayEvents::Defense(DE::PitcherThrowMotionStart, -1);
        PlayEvents::Judge(JE::PitcherThrowWait, MB::None, false);
    }
    if (batting) batting->CheckPredictionHit(pitchPos);
}

// Releases the ball: gives it the pitch type and its real path, then lets the checks that depend
// on that path run. OnUpdateThrow moves the ball along it from here on.
void BasePlayModule::OnEnterThrow() {
    GameInfo* info = gameInfo();
    if (!info) return;
    Player* p = pitcher();
    if (p) p->ActivePitchPowerEffect(true);
    Vesk::Mechanism::BallManager* ball = ballMgr();
    const Team* defense = defenseTeam();
    if (ball) {
        // The type must be set on release, because the later clean-up in OnUpdateThrow,
        // OnEnterThrowEnd, OnEnterThrowWildPitch and OnEnterNotOut acts only on a ball of this
        // type.
        ball->SetBallType(BallType::PitchBall);
        ball->BuildSplinePoint(BallDataTBL::GetBallData(info->pitchTID(), true), info->ballMovement(), HandPos(p),
                               PlateTarget(info->pitchPos()), defense && defense->isAI());
    }
    GameAct* act = gameAct();
    // The check takes the ball itself, so it comes after the real path is built; earlier it would
    // meet the sample path from OnEnterThrowStart.
    if (act && act->pitching()) act->pitching()->OnCheckHitByPitch(ball);
    if (p) {
        p->IncPitchCount(0);
        // Replaces the careless type that OnEnterThrowStart put on the pitcher's mark, now that
        // the pitch has left the hand.
        p->ActiveErrorMark(static_cast<int>(CarelessPitchType::Max));
    }
    PlayEvents::Offense(OE::EnterThrow, -1);
    // An AI bunt goes in through the interface's bunt press, with the type the batting part has
    // chosen. The condition also proves act and its batting part non-null for the call.
    if (GameInterface* gi = gameInterface(); gi && act && act->batting() && act->batting()->aiBunt)
        gi->OnPressBunt(act->batting()->aiBuntType);
    const Team* attack = attackTeam();
    if (attack && attack->isControl()) Sound(gameSound(), E::PitchBall);
    if (info->isSteal()) Say(gameSound(), C::Steal);
    SetIndicatorStartPos();
}

// Places the start of the pitch indicator for the current pitch. With turn and count both 0 it is
// the zero position; otherwise it is moved away from there in the direction and by the distance
// that IndicatorStart works out.
void BasePlayModule::SetIndicatorStartPos() {
    GameAct* act = gameAct();
    const GameInfo* info = gameInfo();
    const Player* p = pitcher();
    if (!act || !act->pitching() || !info) return;
    const PlayerPitchStat* stat = p && p->playerAttribute() ? p->playerAttribute()->GetPitch(info->pitchTID()) : nullptr;
    // The stat may still be null here, when there is no pitcher, no attribute or no such pitch. It
    // is tested only after the zero case, which does not need it.
    const GameUtil::PitchIndicators indicators = GameUtil::GetPitchDirIndicatorsData(stat);
    const Engine::Vector2 zero = Instance::Ball::zeroPosition();
    if (indicators.turn == 0 && indicators.count == 0) {
        act->pitching()->SetIndicatorStartPos(zero.x, zero.y);
        return;
    }
    // From here on, a missing stat or table row leaves the indicator where it was.
    if (!stat) return;
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(stat->pitchTID);
    if (!row) return;
    const Engine::Vector2 start = IndicatorStart(zero, indicators.turn, indicators.count, row->pitchDistanceOffset);
    act->pitching()->SetIndicatorStartPos(start.x, start.y);
}

// Turns a direction step and a strength into a point around zero. Each turn is 45 degrees: turn 1
// gives theta 180, straight down; turn 3 gives 90, to positive x; turn 5 gives 0, straight up;
// turn 7 gives -90, to negative x.
Engine::Vector2 BasePlayModule::IndicatorStart(Engine::Vector2 zero, int turn, int count, float distanceOffset) {
    const float theta = 225.0f - 45.0f * static_cast<float>(turn);
    // One is added to count, so count 0 still moves the start by a fifth of the offset. With an
    // offset of 1, count 0 gives 0.2 and count 4 gives 1.0.
    const float k = static_cast<float>(count + 1) * 0.2f * distanceOffset;
    constexpr float rad = 3.14159265358979f / 180.0f;
    // Sine drives x and cosine drives y, so angles are measured from the positive y axis. For zero
    // at (0, 1), turn 3 and k = 0.4 the result is (0.4, 1). The exact comparison below works
    // because theta is built from whole multiples of 45, which a float holds exactly.
    const float x = zero.x + k * std::sin(theta * rad);
    // At a quarter turn the cosine is only rounding noise.
    const float y = std::fabs(theta) == 90.0f ? zero.y : zero.y + k * std::cos(theta * rad);
    return {x, y};
}

// Moves the pitch along its path and, when the flight is over without a hit, picks the next state.
// The bunt and the batting AI are served in the same update, after the ball has moved.
void BasePlayModule::OnUpdateThrow() {
    GameInfo* info = gameInfo();
    if (!info) return;
    Vesk::Mechanism::BallManager* ball = ballMgr();
    const Team* attack = attackTeam();
    GameAct* act = gameAct();
    // The flight ends at whichever comes first: the path ratio reaches 1, or the ball is more than
    // 1 behind the plate plane. A missing ball or path counts as ended, so the state cannot hang
    // on it.
    const bool flying = ball && ball->splineBall() && ball->pitchRatio() < 1.0f && ball->GetBallPos().z >= -1.0f;
    if (flying) {
        // The clock is lifted to at least 0.05 before it drives the ball: an update at 0.02 places
        // the ball where it belongs at 0.05, and the timer runs on from there.
        playTimer_.Time(std::max(playTimer_.Time(), 0.05f));
        ball->UpdateBallLocation(playTimer_.Time(), info->ballReachTime());
    } else if (!info->isHit()) {
        if (IsPitchBall(ball)) {
            GameCamera* camera = gameCamera();
            // With the catcher's arm camera active the ball object is only hidden and the ball is
            // not destroyed. OnEnterThrowEnd makes the same distinction.
            if (camera && camera->isActiveCatcherArm()) {
                if (Engine::GameObject* go = ball->ballObject()) go->SetActive(false);
            } else {
                ball->DestroyBall();
            }
        }
        // A batting side that is neither the user's nor an AI must first have its end of the throw
        // flagged. Until then no state change is made and this branch is tried again on the next
        // update.
        if ((attack && (attack->isMyTeam() || attack->isAI())) || info->isAttackThrowEnd()) {
            // Must run before the branches below, which read the wild pitch flag; OnEnterNotOut
            // uses the same flag to choose its event.
            if (act && act->pitching()) act->pitching()->OnCheckWildPitch(ball);
            // The not-out case is tested ahead of the plain wild pitch, so a pitch that is both
            // goes to NotOut. In both cases ThrowEnd is set first, so the pitch is closed before
            // the follow-up state begins.
            if (GameAct::IsNotOutSituation(info)) {
                SetGameState(S::ThrowEnd, true);
                SetGameState(S::NotOut);
            } else if (info->isWildPitch()) {
                SetGameState(S::ThrowEnd, true);
                SetGameState(S::ThrowWildPitch);
            } else {
                SetGameState(S::ThrowEnd);
            }
        }
    }
    if (info->hitResult() == HitResult::Balls || !attack) return;
    if (attack->isControl() && info->isBuntReady()) {
        const float reach = info->ballReachTime();
        const Spline* path = ball ? ball->splineBall() : nullptr;
        // Looks ahead by the bunt timing to see whether the ball will be at the plate by then.
        // With a reach time of 0.5, a clock at 0.40 and a lead of 0.05, the path is read at 0.9 of
        // its length. The test on reach keeps the division from a zero divisor.
        const bool atBat = path && reach > 0.0f &&
                           path->FindPosition((playTimer_.Time() + GameGlobal::Inst().buntHitTiming) / reach).z < 0.1f;
        GameInterface* gi = gameInterface();
        // A finished path also releases the bunt, so it is let go even if the look-ahead did not
        // catch the ball near the plate.
        if (gi && (atBat || (ball && ball->pitchRatio() >= 1.0f))) gi->OnReleaseBunt(info->buntType());
    }
    if (attack->isAI() && act && act->batting()) act->batting()->CheckBattingAI(ball);
}

void BasePlayModule::OnExitThrow() {
    if (Player* p = pitcher()) p->ActivePitchPowerEffect(false);
}

// OnUpdateHit uses this to wait for the cut-scene started in OnEnterHit. The distance test there
// has to stay the same as this one, or the wait would not match the scene.
bool BasePlayModule::IsBigHomerun() const {
    const GameInfo* info = gameInfo();
    return info && info->hitResult() == HitResult::Homerun && info->impactDistance() > GameGlobal::bigHomerunDistance;
}

// Gives the batted ball its sounds, commentary and turn result. Bunts and full swings are kept
// apart because their fouls count differently; the crowd at the end is common to both.
void BasePlayModule::OnEnterHit() {
    GameInfo* info = gameInfo();
    if (!info || !gameMgr) return;
    Player* b = batter();
    if (b) b->ActiveHitPowerEffect(true);
    if (auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER()) board->SetHitTime(gameMgr->FromPitcherThrowTimer().Time());
    IGameSound* sound = gameSound();
    const Team* attack = attackTeam();
    const float distance = info->impactDistance();
    // Cleared on each hit, so that the length of an earlier home run scene does not carry over
    // into the wait in OnUpdateHit.
    homerunDirectionTime_ = 0.0f;
    if (info->isBuntReady()) {
        Say(sound, C::Bunt);
        Sound(sound, E::Bunt);
        if (info->isFoul()) {
            // A foul bunt with two strikes is an out: at 0 or 1 strikes the result is Foul, at 2
            // it is Out. The swing branch below gives Foul at any count.
            info->SetTurnResult(info->strikeCount() < 2 ? TurnResult::Foul : TurnResult::Out);
            PlayEvents::Judge(JE::TurnResult, MB::None, false);
        }
    } else {
        // The longest range is tested first; a ball beyond outFieldDistance would otherwise also
        // match the shorter inFieldDistance.
        Sound(sound, distance > GameGlobal::outFieldDistance ? E::Hit3
                     : distance > GameGlobal::inFieldDistance ? E::Hit2
                                                              : E::Hit1);
        if (info->isFoul()) {
            Say(sound, C::FoulBall);
            info->SetTurnResult(TurnResult::Foul);
            PlayEvents::Judge(JE::TurnResult, MB::None, false);
        } else {
            GameCamera* camera = gameCamera();
            if (camera && attack && attack->isControl() && distance > GameGlobal::bigHitDistance) camera->Shake();
            const Engine::Vector3 landing = Instance::Ball::GetImpactPosition(0);
            if (MatchUtility::DistanceFromFenseToPosition(landing) < IngameCommonTBL::GetData(IngameCommonData::Longhit_Checker))
                GameSetting::PlayVibrate();
            if (info->hitResult() == HitResult::Homerun) {
                Say(sound, C::Homerun);
                // Direct returns the time that OnUpdateHit then waits. Shorter home runs start no
                // scene here and use the fixed delay instead.
                if (distance > GameGlobal::bigHomerunDistance)
                    homerunDirectionTime_ = Direct(gameDirection(), IsLeft(b) ? D::Homerun_L : D::Homerun_R);
            } else {
                Say(sound, distance > GameGlobal::outFieldDistance ? C::OutField : C::InField);
            }
        }
    }
    // Only the result Foul is left out. A foul ball that is caught carries FlyOut and still gets
    // the crowd. The running cheer is stopped before the new one starts.
    if (info->hitResult() != HitResult::Foul) {
        if (sound) sound->StopCheer(1.0f);
        const bool homeBats = gameMgr->attackTeam() == gameMgr->homeTeam();
        Sound(sound, homeBats ? E::CrowdCheerHit_Home : E::CrowdCheerHit_Away);
    }
}

void BasePlayModule::OnUpdateHit() {
    GameInfo* info = gameInfo();
    if (!info) return;
    const HitResult result = info->hitResult();
    const bool bigHomerun = IsBigHomerun();
    // The wait has three cases: the scene's own length for a big home run, a fixed delay for other
    // home runs, and the state's play time for everything else.
    const float wait = bigHomerun                     ? homerunDirectionTime_
                       : result == HitResult::Homerun ? HitHomerunDelayTime
                                                      : GetPlayTime(S::Hit);
    if (playTimer_.Time() < wait) return;
    const bool foul = info->isFoul();
    // The timer is still active only on the first pass beyond the wait, so the rewind starts once
    // for a fair ball. Stopping the timer before this test would suppress it.
    if (playTimer_.Active() && !foul) ActState::OnHitRewindStart();
    playTimer_.Active(false);
    // The camera follows fair balls and caught fouls. A big home run is left out because its own
    // cut-scene has been showing the ball.
    if ((!foul || result == HitResult::FlyOut) && !bigHomerun) {
        const auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER();
        // Behind the plate means more than 90 degrees in height or to either side. The absolute
        // value covers both sides, so -120 counts as well as 120.
        const bool behindCatcher = board && board->hitCatchPlayer == Role::ePP_C &&
                                   (info->LHValue() > 90.0f || std::fabs(info->LRValue()) > 90.0f);
        if (behindCatcher) {
            Direct(gameDirection(), D::BehindCatch);
        } else if (GameCamera* camera = gameCamera()) {
            Vesk::Mechanism::BallManager* ball = ballMgr();
            camera->ActiveCamera(CameraType::TraceCamera_02, false, ball ? ball->ballObject() : nullptr);
        }
        if (foul && result == HitResult::FlyOut) Say(gameSound(), C::FoulBall);
    }
    // A foul that was neither caught nor a bunt out. Nothing is left to field, so it goes straight
    // to TurnEnd, while every other ball goes to Control.
    const bool plainFoul = foul && result != HitResult::FlyOut && result != HitResult::BuntOut;
    if (plainFoul) {
        if (GameInterface* gi = gameInterface()) gi->ExeDelegate("OnTurnResult", {TurnResult::Foul, static_cast<Player*>(nullptr)});
        Say(gameSound(), C::Foul);
        Sound(gameSound(), E::CallFoul);
        // A foul adds a strike only up to the second: a count of 1 becomes 2, and a count of 2
        // stays 2.
        if (info->strikeCount() <= 1) {
            info->IncStrikeCount();
            if (GameInterface* gi = gameInterface()) gi->ExeDelegate("OnRefreshScoreBoard", {});
        }
    }
    SetGameState(plainFoul ? S::TurnEnd : S::Control);
}

void BasePlayModule::OnExitHit() {
    if (Player* b = batter()) b->ActiveHitPowerEffect(false);
}

// The three tests are independent, so a double steal sends one event for each runner, with the
// base he is heading for.
void BasePlayModule::JudgeSteals() const {
    const GameInfo* info = gameInfo();
    if (!info) return;
    if (info->steal1Bto2B()) PlayEvents::Judge(JE::Steal, MB::Base2, false);
    if (info->steal2Bto3B()) PlayEvents::Judge(JE::Steal, MB::Base3, false);
    if (info->steal3BtoHB()) PlayEvents::Judge(JE::Steal, MB::BaseH, false);
}

void BasePlayModule::OnEnterThrowEnd() {
    GameInfo* info = gameInfo();
    if (!info) return;
    Vesk::Mechanism::BallManager* ball = ballMgr();
    if (IsPitchBall(ball)) {
        GameCamera* camera = gameCamera();
        if (camera && camera->isActiveCatcherArm()) PlayEvents::Defense(DE::PitcherThrowEnd, -1);
        else ball->DestroyBall();
    }
    // For a user's or AI batting side the result is computed here from where the path crosses the
    // plate plane. For another side the result already in info is kept.
    const Team* attack = attackTeam();
    // An ordered walk keeps its ball four: no pitch crossed the zone.
    if (attack && (attack->isMyTeam() || attack->isAI()) && !info->isIBB())
        info->SetHitResult(GameAct::CalcNonHitResult(info, ball ? ball->splineZeroPos() : Engine::Vector2{}));
    ActState::OnThrowEnd();
    if (info->isSteal() && info->outCount() <= 2) {
        // With a wild pitch the steal is not started here, because OnUpdateThrow sets NotOut or
        // ThrowWildPitch right after this state and that handler goes on to Control.
        if (!info->isWildPitch()) {
            // Arms the one camera switch that IsEnabledTurnEnd makes later in the steal.
            enableStealCam_ = true;
            PlayEvents::Defense(DE::RunnerSteal, -1);
            JudgeSteals();
            ActState::OnDirectionSteal();
            SetGameState(S::Control);
        }
    } else if (info->hitResult() == HitResult::StrikeOut) {
        ActState::OnDirectionSO();
        PlayEvents::Defense(DE::StrikeOut, -1);
    }
    PlayEvents::Judge(JE::TurnResult, MB::None, false);
}

void BasePlayModule::OnEnterThrowWildPitch() {
    const GameInfo* info = gameInfo();
    Vesk::Mechanism::BallManager* ball = ballMgr();
    if (IsPitchBall(ball)) ball->DestroyBall();
    // With fewer than three outs the runners may still move, so play goes on in Control. After the
    // third out only a strikeout scene can follow.
    if (info && info->outCount() <= 2) {
        enableStealCam_ = true;
        PlayEvents::Defense(DE::WildPitch, -1);
        PlayEvents::Judge(JE::WildPitch, MB::None, false);
        ActState::OnDirectionWildPitch();
        SetGameState(S::Control);
    } else if (info && info->hitResult() == HitResult::StrikeOut) {
        ActState::OnDirectionSO();
    }
    PlayEvents::Offense(OE::WildPitch, -1);
}

void BasePlayModule::OnEnterHold() {
    const GameInfo* info = gameInfo();
    if (!info || !gameMgr) return;
    IGameSound* sound = gameSound();
    Say(sound, C::Hold);
    Sound(sound, gameMgr->defenseTeam() == gameMgr->homeTeam() ? E::CrowdJeer_Home : E::CrowdJeer_Away);
    // Third base is the default; the branches below replace it for first and second. Second base
    // also has two scenes, depending on whether the user's team is batting.
    MB base = MB::Base3;
    D direction = D::Hold_3B;
    if (info->holdBase() == BaseType::Base_1) {
        base = MB::Base1;
        direction = D::Hold_1B;
    } else if (info->holdBase() == BaseType::Base_2) {
        const Team* attack = attackTeam();
        base = MB::Base2;
        direction = attack && attack->isMyTeam() ? D::Hold_2B_Att : D::Hold_2B_Def;
    }
    Direct(gameDirection(), direction);
    PlayEvents::Judge(JE::HoldBase, base, false);
    // A runner already stealing turns the pick-off into a live play at once, so OnUpdateHold does
    // not have to wait for the throw.
    if (info->isSteal()) {
        enableStealCam_ = true;
        JudgeSteals();
        SetGameState(S::Control);
    }
}

void BasePlayModule::OnUpdateHold() {
    const GameInfo* info = gameInfo();
    if (!info || !PlayTimePassed(S::Hold)) return;
    // A missed catch frees the runners, so play continues in Control. Otherwise the turn ends only
    // when the actors allow it and no steal is on; until then this is asked again on each update.
    if (PlayFlowLinks::Current().IsHoldCatchMiss()) {
        if (GameCamera* camera = gameCamera()) {
            Vesk::Mechanism::BallManager* ball = ballMgr();
            camera->ActiveCamera(CameraType::Steal_Defense, false, ball ? ball->ballObject() : nullptr);
        }
        playTimer_.Active(false);
        SetGameState(S::Control);
    } else if (Vesk::Mechanism::Utility::IsEnableTurnEnd(true) && !info->isSteal()) {
        playTimer_.Active(false);
        SetGameState(S::TurnEnd);
    }
}

}  // namespace Match
