#include "tables/presentation/IngameDirectionInfoTBL.h"

#include "base/Format.h"
#include "tables/TableUtil.h"

namespace {
constexpr std::string_view missFormat = "[TBL] {0} : IngameDirectionInfo({1}) is not exists!";
}

bool IngameDirectionInfoTBL::Initialize() { return LoadData("TBL", "IngameDirectionInfo"); }

bool IngameDirectionInfoTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        IngameDirectionInfoData data;
        data.TID = row.Int(0);
        data.playTime = row.Int(2);
        data.skipDelayTime = row.Int(3);
        data.isPersonalSkip = row.FlagAbove0(4);
        AddUniqueRow(dicData, data.TID, data, row);
    });
}

const IngameDirectionInfoData* IngameDirectionInfoTBL::GetData(int TID) {
    const auto& self = Inst();
    return FindRowOrLog(self.dicData, TID, self, missFormat);
}

const IngameDirectionInfoData* IngameDirectionInfoTBL::Find(IngameDirectionInfo infoType) {
    const auto& self = Inst();
    const auto it = self.dicData.find(static_cast<int>(infoType));
    if (it != self.dicData.end()) return &it->second;
    Engine::Debug::LogError(Text::Format(missFormat, self.ToString(), infoType));
    return nullptr;
}

float IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo infoType) {
    const IngameDirectionInfoData* data = Find(infoType);
    return data ? static_cast<float>(data->playTime) : 0.0f;
}

float IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo infoType) {
    const IngameDirectionInfoData* data = Find(infoType);
    return data ? static_cast<float>(data->skipDelayTime) : 0.0f;
}
