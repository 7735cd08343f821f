#pragma once

#include "base/Format.h"
#include "base/ITable.h"
#include "base/TableReader.h"
#include "base/TableRow.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

// The load loop every table shares: onRow sees each row in file order. False when the file
// cannot be opened; a malformed row throws out of onRow and ends the load.
template <class OnRow>
bool ReadTableRows(std::string_view path, std::string_view file, OnRow&& onRow) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    while (auto row = reader.NextRow()) onRow(*row);
    reader.Close();
    return true;
}

// The row under `key`, or null after the table's miss line: `missFormat` takes the table's
// description as {0} and the key as {1} (an enumeration key by its member name).
template <class Map, class Key>
const typename Map::mapped_type* FindRowOrLog(const Map& map, const Key& key, const ITable& table,
                                              std::string_view missFormat) {
    const auto it = map.find(key);
    if (it != map.end()) return &it->second;
    Engine::Debug::LogError(Text::Format(missFormat, table.ToString(), key));
    return nullptr;
}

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
