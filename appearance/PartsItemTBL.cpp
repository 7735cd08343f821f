/*
 * Reads the part item table into a map keyed by TID and answers lookups from it, with a message
 * naming the table and the TID for a miss. Each row takes its fields from columns 0 to 4.
 */
#include "appearance/PartsItemTBL.h"

#include "tables/TableUtil.h"

std::string PartsItemTBL::ToString() const { return Text::Format("PartsItemTBL({0})", dicData_.size()); }

bool PartsItemTBL::Initialize() { return LoadData("TBL", "PartsItem"); }

void PartsItemTBL::Destroy() { dicData_.clear(); }

const PartsItemData* PartsItemTBL::GetData(int tid) {
    const PartsItemTBL& self = Inst();
    return FindRowOrLog(self.dicData_, tid, self, "[TBL] {0} : partsitem({1}) is not exists!");
}

const OrderedMap<int, PartsItemData>& PartsItemTBL::GetDicData() { return Inst().dicData_; }

bool PartsItemTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PartsItemData d;
        d.TID = row.Int(0);
        d.name = row.Text(1);
        d.type = static_cast<partsType>(row.Int(2));
        d.racevalue = row.Int(3);
        d.resource = row.Text(4);
        // The key is taken out first, so it does not depend on when d is moved.
        const int key = d.TID;
        AddUniqueRow(dicData_, key, std::move(d), row);
    });
}
