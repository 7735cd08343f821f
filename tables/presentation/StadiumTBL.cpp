#include "tables/presentation/StadiumTBL.h"

#include "tables/TableUtil.h"

std::string StadiumTBL::ToString() const { return Text::Format("StadiumTBL({0})", dicData_.size()); }

bool StadiumTBL::Initialize() { return LoadData("TBL", "Stadium"); }

void StadiumTBL::Destroy() { dicData_.clear(); }

const StadiumData* StadiumTBL::GetData(int TID) {
    const StadiumTBL& self = Inst();
    return FindRowOrLog(self.dicData_, TID, self, "[TBL] {0} : stadium({1}) is not exists!");
}

const OrderedMap<int, StadiumData>& StadiumTBL::GetDicData() { return Inst().dicData_; }

const std::vector<StadiumData>& StadiumTBL::GetListData() { return Inst().listData_; }

std::vector<int> StadiumTBL::GetUsableStadiumTIDs() {
    const StadiumTBL& self = Inst();
    std::vector<int> tids;
    tids.reserve(self.dicData_.size());
    for (const auto& [tid, row] : self.dicData_) {
        if (row.isUsed) tids.push_back(tid);
    }
    return tids;
}

const StadiumData* StadiumTBL::GetFirstUsedData() {
    for (const StadiumData& row : Inst().listData_) {
        if (row.isUsed) return &row;
    }
    return nullptr;
}

bool StadiumTBL::LoadData(std::string_view path, std::string_view file) {
    // The list outlives Destroy; a new load starts it again so a second login does not repeat rows.
    listData_.clear();
    return ReadTableRows(path, file, [this](const TableRow& row) {
        if (row.size() != ColumnCount) {
            row.FailRow(Text::Format("a stadium line has {0} cells, not {1}", row.size(), ColumnCount));
        }
        StadiumData d;
        d.TID = row.Int(0);
        d.info.name = row.Text(1);
        d.info.regionName = row.Text(2);
        d.nameStringTID = row.Int(3);
        d.resource = row.Text(4);
        d.icon = row.Text(5);
        d.info.seatCount = row.Int(6);
        d.info.penceL = row.Float(7);
        d.info.penceC = row.Float(8);
        d.info.penceR = row.Float(9);
        d.info.length = row.Float(10);
        d.info.home = row.Int(11);
        d.info.szInitial = row.Text(12);
        d.isUsed = row.Flag(13);
        d.info.isDome = row.Flag(14);
        d.display.HRFlashPath = row.Text(15);
        d.display.HRFirePath = row.Text(16);
        d.display.displayPath = row.Text(17);
        d.display.timePath = row.Text(18);
        d.lens.path_day = row.Text(19);
        d.lens.path_night = row.Text(20);
        d.lens.changeInning = row.Int(21);
        const int key = d.TID;
        AddUniqueRow(dicData_, key, d, row);
        listData_.push_back(std::move(d));
    });
}
