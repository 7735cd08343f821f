/*
 * Parses the match set-up of a stage, spreading its columns over the shared fields and the two
 * team sides.
 */
#include "tables/progression/CampaignStageSettingTBL.h"

#include "tables/TableUtil.h"

CampaignStageSettingData CampaignStageSettingTBL::ReadRow(const TableRow& row) {
    CampaignStageSettingData data;
    data.stageID = row.Int(0);
    data.homeData.aiTeamID = row.Int(1);
    data.awayData.aiTeamID = row.Int(2);
    data.playRule = row.Int(3);
    data.ballCount = row.Int(4);
    data.strikeCount = row.Int(5);
    data.outCount = row.Int(6);
    data.base1_LineupIndex = row.Int(7);
    data.base2_LineupIndex = row.Int(8);
    data.base3_LineupIndex = row.Int(9);
    data.homeData.score = row.Int(10);
    data.awayData.score = row.Int(11);
    // The integer overload stores the number in myHome and sets both control flags: 1 gives the
    // user the home side, 0 the away side.
    data.SetMyTeam(row.Int(12));
    data.startInning = row.Int(13);
    data.inningType = row.Int(14);
    // Here the columns run side by side, both home indices before both away ones, whereas the
    // scores alternate home and away.
    data.homeData.startBatterIndex = row.Int(15);
    data.homeData.startPitcherIndex = row.Int(16);
    data.awayData.startBatterIndex = row.Int(17);
    data.awayData.startPitcherIndex = row.Int(18);
    data.modeType = static_cast<Campaign::ModeType>(row.Int(19));
    return data;
}
