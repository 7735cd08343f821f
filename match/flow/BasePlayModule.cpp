#include "match/flow/BasePlayModule.h"

#include "core/GameSetting.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "match/flow/DirectionTimes.h"
#include "match/flow/GameJumper.h"
#include "match/game/GameManager.h"
#include "match/state/GameInfo.h"
#include "tables/GameGlobal.h"
#include "tables/IngameCommonTBL.h"

namespace Match {

float BasePlayModule::EntryTimeScale(GameStateType state) {
    const float scale = GameSetting::GetSetting_Bool(SettingType::Ingame_Speed_3X) ? 3.0f : CalcTimeScale(state);
    if (scale > 0.0f) return scale;
    Engine::Debug::LogError("[GameState] time scale " + std::to_string(scale) + " refused at " + EnumName(state));
    return 1.0f;
}

void BasePlayModule::OnEnter(GameStateType state) {
    const float scale = EntryTimeScale(state);
    Engine::Time::SetTimeScale(scale);
    GameGlobal::timeScale = scale;
    playTimer_.Active(true);
    if (gameMgr && gameMgr->gameJumper()) gameMgr->gameJumper()->SetSkipDelayTime();
}

float BasePlayModule::GetPlayTime(GameStateType state) const {
    using D = IngameDirectionInfo;
    switch (state) {
        case GameStateType::Wait: return 10.0f;
        case GameStateType::StadiumIntro: return DirectionTimes::GetPlayTime(D::Direction_StadiumInfo_Time);
        case GameStateType::TeamIntro: return DirectionTimes::GetPlayTime(D::Direction_TeamInfo_Time);
        case GameStateType::PitcherAdmission: return DirectionTimes::GetPlayTime(D::Direction_PitcherAdmission_Time);
        case GameStateType::BatterAdmission: return DirectionTimes::GetPlayTime(D::Direction_BatterAdmission_Time);
        case GameStateType::PlayerCompare: return IngameCommonTBL::GetData(IngameCommonData::VsUser_PlayerInfoTime);
        case GameStateType::ThrowWait: return 2.0f;
        case GameStateType::Hit: return 0.7f;
        case GameStateType::ThrowEnd: {
            const GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
            if (info && info->hitResult() == HitResult::StrikeOut) return info->outCount() < 3 ? 2.0f : 1.0f;
            return 1.0f;
        }
        case GameStateType::Hold: return 3.0f;
        case GameStateType::Control: return IngameCommonTBL::GetData(IngameCommonData::PlayTimeOver);
        case GameStateType::TurnEnd: return 1.0f;
        case GameStateType::HomeRun: return DirectionTimes::GetPlayTime(D::Direction_Homerun_Time);
        case GameStateType::Score: return DirectionTimes::GetPlayTime(D::Direction_Score_Time);
        case GameStateType::ChangeInning: return DirectionTimes::GetPlayTime(D::Direction_ChangeInning_Time);
        case GameStateType::ChangePlayer: return DirectionTimes::GetPlayTime(D::Direction_ChangePlayer_Time);
        case GameStateType::Pause: return DirectionTimes::GetPlayTime(D::Direction_Pause_Time);
        case GameStateType::GameEnd: return DirectionTimes::GetPlayTime(D::Direction_GameEnd_Time);
        case GameStateType::GameExit: return DirectionTimes::GetPlayTime(D::Direction_GameExit_Time);
        default: return 0.0f;
    }
}

float BasePlayModule::TableTimeScale(GameStateType state, bool manual) {
    return GameSpeedTBL::GetData(GameSpeedTBL::SpeedTypeFor(state, manual));
}

}  // namespace Match
