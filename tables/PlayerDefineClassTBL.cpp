#include "tables/PlayerDefineClassTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefineClassTBL::ToString() const { return Text::Format("PlayerDefineClassTBL({0})", dicData_.size()); }

bool PlayerDefineClassTBL::Initialize() { return LoadData("TBL", "PlayerDefineClass"); }

void PlayerDefineClassTBL::Destroy() {
    dicData_.clear();
    lst_.clear();
}

const PlayerDefineClassData* PlayerDefineClassTBL::GetData(int tID) {
    const PlayerDefineClassTBL& self = Inst();
    return FindRowOrLog(self.dicData_, tID, self, "[TBL] {0} : TID({1}) is not exists!");
}

bool PlayerDefineClassTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefineClassData data;
        data.tID = row.Int(0);
        data.name = row.Text(1);
        // The map first: a repeated id fails the load before the list takes the row, so the
        // two containers always hold the same rows.
        AddUniqueRow(dicData_, data.tID, data, row);
        lst_.push_back(std::move(data));
    });
}
