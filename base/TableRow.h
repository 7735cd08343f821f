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

// The cells of one line of a text: where each starts in the line, kept from line to line so a
// reader stops allocating after its widest row. Cell i ends one byte before cell i + 1 starts.
class TextCells {
public:
    size_t size() const { return count_; }
    std::string_view line() const { return line_; }
    std::string_view operator[](size_t i) const {
        return std::string_view(line_.data() + starts_[i], starts_[i + 1] - 1 - starts_[i]);
    }

private:
    friend class TextReader;
    friend class TableRow;
    // Room for `needed` more starts after `at`; gives where `at` now is.
    size_t* Grow(size_t* at, size_t needed);

    std::vector<size_t> starts_;  // count_ + 1 used: the last is the line's length plus one
    std::string_view line_;
    size_t count_ = 0;
    // What the text around the line lets a row's reads take, found while the line is split (see
    // TableRow).
    Text::CellReach reach_;
    size_t shortCells_ = 0;
    size_t wordCells_ = 0;
};

// One row of a design table with checked access by column. A missing cell or a cell that does
// not parse by its column's convention throws TableLoadError naming the file, line and column,
// which ends the table's load. The cells are views into the reader's text: a row lives until
// its reader reads the next one.
class TableRow {
public:
    TableRow(const TextCells& cells, std::string_view file, int line)
        : text_(cells.line_.data()),
          starts_(cells.starts_.data()),
          count_(cells.count_),
          reach_(cells.reach_),
          shortCells_(cells.shortCells_),
          wordCells_(cells.wordCells_),
          file_(file),
          line_(line) {}

    size_t size() const { return count_; }

    // The cell unchanged, blanks included, as a view into the text.
    std::string_view View(size_t col) const {
        if (col >= count_) FailMissing(Place(col), count_);
        return std::string_view(text_ + starts_[col], starts_[col + 1] - 1 - starts_[col]);
    }
    // The same cell as a string of its own, for a row record to keep.
    std::string Text(size_t col) const { return std::string(View(col)); }
    // Decimal digits with an optional sign; blanks allowed only around the number. Up to eight
    // plain digits, the usual cell, are read here; anything else by the full parser.
    int Int(size_t col) const {
        const std::string_view cell = View(col);
        const size_t n = cell.size();
        // One to four digits, most cells, tested first and in one comparison (an empty cell wraps).
        if (n - 1 < shortCells_) {
            if (const int value = Text::FastPath::ShortDigits(cell.data(), n); value >= 0) return value;
        } else if (n - 1 < wordCells_) {
            std::uint64_t magnitude = 0;
            if (Text::FastPath::DigitsValue(Text::FastPath::LoadAligned(cell.data(), n, true), n, magnitude)) {
                return static_cast<int>(magnitude);  // eight digits at most, below the type's top
            }
        }
        return ParseInt(cell, reach_, Place(col));
    }
    std::int64_t Int64(size_t col) const;
    // An integer from 0 to 255 (colour channels).
    std::uint8_t Byte(size_t col) const;
    // '.' as the decimal point, an exponent allowed.
    float Float(size_t col) const {
        const std::string_view cell = View(col);
        if (cell.size() - 1 < wordCells_) {
            const auto word = Text::FastPath::LoadAligned(cell.data(), cell.size(), true);
            if (auto value = Text::FastPath::DecimalWord<float>(word, cell.size())) return *value;
        }
        return ParseFloat(cell, reach_, Place(col));
    }
    double Double(size_t col) const;
    // An integer cell that is true when it equals 1.
    bool Flag(size_t col) const { return Int(col) == 1; }
    // An integer cell that is true when it is above 0 (the tables that say so).
    bool FlagAbove0(size_t col) const { return Int(col) > 0; }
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
    // Where a cell is, for its load error.
    struct CellPlace {
        std::string_view file;
        int line;
        size_t col;
    };
    CellPlace Place(size_t col) const { return {file_, line_, col}; }

    // The cells the inline reads leave, given by value: a row that no call sees stays in registers.
    [[noreturn]] static void FailMissing(CellPlace place, size_t count);
    [[noreturn]] static void FailCell(CellPlace place, std::string_view cell, std::string_view what);
    static int ParseInt(std::string_view cell, Text::CellReach reach, CellPlace place);
    static float ParseFloat(std::string_view cell, Text::CellReach reach, CellPlace place);

    const char* text_;
    const size_t* starts_;
    size_t count_;
    Text::CellReach reach_;  // what the number parsers may read around any cell of the row
    // The longest cells the inline reads take as one word (four and eight bytes), where eight
    // bytes may be read past any cell's start; none otherwise.
    size_t shortCells_;
    size_t wordCells_;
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
