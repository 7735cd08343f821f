#include "tables/progression/PlayerEnchantTBL.h"

#include "tables/TableUtil.h"

#include <algorithm>

std::string PlayerEnchantTBL::ToString() const { return Text::Format("PlayerEnchantTBL({0})", dicData_.size()); }

bool PlayerEnchantTBL::Initialize() { return LoadData("TBL", "PlayerEnchant"); }

const PlayerEnchantDataList* PlayerEnchantTBL::GetDataList(int cardKind) {
    return FindRowOrLog(Inst().dicData_, cardKind, Inst(), "[TBL] {0} : cardKind({1}) is not exists!");
}

const PlayerEnchantData* PlayerEnchantTBL::GetData(int cardKind, int enchant) {
    const PlayerEnchantDataList* list = GetDataList(cardKind);
    if (!list) return nullptr;
    return FirstRow(std::span<const PlayerEnchantData>(list->lstData),
                    [enchant](const PlayerEnchantData& row) { return row.enchant == enchant; });
}

bool PlayerEnchantTBL::IsMaxEnchant(int cardKind, int enchant) {
    const PlayerEnchantDataList* list = GetDataList(cardKind);
    return list && enchant >= list->maxEnchant;
}

int PlayerEnchantTBL::GetMaxEnchant(int cardKind) {
    const PlayerEnchantDataList* list = GetDataList(cardKind);
    return list ? list->maxEnchant : 0;
}

int PlayerEnchantTBL::GetMaxLevel(int cardKind) {
    const PlayerEnchantDataList* list = GetDataList(cardKind);
    return list && !list->lstData.empty() ? list->lstData.back().maxLevel : 0;
}

PlayerEnchantData PlayerEnchantTBL::ReadRow(const TableRow& row) {
    PlayerEnchantData data;
    data.cardKind = row.Int(0);
    data.enchant = row.Int(1);
    data.needCount = row.Int(2);
    data.lowerLevel = row.Int(3);
    data.maxLevel = row.Int(4);
    return data;
}

bool PlayerEnchantTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        const PlayerEnchantData data = ReadRow(row);
        PlayerEnchantDataList& list = dicData_[data.cardKind];
        const bool held = std::any_of(list.lstData.begin(), list.lstData.end(),
                                      [&](const PlayerEnchantData& r) { return r.enchant == data.enchant; });
        if (held) {
            Engine::Debug::LogError(Text::Format("[TBL] {0} : cardKind({1}), enchant({2}) is Overlap datas!",
                                                 ToString(), data.cardKind, data.enchant));
            return;
        }
        list.maxEnchant = std::max(list.maxEnchant, data.enchant);
        list.lstData.push_back(data);
    });
}
