#include "tables/progression/PlayerLevelupExpTBL.h"

#include "tables/TableUtil.h"

#include <algorithm>

std::string PlayerLevelupExpTBL::ToString() const { return Text::Format("PlayerLevelupExpTBL({0})", dicData_.size()); }

bool PlayerLevelupExpTBL::Initialize() { return LoadData("TBL", "PlayerLevelupExp"); }

const PlayerLevelupExpList* PlayerLevelupExpTBL::GetDataList(int cardKind) {
    return FindRowOrLog(Inst().dicData_, cardKind, Inst(), "[TBL] {0} : cardKind({1}) is not exists!");
}

const PlayerLevelupExpData* PlayerLevelupExpTBL::GetDataByExp(int cardKind, int exp) {
    const PlayerLevelupExpList* list = GetDataList(cardKind);
    return list ? list->GetDataByExp(exp) : nullptr;
}

const PlayerLevelupExpData* PlayerLevelupExpTBL::GetDataByLevel(int cardKind, int level) {
    const PlayerLevelupExpList* list = GetDataList(cardKind);
    return list ? list->GetDataByLevel(level) : nullptr;
}

const PlayerLevelupExpData* PlayerLevelupExpTBL::GetDataByNextLevel(int cardKind, int level) {
    return GetDataByLevel(cardKind, level);
}

int PlayerLevelupExpTBL::GetExp(int cardKind, int exp) {
    const PlayerLevelupExpData* row = GetDataByExp(cardKind, exp);
    return row ? std::max(0, exp - row->prevExp) : 0;
}

PlayerLevelupExpData PlayerLevelupExpTBL::ReadRow(const TableRow& row) {
    PlayerLevelupExpData data(row.Int(0), row.Int(1));
    data.needExp = row.Int(2);
    data.totalTendencyPoint = row.Int(3);
    return data;
}

bool PlayerLevelupExpTBL::LoadData(std::string_view path, std::string_view file) {
    const bool opened = ReadTableRows(path, file, [this](const TableRow& row) {
        const PlayerLevelupExpData data = ReadRow(row);
        dicData_.try_emplace(data.cardKind, data.cardKind).first->second.AddNext(data);
    });
    for (auto& [kind, list] : dicData_) list.SortData();
    return opened;
}
