/*
 * Builds the team description a match plays with, from a stored user roster or from the
 * computer-team tables. Both entry points first resolve their roster and club rows, then meet in
 * MakeTeam, which picks the starter, fills in the identity fields and lets the two SetTeamInfo
 * steps copy over the lineup and uniform. For a computer team the roster is put together on the
 * spot, slot by slot, with a new card for each filled slot. A missing roster, club row or starter
 * ends the work with null, so callers must test the result.
 */
#include "club/roster/TeamFactory.h"

#include "base/Format.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/PlayerFactory.h"
#include "club/roster/LineupSlotUtility.h"
#include "club/roster/Roster.h"
#include "club/roster/TeamInfo.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffUnit.h"
#include "tables/Utility.h"
#include "engine/log/Debug.h"
#include "tables/ai/AiPlayerTBL.h"
#include "tables/ai/AiStuffSetTBL.h"
#include "tables/ai/AiTeamTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/UniformListTBL.h"

namespace {

// The computer-team table gives every slot after the starting nine its own number as its
// position, which for slot 9 names RF: the substitutes would take the right fielder's place.
// They sit on the bench, as in a user's roster. The pitching slots (14 to 25) take their slot's
// staff role, as in a user's roster, which decides who may come in as a reliever.
PlayerPosition AiSlotPosition(const AiLineupData& slot) {
    const bool substitute = slot.index >= 9 && slot.index <= 13;
    if (substitute) return PlayerPosition::BENCH;
    // Slot 3 keeps the posType of its table row, while slot 14 ignores the row and takes the role
    // that the slot number gives it.
    return Manage::LineupSlotUtility::IsPitcher(slot.index) ? Manage::LineupSlotUtility::GetPlayerPosition(slot.index)
                                                            : slot.posType;
}

}  // namespace

// The club rows follow the team id held by UserTeamManager, not anything in the roster, so that id
// must be set before a team can be made. The account id becomes the team's userCode.
std::shared_ptr<Match::TeamInfo> TeamFactory::Make_Team_ByRosterNo(int rosterNo, Match::FieldType fieldType,
                                                                    bool bControl) {
    const std::shared_ptr<Roster> roster = UserTeamManager::Inst().FindRoster(rosterNo);
    if (!roster) return nullptr;
    const TeamListData* teamRow = TeamListTBL::GetData(UserTeamManager::Inst().teamTID);
    if (!teamRow) return nullptr;
    const TeamGroupData* groupRow = TeamGroupTBL::GetData(teamRow->teamGroupTID);
    if (!groupRow) return nullptr;
    return MakeTeam(*roster, *teamRow, *groupRow, UserInfo::accountID(), fieldType, bControl);
}

// Two ids are in play: aiTeamID finds the computer-team row, and that row's teamID finds the club.
// The club rows are checked before the roster is built, so a missing one costs no card building.
// The computer row's tID serves as userCode.
std::shared_ptr<Match::TeamInfo> TeamFactory::Make_Team_ByAiTeamID(int aiTeamID, Match::FieldType fieldType,
                                                                    bool bControl) {
    const AiTeamData* aiTeam = AiTeamTBL::GetData(aiTeamID);
    if (!aiTeam) return nullptr;
    const TeamListData* teamRow = TeamListTBL::GetData(aiTeam->teamID);
    if (!teamRow) return nullptr;
    const TeamGroupData* groupRow = TeamGroupTBL::GetData(teamRow->teamGroupTID);
    if (!groupRow) return nullptr;
    const std::shared_ptr<Roster> roster = Make_AiRoster(aiTeam);
    if (!roster) return nullptr;
    return MakeTeam(*roster, *teamRow, *groupRow, aiTeam->tID, fieldType, bControl);
}

std::shared_ptr<Roster> TeamFactory::Make_AiRoster(int aiTeamID) { return Make_AiRoster(AiTeamTBL::GetData(aiTeamID)); }

std::shared_ptr<Roster> TeamFactory::Make_AiRoster(const AiTeamData* aiTeam) {
    if (!aiTeam) return nullptr;
    auto roster = std::make_shared<Roster>(aiTeam->tID);
    for (int i = 0; i < aiTeam->lineupCount(); ++i) {
        const AiLineupData* slot = aiTeam->GetAiLineupData(i);
        // A skipped entry leaves its slot as the new Roster set it up, because the slot number
        // itself comes from the entry.
        if (!slot) continue;
        // Id 0 leaves the slot empty.
        roster->ApplyLineup(slot->index, AiSlotPosition(*slot), slot->aiPlayerID > 0 ? Make_AiPlayer(slot->aiPlayerID) : nullptr);
    }
    roster->SetTeamUniform(aiTeam->uniformID);
    for (const AiTeamBuffData& buff : aiTeam->lstTeamBuffs) roster->SetTeamBuff(buff.index, buff.teambuffID);
    return roster;
}

std::shared_ptr<PlayerBase> TeamFactory::Make_AiPlayer(int aiPlayerID) { return Make_AiPlayer(AiPlayerTBL::GetData(aiPlayerID)); }

std::shared_ptr<PlayerBase> TeamFactory::Make_AiPlayer(const AiPlayerData* aiData) {
    if (!aiData) return nullptr;
    // The card has to exist before anything else, as experience, enchant, tendency nodes, skills
    // and equipment are all applied to it in turn.
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(aiData->aiID, aiData->playerID);
    if (!card) return nullptr;
    card->SetExp(aiData->exp);
    card->SetPlayerEnchant(aiData->playerEnchant);
    // The table lists node numbers only, so every listed node gets the same value, 5.
    for (int nodeNo : aiData->lstTendencyNodeNo) card->SetTendencyNodeBase(nodeNo, 5);
    if (PlayerBase::SkillBase* skills = card->playerSkill()) {
        // The position in the list is the skill's index and the entry is its level: levels {3, 0,
        // 2} call AddSkill(0, 3), AddSkill(1, 0) and AddSkill(2, 2). Zero levels are passed on
        // too, so later skills keep their index.
        for (std::size_t i = 0; i < aiData->lstSkillLv.size(); ++i) skills->AddSkill(static_cast<int>(i), aiData->lstSkillLv[i]);
    }
    // A missing set leaves the card without equipment (the table logs the miss).
    if (aiData->aiStuffID > 0) {
        if (const AiStuffSetDataList* set = AiStuffSetTBL::GetData(aiData->aiStuffID)) {
            for (const AiStuffData& entry : set->lstAiStuffs)
                card->OnEquipStuff(std::make_shared<StuffUnit>(0, entry.stuffID, entry.lstAddStat));
        }
    }
    return card;
}

std::shared_ptr<Match::TeamInfo> TeamFactory::MakeTeam(const Roster& roster, const TeamListData& teamRow,
                                                       const TeamGroupData& groupRow, int userCode,
                                                       Match::FieldType fieldType, bool bControl) {
    // The draw this replaces always named SP1; an empty SP1 falls back to the next filled starter
    // so the match always gets a pitcher.
    const int starter = GetStarter(roster);
    // Tested before the TeamInfo is created, so a roster without a starter never yields a
    // half-filled team.
    if (starter < 0) {
        Engine::Debug::LogError(Text::Format("[ROSTER({0})] starting pitcher is not exists!", roster.rosterNo));
        return nullptr;
    }
    auto teamInfo = std::make_shared<Match::TeamInfo>();
    teamInfo->userCode = userCode;
    teamInfo->fieldType = fieldType;
    teamInfo->myTeam = bControl;
    teamInfo->teamName = Manage::Utility::GetString(groupRow.teamNameFullNo);
    teamInfo->teamTID = teamRow.teamTID;
    teamInfo->teamGroupTID = teamRow.teamGroupTID;
    // Stored as a lineup index; TeamInfo::startPitcher subtracts 14 from it to reach the pitcher
    // slot.
    teamInfo->starter = starter;
    SetTeamInfoPlayers(teamInfo.get(), &roster);
    SetTeamInfoUniform(teamInfo.get(), &roster);
    return teamInfo;
}

void TeamFactory::SetTeamInfoPlayers(Match::TeamInfo* teamInfo, const Roster* roster) {
    if (!teamInfo || !roster) return;
    // SetLineupPlayer refuses an index outside the array, and a new TeamInfo has an empty one, so
    // the array must get its full size before the loop. Assigning nulls also drops cards left from
    // an earlier fill, and slots without a card stay null.
    teamInfo->players.assign(Roster::slotCount, nullptr);
    for (const Roster::PlayerLineupInfo& slot : roster->lineupPlayers) {
        if (!slot.playerBase) continue;
        // Reading through the roster refreshes the card's lineup unit to this slot.
        teamInfo->SetLineupPlayer(slot.index, roster->GetLineupPlayerByIndex(slot.index));
    }
}

void TeamFactory::SetTeamInfoUniform(Match::TeamInfo* teamInfo, const Roster* roster) {
    if (!teamInfo || !roster) return;
    teamInfo->teamUniformTID = roster->uniformID();
    // With no uniform id, or an id without a row, the home and away ids keep what they held, which
    // is 0 in a new TeamInfo.
    const UniformListData* row = teamInfo->teamUniformTID > 0 ? UniformListTBL::GetData(teamInfo->teamUniformTID) : nullptr;
    if (row) {
        teamInfo->awayUniformTID = row->awayTID;
        teamInfo->homeUniformTID = row->homeTID;
    }
}

// Scans upward from SP1, so with SP1 and SP2 empty and SP3 filled it returns SP3's index. It looks
// at the slot record only and does not read the card through the roster, so choosing a starter
// leaves the cards' lineup units alone.
int TeamFactory::GetStarter(const Roster& roster) {
    for (int index = static_cast<int>(PlayerLineupIndexType::SP1); index <= static_cast<int>(PlayerLineupIndexType::SP5);
         ++index) {
        const Roster::PlayerLineupInfo* slot = roster.GetLineupInfoByIndex(index);
        if (slot && slot->playerBase) return index;
    }
    return -1;
}
