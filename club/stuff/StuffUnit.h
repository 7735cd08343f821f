#pragma once

#include "club/stuff/IPlayerStuff.h"

#include <optional>
#include <vector>

// One owned equipment item: its server id, its design row and the bonuses rolled for it. Shared
// (shared_ptr) by the inventory entry and the card slot that wears it. The design values are
// copied at construction; `stuffData` is the row itself and, like every row, does not outlive
// the next table reload.
class StuffUnit : public IPlayerStuff {
public:
    // The row looked up by stuffID (a miss is logged by the table); no bonus list when none
    // is given.
    StuffUnit(int uID, int stuffID, std::optional<std::vector<AddStatData>> lstAddStat);

    int uID() const override { return uID_; }
    const StuffData* stuffData() const override { return stuffData_; }
    int stuffID() const override { return stuffID_; }
    int index() const override { return index_; }
    StuffKind stuffKind() const override { return stuffKind_; }
    StuffGrade stuffGrade() const override { return stuffGrade_; }
    bool isPitcher() const override { return isPitcher_; }
    int setID() const override { return setID_; }
    const std::vector<AddStatData>* lstAddStat() const override { return lstAddStat_ ? &*lstAddStat_ : nullptr; }
    StatUnit GetStatUnit() const override;
    // Per bonus, its value times the rating row of its type; bonuses without a row count 0.
    int GetRating() const override;

    void SetUID(int uID) { uID_ = uID; }
    void SetAddStat(std::optional<std::vector<AddStatData>> lstAddStat) { lstAddStat_ = std::move(lstAddStat); }
    // Looks the row up again; without one every design value reads 0, None or false.
    void SetStuffData(int stuffID);

private:
    int uID_ = 0;
    const StuffData* stuffData_ = nullptr;
    int stuffID_ = 0;
    int index_ = 0;
    StuffKind stuffKind_ = StuffKind::None;
    StuffGrade stuffGrade_ = StuffGrade::None;
    bool isPitcher_ = false;
    int setID_ = 0;
    std::optional<std::vector<AddStatData>> lstAddStat_;
};
