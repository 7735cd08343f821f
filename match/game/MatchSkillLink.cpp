/*
 * Answers the skill system's questions about the running match by reading the match manager it
 * holds by reference and the player passed in. It stores no match state, so answers are current,
 * and the manager must outlive it.
 */
#include "match/game/MatchSkillLink.h"

#include "club/records/RecordUtility.h"
#include "engine/log/Debug.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/state/Player.h"

namespace Match {

Player* MatchSkillLink::GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION position) const {
    const IPlayerManager* players = gameMgr_.playerMgr();
    return players ? players->GetPlayer(position) : nullptr;
}

PlayerSkill* MatchSkillLink::GetPlayerSkill(const Player& player) const { return player.playerSkill(); }

float MatchSkillLink::GetRecordValue(const Player& player, UnitEnum::PlayerRecord code) const {
    using Manage::Record::Utility;
    // Codes below 200 are batting codes, the rest pitching codes; each reads its own record.
    if (static_cast<int>(code) < 200) return Utility::GetRecordValue(code, player.batterRec());
    // Code 199 still reads the batter record, while 200 is the first to read the pitcher record.
    return Utility::GetRecordValue(code, player.pitcherRec());
}

int MatchSkillLink::GetPitchCount(const Player& player) const { return player.pitchCount; }

bool MatchSkillLink::isNetworkGame() const { return gameMgr_.isNetworkGame(); }

// Without a match interface the text goes to the error log, so the skill message is not lost.
void MatchSkillLink::OnSkillLog(const std::string& text) {
    if (GameInterface* screen = gameMgr_.gameInterface()) screen->OnSkillLog(text);
    else Engine::Debug::LogError("[Skill] no match interface takes the skill log: " + text);
}

}  // namespace Match
