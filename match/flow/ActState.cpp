/*
 * Turns the reports of a running play into their consequences: pitch, hit, ball and base events
 * come in, and counts, turn results, sounds, commentary, camera shots and cut-scenes go out. State
 * lives in the current match's GameInfo and in the runner links, so the methods look these up on
 * each call. A throw's end sets the counts from the stored hit result, a hit launches the ball
 * from stored values, and judge reports go through OnJudgeRunnerOut, where an out is counted. The
 * OnDirection methods then pick the shots and cut-scenes without touching the counts.
 */
#include "match/flow/ActState.h"

#include "base/settings/GameSetting.h"
#include "club/records/UserPlayPattern.h"
#include "engine/math/Random.h"
#include "match/acts/GameForceSystem.h"
#include "match/camera/GameCamera.h"
#include "match/data/GameSituation.h"
#include "match/flow/GameInterface.h"
#include "match/flow/PlayCues.h"
#include "match/flow/PlayEvents.h"
#include "match/hub/GameManager.h"
#include "match/hub/IMatchProtocol.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"
#include "match/hub/MatchUtility.h"
#include "match/hub/PlayFlowLinks.h"
#include "match/hub/RecordLinks.h"
#include "match/record/GameRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/ai/AIDefenseConstTBL.h"

#include <cmath>

namespace Match {

namespace {

using PlayCues::IsLeft;
using PlayCues::Runners;

using Vesk::Mechanism::AI_REPORT;
using Vesk::Mechanism::MBaseType;
using Vesk::Mechanism::RunnerCountType;
using DE = Vesk::Mechanism::DEFENSE_EVENT_TYPE;
using OE = Vesk::Mechanism::OFFENSE_EVENT_TYPE;
using JE = Vesk::Mechanism::JUDGE_EVENT_TYPE;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;
using D = IngameDirectionType;
using C = CommentarySituation;
using E = EffectSoundType;

// Looks the match up on every call instead of keeping a pointer, so between matches it gives null
// and the code using it does nothing.
GameInfo* Info() {
    GameManager* mgr = ActState::gameMgr();
    return mgr ? mgr->gameInfo() : nullptr;
}

IGameSound* Sound() {
    GameManager* mgr = ActState::gameMgr();
    return mgr ? mgr->gameSound() : nullptr;
}

void Play(E type) {
    if (IGameSound* sound = Sound()) sound->PlaySound(static_cast<int>(type));
}

void Say(C type) {
    if (IGameSound* sound = Sound()) sound->PlayCommentary(type);
}

void StopCheer(float fade) {
    if (IGameSound* sound = Sound()) sound->StopCheer(fade);
}

float Direct(D type, bool mirror = false, Role position = Role::TOTAL) {
    GameManager* mgr = ActState::gameMgr();
    IGameDirection* direction = mgr ? mgr->gameDirection() : nullptr;
    return direction ? direction->PlayDirection(type, mirror, position, false) : 0.0f;
}

void Vibrate() { GameSetting::PlayVibrate(); }

Vesk::Mechanism::BallManager* Ball() {
    return Vesk::Mechanism::BallManager::Current();
}

Engine::GameObject* BallObject() {
    Vesk::Mechanism::BallManager* ball = Ball();
    return ball ? ball->ballObject() : nullptr;
}

void Camera(CameraType type) {
    if (ActState::gameMgr()) GameCamera::Inst().ActiveCamera(type, false, BallObject());
}

bool CatcherArm() { return ActState::gameMgr() && GameCamera::Inst().isActiveCatcherArm(); }

Team* Attack() {
    GameManager* mgr = ActState::gameMgr();
    return mgr ? mgr->attackTeam() : nullptr;
}

Team* Defense() {
    GameManager* mgr = ActState::gameMgr();
    return mgr ? mgr->defenseTeam() : nullptr;
}

// Not the opposite of UserFields: when neither side is the user's, or there is no match, both are
// false, so an else branch after either one also covers a game the user only watches.
bool UserAttacks() { return Attack() && Attack()->isMyTeam(); }
bool UserFields() { return Defense() && Defense()->isMyTeam(); }
// The side whose plays this client decides: the user's or a computer team.
bool DefenseDecides() { return Defense() && (Defense()->isMyTeam() || Defense()->isAI()); }

void ShowTurnResult(TurnResult result, Player* player) {
    // Stored before the delegate runs, so a listener that reads the turn result from the match
    // already finds the new one.
    if (GameInfo* info = Info()) info->SetTurnResult(result);
    if (GameInterface* gi = Instance::gameInterface()) gi->ExeDelegate("OnTurnResult", {result, player});
}

void RefreshScoreBoard() {
    if (GameInterface* gi = Instance::gameInterface()) gi->ExeDelegate("OnRefreshScoreBoard", {});
}

void CatcherCatchEnd() { Vesk::Mechanism::Instance::SetParameterBool(Role::ePP_C, "bCatcherCatchEnd", true); }

void CatcherDetail(int type) { Vesk::Mechanism::Instance::SetParameterInt(Role::ePP_C, "CatcherCatchDetailType", type); }

void ResetRunnersSteal() { PlayFlowLinks::Current().OnResetRunner(); }

void MakeHitBall(Vesk::Mechanism::BallManager& ball, const GameInfo& info) {
    ball.MakeHitBall(info.hitPos(), info.LHValue(), info.LRValue(), info.hitForce(), info.hitSlice(),
                     info.sliceAngle(), info.slicePoint());
}

// Distance from the origin along the ground, the height y left out: (30, 12, 40) gives sqrt(900 +
// 1600) = 50.
float HorizontalDistance(Engine::Vector3 p) { return std::sqrt(p.x * p.x + p.z * p.z); }

bool IsBattedBall() {
    Vesk::Mechanism::BallManager* ball = Ball();
    return ball && ball->GetBallType() == BallType::HitBall;
}

// The direction of the batter of a pitch's end, mirrored by his hand.
void BatterDirection(D left, D right) {
    const Team* attack = Attack();
    const bool isLeft = IsLeft(attack ? attack->curBatter() : nullptr);
    Direct(isLeft ? left : right, isLeft, Role::ePP_BATTER);
}

}  // namespace

GameManager* ActState::gameMgr() { return Instance::gameMgr(); }

void ActState::OnPitching() {
    GameManager* mgr = gameMgr();
    // Throw is entered only from ThrowStart, so a repeated or late call cannot pull a match that
    // has moved on, say to Hit, back into Throw.
    if (mgr && mgr->GetGameState() == GameStateType::ThrowStart) mgr->SetGameState(GameStateType::Throw, true);
}

void ActState::OnPitchingEnd() { PlayEvents::Offense(OE::Pitching_End, -1); }
void ActState::OnCatcherCatch() { PlayEvents::Defense(DE::Pitching_Catcher_Catch_Ready, -1); }
void ActState::OnCatcherReturn() { PlayEvents::Defense(DE::Pitching_Catcher_Return, -1); }
void ActState::OnCatcherReturn1B() { PlayEvents::Defense(DE::Pitching_Catcher_Return, 1); }
void ActState::OnCatcherReturn3B() { PlayEvents::Defense(DE::Pitching_Catcher_Return, 3); }

void ActState::OnHitBall() {
    GameManager* mgr = gameMgr();
    GameInfo* info = Info();
    // A batter hit by the pitch is left out even if isHit is set; OnThrowEnd handles him.
    if (!mgr || !info || !info->isHit() || info->isHitByPitch()) return;
    if (Vesk::Mechanism::BallManager* ball = Ball()) {
        ball->OnHit(info->hitPos());
        // Launched before the physics is read below, since the hit distance is taken from this new
        // flight's impact position.
        MakeHitBall(*ball, *info);
        if (info->isFoul() && mgr->gameForce()) mgr->gameForce()->End();
        if (const BallPhysics* physics = ball->ballPhysics())
            info->SetHitDistance(HorizontalDistance(physics->GetImpactPosition(0)));
    } else if (info->isFoul() && mgr->gameForce()) {
        // Without a ball there is no flight or distance to set, but a foul still ends the game
        // force, and the Hit state and events below still follow.
        mgr->gameForce()->End();
    }
    PlayEvents::Offense(OE::Hit, -1);
    mgr->SetGameState(GameStateType::Hit, true);
    PlayEvents::Defense(DE::Hit_Pitcher_Reaction, -1);
    PlayEvents::Judge(JE::Hit, MBaseType::None, false);
}

void ActState::OnRunToFirstBase() { PlayEvents::Offense(OE::ChangeBatter2Runner, -1); }

void ActState::OnHitRewindStart() {
    const GameInfo* info = Info();
    Vesk::Mechanism::BallManager* ball = Ball();
    // Rebuilds the flight from the hit values still stored in GameInfo, so the replay starts from
    // the same input as OnHitBall. Unlike there, the hit distance and the game state stay as they
    // are.
    if (info && ball) MakeHitBall(*ball, *info);
    PlayEvents::Defense(DE::HitRewind, -1);
    PlayEvents::Offense(OE::HitRewind, -1);
    PlayEvents::Judge(JE::HitRewind, MBaseType::None, false);
}

void ActState::OnBallReport(ObjectReportType reportType) {
    GameManager* mgr = gameMgr();
    GameInfo* info = Info();
    if (!mgr || !info || !IsBattedBall()) return;
    const HitResult result = info->hitResult();
    switch (reportType) {
        case ObjectReportType::BallDead:
            if (result == HitResult::Homerun) {
                mgr->SetGameState(GameStateType::HomeRun, true);
            } else if (result == HitResult::GroundDouble) {
                ShowTurnResult(TurnResult::GroundRuleDouble, nullptr);
                PlayEvents::Offense(OE::GroundDouble, -1);
            }
            // The ball goes once its result has been handled, and the camera target is cleared
            // with it so that the camera does not go on following a destroyed object.
            if (Vesk::Mechanism::BallManager* ball = Ball()) ball->DestroyBall();
            GameCamera::Inst().SetTarget(nullptr);
            break;
        case ObjectReportType::BallEnd:
            if (result == HitResult::GroundDouble) PlayEvents::Offense(OE::GroundDouble, -1);
            break;
        case ObjectReportType::BallImpact:
            if (result == HitResult::BuntOut) {
                OnJudgeRunnerOut(Role::ePP_BATTER, true, false);
                PlayEvents::Judge(JE::BaseJudgement, MBaseType::BaseH, true);
            } else if (result == HitResult::GroundBall) {
                Vesk::Mechanism::BallManager* ball = Ball();
                const BallPhysics* physics = ball ? ball->ballPhysics() : nullptr;
                Engine::Vector3 point;
                int index = -1;
                // A collision with index 0 sounds the fence and rules out the fair call. Otherwise
                // the call needs both a wide LRValue and distance: -45 at 35 calls fair, while -45
                // at 20, or 30 at 35, stays silent.
                if (physics && physics->IsCollision(point, index) && index == 0) {
                    Play(E::FenceHit);
                } else if (std::fabs(info->LRValue()) > 40.0f && ball && HorizontalDistance(ball->GetBallPos()) > 30.0f) {
                    Play(E::CallFair);
                }
            }
            break;
        default: break;
    }
}

// Applies one safe or out call to a runner. The role must still have a runner entry; if the player
// or the entry is missing, it returns with no event and no out. The entry is fetched before the
// events go out, so the test for home uses the base he was heading to.
void ActState::OnJudgeRunnerOut(Role position, bool isOut, bool isFlyOut) {
    GameManager* mgr = gameMgr();
    GameInfo* info = Info();
    Player* player = Instance::GetPlayer(position);
    const std::optional<FlowRunner> runner = PlayFlowLinks::Current().GetRunner(position);
    if (!mgr || !info || !player || !runner) return;
    const bool home = runner->targetBase == MBaseType::BaseH;
    if (!isOut) {
        PlayEvents::Offense(OE::OnBaseSafe, static_cast<int>(position));
        PlayEvents::Judge(JE::BaseJudgement, runner->targetBase, false);
        info->SetTurnResult(TurnResult::Safe);
        // Commentary for a safe runner is kept for plays with nobody dead. A steal is praised only
        // if this runner's own steal was on: the runner from first needs steal1Bto2B, whatever the
        // others did.
        if (Runners(RunnerCountType::dead) == 0) {
            if (!info->isSteal()) {
                if (info->holdBase() != BaseType::Max) Say(C::HoldJudge);
            } else if ((position == Role::ePP_RUNNER_1B && info->steal1Bto2B()) ||
                       (position == Role::ePP_RUNNER_2B && info->steal2Bto3B()) ||
                       (position == Role::ePP_RUNNER_3B && info->steal3BtoHB())) {
                Say(C::StealSuccess);
            }
        }
        ShowTurnResult(TurnResult::Safe, player);
        Play(home ? E::CallHomeSafe : E::CallSafe);
        return;
    }
    PlayEvents::Offense(isFlyOut ? OE::OnFlyOut : OE::OnBaseOut, static_cast<int>(position));
    StopCheer(1.0f);
    info->IncOutCount();
    RefreshScoreBoard();
    ShowTurnResult(TurnResult::Out, nullptr);
    Play(home ? E::CallHomeOut : E::CallOut);
    // Read only after the out event has been sent, so the count can include this runner: 1 is a
    // single out, 2 a double play, and any other count gets no commentary.
    const int dead = Runners(RunnerCountType::dead);
    if (dead == 2) {
        Vesk::Log::Warning(nullptr, "[병살]성공! {0}회{1} {2}아웃 병살 성공!", info->inning(),
                           info->inningType() == InningType::Bottom ? "말" : "초", info->outCount());
        Say(C::DoublePlay);
    } else if (dead == 1) {
        const HitResult result = info->hitResult();
        // The first match wins: an out during a steal is a failed steal even if a hold was also
        // on. A plain strikeout gets no line here, since OnThrowEnd has already spoken it.
        if (info->isSteal()) Say(C::StealFail);
        else if (info->holdBase() != BaseType::Max) Say(C::HoldJudge);
        else if (result == HitResult::FlyOut && info->isFoul()) Say(C::FoulFlyOut);
        else if (result == HitResult::GroundBall) Say(C::DefenderThrowResult);
    }
}

void ActState::OnJudgeReport(AI_REPORT report, Role position, MBaseType targetBase) {
    OnJudgeReport(report, Instance::GetPlayer(position), targetBase);
}

// Refuses reports that no longer matter, decides by report type, then shows the decision at the
// base. What player means depends on the report: for a tag he is the runner, while a base catch or
// reach by a defender finds the runner from targetBase.
void ActState::OnJudgeReport(AI_REPORT report, Player* player, MBaseType targetBase) {
    GameManager* mgr = gameMgr();
    GameInfo* info = Info();
    if (!mgr || !info || !player) return;
    PlayFlowLinks& links = PlayFlowLinks::Current();
    const std::optional<FlowRunner> runner = links.GetRunner(player->actorPosition());
    const HitResult result = info->hitResult();
    // After the third out or the end of the game a late report is dropped; judged, it could raise
    // the out count to four.
    if (info->IsGameEnd() || info->outCount() >= 3) return;
    // A foul ball puts nobody out except through a caught fly or a bunt out, so base reports
    // during other fouls are ignored.
    if (info->isFoul() && result != HitResult::FlyOut && result != HitResult::BuntOut) return;
    if (result == HitResult::GroundDouble || result == HitResult::Homerun) return;
    const int kind = static_cast<int>(report);
    if (kind < 1 || kind > 5) return;
    IMatchProtocol* protocol = mgr->matchProtocol();

    std::optional<bool> decision;  // true for out
    switch (report) {
        case AI_REPORT::eAR_FLY_CATCH:
            // Skips the DefenseDecides test that the other reports face, and puts out the batter,
            // whoever made the report.
            OnJudgeRunnerOut(Role::ePP_BATTER, true, true);
            PlayEvents::Judge(JE::BaseJudgement, MBaseType::None, true);
            return;
        case AI_REPORT::eAR_ATTACKER_BASE_REACH: {
            links.IsValidScore(player->actorPosition());
            if (!DefenseDecides()) return;
            if (mgr->isNetworkGame()) {
                if (protocol) protocol->OnSend_N_MATCH_ATTACKER_BASE_REACH(player->actorPosition());
                return;
            }
            const int scored = Runners(RunnerCountType::score);
            // The home team wins at once in the bottom of the ninth or later, when its runs on the
            // board plus those scored in this play pass the visitors'. Trailing 3 to 4, one runner
            // home gives 4 < 4, so play goes on; a second gives 4 < 5 and the match moves to
            // Score.
            const bool walkOff = info->inning() >= 9 && info->inningType() == InningType::Bottom &&
                                 info->awayScore() < info->homeScore() + scored;
            if (!walkOff) return;
            const auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER();
            if (!(board && board->StealOrHoldOrWildPitch)) {
                const std::optional<FlowRunner> batter = links.GetRunner(Role::ePP_BATTER);
                if (batter && batter->currentBase == MBaseType::None)
                    links.SetCurrentBase(Role::ePP_BATTER, MBaseType::Base1);
            }
            mgr->SetGameState(GameStateType::Score, true);
            return;
        }
        case AI_REPORT::eAR_DEFENDER_BASE_TAG: {
            if (!runner || !DefenseDecides()) return;
            // A runner already out must not be counted twice; the report is still answered, with
            // ePP_RUNNER_TOTAL in place of a runner and no out.
            if (runner->isOut) {
                if (protocol) protocol->OnSend_N_MATCH_DEFENDER_BASE_TAG(Role::ePP_RUNNER_TOTAL, Role::ePP_NONE, false);
                return;
            }
            // Having reached the base makes him safe. The call is applied here first and then sent
            // with the same value, so what is sent matches what was counted.
            const bool out = !runner->isBaseReach;
            OnJudgeRunnerOut(runner->playerRole, out, false);
            if (protocol) protocol->OnSend_N_MATCH_DEFENDER_BASE_TAG(player->actorPosition(), Role::ePP_NONE, out);
            decision = out;
            break;
        }
        case AI_REPORT::eAR_DEFENDER_BASE_CATCH:
        case AI_REPORT::eAR_DEFENDER_BASE_REACH: {
            const std::optional<FlowRunner> ahead = links.GetBaseAheadRunner(targetBase, true);
            if (!DefenseDecides()) return;
            // A catch at the base decides only for a runner who can be put out that way, or one
            // marked for a forced safe sign. With nobody to judge, that answer is sent and no sign
            // is shown.
            if (!ahead || ahead->isOut || (!ahead->isBaseCatchOutState && !ahead->forceSafeSign)) {
                if (protocol) protocol->OnSend_N_MATCH_DEFENDER_BASE_REACH(Role::ePP_RUNNER_TOTAL, Role::ePP_NONE, false);
                return;
            }
            const bool out = !ahead->isBaseReach;
            OnJudgeRunnerOut(ahead->playerRole, out, false);
            if (protocol) protocol->OnSend_N_MATCH_DEFENDER_BASE_REACH(ahead->playerRole, Role::ePP_NONE, out);
            decision = out;
            break;
        }
        default: return;
    }
    if (decision) PlayEvents::Judge(JE::BaseJudgement, targetBase, *decision);
}

void ActState::OnThrowEnd() {
    GameManager* mgr = gameMgr();
    GameInfo* info = Info();
    if (!mgr || !info) return;
    PlayEvents::Offense(OE::ThrowEnd, -1);
    // A swingType of -1 means the batter did not swing. He then gets BatterHitCancel on a strike
    // or ball, and strikes take their called commentary.
    const bool swung = info->swingType() != -1;
    switch (info->hitResult()) {
        case HitResult::Strike: {
            if (!swung) PlayEvents::Offense(OE::BatterHitCancel, -1);
            // Raised before the call is chosen, so strikeCount is the new count: the first strike
            // gives 1 and CallStrike, the second 2 and CallStrike2.
            info->IncStrikeCount();
            ShowTurnResult(TurnResult::Strike, nullptr);
            if (info->isWildPitch() && Runners(RunnerCountType::normal) >= 1) Say(C::WildPitch);
            else Say(swung ? C::SwingStrike : C::Strike);
            Play(E::CatcherCatch);
            Play(info->strikeCount() == 1 ? E::CallStrike : E::CallStrike2);
            CatcherCatchEnd();
            break;
        }
        case HitResult::Ball: {
            if (!swung) {
                PlayEvents::Offense(OE::BatterHitCancel, -1);
                PlayEvents::Judge(JE::TurnResult, MBaseType::None, false);
            }
            Say(info->isWildPitch() ? C::WildPitch : C::Ball);
            Play(E::CatcherCatch);
            // Here the call comes before the increment, so the count is taken one ahead: with one
            // ball on the board nth is 2 and CallBall2 plays. Moving IncBallCount up without
            // dropping the + 1 would announce a ball too many.
            const int nth = info->ballCount() + 1;
            Play(nth <= 1 ? E::CallBall : nth == 2 ? E::CallBall2 : E::CallBall3);
            info->IncBallCount();
            ShowTurnResult(TurnResult::Ball, nullptr);
            if (CatcherArm()) CatcherCatchEnd();
            break;
        }
        case HitResult::HitByPitch:
            PlayEvents::Offense(OE::HitByPitch, -1);
            ResetRunnersSteal();
            Say(C::HitByPitch);
            StopCheer(1.0f);
            Play(E::HitByPitch);
            Play(E::CallHitByPitch);
            ShowTurnResult(TurnResult::HitByPitch, nullptr);
            BatterDirection(D::HitByPitch_L, D::HitByPitch_R);
            Vibrate();
            break;
        case HitResult::Balls: {
            Play(E::CatcherCatch);
            PlayEvents::Offense(OE::BaseOnBalls, -1);
            TurnResult shown = TurnResult::BaseOnBalls;
            if (info->isIBB()) {
                ResetRunnersSteal();
                shown = TurnResult::IntentionalWalk;
                BatterDirection(D::IntentionalWalk_L, D::IntentionalWalk_R);
            } else {
                Say(C::BaseOnBalls);
                Play(E::CallBaseOnBalls);
            }
            ShowTurnResult(shown, nullptr);
            BatterDirection(D::Balls_L, D::Balls_R);
            break;
        }
        case HitResult::StrikeOut:
            Say(swung ? C::SwingOut : C::StrikeOut);
            Play(E::CatcherCatch);
            Play(E::CallStrikeOut);
            // Must come before the StrikeOut result: it counts the out but also shows the plain
            // Out, which the next line replaces. Swapped, the turn result would stay at Out.
            OnJudgeRunnerOut(Role::ePP_BATTER, true, false);
            ShowTurnResult(TurnResult::StrikeOut, UserFields() && Defense() ? Defense()->pitcher() : nullptr);
            PlayEvents::Offense(OE::StrikeOut, -1);
            break;
        default: break;
    }
    RefreshScoreBoard();
}

void ActState::PlayCheer() {
    GameManager* mgr = gameMgr();
    const GameInfo* info = Info();
    IGameSound* sound = Sound();
    if (!mgr || !info || !sound || sound->isPlayingCheer() || info->strikeCount() != 2) return;
    const bool homeFields = mgr->defenseTeam() == mgr->homeTeam();
    sound->PlayCheer(homeFields ? CheerSoundType::StrikeOut_Home : CheerSoundType::StrikeOut_Away);
}

bool ActState::IsEqualSituation(int situationID, ScoreType scoreType, int scoreUnit) {
    const AISituationData* row = AISituationTBL::GetData(situationID);
    const GameInfo* info = Info();
    if (!row || !info || !row->AcceptsUnit(scoreUnit)) return false;
    // A row value of Any matches every count; otherwise the enumerator's number is the count
    // itself, so ballCountType must keep those values.
    auto fits = [](ballCountType want, int have) {
        return want == ballCountType::Any || static_cast<int>(want) == have;
    };
    const BaseRunnerState bases = PlayFlowLinks::Current().GetBaseRunnerState();
    return (row->runnerState == BaseRunnerState::Any || row->runnerState == bases) &&
           fits(row->outCount, info->outCount()) && fits(row->strikeCount, info->strikeCount()) &&
           fits(row->ballCount, info->ballCount()) &&
           (row->scoreType == ScoreType::Any || row->scoreType == scoreType);
}

void ActState::SetErrorChance() {
    GameInfo* info = Info();
    if (!info) return;
    using K = AIDefenseConstantsType;
    info->errorTunnelChance = Engine::Random::Range(0.0f, 100.0f);
    info->errorFumbleChance = Engine::Random::Range(0.0f, 100.0f);
    info->errorLRDegeree =
        Engine::Random::Range(AIDefenseConstTBL::GetData(K::ERR_BOUNCE_DIGREE_MIN), AIDefenseConstTBL::GetData(K::ERR_BOUNCE_DIGREE_MAX));
    info->errorLHDegeree = static_cast<std::uint8_t>(Engine::Random::Range(5, 30));
    // Cut to int first, so 12.8 becomes 12, then narrowed to one byte: the table's speeds must
    // stay within 0 to 255, as 256 would store 0.
    info->errorPower = static_cast<std::uint8_t>(static_cast<int>(
        Engine::Random::Range(AIDefenseConstTBL::GetData(K::ERR_BOUNCE_SPEED_MIN), AIDefenseConstTBL::GetData(K::ERR_BOUNCE_SPEED_MAX))));
}

void ActState::OnDirectionNotOut() { Camera(CameraType::NotOut); }
void ActState::OnDirectionWildPitch() { Camera(CameraType::Wild_Pitch_Defense); }

void ActState::OnDirectionSteal() {
    const GameInfo* info = Info();
    if (!info) return;
    // The runner nearest home decides the shot: with first and second both stealing, the steal of
    // third is shown. Only the steal of home uses the live camera, aimed at the ball, instead of a
    // cut-scene.
    if (info->steal3BtoHB()) {
        Camera(CameraType::Steal_Defense);
        if (gameMgr()) GameCamera::Inst().SetLookAt(BallObject());
    } else if (info->steal2Bto3B()) {
        Direct(UserAttacks() ? D::ThrowEnd_Steal3B_Att : D::ThrowEnd_Steal3B_Def);
    } else if (info->steal1Bto2B()) {
        Direct(UserAttacks() ? D::ThrowEnd_Steal2B_Att : D::ThrowEnd_Steal2B_Def);
    }
}

// With the user batting, the batter's hand and whether he swung choose the scene; otherwise the
// pitcher's hand does. Call it after OnThrowEnd has counted the out, or a strikeout for the third
// out would play the ordinary pitcher scene instead of the one for the change of sides.
void ActState::OnDirectionSO() {
    const GameInfo* info = Info();
    Player* batter = Instance::GetPlayer(Role::ePP_BATTER);
    Player* pitcher = Instance::GetPlayer(Role::ePP_P);
    if (!info || !batter || !pitcher) return;
    const bool swung = info->swingType() != -1;
    if (UserAttacks()) {
        const bool left = IsLeft(batter);
        if (swung) Direct(left ? D::StrikeOut_L : D::StrikeOut_R);
        else Direct(left ? D::Looking_StrikeOut_L : D::Looking_StrikeOut_R);
        if (CatcherArm()) {
            CatcherCatchEnd();
            if (Runners(RunnerCountType::alive) == 0) {
                if (MatchUtility::CheckRandomPer100(50)) CatcherDetail(101);
                else CatcherDetail(left ? 102 : 100);
            }
        }
    } else if (info->outCount() >= 3) {
        Direct(IsLeft(pitcher) ? D::StrikeOut_Change_L : D::StrikeOut_Change_R);
    } else {
        Direct(IsLeft(pitcher) ? D::StrikeOut_Pitcher_L : D::StrikeOut_Pitcher_R);
        CatcherCatchEnd();
        CatcherDetail(IsLeft(batter) ? 102 : 100);
    }
    Vibrate();
}

void ActState::OnDirectionContendBase1() { Direct(D::Contend_base1); }
void ActState::OnDirectionContendHome(Role playerRole) { Direct(D::Contend_home, false, playerRole); }

// The runners on base and the batter score together: runnerCount 3 plays the four-run scene, while
// 0 and anything else outside 1 to 3 play the single-run one.
void ActState::OnDirectionHomeRunScore(int runnerCount) {
    switch (runnerCount) {
        case 1: Direct(D::HomeRun_Score2); break;
        case 2: Direct(D::HomeRun_Score3); break;
        case 3: Direct(D::HomeRun_Score4); break;
        default: Direct(D::HomeRun_Score1); break;
    }
}

void ActState::OnDirectionWinOnDefense() {
    // The defense is reset before the ceremony, and this happens even when no pitcher is found and
    // no scene can play.
    PlayEvents::Defense(DE::Reset, -1);
    if (Player* pitcher = Instance::GetPlayer(Role::ePP_P))
        Direct(IsLeft(pitcher) ? D::Defense_Win_P_C_Ceremony_L : D::Defense_Win_P_C_Ceremony_R);
}

void ActState::OnDirectionGoodbyeHit() {
    PlayEvents::Defense(DE::Reset, -1);
    Direct(D::Goodbye_Hit_Team_Run);
}

void ActState::OnDirectionGoodbyeHomerun() {
    PlayEvents::Defense(DE::Reset, -1);
    Direct(D::Goodbye_Homerun_Runner);
}

void ActState::OnDirectionGoodbyeBaseRunning() {
    PlayEvents::Defense(DE::Reset, -1);
    const auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER();
    // The scene is given the role that scored last; without the board the position falls back to
    // TOTAL, the default of Direct.
    Direct(D::Goodbye_BaseRunning_Ceremony, false, board ? board->LastScoreRunner : Role::TOTAL);
}

void ActState::OnDirectionDraw() {
    PlayEvents::Defense(DE::Reset, -1);
    if (Player* pitcher = Instance::GetPlayer(Role::ePP_P)) Direct(IsLeft(pitcher) ? D::Draw_L_Pitcher : D::Draw_R_Pitcher);
}

void ActState::AddPlayPattern() {
    GameManager* mgr = gameMgr();
    const GameInfo* info = Info();
    if (!mgr || !info || !IsBattedBall()) return;
    Team* attack = mgr->attackTeam();
    Team* defense = mgr->defenseTeam();
    if (!attack || !defense) return;
    const bool userPitches = defense->isMyTeam();
    const Team* userSide = userPitches ? defense : attack;
    if (!userSide->isControl()) return;
    Player* batter = attack->curBatter();
    Player* pitcher = defense->pitcher();
    const GameSituation* situations = mgr->isNetworkGame() ? mgr->sendSituation() : mgr->gameSituation();
    if (!batter || !situations) return;
    const GameSituation::Entry entry = situations->FindFromDesc(batter->cardTID(), info->inningType());
    if (!entry || entry->situation == GameSituationType::SF || entry->situation == GameSituationType::SAC) return;
    // The match's live pattern; the result takes a copy of it at the end.
    const GameRecorder* recorder = mgr->gameRecorder();
    UserPlayPattern* pattern = recorder ? recorder->links().userPlayPattern.get() : nullptr;
    if (!pattern) return;
    const Player* opponent = userPitches ? batter : pitcher;
    const int side = userPitches ? 1 : 0;
    const float lr = info->LRValue();
    // Hits fall in three bands by LRValue: -20 gives 0, 0 gives 1 and 20 gives 2. A value on a
    // limit goes to the upper band, so -15 gives 1 and 15 gives 2.
    pattern->AddDirectionHitBall(side, lr < -15.0f ? 0 : lr < 15.0f ? 1 : 2);
    const int situation = static_cast<int>(entry->situation);
    // Relies on enumerator order: every situation from SO to TP counts as an out, so one added
    // between them would too.
    const bool out = situation >= static_cast<int>(GameSituationType::SO) && situation <= static_cast<int>(GameSituationType::TP);
    const Engine::Vector2 pos = info->pitchPos();
    pattern->AddHotColdCount(userPitches, IsLeft(opponent), MatchUtility::GetPitchCourse(pos.x, pos.y), 1, out);
}

// Puts the two batters before the current one on base, the nearer on first. The order wraps over
// nine: with 2 up, order 0 goes to second and 1 to first; with 0 up, 7 and 8; with 1 up, 8 and 0.
void ActState::SetTieBreakingRunner() {
    GameManager* mgr = gameMgr();
    const GameInfo* info = Info();
    Team* attack = mgr ? mgr->attackTeam() : nullptr;
    if (!info || !attack) return;
    // Must precede reading the current order below. Only the tenth inning sets it; later ones go
    // on from where they stand, and a second call in the same half would set it back.
    if (info->inning() == 10) attack->SetBattingOrder(2);
    const int c = attack->curBattingOrder();
    PlayEvents::Offense(OE::ClearRunner, -1);
    const int second = c - 2 < 0 ? c - 2 + 9 : c - 2;
    const int first = second + 1 > 8 ? 0 : second + 1;
    IPlayerManager* players = mgr->playerMgr();
    if (!players) return;
    const Player* onSecond = attack->FindBatterByIndex(second);
    const Player* onFirst = attack->FindBatterByIndex(first);
    if (onSecond) players->CreateRunner(Role::ePP_RUNNER_2B, onSecond->cardTID());
    if (onFirst) players->CreateRunner(Role::ePP_RUNNER_1B, onFirst->cardTID());
}

namespace {

// Lets code that knows only the IActState interface reach the static methods. It holds no state,
// so one instance can serve every caller.
class ActStateHandler : public IActState {
public:
    void OnJudgeReport(AI_REPORT report, Role position, MBaseType targetBase) override {
        ActState::OnJudgeReport(report, position, targetBase);
    }
    void OnPitchingStart() override { ActState::OnPitchingStart(); }
    void OnPitching() override { ActState::OnPitching(); }
    void OnPitchingEnd() override { ActState::OnPitchingEnd(); }
    void OnCatcherCatch() override { ActState::OnCatcherCatch(); }
    void OnCatcherReturn() override { ActState::OnCatcherReturn(); }
    void OnCatcherReturn1B() override { ActState::OnCatcherReturn1B(); }
    void OnCatcherReturn3B() override { ActState::OnCatcherReturn3B(); }
    void OnHitBall() override { ActState::OnHitBall(); }
    void OnRunToFirstBase() override { ActState::OnRunToFirstBase(); }
};

}  // namespace

IActState& ActState::Handler() {
    static ActStateHandler handler;
    return handler;
}

}  // namespace Match
