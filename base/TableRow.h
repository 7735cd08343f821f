#pragma once

#include "base/EnumNames.h"
#include "base/NumberFastPath.h"
#include "base/TableLoadError.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// One row of a design table with checked access by column. A missing cell or a cell that does
// not parse by its column's convention throws TableLoadError naming the file, line and column,
// which ends the table's load. The cells are views into the reader's text: a row lives until
// its reader reads the next one.
class TableRow {
public:
    TableRow(std::span<const std::string_view> cells, std::string_view file, int line)
        : cells_(cells), file_(file), line_(line) {}

    size_t size() const { return cells_.size(); }

    // The cell unchanged, blanks included, as a view into the text.
    std::string_view View(size_t col) const {
        if (col >= cells_.size()) FailMissing(col);
        return cells_[col];
    }
    // The same cell as a string of its own, for a row record to keep.
    std::string Text(size_t col) const { return std::string(View(col)); }
    // Decimal digits with an optional sign; blanks allowed only around the number. Plain digits,
    // the usual cell, are read here; anything else by the full parser.
    int Int(size_t col) const {
        std::uint64_t magnitude = 0;
        if (Text::ParsePlainDigits(View(col), magnitude) && magnitude <= 0x7FFFFFFFu) return static_cast<int>(magnitude);
        return ParseInt(col);
    }
    std::int64_t Int64(size_t col) const;
    // An integer from 0 to 255 (colour channels).
    std::uint8_t Byte(size_t col) const;
    // '.' as the decimal point, an exponent allowed.
    float Float(size_t col) const {
        if (auto value = Text::ParseExactDecimal<float>(View(col))) return *value;
        return ParseFloat(col);
    }
    double Double(size_t col) const;
    // An integer cell that is true when it equals 1.
    bool Flag(size_t col) const;
    // An integer cell that is true when it is above 0 (the tables that say so).
    bool FlagAbove0(size_t col) const;
    // The words "True" and "False" in any letter case.
    bool Bool(size_t col) const;

    // The member's name exactly as spelled, or a decimal number taken as the member's value.
    template <class E>
        requires std::is_enum_v<E>
    E Enum(size_t col) const {
        if (auto member = EnumParse<E>(View(col))) return *member;
        Fail(col, "names no member of the enumeration");
    }

    // Throws TableLoadError: "<file> line <n> column <c>: '<cell>' <what>".
    [[noreturn]] void Fail(size_t col, std::string_view what) const;
    // Throws TableLoadError for the whole row: "<file> line <n>: <what>".
    [[noreturn]] void FailRow(std::string_view what) const;

    std::string_view file() const { return file_; }
    int line() const { return line_; }

private:
    [[noreturn]] void FailMissing(size_t col) const;
    int ParseInt(size_t col) const;
    float ParseFloat(size_t col) const;

    std::span<const std::string_view> cells_;
    std::string_view file_;  // the reader's, which outlives its rows
    int line_ = 0;
};

// A key as the load errors write it.
template <class Key>
std::string TableKeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return std::string(EnumName(key));
    } else if constexpr (std::is_arithmetic_v<Key>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

// Adds a row under its key; a key the map already holds fails the load (a flat id map).
template <class Map, class Key, class Value>
void AddUniqueRow(Map& map, const Key& key, Value&& value, const TableRow& row) {
    if (!map.try_emplace(key, std::forward<Value>(value)).second) {
        row.FailRow("the key " + TableKeyText(key) + " is already in the table");
    }
}
