// Manage::Utility: what reads the running match or its stadium table.
#include "core/app/Utility.h"

#include "engine/log/Debug.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "tables/define/PlayerDefinePositionGradeTBL.h"
#include "tables/presentation/StadiumTBL.h"

namespace Manage {

namespace {

// The pitch of the slot thrown by the defending team's pitcher; null between pitchers.
const PlayerPitchStat* MoundPitch(PitchType type) {
    // Looked up afresh on each call, so the same slot can give a different pitch once the
    // defending team or its pitcher changes.
    const Match::GameManager* mgr = Match::Instance::gameMgr();
    if (!mgr) {
        Engine::Debug::LogError("[Utility] no match is running: the pitcher's pitch is unknown");
        return nullptr;
    }
    const Match::Team* defense = mgr->defenseTeam();
    // Each step passes a null on to the next, so a missing team, pitcher or attribute ends in null
    // without a log line; only the absence of a match is logged.
    const Match::Player* pitcher = defense ? defense->pitcher() : nullptr;
    const Match::PlayerAttribute* attribute = pitcher ? pitcher->playerAttribute() : nullptr;
    return attribute ? attribute->GetPitch(type) : nullptr;
}

int MoundPitchAverage(PitchType type) {
    const PlayerPitchStat* pitch = MoundPitch(type);
    // A slot can exist with no pitch in it, so an id below 1 counts as an average of 0, the same
    // as no pitcher at all.
    return pitch && pitch->pitchTID >= 1 ? pitch->average() : 0;
}

}  // namespace

std::string Utility::GetPitchTypeEngString(PitchType type) {
    const PlayerPitchStat* pitch = MoundPitch(type);
    // Without a pitch the text is empty, so callers need no null check of their own.
    return pitch ? GetPitchTypeEngString(pitch->pitchTID) : std::string();
}

std::string Utility::GetPitchGradeEngString(PitchType type) {
    // An average for which the table gives no grade name becomes an empty string. Without a pitch
    // the table is still asked, with 0.
    return PlayerDefinePositionGradeTBL::GetGradeName(MoundPitchAverage(type)).value_or(std::string());
}

int Utility::GetPitchGradeColorID(PitchType type) {
    return PlayerDefinePositionGradeTBL::GetGradeColorID(MoundPitchAverage(type));
}

const StadiumData* Utility::GetStadiumData(int stadiumTID) { return StadiumTBL::GetData(stadiumTID); }

std::string Utility::GetStadiumName(int stadiumTID) {
    const StadiumData* row = GetStadiumData(stadiumTID);
    // The row is tested before its name id is read, because an unknown stadium id gives a null
    // row.
    return row ? std::string(AppString::GetString(row->nameStringTID, GameSetting::LANGUAGE::KOR)) : std::string();
}

}  // namespace Manage
