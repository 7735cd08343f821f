/*
 * Decides which runners steal and after what delay, then passes the result to GameInfo.
 * OnLeadRunner must come first: it clears the steal flags and stores the computer's decisions and
 * delays. CheckStealBaseByAI turns those decisions into steal flags, which SetStealRunner can also
 * set directly. OnVerifyStealState then drops steals that would run into a held base, and
 * OnStealRunner writes out what is left.
 */
#include "match/acts/Steal.h"

#include "engine/math/Random.h"
#include "match/acts/ActSituation.h"
#include "match/acts/Pitching.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/hub/MatchUtility.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/offense/IRunnerAIFunc.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "tables/ai/AIRunnerConditionTBL.h"
#include "tables/ai/AISituationTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"

#include <algorithm>

namespace Match {

namespace Mech = Vesk::Mechanism;
using Mech::E_PLAYER_POSITION;
using Mech::MBaseType;

namespace {

// Relies on MBaseType numbering the bases in running order. Home and values outside the range give
// None, which ends the steal check.
MBaseType NextBase(MBaseType base) {
    const int n = static_cast<int>(base);
    return n >= static_cast<int>(MBaseType::Base1) && n < static_cast<int>(MBaseType::BaseH)
               ? static_cast<MBaseType>(n + 1)
               : MBaseType::None;
}

}  // namespace

// Null for a position that is not a runner's, which makes the setters ignore it.
bool* GameAct::Steal::StealFlag(E_PLAYER_POSITION position) {
    switch (position) {
        case E_PLAYER_POSITION::ePP_RUNNER_1B: return &isSteal1Bto2B;
        case E_PLAYER_POSITION::ePP_RUNNER_2B: return &isSteal2Bto3B;
        case E_PLAYER_POSITION::ePP_RUNNER_3B: return &isSteal3BtoHB;
        default: return nullptr;
    }
}

float* GameAct::Steal::DelayTime(E_PLAYER_POSITION position) {
    switch (position) {
        case E_PLAYER_POSITION::ePP_RUNNER_1B: return &delayTime1Bto2B;
        case E_PLAYER_POSITION::ePP_RUNNER_2B: return &delayTime2Bto3B;
        case E_PLAYER_POSITION::ePP_RUNNER_3B: return &delayTime3BtoHB;
        default: return nullptr;
    }
}

void GameAct::Steal::SetStealRunner(E_PLAYER_POSITION position, bool steal) {
    if (bool* flag = StealFlag(position)) *flag = steal;
}

void GameAct::Steal::SetStealDelayTime(E_PLAYER_POSITION position, float value) {
    if (float* delay = DelayTime(position)) *delay = value;
}

void GameAct::Steal::OnLeadRunner() {
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER())
        events->OnEvent_Offense(Mech::OFFENSE_EVENT_TYPE::CalcRunnerLead, -1);
    if (Mech::InfoContainer* board = Mech::Instance::INFO_CONTAINER()) board->ResetStealInfo();
    isSteal1Bto2B = isSteal2Bto3B = isSteal3BtoHB = false;
    // Shared by the three checks, so the pitcher's delivery is worked out at most once, by the
    // first runner whose race needs it.
    std::optional<float> delivery;
    // The answer includes a random draw, so it is drawn once here and stored; asking again could
    // give a different one.
    isEnable1Bto2B = IsEnableStealAI(E_PLAYER_POSITION::ePP_RUNNER_1B, delivery);
    isEnable2Bto3B = IsEnableStealAI(E_PLAYER_POSITION::ePP_RUNNER_2B, delivery);
    isEnable3BtoHB = IsEnableStealAI(E_PLAYER_POSITION::ePP_RUNNER_3B, delivery);
    delayTime1Bto2B = CalcStealDelayTime(E_PLAYER_POSITION::ePP_RUNNER_1B);
    delayTime2Bto3B = CalcStealDelayTime(E_PLAYER_POSITION::ePP_RUNNER_2B);
    delayTime3BtoHB = CalcStealDelayTime(E_PLAYER_POSITION::ePP_RUNNER_3B);
}

void GameAct::Steal::CheckStealBaseByAI() {
    // With the option set, the flags stay as they are, including ones set through SetStealRunner.
    // Otherwise the copy below overwrites them, with false as well as true.
    if (Mech::Option* option = Mech::Instance::OPTION(); option && option->GetFlag(Mech::Option::Flag::Disable_AI_Steal))
        return;
    isSteal1Bto2B = isEnable1Bto2B;
    isSteal2Bto3B = isEnable2Bto3B;
    isSteal3BtoHB = isEnable3BtoHB;
}

float GameAct::Steal::CalcStealDelayTime(E_PLAYER_POSITION position) const {
    const Mech::Actor* actor = Mech::Instance::GetActor(position);
    if (!actor) return 0.0f;
    const float d = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steal_DelayTime) +
                    actor->actorAttrib.GetAttrib(Mech::ActorAttributeType::R_AddStat_Steal_DelayTime);
    // Spreads the delay by up to 30 percent either way: 0.5 becomes something from 0.35 to 0.65.
    return d + d * Engine::Random::Range(-0.3f, 0.3f);
}

int GameAct::Steal::RaceClass(float runTime, float pitchTime, float throwTime) {
    // Negative when the runner arrives before the ball. With a threshold of 0.25, a pitch of 1.5
    // and a throw of 2.0, a run of 3.0 gives class 1, 3.5 gives 0 and 4.0 gives 2.
    const float margin = runTime - (pitchTime + throwTime);
    const float c = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steel_Success_Protage);
    if (margin <= -c) return 1;
    if (margin >= c) return 2;
    return 0;
}

float GameAct::Steal::DeliveryTime() const {
    const IPlayerManager* players = gameMgr ? gameMgr->playerMgr() : nullptr;
    const Player* thrower = players ? players->GetPlayer(E_PLAYER_POSITION::ePP_P) : nullptr;
    if (!thrower) return 0.0f;
    const int pitchTID = thrower->playerAttribute() ? thrower->playerAttribute()->GetFirstPitchTID() : 0;
    // A pitcher without the clip adds no wind-up rather than a negative one.
    const float windUp = std::max(0.0f, Mech::Utility::GetPlayerAnimationPlayTime(E_PLAYER_POSITION::ePP_P, "P_throw_1"));
    // An estimate from the pitcher's first pitch at fixed settings, not from the pitch chosen for
    // this play. A wind-up of 1.0 and a reach time of 0.5 give 1.55.
    return windUp + 1.1f * Pitching::CalcBallReachTime(thrower, pitchTID, PitchRelease::Normal, 0.9f);
}

float GameAct::Steal::ThrowTime(MBaseType target) {
    const auto* catcher = dynamic_cast<const Mech::DPlayer*>(Mech::Instance::GetDPlayer(E_PLAYER_POSITION::ePP_C));
    // Without a catcher the throw costs no time, which makes the race look harder for the runner.
    if (!catcher) return 0.0f;
    float flight = 0.0f;
    Mech::DThrowFunc::CalcThrowTime(catcher, catcher->GetFootStepPos(), Mech::Utility::GetBasePos(target), target,
                                    flight, false);
    return flight + Mech::DThrowFunc::GetGeneralThrowTime() + Mech::DDefine::Default_Tag_Ready_Time;
}

bool GameAct::Steal::IsEnableStealAI(E_PLAYER_POSITION position) const {
    std::optional<float> delivery;
    return IsEnableStealAI(position, delivery);
}

bool GameAct::Steal::IsEnableStealAI(E_PLAYER_POSITION position, std::optional<float>& delivery) const {
    const int role = static_cast<int>(position);
    // The range test relies on the three runner positions being numbered in a row.
    if (role < static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_1B) || role > static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_3B))
        return false;
    const Mech::Actor* actor = Mech::Instance::GetActor(position);
    const auto* runner = actor ? dynamic_cast<const Mech::RunnerAI*>(actor->aiRunner.get()) : nullptr;
    Mech::IRunnerAIFunc* functions = Mech::Instance::RUNNER_FUNCTIONS();
    if (!runner || !functions) return false;

    const MBaseType start = runner->currentBase();
    const MBaseType next = NextBase(start);
    if (next == MBaseType::None) return false;
    // The run starts from where the runner stands now, not from his base. The judgement delay is
    // added to his time, so a larger value makes the race class less favourable.
    const float run = functions->CalcExpectedRunTime(*runner, runner->GetPosition(),
                                                     MatchUtility::GetBasePos(static_cast<int>(next)), true, false) +
                      DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steal_Judgement_Delay);
    // The throw, unlike the delivery, depends on the target base and is computed for each runner.
    if (!delivery) delivery = DeliveryTime();
    return TryStealRate(static_cast<int>(start), RaceClass(run, *delivery, ThrowTime(next)));
}

bool GameAct::Steal::TryStealRate(int startBase, int race) const {
    const GameInfo* info = gameInfo();
    if (!info) return false;
    int unit = ActSituation::RunDifference(info, attackTeam());
    ScoreType score = ActSituation::ScoreClass(unit);
    // With two out and a full count, the race and the score are replaced by fixed keys, so neither
    // affects the table lookups.
    if (info->outCount() == 2 && info->ballCount() == 3 && info->strikeCount() == 2) {
        race = -1;
        score = ScoreType::Any;
        unit = -1;
    }
    const AISituationData* situation =
        AISituationTBL::GetData(ActSituation::BaseState(gameMgr->playerMgr()), info->outCount(),
                                       info->ballCount(), info->strikeCount(), score, unit);
    if (!situation) return false;
    const AIRunnerConditionData* rate = AIRunnerConditionTBL::GetData(startBase, race, situation->id);
    if (!rate) return false;
    // stealTryMax is a fraction: 0.25 becomes a 25 in 100 chance. A missing table row above means
    // no steal.
    return MatchUtility::CheckRandomPer100(rate->stealTryMax * 100.0f);
}

void GameAct::Steal::OnStealRunner() {
    GameInfo* info = gameInfo();
    if (!info) return;
    // Steals are filed under the base being run to, not the one being left. A runner who stays is
    // sent a delay of 0, though his delay field keeps its value.
    info->SetStealBase(BaseType::Base_2, isSteal1Bto2B, isSteal1Bto2B ? delayTime1Bto2B : 0.0f);
    info->SetStealBase(BaseType::Base_3, isSteal2Bto3B, isSteal2Bto3B ? delayTime2Bto3B : 0.0f);
    info->SetStealBase(BaseType::Base_H, isSteal3BtoHB, isSteal3BtoHB ? delayTime3BtoHB : 0.0f);
}

void GameAct::Steal::OnResetRunner() {
    isSteal1Bto2B = isSteal2Bto3B = isSteal3BtoHB = false;
    isEnable1Bto2B = isEnable2Bto3B = isEnable3BtoHB = false;
    delayTime1Bto2B = delayTime2Bto3B = delayTime3BtoHB = 0.0f;
    if (Mech::InfoContainer* board = Mech::Instance::INFO_CONTAINER()) board->ResetStealInfo();
}

void GameAct::Steal::OnVerifyStealState() {
    const IPlayerManager* players = gameMgr ? gameMgr->playerMgr() : nullptr;
    if (!players) return;
    // Third base is settled before second because one cancellation can cause the next. With the
    // bases full and the runner on third staying, the steal of third is dropped, and then the
    // steal of second. In the opposite order the runner from first would still be sent to an
    // occupied base.
    if (isSteal2Bto3B && players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_3B) && !isSteal3BtoHB) isSteal2Bto3B = false;
    if (isSteal1Bto2B && players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_2B) && !isSteal2Bto3B) isSteal1Bto2B = false;
}

}  // namespace Match
