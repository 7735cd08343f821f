/*
 * Keeps the enchant steps of each card kind and answers lookups on them. Rows are read by cell
 * position, and Join adds them to their kind's list while keeping maxEnchant in step with the rows
 * held. The lookups start from GetDataList, so an unknown kind yields null, false or 0 instead of
 * failing.
 */
#include "tables/progression/PlayerEnchantTBL.h"

#include "tables/TableUtil.h"

#include <algorithm>

const PlayerEnchantData* PlayerEnchantTBL::GetData(int cardKind, int enchant) {
    const PlayerEnchantDataList* list = GetDataList(cardKind);
    if (!list) return nullptr;
    return FirstRow(std::span<const PlayerEnchantData>(list->lstData),
                    [enchant](const PlayerEnchantData& row) { return row.enchant == enchant; });
}

// A step above the highest also counts as max. An unknown kind answers false, so false alone does
// not prove that a further step exists.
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

// The first row of a step wins. The check comes before maxEnchant and the list are touched, so a
// refused row leaves both as they were.
void PlayerEnchantTBL::Join(PlayerEnchantDataList& list, PlayerEnchantData&& row) {
    const bool held = std::any_of(list.lstData.begin(), list.lstData.end(),
                                  [&](const PlayerEnchantData& r) { return r.enchant == row.enchant; });
    if (held) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : cardKind({1}), enchant({2}) is Overlap datas!",
                                             Inst().ToString(), row.cardKind, row.enchant));
        return;
    }
    list.maxEnchant = std::max(list.maxEnchant, row.enchant);
    list.lstData.push_back(row);
}
