#include "appearance/PlayerSkinResourceTBL.h"

#include "tables/TableUtil.h"

std::string PlayerSkinResourceTBL::ToString() const {
    return Text::Format("PlayerSkinResourceTBL({0})", dicData_.size());
}

bool PlayerSkinResourceTBL::Initialize() { return LoadData("TBL", "PlayerSkinResource"); }

void PlayerSkinResourceTBL::Destroy() { dicData_.clear(); }

const PlayerSkinResourceData* PlayerSkinResourceTBL::GetData(int tid) {
    const PlayerSkinResourceTBL& self = Inst();
    return FindRowOrLog(self.dicData_, tid, self, "[TBL] {0} : PlayerSkinResource({1}) is not exists!");
}

const OrderedMap<int, PlayerSkinResourceData>& PlayerSkinResourceTBL::GetDicData() { return Inst().dicData_; }

bool PlayerSkinResourceTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerSkinResourceData d;
        d.skinID = row.Int(0);
        d.resource = row.Text(1);
        const int key = d.skinID;
        AddUniqueRow(dicData_, key, std::move(d), row);
    });
}
