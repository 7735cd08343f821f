/*
 * Copies a received match set-up into a DataManager: settings first, then both teams' recent
 * games, then the teams themselves. Each team is resolved through the group, team and uniform
 * tables and joins the team manager only once its starting pitcher is found. Failures are logged
 * where they occur and come back as false, while whatever was applied before them stays in the
 * DataManager.
 */
#include "match/setup/DataLoader.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/settings/GameSetting.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "match/setup/DataManager.h"
#include "tables/Utility.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tables/texts/StringTBL.h"

#include <algorithm>

namespace Match {

bool DataLoader::ApplyMatchData(DataManager* dataMgr) {
    if (!dataMgr) return false;
    // Has to come first: it resets the settings, clears the result and empties the teams, so a
    // later call would wipe what is filled in below.
    dataMgr->Initialize();
    SetInfo& set = dataMgr->setInfo();
    set.gameNo = gameNo;
    set.seasonNo = seasonNo;
    set.gameRule = gameRule;
    set.gameLevel = gameLevel;
    set.playStyle = playStyle;
    set.SetStadium(stadiumTID);
    set.weatherTID = weatherTID;
    set.timeTID = timeTID;
    set.temperature = temperature;
    set.isWithDH = isWithDH;
    // isAllStar stays the settings' own.
    set.startInning = startInning;
    set.endInning = endInning;
    set.extendedInning = extendedInning;
    set.isTieBreak = isTieBreak;
    set.tieBreakStartInning = tieBreakStartInning;
    set.tieBreak2BRunner = tieBreak2BRunner;
    set.isCalledGame = isCalledGame;
    set.calledGameScoreGap = calledGameScoreGap;
    set.calledGameInning = calledGameInning;

    // The recent games go in before the teams, so they are present even when a team fails to load.
    ApplyRecord(dataMgr, awayRecord, true);
    ApplyRecord(dataMgr, homeRecord, false);

    if (!ApplyTeamData(dataMgr, awayTeamData, FieldType::Away)) {
        Engine::Debug::LogError(Text::Format("[LOADER] Away team({0}) loading failed!", awayTeamData.userID));
        // The home team is tried even though the load has already failed, so one run logs the
        // problems of both sides. The answer stays false, and a home team that loads here remains
        // added.
        if (!ApplyTeamData(dataMgr, homeTeamData, FieldType::Home)) {
            Engine::Debug::LogError(Text::Format("[LOADER] Home team({0}) loading failed!", homeTeamData.userID));
        }
        return false;
    }
    if (!ApplyTeamData(dataMgr, homeTeamData, FieldType::Home)) {
        Engine::Debug::LogError(Text::Format("[LOADER] Home team({0}) loading failed!", homeTeamData.userID));
        return false;
    }
    Engine::Debug::Log(Text::Format("[LOADER] Match({0}) data loading success!", gameNo));
    return true;
}

void DataLoader::ApplyRecord(DataManager* dataMgr, std::optional<std::vector<xTeamRecentRecord>>& records,
                             bool isAway) {
    if (!dataMgr || !records) return;
    // Sorts the loader's own list in place. The stable sort keeps games that compare equal by date
    // in the order they came. An absent list was passed over above, while an empty one simply adds
    // nothing.
    std::stable_sort(records->begin(), records->end(), [](const xTeamRecentRecord& a, const xTeamRecentRecord& b) {
        return xTeamRecentRecord::CompareByDate(a, b) < 0;
    });
    for (const xTeamRecentRecord& rec : *records) {
        dataMgr->SetRecentRecords(
            isAway, DataManager::RecentRecordData{rec.awayTeamTID, rec.homeTeamTID, rec.awayScore, rec.homeScore, rec.state});
    }
}

bool DataLoader::ApplyTeamData(DataManager* dataMgr, const xTeamLoadData& teamData, FieldType fieldType) const {
    if (!dataMgr) return false;
    // The field may carry a team id instead of a group id: that is no miss to report.
    const auto& groups = TeamGroupTBL::GetData();
    const auto direct = groups.find(teamData.teamGroupTID);
    const TeamGroupData* group = direct != groups.end() ? &direct->second : nullptr;
    if (!group) {
        // Reached when the id is not a group's own: it is then read as a team id and its group
        // looked up. A result of 0 or less means no group, which ends in the error below.
        const int groupTID = Manage::Utility::GetTeamGroupTIDFromTeamTID(teamData.teamGroupTID);
        if (groupTID > 0) group = TeamGroupTBL::GetData(groupTID);
    }
    if (!group) {
        Engine::Debug::LogError(Text::Format("[LOADER] team({0}) table find failed!", teamData.teamGroupTID));
        return false;
    }
    // The team row is reached through the resolved group, not through the id received, so a group
    // id and a team id of the same group lead to the same row.
    const int teamTID = Manage::Utility::GetTeamTIDFromTeamGroupTID(group->teamGroupNo);
    const TeamListData* teamRow = Manage::Utility::GetTeamListData(teamTID);
    if (!teamRow) {
        Engine::Debug::LogError(Text::Format("[LOADER] team({0}) table find failed!", teamTID));
        return false;
    }
    // The uniform sent with the team comes first. If it is 0 or has no row, the team row's uniform
    // is tried. Both can fail, so uniform may still be null below.
    const UniformListData* uniform = teamData.teamUniformTID > 0 ? UniformListTBL::GetData(teamData.teamUniformTID) : nullptr;
    if (!uniform && teamRow->teamUniform > 0) uniform = UniformListTBL::GetData(teamRow->teamUniform);

    auto team = std::make_shared<TeamInfo>();
    team->myTeam = teamData.IsUserTeam();
    team->userCode = teamData.userID;
    // The group's name, taken in Korean, fills in only when the set-up has no name of its own.
    team->teamName = teamData.teamName.empty()
                         ? std::string(StringTBL::GetString(group->teamNameFullNo, GameSetting::LANGUAGE::KOR))
                         : teamData.teamName;
    team->fieldType = fieldType;
    // Keeps the id exactly as received, which may be a group or a team id; the resolved group goes
    // into the next field.
    team->teamTID = teamData.teamGroupTID;
    team->teamGroupTID = group->teamGroupNo;
    team->players = BuildLineup(teamData.players);
    team->starter = teamData.starter;
    team->teamUniformTID = teamData.teamUniformTID != 0 ? teamData.teamUniformTID : teamRow->teamUniform;
    // Away and home kits are chosen separately: an id of 1 or more from the set-up wins, then the
    // uniform row's, then 0. With 0 received and a row whose awayTID is 31, the away kit is 31.
    team->awayUniformTID = teamData.awayUniformTID >= 1 ? teamData.awayUniformTID : (uniform ? uniform->awayTID : 0);
    team->homeUniformTID = teamData.homeUniformTID >= 1 ? teamData.homeUniformTID : (uniform ? uniform->homeTID : 0);
    team->countryCode = teamData.countryCode;
    team->profileID = teamData.profileID;
    team->rank = teamData.rank;
    team->rankPoint = teamData.rankPoint;
    team->userTierGrade = teamData.userTierGrade;
    team->userTierLv = teamData.userTierLv;

    // Checked after the players and the starter are set, because the pitcher is found from them,
    // and before AddTeam, so a team without a starter never reaches the team manager.
    if (!team->startPitcher()) {
        Engine::Debug::LogError(Text::Format("[LOADER] {0} team({1}) starter({2}) isn't exists!", EnumName(fieldType),
                                             teamData.teamGroupTID, teamData.starter));
        return false;
    }
    // Read out now because the move into AddTeam leaves team empty, and the log line below still
    // needs both values.
    const int userCode = team->userCode;
    const int loadedTID = team->teamTID;
    dataMgr->teamMgr().AddTeam(std::move(team));
    Engine::Debug::Log(Text::Format("[LOADER] Team build success! : {0}, {1}, {2}, {3}", EnumName(dataMgr->gameMode()),
                                    EnumName(fieldType), loadedTID, userCode));
    return true;
}

std::vector<std::shared_ptr<PlayerBase>> DataLoader::BuildLineup(const std::vector<xPlayerData>& players) {
    std::vector<std::shared_ptr<PlayerBase>> cards;
    cards.reserve(players.size());
    // One card for each entry, in the order received, so positions in the card list match those in
    // the set-up.
    for (const xPlayerData& player : players) cards.push_back(player.BuildPlayer());
    return cards;
}

}  // namespace Match
