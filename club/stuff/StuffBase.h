#pragma once

#include "club/stuff/StuffUnit.h"
#include "club/stuff/StuffUnitHolder.h"

#include <memory>
#include <optional>
#include <vector>

// One entry of the equipment inventory: the item (shared with the card slot that wears it) and
// the unique id of its wearer, 0 when not worn. Shared (shared_ptr) by the inventory and the
// screens an answer hands it to.
class StuffBase : public StuffUnitHolder {
public:
    explicit StuffBase(std::shared_ptr<StuffUnit> unit) : StuffUnitHolder(std::move(unit)) {}
    StuffBase(int uID, int stuffID, std::optional<std::vector<AddStatData>> lstAddStat)
        : StuffUnitHolder(std::make_shared<StuffUnit>(uID, stuffID, std::move(lstAddStat))) {}

    bool isEquip() const { return playerID > 0; }

    int playerID = 0;
};
