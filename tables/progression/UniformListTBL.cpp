/*
 * Builds uniform records from table rows and finds them, or their purchase options, for callers.
 * ReadRow fills a record by cell position, and the lookups hand out pointers into stored records
 * instead of copies.
 */
#include "tables/progression/UniformListTBL.h"

#include "tables/TableUtil.h"

const UniformBuyData* UniformListData::GetBuyDataByIndex(int index) const {
    return index >= 0 && static_cast<size_t>(index) < lstBuyData.size() ? &lstBuyData[static_cast<size_t>(index)]
                                                                          : nullptr;
}

const UniformBuyData* UniformListData::GetBuyDataByTime(int timeVal) const {
    return FirstRow(std::span<const UniformBuyData>(lstBuyData),
                    [timeVal](const UniformBuyData& option) { return option.timeVal == timeVal; });
}

std::optional<std::vector<const UniformListData*>> UniformListTBL::GetDataList() {
    const UniformListTBL& self = Inst();
    if (self.rows_.empty()) return std::nullopt;
    // The list is new but its pointers lead to the table's own rows, so they are usable only while
    // those rows stay in place.
    std::vector<const UniformListData*> rows;
    for (const auto& [id, row] : self.rows_) rows.push_back(&row);
    return rows;
}

const UniformListData* UniformListTBL::GetData_TeamPartsTID(int partsTID) {
    for (const auto& [id, row] : rows()) {
        // Either outfit matches, so one uniform can answer for two different ids.
        if (row.homeTID == partsTID || row.awayTID == partsTID) return &row;
    }
    return nullptr;
}

UniformListData UniformListTBL::ReadRow(const TableRow& row) {
    UniformListData data;
    data.tID = row.Int(0);
    data.uniformName = row.Int(1);
    data.uniformDesc = row.Int(2);
    data.homeTID = row.Int(3);
    data.awayTID = row.Int(4);
    data.icon = row.Text(5);
    for (int option = 0; option < 3; ++option) {
        // Each option takes three cells starting at 6: option 0 reads 6 to 8, option 1 reads 9 to
        // 11 and option 2 reads 12 to 14, which is why the badge follows at 15.
        const size_t col = 6 + static_cast<size_t>(option) * 3;
        // An option is added even when its cells are zero, which keeps its place in the list equal
        // to its index.
        data.lstBuyData.push_back({option, row.Int(col), static_cast<MoneyType>(row.Int(col + 1)), row.Int(col + 2)});
    }
    data.badgeID = row.Int(15);
    data.addStat = AddStatData(static_cast<AddStatType>(row.Int(16)), row.Int(17));
    data.terms.SetTeamGroupTID(row.Int(18));
    data.terms.SetPositionType(row.Int(19));
    data.rating = row.Int(20);
    data.ratingBadgeSet = row.Int(21);
    data.teamEmblemIcon = row.Text(22);
    return data;
}
