/*
 * Loads the play rules into a dictionary that owns the rows and a list of pointers that keeps
 * their file order. Lookup by id uses the dictionary, while lookup by rule type walks the list.
 */
#include "tables/PlayTypeSettingTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

std::string PlayTypeSettingTBL::ToString() const { return Text::Format("PlayTypeSettingTBL({0})", dicData.size()); }

bool PlayTypeSettingTBL::Initialize() { return LoadData("TBL", "PlayTypeSetting"); }

void PlayTypeSettingTBL::Destroy() {
    // The list goes first, since its pointers refer to entries of the dictionary.
    listData.clear();
    dicData.clear();
}

bool PlayTypeSettingTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        PlayTypeSettingData data;
        data.TID = row.Int(0);
        data.playRuleType = ConvertPlayType(row.Int(1));
        data.startInning = row.Int(2);
        data.endInning = row.Int(3);
        data.minPitchCount = row.Int(4);
        data.maxPitchCount = row.Int(5);
        const int id = data.TID;
        AddUniqueRow(dicData, id, std::move(data), row);
        // The local row has been moved from, so the address is taken from the stored entry. This
        // needs later insertions to leave earlier entries in place.
        listData.push_back(&dicData.find(id)->second);
    });
}

// A plain cast would not do: cell value 1 means Inning1, whose enum value is 0, while 4 means
// Inning4, whose enum value is 1.
PlayRuleType PlayTypeSettingTBL::ConvertPlayType(int value) {
    switch (value) {
        case 0: return PlayRuleType::TieBreaking;
        case 1: return PlayRuleType::Inning1;
        case 4: return PlayRuleType::Inning4;
        case 9: return PlayRuleType::Inning9;
        default: return PlayRuleType::Max;
    }
}

const PlayTypeSettingData* PlayTypeSettingTBL::GetData(int TID) {
    const auto& self = Inst();
    const auto it = self.dicData.find(TID);
    if (it == self.dicData.end()) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : PlayTypeSetting({1}) is not exists!", self.ToString(), TID));
        return nullptr;
    }
    return &it->second;
}

const PlayTypeSettingData* PlayTypeSettingTBL::GetData(PlayRuleType type) {
    const auto& self = Inst();
    // Several rows may share a rule type; the later ones are reachable by id or through the list.
    for (const PlayTypeSettingData* row : self.listData) {
        if (row->playRuleType == type) return row;
    }
    Engine::Debug::LogError(Text::Format("[TBL] {0} : PlayTypeSetting({1}) is not exists!", self.ToString(), type));
    return nullptr;
}
