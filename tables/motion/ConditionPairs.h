#pragma once

#include "base/EnumNames.h"
#include "base/TableRow.h"

#include <cstddef>
#include <vector>

// Reads the `count` condition pairs of a motion-condition row from `firstCell` on: a condition
// type by member name (or a member's number) and an integer parameter. Cells after the last pair
// are not read; a count of 0 or less reads none. A type outside the enumeration, or a row too
// short for its count, fails the load.
template <NamedEnum E>
void ReadConditionPairs(const TableRow& row, std::size_t firstCell, int count, std::vector<E>& types,
                        std::vector<int>& params) {
    // No reserve: the count comes from the file and a short row ends the load at its first missing cell.
    for (int i = 0; i < count; ++i) {
        const std::size_t cell = firstCell + 2 * static_cast<std::size_t>(i);
        const E type = row.Enum<E>(cell);
        if (!EnumIsDefined(type)) row.Fail(cell, "names no member of the enumeration");
        types.push_back(type);
        params.push_back(row.Int(cell + 1));
    }
}

// A motion-condition row of the usual shape: Index and Result in cells 0 and 1, then one integer
// cell for each of `Extra` (members of Condition, in order), then Count, then Count pairs.
template <class Condition, auto... Extra>
Condition ReadIndexedConditionRow(const TableRow& row) {
    Condition data;
    data.Index = row.Int(0);
    data.Result = row.Int(1);
    std::size_t cell = 2;
    ((data.*Extra = row.Int(cell++)), ...);
    data.Count = row.Int(cell);
    ReadConditionPairs(row, cell + 1, data.Count, data.ConditionType, data.ConditionParam);
    return data;
}
