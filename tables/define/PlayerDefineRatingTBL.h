#pragma once

#include "base/KeyedTable.h"
#include "tables/card/AddStatType.h"

#include <string_view>

// The rating points that one point of an added statistic is worth.
struct PlayerDefineRatingData {
    int tID = 0;
    int positionType = 0;
    AddStatType addStatType = AddStatType::None;
    int rating = 0;
};

// "PlayerDefineRating" in file order; the first row of a statistic answers.
class PlayerDefineRatingTBL : public ListTable<PlayerDefineRatingTBL, PlayerDefineRatingData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineRating";
    static constexpr std::string_view description = "PlayerDefineRatingTBL({0})";

    // Null, and the miss logged with the statistic's name.
    static const PlayerDefineRatingData* GetData(AddStatType addStatType) {
        return FindFirstOrLog([addStatType](const PlayerDefineRatingData& r) { return r.addStatType == addStatType; },
                              "[TBL] {0} : addStatType({1}) is not exists!", addStatType);
    }
    static const PlayerDefineRatingData* GetData(int addStatType) { return GetData(static_cast<AddStatType>(addStatType)); }

    PlayerDefineRatingData ReadRow(const TableRow& row) const {
        return {.tID = row.Int(0),
                .positionType = row.Int(1),
                .addStatType = static_cast<AddStatType>(row.Int(2)),
                .rating = row.Int(3)};
    }

protected:
    PlayerDefineRatingTBL() = default;
};
