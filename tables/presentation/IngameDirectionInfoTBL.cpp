/*
 * Builds one timing row per table line and answers time lookups by kind. Both getters share one
 * lookup that logs a miss, so a kind without a row gives a logged 0 instead of a null to handle.
 */
#include "tables/presentation/IngameDirectionInfoTBL.h"

IngameDirectionInfoData IngameDirectionInfoTBL::ReadRow(const TableRow& row) const {
    IngameDirectionInfoData data;
    data.TID = row.Int(0);
    // Column 1 is not read.
    data.playTime = row.Int(2);
    data.skipDelayTime = row.Int(3);
    data.isPersonalSkip = row.FlagAbove0(4);
    return data;
}

const IngameDirectionInfoData* IngameDirectionInfoTBL::FindKind(IngameDirectionInfo infoType) {
    // The enum number doubles as the TID: Direction_Homerun_Time looks up row 5.
    if (const IngameDirectionInfoData* data = Find(static_cast<int>(infoType))) return data;
    Engine::Debug::LogError(Text::Format(missFormat, Inst().ToString(), infoType));
    return nullptr;
}

float IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo infoType) {
    const IngameDirectionInfoData* data = FindKind(infoType);
    return data ? static_cast<float>(data->playTime) : 0.0f;
}

float IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo infoType) {
    const IngameDirectionInfoData* data = FindKind(infoType);
    return data ? static_cast<float>(data->skipDelayTime) : 0.0f;
}
