/*
 * Reads table cells as numbers or truth values, with a fast path for plain digits and simple
 * decimals and the full parser for whatever that turns down. A failure ends in a thrown
 * TableLoadError: FailCell words those about one cell, FailLine those about a missing column or a
 * whole row.
 */
#include "base/TableRow.h"

#include "base/Format.h"
#include "base/text/NumberParse.h"
#include "base/text/StringUtil.h"


namespace {

// A load error about a whole line of the table.
[[noreturn]] void FailLine(std::string_view file, int line, std::string_view what) {
    throw TableLoadError(Text::Format("[TBL] {0} line {1}: {2}", file, line, what));
}

}  // namespace

// The column counts from 0, so asking a row of 5 cells for column 5 gives "column 5 is missing:
// the row has 5 cells".
void TableRow::FailMissing(CellPlace place, size_t count) {
    FailLine(place.file, place.line, Text::Format("column {0} is missing: the row has {1} cells", place.col, count));
}

void TableRow::FailCell(CellPlace place, std::string_view cell, std::string_view what) {
    throw TableLoadError(
        Text::Format("[TBL] {0} line {1} column {2}: '{3}' {4}", place.file, place.line, place.col, cell, what));
}

int TableRow::ParseInt(std::string_view cell, Text::CellReach reach, CellPlace place) {
    std::uint64_t magnitude = 0;
    // The digits may be too large for an int: 2147483647 is returned here, while 2147483648 goes
    // on to the full parser, so the cast never wraps.
    if (Text::ParsePlainDigits(cell, magnitude, reach) && magnitude <= 0x7FFFFFFFu) return static_cast<int>(magnitude);
    if (auto value = Text::ParseInt(cell)) return *value;
    FailCell(place, cell, "is not an integer");
}

std::int64_t TableRow::Int64(size_t col) const {
    const std::string_view cell = View(col);
    std::uint64_t magnitude = 0;
    // Up to eighteen plain digits, always below the type's top.
    if (Text::ParsePlainDigits(cell, magnitude, reach_)) return static_cast<std::int64_t>(magnitude);
    if (auto value = Text::ParseInt64(cell)) return *value;
    Fail(col, "is not an integer");
}

std::uint8_t TableRow::Byte(size_t col) const {
    auto value = Text::ParseInt(View(col));
    // Parsed as an int first, so 256 fails the range test instead of wrapping to 0 in the cast.
    if (value && *value >= 0 && *value <= 255) return static_cast<std::uint8_t>(*value);
    Fail(col, "is not an integer from 0 to 255");
}

float TableRow::ParseFloat(std::string_view cell, Text::CellReach reach, CellPlace place) {
    if (auto value = Text::ParseExactDecimal<float>(cell, reach)) return *value;
    if (auto value = Text::ParseFloat(cell)) return *value;
    FailCell(place, cell, "is not a number");
}

double TableRow::Double(size_t col) const {
    const std::string_view cell = View(col);
    if (auto value = Text::ParseExactDecimal<double>(cell, reach_)) return *value;
    if (auto value = Text::ParseDouble(cell)) return *value;
    Fail(col, "is not a number");
}

bool TableRow::Bool(size_t col) const {
    const std::string_view cell = View(col);
    if (Text::EqualsIgnoreCase(cell, "True")) return true;
    if (Text::EqualsIgnoreCase(cell, "False")) return false;
    // An empty cell ends here too; it does not count as False.
    Fail(col, "is neither True nor False");
}

void TableRow::Fail(size_t col, std::string_view what) const { FailCell(Place(col), View(col), what); }

void TableRow::FailRow(std::string_view what) const { FailLine(file_, line_, what); }
