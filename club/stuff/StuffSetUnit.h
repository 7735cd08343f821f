#pragma once

#include "tables/card/IRating.h"
#include "tables/card/StatUnit.h"
#include "tables/progression/StuffSetItemTBL.h"

#include <optional>
#include <vector>

struct StuffData;

// The progress of one equipment set on one card: the distinct pieces of the set it wears. A
// plain value kept in the card's equipment record per set id. The set row's values are copied;
// the member list is the design table's own and only read.
class StuffSetUnit : public IRating {
public:
    explicit StuffSetUnit(int setID) { SetData(setID); }

    // Forgets the counted pieces and takes the set row (null without a log when unknown) and
    // its member designs.
    void SetData(int setID);
    void ClearCount() { lstStuffIDs.clear(); }
    // Counts a piece once.
    void AddCount(int stuffID);
    bool IsExist(int stuffID) const;

    int setID() const { return setData ? setData->setID : 0; }
    int Count() const { return static_cast<int>(lstStuffIDs.size()); }
    int validCount() const { return setData ? setData->count : 0; }
    // A row, at least one piece, and at least the row's count of pieces.
    bool isSet() const { return setData && Count() >= 1 && Count() >= setData->count; }
    bool isValid() const { return setData && Count() > 0; }

    // The bonus into the unit when the set is complete.
    void AddStatUnit(StatUnit* unit) const;
    // A new unit holding the bonus, complete or not; zeros without a row.
    StatUnit GetStatUnit() const;
    // The bonus value times the rating row of its type when complete, else 0.
    int GetRating() const override;

    std::optional<StuffSetData> setData;
    const std::vector<const StuffData*>* lstStuffDatas = nullptr;
    std::vector<int> lstStuffIDs;
};
