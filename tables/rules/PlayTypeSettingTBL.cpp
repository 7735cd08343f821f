/*
 * Reads the inning rules and finds them by rule type, which the file writes in a numbering of its
 * own.
 */
#include "tables/rules/PlayTypeSettingTBL.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

PlayTypeSettingData PlayTypeSettingTBL::ReadRow(const TableRow& row) const {
    PlayTypeSettingData data;
    data.TID = row.Int(0);
    data.playRuleType = ConvertPlayType(row.Int(1));
    data.startInning = row.Int(2);
    data.endInning = row.Int(3);
    data.minPitchCount = row.Int(4);
    data.maxPitchCount = row.Int(5);
    return data;
}

// A cast would not do: cell 9 means Inning9, whose enumerator is 2, and cell 0 is TieBreaking, not
// Inning1.
PlayRuleType PlayTypeSettingTBL::ConvertPlayType(int value) {
    switch (value) {
        case 0: return PlayRuleType::TieBreaking;
        case 1: return PlayRuleType::Inning1;
        case 4: return PlayRuleType::Inning4;
        case 9: return PlayRuleType::Inning9;
        default: return PlayRuleType::Max;
    }
}

const PlayTypeSettingData* PlayTypeSettingTBL::GetData(PlayRuleType type) {
    // The map is keyed by id, so a type needs a scan; asking for Max finds a row whose cell was
    // unknown.
    for (const auto& [id, row] : rows()) {
        if (row.playRuleType == type) return &row;
    }
    Engine::Debug::LogError(Text::Format("[TBL] {0} : PlayTypeSetting({1}) is not exists!", Inst().ToString(), type));
    return nullptr;
}
