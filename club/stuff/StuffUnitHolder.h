#pragma once

#include "club/stuff/IPlayerStuff.h"
#include "club/stuff/StuffUnit.h"

#include <memory>
#include <vector>

// An equipment view over a shared piece: every answer comes from the held unit, or is empty
// while nothing is held. The inventory entry and the card's slot both hold pieces this way.
class StuffUnitHolder : public IPlayerStuff {
public:
    StuffUnitHolder() = default;
    explicit StuffUnitHolder(std::shared_ptr<StuffUnit> unit) : stuffUnit(std::move(unit)) {}

    int uID() const override { return stuffUnit ? stuffUnit->uID() : 0; }
    const StuffData* stuffData() const override { return stuffUnit ? stuffUnit->stuffData() : nullptr; }
    int stuffID() const override { return stuffUnit ? stuffUnit->stuffID() : 0; }
    int index() const override { return stuffUnit ? stuffUnit->index() : 0; }
    StuffKind stuffKind() const override { return stuffUnit ? stuffUnit->stuffKind() : StuffKind::None; }
    StuffGrade stuffGrade() const override { return stuffUnit ? stuffUnit->stuffGrade() : StuffGrade::None; }
    bool isPitcher() const override { return stuffUnit && stuffUnit->isPitcher(); }
    int setID() const override { return stuffUnit ? stuffUnit->setID() : 0; }
    const std::vector<AddStatData>* lstAddStat() const override {
        return stuffUnit ? stuffUnit->lstAddStat() : nullptr;
    }
    StatUnit GetStatUnit() const override { return stuffUnit ? stuffUnit->GetStatUnit() : StatUnit{}; }
    int GetRating() const override { return stuffUnit ? stuffUnit->GetRating() : 0; }

    std::shared_ptr<StuffUnit> stuffUnit;
};
