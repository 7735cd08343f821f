/*
 * Loads the bands of enchant values and finds the one that covers a given value. Initialize fills
 * lstData_ through LoadData, one element per row, and GetData searches that list on the singleton,
 * so a lookup finds nothing until the table has loaded.
 */
#include "tables/PlayerDefineEnchantTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefineEnchantTBL::ToString() const {
    return Text::Format("PlayerDefineEnchantTBL({0})", lstData_.size());
}

bool PlayerDefineEnchantTBL::Initialize() { return LoadData("TBL", "PlayerDefineEnchant"); }

// The result points into lstData_, so it must not be kept across Destroy or another load. With
// bands 1 to 5 and 5 to 9 in that order, value 5 gives the first.
const PlayerDefineEnchantData* PlayerDefineEnchantTBL::GetData(int value) {
    const PlayerDefineEnchantTBL& self = Inst();
    const PlayerDefineEnchantData* row = FirstRow(std::span<const PlayerDefineEnchantData>(self.lstData_),
                                                  [value](const PlayerDefineEnchantData& r) { return r.Equals(value); });
    if (!row) Engine::Debug::LogError(Text::Format("[TBL] {0} : level({1}) is not exists!", self.ToString(), value));
    return row;
}

bool PlayerDefineEnchantTBL::LoadData(std::string_view path, std::string_view file) {
    // Cells are read by column number, so a change of column order in the table must be matched
    // here.
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefineEnchantData data;
        data.tID = row.Int(0);
        data.min = row.Int(1);
        data.max = row.Int(2);
        data.strok_L = row.Text(3);
        data.strok_L_FX = row.Text(4);
        data.strok_S = row.Text(5);
        data.strok_S_FX = row.Text(6);
        data.mark_L = row.Text(7);
        data.mark_L_FX = row.Text(8);
        data.mark_S = row.Text(9);
        data.mark_S_FX = row.Text(10);
        data.labelColorID = row.Int(11);
        data.labelOptionID = row.Int(12);
        lstData_.push_back(std::move(data));
    });
}
