#pragma once

#include "base/GroupedTable.h"
#include "tables/ExpireTimer.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One stage of a chapter. expireTime starts when the table loads, not when the stage is shown.
struct CampaignStageData {
    int stageID = 0;
    int chapterID = 0;
    int StepNo = 0;
    int nameID = 0;
    int stageType = 0;  // loaded only
    int expireSec = 0;  // a time label only when above 0
    int val1 = 0;       // loaded only
    int val2 = 0;       // loaded only
    std::string icon;
    ExpireTimer expireTime;
};

// The stages of one chapter in file order; a stage id the chapter holds is refused.
struct CampaignStageDataList {
    int chapterID = 0;
    std::vector<CampaignStageData> lstStages;

    std::size_t Count() const { return lstStages.size(); }
    // The first stage with the id, or null.
    const CampaignStageData* GetData(int stageID) const;
    void Add(const CampaignStageData* data);
};

// "CampaignStage": stages grouped per chapter.
class CampaignStageTBL : public GroupedTable<CampaignStageTBL, int, CampaignStageDataList> {
public:
    static constexpr std::string_view fileName = "CampaignStage";
    static constexpr std::string_view description = "CampaignStageTBL({0})";  // the chapters held
    static constexpr std::string_view missFormat = "[TBL] {0} : chapterID({1}) is not exists!";

    // Null, and the miss logged; a chapter without stages has no list.
    static const CampaignStageDataList* GetDataList(int chapterID) { return GroupedTable::GetData(chapterID); }
    // Null for a stage the chapter lacks, without a log.
    static const CampaignStageData* GetData(int chapterID, int stageID);
    const RowMap& dicData() const { return rows_; }

    static CampaignStageData ReadRow(const TableRow& row);
    static int KeyOf(const CampaignStageData& data) { return data.chapterID; }
    static void Join(CampaignStageDataList& list, CampaignStageData&& data) {
        list.chapterID = data.chapterID;
        list.Add(&data);
    }

protected:
    CampaignStageTBL() = default;
};
