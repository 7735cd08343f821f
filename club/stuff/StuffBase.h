#pragma once

#include "club/stuff/StuffUnit.h"

#include <memory>
#include <optional>
#include <vector>

// One entry of the equipment inventory: the item (shared with the card slot that wears it) and
// the unique id of its wearer, 0 when not worn. Shared (shared_ptr) by the inventory and the
// screens an answer hands it to.
class StuffBase : public IPlayerStuff {
public:
    explicit StuffBase(std::shared_ptr<StuffUnit> unit) : stuffUnit(std::move(unit)) {}
    StuffBase(int uID, int stuffID, std::optional<std::vector<AddStatData>> lstAddStat)
        : stuffUnit(std::make_shared<StuffUnit>(uID, stuffID, std::move(lstAddStat))) {}

    bool isEquip() const { return playerID > 0; }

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
    int playerID = 0;
};
