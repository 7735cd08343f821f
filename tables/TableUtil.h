#pragma once

#include "base/Format.h"
#include "base/ITable.h"
#include "base/TableReader.h"
#include "base/TableLoad.h"
#include "base/TableRow.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

// The first row of a list, in file order, that `fits`; null when none does.
template <class Row, class Fits>
const Row* FirstRow(std::span<const Row> rows, Fits&& fits) {
    const auto it = std::find_if(rows.begin(), rows.end(), fits);
    return it == rows.end() ? nullptr : &*it;
}

// Consecutive integer cells from `firstCol` into `values`, in column order.
template <class T>
void ReadIntCells(const TableRow& row, std::size_t firstCol, std::span<T> values) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<T>(row.Int(firstCol + i));
}

// Consecutive real cells from `firstCol` into `values`, in column order.
inline void ReadFloatCells(const TableRow& row, std::size_t firstCol, std::span<float> values) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = row.Float(firstCol + i);
}
