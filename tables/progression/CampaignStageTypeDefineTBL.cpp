/*
 * Parses a situation's quests, keeping those whose type is known.
 */
#include "tables/progression/CampaignStageTypeDefineTBL.h"

#include "tables/TableUtil.h"

CampaignStageTypeDefineData CampaignStageTypeDefineTBL::ReadRow(const TableRow& row) const {
    CampaignStageTypeDefineData data;
    data.situationID = row.Int(0);
    for (size_t col = 1; col <= 3; col += 2) {
        Campaign::QuestData quest;
        quest.type = static_cast<Campaign::QuestType>(row.Int(col));
        quest.operationType = static_cast<Campaign::QuestOperationType>(row.Int(col + 1));
        // Only the type is tested: -1 or 17 drops the quest, while the operation number is stored
        // as read.
        if (quest.isValid()) data.lstQuests.push_back(quest);
    }
    return data;
}
