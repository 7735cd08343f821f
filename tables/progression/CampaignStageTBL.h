#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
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
class CampaignStageTBL : public Singleton<CampaignStageTBL>, public ITable {
public:
    std::string ToString() const override;  // "CampaignStageTBL(2)", the chapters held
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged; a chapter without stages has no list.
    static const CampaignStageDataList* GetDataList(int chapterID);
    // Null for a stage the chapter lacks, without a log.
    static const CampaignStageData* GetData(int chapterID, int stageID);

    const OrderedMap<int, CampaignStageDataList>& dicData() const { return dicData_; }

protected:
    CampaignStageTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, CampaignStageDataList> dicData_;
};
