#include "match/flow/GameJumper.h"

#include "engine/platform/Input.h"
#include "match/hub/DirectionTimes.h"
#include "match/hub/GameManager.h"
#include "match/hub/IMatchProtocol.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"

namespace Match {

namespace {

bool PointerWentDown() {
    if (Engine::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < Engine::Input::touchCount(); ++i) {
        if (Engine::Input::GetTouch(i).phase == Engine::TouchPhase::Began) return true;
    }
    return false;
}

void Send(MatchStatus status) {
    if (IMatchProtocol* protocol = Instance::matchProtocol()) protocol->OnSend_N_MATCH_STATUS(status);
}

}  // namespace

GameManager* GameJumper::gameMgr() { return Instance::gameMgr(); }

void GameJumper::Initialize() { delayTimer.Active(true); }

void GameJumper::SetSkipDelayTime() {
    delayTime = GetDelayTime();
    if (delayTime > 0.0f) delayTimer.Active(true);
}

float GameJumper::GetDelayTime() const {
    GameManager* mgr = gameMgr();
    if (!mgr) return 0.0f;
    using D = IngameDirectionInfo;
    switch (mgr->GetGameState()) {
        case GameStateType::StadiumIntro: return mgr->directionTimes().GetSkipDelayTime(D::Direction_StadiumInfo_Time);
        case GameStateType::TeamIntro: return 3.0f;
        case GameStateType::PitcherAdmission: return mgr->directionTimes().GetSkipDelayTime(D::Direction_PitcherAdmission_Time);
        case GameStateType::BatterAdmission: return mgr->directionTimes().GetSkipDelayTime(D::Direction_BatterAdmission_Time);
        case GameStateType::HomeRun: return mgr->directionTimes().GetSkipDelayTime(D::Direction_Homerun_Time);
        case GameStateType::Score: return mgr->directionTimes().GetSkipDelayTime(D::Direction_Score_Time);
        case GameStateType::ChangeInning: return mgr->directionTimes().GetSkipDelayTime(D::Direction_ChangeInning_Time);
        case GameStateType::ChangePlayer: return mgr->directionTimes().GetSkipDelayTime(D::Direction_ChangePlayer_Time);
        case GameStateType::Pause: return mgr->directionTimes().GetSkipDelayTime(D::Direction_Pause_Time);
        case GameStateType::GameEnd: return mgr->directionTimes().GetSkipDelayTime(D::Direction_GameEnd_Time);
        case GameStateType::GameExit: return mgr->directionTimes().GetSkipDelayTime(D::Direction_GameExit_Time);
        default: return 0.0f;
    }
}

void GameJumper::Update() {
    if (delayTimer.Active()) {
        delayTimer.AddDeltaTime();
        if (delayTimer.Time() > delayTime) delayTimer.Active(false);
        return;
    }
    if (PointerWentDown()) OnSkip();
}

bool GameJumper::OnSkip() {
    GameManager* mgr = gameMgr();
    if (!mgr) return true;
    const GameStateType state = mgr->GetGameState();
    isSkip = true;
    GameStateType target = GameStateType::Max;
    switch (mgr->curModuleType()) {
        case PlayModuleType::SinglePlay:
        case PlayModuleType::SingleView: target = OnSingleSkip(state); break;
        case PlayModuleType::NetPlay:
        case PlayModuleType::NetView: target = OnNetworkSkip(state); break;
        default: break;
    }
    if (target != GameStateType::Max) mgr->SetGameState(target, false);
    return true;
}

GameStateType GameJumper::OnSingleSkip(GameStateType state) const {
    switch (state) {
        case GameStateType::StadiumIntro:
        case GameStateType::TeamIntro: return GameStateType::PitcherAdmission;
        case GameStateType::PitcherAdmission: return GameStateType::BatterAdmission;
        case GameStateType::BatterAdmission: return GameStateType::PlayerCompare;
        case GameStateType::HomeRun: return GameStateType::Score;
        case GameStateType::ChangeInning: return GameStateType::ChangeInningEnd;
        case GameStateType::ChangePlayer: return GameStateType::PlayerCompare;
        default: return GameStateType::Max;
    }
}

GameStateType GameJumper::OnNetworkSkip(GameStateType state) const {
    switch (state) {
        case GameStateType::StadiumIntro:
        case GameStateType::TeamIntro: return GameStateType::PitcherAdmission;
        case GameStateType::PitcherAdmission:
            Send(MatchStatus::IntroComplete);
            return GameStateType::BatterAdmission;
        case GameStateType::BatterAdmission: return GameStateType::PlayerCompare;
        case GameStateType::PlayerCompare: Send(MatchStatus::BatterAdmissionComplete); return GameStateType::Max;
        case GameStateType::HomeRun: Send(MatchStatus::InPlayEnd); return GameStateType::Max;
        case GameStateType::ChangeInning: return GameStateType::ChangeInningEnd;
        case GameStateType::ChangePlayer: Send(MatchStatus::ChangePlayerComplete); return GameStateType::Max;
        default: return GameStateType::Max;
    }
}

GameStateType GameJumper::OnBasicSkip(GameStateType state) const {
    switch (state) {
        case GameStateType::StadiumIntro:
        case GameStateType::TeamIntro: return GameStateType::PitcherAdmission;
        case GameStateType::PitcherAdmission: return GameStateType::BatterAdmission;
        case GameStateType::BatterAdmission: return GameStateType::PlayerCompare;
        case GameStateType::HomeRun: {
            GameManager* mgr = gameMgr();
            IGameDirection* direction = mgr ? mgr->gameDirection() : nullptr;
            if (direction && direction->hasNextDirection()) {
                direction->PlayNextDirection(false, Vesk::Mechanism::E_PLAYER_POSITION::TOTAL, true);
                return GameStateType::Max;
            }
            return GameStateType::Score;
        }
        case GameStateType::ChangePlayer: return GameStateType::PlayerCompare;
        default: return GameStateType::Max;
    }
}

}  // namespace Match
