/*
 * Builds an owned item from its design row and sums its rolled bonuses into stats or a rating.
 */
#include "club/stuff/StuffUnit.h"

#include "tables/define/PlayerDefineRatingTBL.h"
#include "tables/progression/StuffListTBL.h"

StuffUnit::StuffUnit(int uID, int stuffID, std::optional<std::vector<AddStatData>> lstAddStat)
    : uID_(uID), lstAddStat_(std::move(lstAddStat)) {
    SetStuffData(stuffID);
}

void StuffUnit::SetStuffData(int stuffID) {
    stuffData_ = StuffListTBL::GetData(stuffID);
    // Taken from the row, not from the argument, so an unknown design reads as id 0. Each field is
    // assigned on both outcomes, leaving nothing of an earlier design.
    stuffID_ = stuffData_ ? stuffData_->stuffID : 0;
    index_ = stuffData_ ? stuffData_->index : 0;
    stuffKind_ = stuffData_ ? stuffData_->kind : StuffKind::None;
    stuffGrade_ = stuffData_ ? stuffData_->grade : StuffGrade::None;
    isPitcher_ = stuffData_ && stuffData_->position == StuffPosition::Pitcher;
    setID_ = stuffData_ ? stuffData_->setID : 0;
}

StatUnit StuffUnit::GetStatUnit() const {
    StatUnit unit;
    if (lstAddStat_) {
        for (const AddStatData& bonus : *lstAddStat_) bonus.AddStatUnit(&unit);
    }
    return unit;
}

int StuffUnit::GetRating() const {
    if (!lstAddStat_) return 0;
    int rating = 0;
    for (const AddStatData& bonus : *lstAddStat_) {
        const PlayerDefineRatingData* row = PlayerDefineRatingTBL::GetData(bonus.statType);
        // Bonuses of 2 and 3 with row ratings 10 and 4 give 20 + 12 = 32.
        if (row) rating += bonus.statValue * row->rating;
    }
    return rating;
}
