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

// A motion-condition row of the usual shape: Index, Result and Count in cells 0 to 2, then Count
// pairs from cell 3.
template <class Condition>
Condition ReadIndexedConditionRow(const TableRow& row) {
    Condition data;
    data.Index = row.Int(0);
    data.Result = row.Int(1);
    data.Count = row.Int(2);
    ReadConditionPairs(row, 3, data.Count, data.ConditionType, data.ConditionParam);
    return data;
}
