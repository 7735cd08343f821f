/*
 * Loads the rating of each added statistic and finds it by statistic. LoadData keeps the rows in
 * file order in lstData_, and GetData returns the first match or logs the miss and returns null.
 */
#include "tables/PlayerDefineRatingTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefineRatingTBL::ToString() const {
    return Text::Format("PlayerDefineRatingTBL({0})", lstData_.size());
}

bool PlayerDefineRatingTBL::Initialize() { return LoadData("TBL", "PlayerDefineRating"); }

// Only addStatType is compared. If two rows share a statistic but differ in positionType, the
// earlier one answers for both.
const PlayerDefineRatingData* PlayerDefineRatingTBL::GetData(AddStatType addStatType) {
    const PlayerDefineRatingTBL& self = Inst();
    const PlayerDefineRatingData* row =
        FirstRow(std::span<const PlayerDefineRatingData>(self.lstData_),
                 [addStatType](const PlayerDefineRatingData& r) { return r.addStatType == addStatType; });
    if (!row) {
        Engine::Debug::LogError(
            Text::Format("[TBL] {0} : addStatType({1}) is not exists!", self.ToString(), addStatType));
    }
    return row;
}

bool PlayerDefineRatingTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefineRatingData data;
        data.tID = row.Int(0);
        data.positionType = row.Int(1);
        // The number is cast unchecked, so a value without an enumerator is stored and can be
        // found by the same number.
        data.addStatType = static_cast<AddStatType>(row.Int(2));
        data.rating = row.Int(3);
        lstData_.push_back(data);
    });
}
