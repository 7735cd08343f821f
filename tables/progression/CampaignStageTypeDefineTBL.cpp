#include "tables/progression/CampaignStageTypeDefineTBL.h"

#include "tables/TableUtil.h"

std::string CampaignStageTypeDefineTBL::ToString() const {
    return Text::Format("CampaignStageTypeDefineTBL({0})", dicData_.size());
}

bool CampaignStageTypeDefineTBL::Initialize() { return LoadData("TBL", "CampaignStageTypeDefine"); }

const CampaignStageTypeDefineData* CampaignStageTypeDefineTBL::GetData(int situationID) {
    return FindRowOrLog(Inst().dicData_, situationID, Inst(), "[TBL] {0} : situationID ({1}) is not exists!");
}

bool CampaignStageTypeDefineTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        CampaignStageTypeDefineData data;
        data.situationID = row.Int(0);
        for (size_t col = 1; col <= 3; col += 2) {
            Campaign::QuestData quest;
            quest.type = static_cast<Campaign::QuestType>(row.Int(col));
            quest.operationType = static_cast<Campaign::QuestOperationType>(row.Int(col + 1));
            if (quest.isValid()) data.lstQuests.push_back(quest);
        }
        AddUniqueRow(dicData_, data.situationID, std::move(data), row);
    });
}
